#pragma once
// Name lists of the item types, syntaxes and access flags (kind 1,
// case-insensitive): ValueToText("66") is "guage", TextToValue("IPADDRESS")
// is "64". Built during static start-up, destroyed at exit.
class QvOptionList;

extern QvOptionList* ItemTypeNames;
extern QvOptionList* SyntaxNames;
extern QvOptionList* AccessNames;

// Build and free the three lists; both may be called more than once.
void CodeNameListsInit();
void CodeNameListsExit();
