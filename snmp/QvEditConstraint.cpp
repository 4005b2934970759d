/*
 * Binds formatted input rules to edit and combo-box controls, filtering each keystroke and
 * checking the text when the control loses focus. AddConstraints splits a format at each '%' and
 * gives one field to each control. ParseField turns a field into a FieldSpec, and AddConstraint
 * copies it into a record, saves the control's own change and exit handlers, and installs
 * CheckTyping and CheckOnExit in their place. Those two run the saved handlers after their own
 * checks, and a refused exit text is replaced by the record's lastGoodText. Forget frees a record
 * and, except when the control itself is destroyed, restores its handlers.
 */
#include "snmp/QvEditConstraint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/System.h"
#include "snmp/Validators.h"
#include "snmp/MessageTables.h"
#include "snmp/QvNumList.h"
#include "snmp/QvSNMPErrors.h"
#include "vcl/Dialogs.h"
#include "vcl/Messages.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

namespace {

// The common-message error raised for every malformed field and for a control that has no change
// event.
constexpr int kBadFormat = 2;

// The change event and text limit of the two kinds of edit a format takes.
TNotifyEvent* ChangeEventOf(TControl* edit) {
    // Returns the address of the OnChange slot so that it can be saved and replaced; a control of
    // neither kind gives null.
    if (auto* e = dynamic_cast<TCustomEdit*>(edit)) return &e->OnChange;
    if (auto* c = dynamic_cast<TComboBox*>(edit)) return &c->OnChange;
    return nullptr;
}

void SetMaxLengthOf(TControl* edit, int length) {
    if (auto* e = dynamic_cast<TCustomEdit*>(edit)) e->SetMaxLength(length);
    else if (auto* c = dynamic_cast<TComboBox*>(edit)) c->SetMaxLength(length);
}

bool IsPlaceholder(const std::string& text) { return text == "(NOTDONE)" || text == "(NULL)"; }

std::string Replace(std::string text, const std::string& marker, const std::string& with) {
    // Each search resumes after the inserted text, so a replacement that contains the marker is
    // not replaced again.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
    return text;
}

std::string Message(int entry) { return CommonMessages->Text(entry); }

// A run read as a number by the class library's rules: the whole run must
// form one, else EConvertError.
double RunToFloat(const std::string& run) {
    char* end = nullptr;
    // The whole run must be used: "1.5" reads 1.5, while "1.5.2" or an empty run throws
    // EConvertError.
    double value = std::strtod(run.c_str(), &end);
    if (run.empty() || end != run.c_str() + run.size())
        throw EConvertError("'" + run + "' is not a valid floating point value");
    return value;
}

// The longest beginning of the text that forms a decimal number; 0 if none.
double LeadingNumber(const std::string& text) {
    // No blanks are skipped, so " 5" reads 0.
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
    std::size_t digitsStart = k;
    while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
    bool any = k > digitsStart;
    if (k < text.size() && text[k] == '.') {
        std::size_t fractionStart = ++k;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
        any = any || k > fractionStart;
    }
    if (!any) return 0;
    std::size_t mantissaEnd = k;
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        std::size_t e = k + 1;
        if (e < text.size() && (text[e] == '-' || text[e] == '+')) ++e;
        std::size_t expStart = e;
        while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
        // A bare exponent mark is left out: "12e" reads 12 and "1.5e3x" reads 1500.
        mantissaEnd = e > expStart ? e : k;
    }
    return std::strtod(text.substr(0, mantissaEnd).c_str(), nullptr);
}

std::uint32_t WholeUnsigned(double value) {
    double whole = std::trunc(value);
    // Outside ±1e18, a positive value gives 0xFFFFFFFF, and a negative one or NaN gives 0. Inside,
    // the int64 value wraps to 32 bits, so -1 gives 4294967295.
    if (!(whole > -1e18 && whole < 1e18)) return whole > 0 ? 0xFFFFFFFFu : 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(whole));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Index of the first character the type does not allow while typing; npos
// when every character passes.
std::size_t FirstRefused(const _EditConstraint_s& r, const std::string& text) {
    bool dotSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool ok = true;
        // 'h' allows hex digits; 'i' allows digits and a leading minus; 'u' allows digits only;
        // 'f' also allows one dot; 'n' allows digits with single delimiters that are not at the
        // start. Other types allow everything. For an 'n' field with '.', "1..2" is refused at
        // index 2.
        switch (r.type) {
        case 'h': ok = std::isxdigit(static_cast<unsigned char>(c)) != 0; break;
        case 'i': ok = IsDigit(c) || (c == '-' && i == 0); break;
        case 'u': ok = IsDigit(c); break;
        case 'f':
            ok = IsDigit(c) || (c == '-' && i == 0) || (c == '.' && !dotSeen);
            if (c == '.') dotSeen = true;
            break;
        case 'n': ok = IsDigit(c) || (c == r.delimiter && i > 0 && text[i - 1] != r.delimiter); break;
        default: break;
        }
        if (!ok) return i;
    }
    return std::string::npos;
}

struct AddressCheck {
    QvCheckFunction form;
    QvCheckFunction kind;  // the group check after the form, or null
    int entry;
};

// Indexed by addressKind - 1.
const AddressCheck kAddressChecks[] = {
    {IsIPv4Address, nullptr, 19},
    {IsMulticastIPv4Address, nullptr, 20},
    {IsIPv6HexAddress, nullptr, 21},
    {IsMulticastIPv6Address, nullptr, 22},
    {IsMACAddress, nullptr, 23},
    {IsMACAddress, IsMulticastMACAddress, 24},
    {IsMACAddress, IsUnicastMACAddress, 25},
};

// The type test keeps strchr from matching a zero type against the string's terminator.
bool IsNumeric(const _EditConstraint_s& r) { return r.type && std::strchr("iufn", r.type) != nullptr; }

// The message of a numeric field's range.
std::string RangeMessage(const _EditConstraint_s& r) {
    // Delimited lists show their bounds as unsigned whole numbers; the other types use FloatToStr.
    if (r.type == 'n') {
        const std::uint32_t min = WholeUnsigned(r.minValue), max = WholeUnsigned(r.maxValue);
        return Replace(Replace(Replace(Message(11), "[DELIMITER]", std::string(1, r.delimiter)), "[MIN]",
                               std::to_string(min)),
                       "[MAX]", std::to_string(max));
    }
    return Replace(Replace(Message(8), "[MIN]", FloatToStr(r.minValue)), "[MAX]", FloatToStr(r.maxValue));
}

// The reason an on-exit text fails its type check; empty when it passes.
std::string TypeCheckFailure(const _EditConstraint_s& r, TControl* edit, const std::string& text) {
    const std::string delimiter(1, r.delimiter);
    switch (r.type) {
    case 'i':
    case 'u':
    case 'f': {
        // Only the leading number is compared, and these types return before the address and
        // length checks. An 'i' field with default bounds accepts "-2147483648" and refuses
        // "2147483648".
        double value = LeadingNumber(text);
        if (value < r.minValue || value > r.maxValue) return RangeMessage(r);
        return {};
    }
    case 'n': {
        QvNumList<std::uint32_t> numbers;
        numbers.delimiter = r.delimiter;
        numbers.Parse(text);
        // A fixed count must match exactly; otherwise the count is only an upper bound. A
        // maxLength of 0 skips both checks.
        if (r.maxLength > 0) {
            if ((r.lengthFlags & LEN_FIXED) && numbers.count != r.maxLength)
                return Replace(Replace(Message(10), "[DELIMITER]", delimiter), "[COUNT]", std::to_string(r.maxLength));
            if (!(r.lengthFlags & LEN_FIXED) && numbers.count > r.maxLength)
                return Replace(Replace(Message(9), "[DELIMITER]", delimiter), "[MAXCOUNT]", std::to_string(r.maxLength));
        }
        if (!numbers.InRange(WholeUnsigned(r.minValue), WholeUnsigned(r.maxValue))) return RangeMessage(r);
        return {};
    }
    default:
        break;
    }
    // Address kinds 1 to 7 index kAddressChecks. The form check runs first, and the group check,
    // where there is one, runs only after the form passes.
    if (r.addressKind >= 1 && r.addressKind <= 7) {
        const AddressCheck& a = kAddressChecks[r.addressKind - 1];
        if (!a.form(edit) || (a.kind && !a.kind(edit))) return Message(a.entry);
        return {};
    }
    if (r.maxLength > 0) {
        const int length = static_cast<int>(text.size());
        // Hex fields use their own messages, 7 and 6, in place of 5 and 4.
        if (r.lengthFlags & LEN_FIXED) {
            if (length != r.maxLength)
                return Replace(Message(r.type == 'h' ? 7 : 5), "[LEN]", std::to_string(r.maxLength));
        } else if (length > r.maxLength) {
            return Replace(Message(r.type == 'h' ? 6 : 4), "[MAXLEN]", std::to_string(r.maxLength));
        }
    }
    return {};
}

// The settings one field of a format gives.
struct FieldSpec {
    char type = 's';
    char delimiter = 0;
    double minValue = 0, maxValue = 0;
    int width = 0, maxLength = 0;
    std::uint8_t customCheck = 0, addressKind = 0;
    std::uint16_t lengthFlags = 0;
    char skipChar = 0;
};

// Each numeric type starts from its full range; 'f' uses the largest finite double on both sides.
void DefaultRange(FieldSpec& f) {
    switch (f.type) {
    case 'i': f.minValue = -2147483648.0; f.maxValue = 2147483647.0; break;
    case 'u':
    case 'n': f.minValue = 0; f.maxValue = 4294967295.0; break;
    case 'f': f.minValue = -1.7976931348623157E308; f.maxValue = 1.7976931348623157E308; break;
    default: break;
    }
}

// Length of the run at `at` of characters in `set` (or digits when null).
std::size_t RunLength(const std::string& text, std::size_t at, const char* set) {
    std::size_t k = at;
    while (k < text.size() && (set ? std::strchr(set, text[k]) != nullptr && text[k] : IsDigit(text[k]))) ++k;
    return k - at;
}

FieldSpec ParseField(const std::string& field) {
    // A field is "%", a type letter, a delimiter for 'n', then an optional brace group of options.
    // "%n.{l4fx255}" gives a dotted list of exactly four numbers up to 255, and "%i{n-5x5}" gives
    // an integer from -5 to 5.
    FieldSpec f;
    if (field.size() < 2 || field[0] != '%' || !std::strchr("shiufn", field[1]) || !field[1])
        RaiseCommonError(kBadFormat);
    f.type = field[1];
    DefaultRange(f);
    std::size_t pos = 2;
    if (f.type == 'n') {
        if (field.size() < 3) RaiseCommonError(kBadFormat);
        f.delimiter = field[2];
        pos = 3;
    }
    if (pos == field.size()) return f;
    // The group must open right after the type or delimiter and close at the end of the field;
    // "{}" gives no options.
    if (field[pos] != '{' || field.back() != '}' || field.size() < pos + 2) RaiseCommonError(kBadFormat);
    const std::string opts = field.substr(pos + 1, field.size() - pos - 2);
    static const char numberChars[] = "-0123456789.";
    for (std::size_t k = 0; k < opts.size();) {
        const char option = opts[k++];
        auto next = [&](std::size_t i) { return i < opts.size() ? opts[i] : '\0'; };
        switch (option) {
        case 'w':
        case 'l': {
            std::size_t n = RunLength(opts, k, nullptr);
            if (n == 0) RaiseCommonError(kBadFormat);
            // Only the first nine digits are converted, which keeps atoi within int; the whole run
            // is still consumed.
            int value = std::atoi(opts.substr(k, std::min<std::size_t>(n, 9)).c_str());
            k += n;
            if (option == 'w') {
                f.width = value;
                break;
            }
            f.maxLength = value;
            // Up to three flag letters may follow a length: a for auto-advance, f for fixed, n for
            // not empty. The first other letter starts the next option.
            for (int letters = 0; letters < 3 && k < opts.size(); ++letters, ++k) {
                if (opts[k] == 'a') f.lengthFlags |= LEN_AUTO_ADVANCE;
                else if (opts[k] == 'f') f.lengthFlags |= LEN_FIXED;
                else if (opts[k] == 'n') f.lengthFlags |= LEN_NOT_EMPTY;
                else break;
            }
            break;
        }
        case 'n':
        case 'x': {
            // Bounds take only minus, digits and dot, so "n1e3" reads 1 and then treats e as a
            // skip-character option taking 3.
            std::size_t n = RunLength(opts, k, numberChars);
            if (n == 0) RaiseCommonError(kBadFormat);
            (option == 'n' ? f.minValue : f.maxValue) = RunToFloat(opts.substr(k, n));
            k += n;
            break;
        }
        case 'e':
            if (k >= opts.size()) RaiseCommonError(kBadFormat);
            f.skipChar = opts[k++];
            break;
        case 'I':
            // The character after the option is passed over whatever it is.
            if (next(k) == '6') {
                ++k;
                f.addressKind = next(k) == 'm' ? 4 : 3;
            } else {
                f.addressKind = next(k) == 'm' ? 2 : 1;
            }
            ++k;
            break;
        case 'M':
            // As with 'I', the character after 'M' is always consumed, whether or not it is m or
            // u.
            f.addressKind = next(k) == 'm' ? 6 : next(k) == 'u' ? 7 : 5;
            ++k;
            break;
        case 'Z':
            f.customCheck = 1;
            break;
        default:
            RaiseCommonError(kBadFormat);
        }
    }
    return f;
}

}  // namespace

QvEditConstraint::QvEditConstraint(TWinControl* owner, bool saveLastGood)
    : owner(owner), saveLastGood(saveLastGood) {}

QvEditConstraint::~QvEditConstraint() {
    // The edits get their own handlers back, so a window whose binder went
    // first never runs a handler of a freed constraint.
    while (!constraints.empty()) Forget(constraints.back(), true);
}

_EditConstraint_s* FindConstraint(const QvEditConstraint* list, const TControl* control) {
    if (!list) return nullptr;
    for (auto* record : list->constraints)
        if (record->edit == control) return record;
    return nullptr;
}

_EditConstraint_s* QvEditConstraint::Find(const TControl* edit) const { return FindConstraint(this, edit); }

void QvEditConstraint::AddConstraints(const std::string& format, const std::vector<TWinControl*>& edits) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Splits before every '%' after the first character: "%i%n.{l4f}" gives "%i" and "%n.{l4f}".
    // An empty format gives no fields.
    for (std::size_t i = 1; i <= format.size(); ++i) {
        if (i == format.size() || format[i] == '%') {
            fields.push_back(format.substr(start, i - start));
            start = i;
        }
    }
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k >= edits.size()) {
            // Parsing first lets a malformed surplus field raise its format error before the index
            // error. Fields bound earlier stay bound.
            ParseField(fields[k]);  // a bad field is reported as such
            throw EListError("List index out of bounds (" + std::to_string(k) + ")");
        }
        AddConstraint(fields[k], edits[k]);
    }
}

void QvEditConstraint::AddConstraint(const std::string& field, TWinControl* edit) {
    // The field and the control's kind are both checked before anything changes, so a failure
    // leaves the control and any existing record as they were.
    const FieldSpec f = ParseField(field);
    TNotifyEvent* onChange = ChangeEventOf(edit);
    if (!onChange) RaiseCommonError(kBadFormat);

    _EditConstraint_s* record = Find(edit);
    const bool reused = record != nullptr;
    if (!reused) {
        record = new _EditConstraint_s;
        record->edit = edit;
    }
    record->type = f.type;
    record->delimiter = f.delimiter;
    record->minValue = f.minValue;
    record->maxValue = f.maxValue;
    record->maxLength = f.maxLength;
    record->customCheck = f.customCheck;
    record->addressKind = f.addressKind;
    record->lengthFlags = f.lengthFlags;
    record->skipChar = f.skipChar;
    // Any custom check is cleared, so a check for the Z option takes effect only when it is set
    // after this call.
    record->check = nullptr;
    // A second format on the same edit keeps the handlers saved the first
    // time: the current ones are this constraint's own.
    if (!reused) {
        record->savedOnChange = *onChange;
        record->savedOnExit = edit->OnExit;
    }
    if (f.width > 0) edit->SetWidth(f.width);
    SetMaxLengthOf(edit, f.maxLength);
    *onChange = [this](TObject* sender) { CheckTyping(sender); };
    edit->OnExit = [this](TObject* sender) { CheckOnExit(sender); };
    if (!reused) {
        // When the control is destroyed, its record is forgotten without touching its handlers.
        record->destroyTicket = edit->SubscribeDestroy([this, record](TComponent*) { Forget(record, false); });
        constraints.push_back(record);
    }
}

void QvEditConstraint::Forget(_EditConstraint_s* record, bool giveEventsBack) {
    constraints.erase(std::remove(constraints.begin(), constraints.end(), record), constraints.end());
    if (giveEventsBack) {
        record->edit->UnsubscribeDestroy(record->destroyTicket);
        if (TNotifyEvent* onChange = ChangeEventOf(record->edit)) *onChange = record->savedOnChange;
        record->edit->OnExit = record->savedOnExit;
    }
    delete record;
}

void QvEditConstraint::RemoveConstraint(TControl* edit) {
    if (_EditConstraint_s* record = Find(edit)) Forget(record, true);
}

void QvEditConstraint::SaveLastGoodText(TControl* edit) {
    if (_EditConstraint_s* record = Find(edit)) record->lastGoodText = edit->Text();
}

void QvEditConstraint::MoveFocusOn() {
    // WM_NEXTDLGCTL with 0 asks the owner to move to the next control. Being posted, the move
    // happens after the current handler finishes.
    if (owner) PostMessage(owner->Handle(), WM_NEXTDLGCTL, 0, 0);
}

_EditConstraint_s* QvEditConstraint::RecordToCheck(TObject* sender, std::string& text) const {
    auto* edit = dynamic_cast<TWinControl*>(sender);
    if (!edit) return nullptr;
    text = edit->Text();
    // Texts the binder placed are never filtered or checked.
    if (IsPlaceholder(text)) return nullptr;
    return Find(edit);
}

void QvEditConstraint::CheckTyping(TObject* sender) {
    std::string text;
    _EditConstraint_s* record = RecordToCheck(sender, text);
    if (!record || text.empty()) return;
    TWinControl* edit = record->edit;

    // A typed skip character is removed and the focus moves on; the saved change handler is not
    // run for that keystroke.
    if (record->skipChar) {
        std::size_t at = text.find(record->skipChar);
        if (at != std::string::npos) {
            edit->SetText(std::string(text).erase(at, 1));
            MoveFocusOn();
            return;
        }
    }
    std::size_t refused = FirstRefused(*record, text);
    // Only the first refused character is removed, with a beep, and the saved handler is not run.
    if (refused != std::string::npos) {
        edit->SetText(std::string(text).erase(refused, 1));
        platform::Beep(1000, 200);
        return;
    }
    // Flags and length are copied before the saved handler runs, since it may remove the
    // constraint and free the record.
    const std::uint16_t flags = record->lengthFlags;
    const int maxLength = record->maxLength;
    if (record->savedOnChange) {
        TNotifyEvent saved = record->savedOnChange;
        saved(edit);
        // A Tag of -1 set by the saved handler stops the automatic advance.
        if (edit->Tag == -1) return;
    }
    // The advance uses the text as it was read before the saved handler ran.
    if ((flags & LEN_AUTO_ADVANCE) && maxLength > 0 && static_cast<int>(text.size()) == maxLength) MoveFocusOn();
}

void QvEditConstraint::ShowRefusal(const std::string& message) {
    // An empty message shows no box, so a failing custom check refuses silently.
    if (!message.empty()) MessageBox(owner ? owner->Handle() : nullptr, message, "", MB_OK);
}

void QvEditConstraint::Focus(TWinControl* control) {
    // A window that is not on screen cannot take the focus; the refusal
    // stands all the same.
    try {
        if (control->CanFocus()) control->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

void QvEditConstraint::Reject(_EditConstraint_s* record, const std::string& message) {
    TWinControl* edit = record->edit;
    // The last good text replaces the refused text, and the control takes the focus back.
    const std::string lastGood = record->lastGoodText;
    ShowRefusal(message);
    edit->SetText(lastGood);
    Focus(edit);
}

void QvEditConstraint::Refuse(TWinControl* control, const std::string& message) {
    ShowRefusal(message);
    if (control) Focus(control);
}

std::string QvEditConstraint::RefusedValue(const TControl* edit) const {
    const _EditConstraint_s* record = Find(edit);
    // Only numeric fields without a set custom check are judged, and placeholder texts pass. An
    // empty text fails with the range message, whereas on exit only LEN_NOT_EMPTY refuses it.
    if (!record || !IsNumeric(*record) || (record->customCheck && record->check)) return {};
    const std::string text = record->edit->Text();
    if (IsPlaceholder(text)) return {};
    if (text.empty()) return RangeMessage(*record);
    return TypeCheckFailure(*record, record->edit, text);
}

void QvEditConstraint::CheckOnExit(TObject* sender) {
    std::string text;
    _EditConstraint_s* record = RecordToCheck(sender, text);
    if (!record) return;
    TWinControl* edit = record->edit;

    // An empty text is refused only under LEN_NOT_EMPTY; otherwise it skips every check and the
    // saved exit handler.
    if (text.empty()) {
        if (record->lengthFlags & LEN_NOT_EMPTY) Reject(record, Message(3));
        return;
    }
    // A custom check, once set, takes the place of the type, address and length checks.
    if (record->customCheck && record->check) {
        if (!record->check(edit)) {
            Reject(record, std::string());
            return;
        }
    } else {
        std::string failure = TypeCheckFailure(*record, edit, text);
        if (!failure.empty()) {
            Reject(record, failure);
            return;
        }
    }
    if (record->savedOnExit) {
        TNotifyEvent saved = record->savedOnExit;
        saved(edit);
        // The record is looked up again because the saved handler may have removed it. A Tag of -1
        // restores the last good text instead of storing the current one.
        record = Find(edit);
        if (edit->Tag == -1) {
            if (record) edit->SetText(record->lastGoodText);
            return;
        }
    }
    // With saveLastGood, each accepted exit makes the current text the one that a later refusal
    // restores.
    if (record && saveLastGood) record->lastGoodText = edit->Text();
}
