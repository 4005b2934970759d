#pragma once
// Two generic windows whose settings the generic window row cannot carry:
// their openers build the window from the same pieces.
class TObject;

// The authentication mode editor: value controls 142 × scale wide, the
// window 10 × scale taller.
void OpenAuthenticationModeSettings(TObject* Sender);
// The JWAC page element table: the Japanese character set on the list and
// on the five title rows only, which may also stay empty; 300 pixels high.
void OpenJwacPageElementTable(TObject* Sender);
