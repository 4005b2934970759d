#pragma once
// Evaluators of derived-value expressions and row filters, and the small
// text functions that go with them. Values are texts throughout: the
// arithmetic works on doubles, comparisons compare texts byte by byte.
#include <string>

// '(' ')' first, then '+', '-', '*', '/' split at their first occurrence, so
// operators of one level group from the right ("10-2-3" is 11). "NOW" is the
// current date-time number; a text without a number counts as 0. A division
// by zero raises -512.
double EvalArithmetic(const std::string& text);

// One of "<>", ">=", "<=", ">", "<", "=" (the first of these that occurs),
// sides trimmed and unquoted; or the whole text "true" / "false". Anything
// else raises " Bad logic operand!" (code -1).
bool EvalComparison(const std::string& text);

// '(' ')', '|', '&' and a leading '!' outside the first quoted part, down
// to comparisons.
bool EvalLogical(const std::string& text);

// The text less its enclosing double quotes; other texts unchanged.
std::string Unquote(const std::string& text);

// Tries the operators (a table ended by nullptr) in order; the first that
// occurs splits the text at its first occurrence. Returns its index, -1 none.
int SplitAtOperator(const char* const* operators, const std::string& text,
                    std::string& left, std::string& right);

// Every occurrence of the placeholder replaced, left to right, never inside
// a replacement; an empty placeholder replaces nothing.
std::string ReplaceAll(const std::string& source, const std::string& placeholder,
                       const std::string& replacement);

// Position (from 1) of the last character of the run of `set` characters
// that begins at `start` (from 1); 0 when the character there is not in the
// set or `start` lies outside the text.
int SpanEnd(const std::string& text, int start, const std::string& set);
