#pragma once
// Value formats of edits ("%i{n1x4094l4}", "%s{I}", "%n,{l5}" ...): the
// characters an edit takes while typing, the automatic move to the next
// control when it is full, and the check when it loses the focus, with a
// message from CommonMessages and the last accepted text put back.
#include <cstdint>
#include <string>
#include <vector>

#include "vcl/Classes.h"

class TControl;
class TWinControl;

// A custom check (option Z): non-zero when the control's text is valid.
using QvCheckFunction = int (*)(TControl* control);

// Bits of lengthFlags (the letters after the l option's digits).
enum : std::uint16_t { LEN_AUTO_ADVANCE = 1, LEN_FIXED = 2, LEN_NOT_EMPTY = 4 };

// One constrained edit.
struct _EditConstraint_s {
    TWinControl* edit = nullptr;
    char type = 's';              // s h i u f n
    char delimiter = 0;           // type n
    double minValue = 0;
    double maxValue = 0;
    int maxLength = 0;            // 0: no l option
    std::uint8_t customCheck = 0;
    std::uint8_t addressKind = 0; // 1 IPv4, 2 mc IPv4, 3 IPv6, 4 mc IPv6, 5 MAC, 6 mc MAC, 7 uc MAC
    QvCheckFunction check = nullptr;
    std::uint16_t lengthFlags = 0;
    char skipChar = 0;
    std::string lastGoodText;
    TNotifyEvent savedOnChange;
    TNotifyEvent savedOnExit;
    int destroyTicket = 0;        // the edit's destroy notification
};

class QvEditConstraint {
public:
    // owner parents the messages and receives the focus moves.
    QvEditConstraint(TWinControl* owner, bool saveLastGood);
    ~QvEditConstraint();
    QvEditConstraint(const QvEditConstraint&) = delete;
    QvEditConstraint& operator=(const QvEditConstraint&) = delete;

    // Field k of the format goes to edits[k]. Raises Exception (help
    // context -2) for a bad format, EListError when edits are too few.
    void AddConstraints(const std::string& format, const std::vector<TWinControl*>& edits);
    // One field; the edit is a TCustomEdit or a TComboBox.
    void AddConstraint(const std::string& field, TWinControl* edit);
    // Gives the edit its own OnChange and OnExit back.
    void RemoveConstraint(TControl* edit);
    void SetOwnerWindow(TWinControl* owner) { this->owner = owner; }
    void SaveLastGoodText(TControl* edit);

    // Why the edit's text may not be written as a value: empty, or outside
    // the range of a numeric format (i, u, f, n), with the message of the
    // on-exit check; empty when it may, or when its format is not numeric.
    std::string RefusedValue(const TControl* edit) const;
    // A refusal of a control's value: the message, then the focus.
    void Refuse(TWinControl* control, const std::string& message);

    // The handlers installed on every constrained edit.
    void CheckTyping(TObject* sender);
    void CheckOnExit(TObject* sender);

    TWinControl* owner;
    bool saveLastGood;
    std::vector<_EditConstraint_s*> constraints;

private:
    _EditConstraint_s* Find(const TControl* edit) const;
    // The record of a sender whose text is to be checked, and that text.
    _EditConstraint_s* RecordToCheck(TObject* sender, std::string& text) const;
    void Reject(_EditConstraint_s* record, const std::string& message);
    void ShowRefusal(const std::string& message);
    static void Focus(TWinControl* control);
    void MoveFocusOn();
    void Forget(_EditConstraint_s* record, bool giveEventsBack);
};

// The record of a control, nullptr when none (also for a null list).
_EditConstraint_s* FindConstraint(const QvEditConstraint* list, const TControl* control);
