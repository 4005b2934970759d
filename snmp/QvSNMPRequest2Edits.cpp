/*
 * Binds the request's variables to window controls and moves values both ways between them. A
 * binding ties one variable, or a byte part of it read with its own syntax and option list, to a
 * label, check box or group of bit boxes, combo box, radio group, single edit or row of edits.
 * ShowBinding turns a variable's value text into octets and then into control text, and
 * ComposePart does the reverse. Values reach the controls from each received row (RowReceived) or
 * from the selected row of an attached list view. Before a Set, PrepareSet empties every value,
 * keeping a copy for the time of the call, loads the selected row, and lets ControlsToValues
 * rebuild each writable variable from its controls while recording input refusals, which
 * RefusedInput then checks. Controls shared by several bindings are reference-counted in
 * boundControls, which also holds their destroy subscriptions and wrapped events.
 */
#include "snmp/QvSNMPRequest2Edits.h"

#include <algorithm>

#include "snmp/NumberTexts.h"
#include "snmp/OctetImage.h"
#include "snmp/PortLists.h"
#include "snmp/QvDateTime.h"
#include "snmp/QvNumList.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/ValueTexts.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

std::string Bytes(const OctetStr& image) { return image.to_string(); }
// The byte count is passed along with the data, so zero octets inside the string are kept.
OctetStr Image(const std::string& bytes) {
    return OctetStr(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool IsLabel(const TControl* c) { return dynamic_cast<const TLabel*>(c) || dynamic_cast<const TStaticText*>(c); }
bool IsEdit(const TControl* c) { return dynamic_cast<const TCustomEdit*>(c) != nullptr; }

// The event a binder wraps: a combo box's change, a radio group's or check
// box's click.
TNotifyEvent* WrappedEventOf(TControl* control) {
    if (auto* combo = dynamic_cast<TComboBox*>(control)) return &combo->OnChange;
    if (dynamic_cast<TRadioGroup*>(control) || dynamic_cast<TCheckBox*>(control)) return &control->OnClick;
    return nullptr;
}

bool IsBooleanSyntax(int syntax) { return syntax == SYN_BOOLEAN || syntax == SYN_BOOL8 || syntax == SYN_BOOL16; }

// The syntaxes that travel as an OCTET STRING of the value's own octets.
bool IsOctetStringSyntax(int syntax) {
    switch (syntax) {
    case SYN_BITSTR: case SYN_OCTETSTR: case SYN_OPAQUE: case SYN_BITLIST: case SYN_MACADDRESS: case SYN_IPV6ADDRESS:
        return true;
    default:
        return false;
    }
}

// None of these texts holds octets, so code that needs a real bitmap or value treats all of them
// alike.
bool IsPlaceholder(const std::string& value) { return value.empty() || value == kNullValueText || value == kNotDoneValueText; }

std::string HexByte(unsigned char b) {
    static const char digits[] = "0123456789ABCDEF";
    // High nibble first, so 0x3A gives "3A".
    return {digits[b >> 4], digits[b & 15]};
}

long Number(const TControl* edit) { return static_cast<long>(LeadingInteger(edit->Text())); }

// Edits needed to show or compose a value of the syntax in a row of edits;
// 0 when any count will do.
int EditsNeeded(int syntax) {
    // TIMETICKS fills days, hours, minutes, seconds and hundredths. DATETIME fills ten fields up
    // to UTC minutes, and BCDATETIME fills year through milliseconds.
    switch (syntax) {
    case SYN_IPADDRESS: case SYN_NSAPADDR: case SYN_INETADDRESS: return 4;
    case SYN_TIMETICKS: return 5;
    case SYN_MACADDRESS: return 6;
    case SYN_DATETIME: return 10;
    case SYN_BCDATETIME: return 7;
    case SYN_IPV6ADDRESS: return 16;
    default: return 0;
    }
}

void RequireEdits(bool enough) {
    if (!enough) RaiseQvSNMPError(QVERR_TOO_FEW_CONTROLS);
}

// Bytes i as two hex digits into edit i; edits beyond the bytes stay.
void ShowHexBytes(const std::vector<TControl*>& edits, const std::string& bytes) {
    // Stops at whichever runs out first, so surplus edits keep their old text and surplus bytes
    // are not shown.
    for (std::size_t i = 0; i < bytes.size() && i < edits.size(); ++i)
        edits[i]->SetText(HexByte(static_cast<unsigned char>(bytes[i])));
}

std::string ComposeHex(const std::vector<TControl*>& edits, std::size_t count) {
    std::string hex;
    for (std::size_t i = 0; i < count && i < edits.size(); ++i) {
        std::string text = edits[i]->Text();
        // Each edit gives one byte. An empty edit gives "00", one digit is left-padded ("A" gives
        // "0A"), and longer text is taken as it stands. Edits past count are ignored.
        hex += text.empty() ? "00" : text.size() == 1 ? "0" + text : text;
    }
    return hex;
}

std::string ComposeDotted(const std::vector<TControl*>& edits, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < edits.size(); ++i)
        text += (i ? "." : "") + std::to_string(Number(edits[i]));
    return text;
}

// Octet strings and object ids need only as many edits as they have bytes or components. Any other
// syntax with no fixed count goes whole into the first edit, which ShowBinding guarantees exists.
void ShowEditRow(const std::vector<TControl*>& edits, int syntax, const std::string& text, const std::string& image) {
    const std::size_t n = edits.size();
    const int needed = EditsNeeded(syntax);
    switch (syntax) {
    case SYN_BITSTR: case SYN_OCTETSTR: case SYN_OPAQUE:
        RequireEdits(n >= image.size());
        ShowHexBytes(edits, image);
        return;
    case SYN_OBJECTID: {
        auto ids = ParseDottedNumbers(text);
        RequireEdits(n >= ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) edits[i]->SetText(std::to_string(ids[i]));
        return;
    }
    default:
        break;
    }
    if (needed == 0) {
        edits[0]->SetText(text);
        return;
    }
    // INETADDRESS takes 4 to 16 edits: exactly 16 show a hex IPv6 form and 4 to 15 show dotted
    // IPv4. Every other syntax needs at least its count from EditsNeeded.
    RequireEdits(syntax == SYN_INETADDRESS ? n >= 4 && n <= 16 : n >= static_cast<std::size_t>(needed));
    // After the count check, a null value leaves the edits as they were.
    if (text == kNullValueText) return;
    switch (syntax) {
    case SYN_IPADDRESS: case SYN_NSAPADDR:
        for (std::size_t i = 0; i < 4 && i < image.size(); ++i)
            edits[i]->SetText(std::to_string(static_cast<unsigned char>(image[i])));
        break;
    case SYN_INETADDRESS:
        // With fewer than 16 edits, only the first four octets are shown, in decimal.
        if (n >= 16) ShowHexBytes(edits, image);
        else
            for (std::size_t i = 0; i < 4 && i < image.size(); ++i)
                edits[i]->SetText(std::to_string(static_cast<unsigned char>(image[i])));
        break;
    case SYN_TIMETICKS: {
        std::uint32_t t = TimeTicksHundredths(text);
        // Hundredths per day, hour, minute and second. For example, 9006100 splits into 1 day, 1
        // hour, 1 minute, 1 second and 0 hundredths.
        const std::uint32_t parts[] = {t / 8640000, (t % 8640000) / 360000, (t % 360000) / 6000, (t % 6000) / 100,
                                       t % 100};
        for (int i = 0; i < 5; ++i) edits[static_cast<std::size_t>(i)]->SetText(std::to_string(parts[i]));
        break;
    }
    case SYN_MACADDRESS: case SYN_IPV6ADDRESS:
        ShowHexBytes(edits, image);
        break;
    case SYN_DATETIME: {
        QvDateTime d(text);
        // The order of the ten edits is year, month, day, hour, minutes, seconds, deciseconds, UTC
        // direction, UTC hours and UTC minutes.
        const std::string fields[] = {std::to_string(d.year), std::to_string(d.month), std::to_string(d.day),
                                      std::to_string(d.hour), std::to_string(d.minutes), std::to_string(d.seconds),
                                      std::to_string(d.deciSeconds), std::string(1, d.utcDirection),
                                      std::to_string(d.utcHours), std::to_string(d.utcMinutes)};
        for (std::size_t i = 0; i < 10; ++i) edits[i]->SetText(fields[i]);
        break;
    }
    case SYN_BCDATETIME: {
        TDateTime value = DateTimeNumberOf(text);
        std::uint16_t f[7];
        DecodeDate(value, f[0], f[1], f[2]);
        // The seventh edit receives the milliseconds from DecodeTime.
        DecodeTime(value, f[3], f[4], f[5], f[6]);
        for (std::size_t i = 0; i < 7; ++i) edits[i]->SetText(std::to_string(f[i]));
        break;
    }
    default:
        break;
    }
}

// Mirrors ShowEditRow. Octet strings and object ids use every edit without a count check, and
// syntaxes with no fixed count take the first edit's text.
std::string ComposeEditRow(const std::vector<TControl*>& edits, int syntax) {
    const std::size_t n = edits.size();
    const int needed = EditsNeeded(syntax);
    switch (syntax) {
    case SYN_BITSTR: case SYN_OCTETSTR: case SYN_OPAQUE:
        return ComposeHex(edits, n);
    case SYN_OBJECTID:
        return ComposeDotted(edits, n);
    default:
        break;
    }
    if (needed == 0) return edits[0]->Text();
    RequireEdits(syntax == SYN_INETADDRESS ? n >= 4 && n <= 16 : n >= static_cast<std::size_t>(needed));
    switch (syntax) {
    case SYN_IPADDRESS: case SYN_NSAPADDR:
        return ComposeDotted(edits, 4);
    case SYN_INETADDRESS:
        return n >= 16 ? ComposeHex(edits, 16) : ComposeDotted(edits, 4);
    case SYN_TIMETICKS: {
        const std::uint32_t weights[] = {8640000, 360000, 6000, 100, 1};
        std::uint32_t t = 0;
        // The weights undo ShowEditRow's split, so edits 1, 1, 1, 1, 0 give 9006100 hundredths.
        for (std::size_t i = 0; i < 5; ++i) t += weights[i] * static_cast<std::uint32_t>(Number(edits[i]));
        return TimeTicksText(t);
    }
    case SYN_MACADDRESS:
        return ComposeHex(edits, 6);
    case SYN_IPV6ADDRESS:
        return ComposeHex(edits, 16);
    case SYN_DATETIME: {
        QvDateTime d("");
        d.year = static_cast<std::uint16_t>(Number(edits[0]));
        d.month = static_cast<std::uint8_t>(Number(edits[1]));
        d.day = static_cast<std::uint8_t>(Number(edits[2]));
        d.hour = static_cast<std::uint8_t>(Number(edits[3]));
        d.minutes = static_cast<std::uint8_t>(Number(edits[4]));
        d.seconds = static_cast<std::uint8_t>(Number(edits[5]));
        d.deciSeconds = static_cast<std::uint8_t>(Number(edits[6]));
        std::string direction = edits[7]->Text();
        // An empty direction edit is read as '+'.
        d.utcDirection = direction.empty() ? '+' : direction[0];
        d.utcHours = static_cast<std::uint8_t>(Number(edits[8]));
        d.utcMinutes = static_cast<std::uint8_t>(Number(edits[9]));
        return d.ToText();
    }
    case SYN_BCDATETIME: {
        auto f = [&](std::size_t i) { return static_cast<std::uint16_t>(Number(edits[i])); };
        TDateTime value = EncodeDate(f(0), f(1), f(2)) + EncodeTime(f(3), f(4), f(5), f(6));
        // The milliseconds edit goes into EncodeTime, but this format writes nothing below
        // seconds.
        return FormatDateTime("yyyy/mm/dd hh:nn:ss", value);
    }
    default:
        return edits[0]->Text();
    }
}

}  // namespace

// Constraints is owned here and deleted last in the destructor, after the bindings that use it are
// freed.
QvSNMPRequest2Edits::QvSNMPRequest2Edits(TWinControl* owner)
    : QvSNMPRequest2Controls(owner), Constraints(new QvEditConstraint(owner, true)) {}

QvSNMPRequest2Edits::~QvSNMPRequest2Edits() {
    // Freeing each binding releases its controls' wrapped events, destroy subscriptions and
    // constraints while Constraints still exists.
    for (ControlBinding* binding : Bindings) FreeBinding(binding);
    Bindings.clear();
    if (ListView) {
        // Dropping the subscription keeps the list view's destruction from calling into this freed
        // object.
        ListView->UnsubscribeDestroy(listViewTicket);
        ListView->OnSelectItem = nullptr;
        ListView = nullptr;
    }
    delete Constraints;
}

TControl* QvSNMPRequest2Edits::AsControl(TCheckBox* box) { return box; }

// ---- bound controls and their events -------------------------------------

void QvSNMPRequest2Edits::Retain(TControl* control) {
    // A control held by several bindings is counted rather than wrapped twice, so the saved
    // handler is always the window's own and not a previous wrapper.
    for (auto& bound : boundControls)
        if (bound.control == control) {
            ++bound.uses;
            return;
        }
    BoundControl bound{control, 0, 1, false, nullptr};
    // When the control is destroyed, ControlDestroyed clears every pointer to it, so later passes
    // can tell dead controls apart.
    bound.destroyTicket = control->SubscribeDestroy([this](TComponent* dying) {
        ControlDestroyed(static_cast<TControl*>(dying));
    });
    if (TNotifyEvent* event = WrappedEventOf(control)) {
        // The window's own handler is kept so it can be called from OnBoundControlEvent and put
        // back by the last Release.
        bound.saved = *event;
        bound.hooked = true;
        *event = [this](TObject* sender) { OnBoundControlEvent(sender); };
    }
    boundControls.push_back(std::move(bound));
}

void QvSNMPRequest2Edits::Release(TControl* control) {
    auto it = std::find_if(boundControls.begin(), boundControls.end(),
                           [control](const BoundControl& b) { return b.control == control; });
    // An unknown control is ignored. Only the release that brings the count to zero restores the
    // event and drops the subscription.
    if (it == boundControls.end() || --it->uses > 0) return;
    if (it->hooked)
        if (TNotifyEvent* event = WrappedEventOf(control)) *event = it->saved;
    control->UnsubscribeDestroy(it->destroyTicket);
    boundControls.erase(it);
}

// The binding keeps its slot with a null pointer, so its positions stay aligned. ShowBinding and
// ControlsToValues then skip any binding that has a null. No unsubscribe is done, because the
// control is already dying.
void QvSNMPRequest2Edits::ControlDestroyed(TControl* control) {
    for (ControlBinding* binding : Bindings)
        std::replace(binding->controls.begin(), binding->controls.end(), control, static_cast<TControl*>(nullptr));
    boundControls.erase(std::remove_if(boundControls.begin(), boundControls.end(),
                                       [control](const BoundControl& b) { return b.control == control; }),
                        boundControls.end());
}

void QvSNMPRequest2Edits::OnBoundControlEvent(TObject* sender) {
    for (const auto& bound : boundControls)
        if (bound.control == sender) {
            if (bound.saved) {
                // The handler is copied before the call, so if it changes boundControls the
                // function being run stays alive. The loop returns straight after.
                TNotifyEvent saved = bound.saved;
                saved(sender);
            }
            return;
        }
}

void QvSNMPRequest2Edits::FreeBinding(ControlBinding* binding) {
    // Events first, then the input checks: the reverse of how they were put on.
    for (TControl* control : binding->controls)
        if (control) Release(control);
    // Release has already removed controls whose count reached zero. A control still listed
    // belongs to another binding and keeps its constraint.
    for (TControl* control : binding->controls) {
        bool stillBound = std::any_of(boundControls.begin(), boundControls.end(),
                                      [control](const BoundControl& b) { return b.control == control; });
        if (control && !stillBound) Constraints->RemoveConstraint(control);
    }
    delete binding;
}

// ---- binding -------------------------------------------------------------

ControlBinding* QvSNMPRequest2Edits::MakeBinding(int index, int byteOffset, int syntax, QvOptionList* options,
                                                 const std::vector<TControl*>& controls) {
    // Bindings owns this raw pointer until FreeBinding deletes it.
    auto* binding = new ControlBinding;
    binding->varIndex = index;
    binding->byteOffset = byteOffset;
    binding->syntax = syntax;
    binding->options = options;
    binding->controlCount = static_cast<int>(controls.size());
    binding->controls = controls;
    for (TControl* control : controls) Retain(control);
    Bindings.push_back(binding);
    return binding;
}

int QvSNMPRequest2Edits::AddBinding(int index, int byteOffset, int syntax, QvOptionList* options, TControl* control,
                                    int columns) {
    const QvSNMPVar* var = Request.VarList.GetVar(index);
    QvOptionList* fill = options;
    // The variable's own option list is used only when the binding covers the whole variable
    // (offset 0 and the variable's syntax). A part needs its own list.
    if (!fill && byteOffset == 0 && syntax == var->syntax) fill = var->options;
    auto* combo = dynamic_cast<TComboBox*>(control);
    auto* group = dynamic_cast<TRadioGroup*>(control);
    if (combo || group) {
        if (!fill) RaiseQvSNMPError(QVERR_NO_OPTION_LIST);
        if (combo) {
            fill->FillComboBox(combo);
            // The combo box is filled before a prefix-kind list is refused.
            if (fill->kind == OPT_PREFIX) RaiseQvSNMPError(QVERR_TOO_FEW_CONTROLS);
        } else {
            group->SetColumns(columns);
            fill->FillRadioGroup(group);
        }
    }
    MakeBinding(index, byteOffset, syntax, options, {control});
    // The binding's position in Bindings. It shifts when Unbind erases earlier bindings.
    return static_cast<int>(Bindings.size()) - 1;
}

int QvSNMPRequest2Edits::Bind(int index, TControl* control) {
    return AddBinding(index, 0, Request.VarList.GetVar(index)->syntax, nullptr, control, 1);
}

int QvSNMPRequest2Edits::BindStaticText(int index, TStaticText* text) { return Bind(index, text); }

// Any window control is accepted here. The control's type only decides how ShowBinding and
// ComposePart treat it.
int QvSNMPRequest2Edits::BindEdit(int index, TWinControl* comboBox) {
    return Bind(index, comboBox);
}

int QvSNMPRequest2Edits::BindRadioGroup(int index, TRadioGroup* group, int columns) {
    return AddBinding(index, 0, Request.VarList.GetVar(index)->syntax, nullptr, group, columns);
}

int QvSNMPRequest2Edits::BindPart(int index, int byteOffset, int syntax, QvOptionList* options, TWinControl* control) {
    return AddBinding(index, byteOffset, syntax, options, control, 1);
}

void QvSNMPRequest2Edits::AddMultiBinding(int index, int byteOffset, int syntax, QvOptionList* options,
                                          const std::vector<TControl*>& controls) {
    MakeBinding(index, byteOffset, syntax, options, controls);
}

namespace {

// The controls a format takes: one per "%" followed by a type letter.
std::size_t FieldCount(const std::string& format) {
    // Counts "%" followed by one of s, h, i, u, f or n. The search resumes two characters on, so
    // "%i.%i.%i.%i" counts 4, "%%s" counts 0, and a trailing '%' ends the loop.
    std::size_t count = 0;
    for (std::size_t p = format.find('%'); p != std::string::npos && p + 1 < format.size();
         p = format.find('%', p + 2))
        if (std::string("shiufn").find(format[p + 1]) != std::string::npos) ++count;
    return count;
}

std::vector<TControl*> FormatControls(const char* format, const std::vector<TControl*>& given) {
    std::size_t fields = FieldCount(format ? format : "");
    // Surplus controls are ignored, while too few raise an error. The binding covers exactly the
    // format's fields.
    if (given.size() < fields) RaiseQvSNMPError(QVERR_TOO_FEW_CONTROLS);
    return std::vector<TControl*>(given.begin(), given.begin() + static_cast<long>(fields));
}

std::vector<TWinControl*> AsWinControls(const std::vector<TControl*>& controls) {
    std::vector<TWinControl*> edits;
    // A control that is not a window control becomes a null entry in the list given to
    // Constraints.
    for (TControl* control : controls) edits.push_back(dynamic_cast<TWinControl*>(control));
    return edits;
}

}  // namespace

void QvSNMPRequest2Edits::BindFormattedList(int index, const char* format, const std::vector<TControl*>& given,
                                            QvCheckFunction check) {
    auto controls = FormatControls(format, given);
    Constraints->AddConstraints(format ? format : "", AsWinControls(controls));
    // The custom check replaces the check only on constraint records that have customCheck set.
    if (check)
        for (TControl* control : controls)
            if (_EditConstraint_s* record = FindConstraint(Constraints, control))
                if (record->customCheck) record->check = check;
    AddMultiBinding(index, 0, Request.VarList.GetVar(index)->syntax, nullptr, controls);
}

void QvSNMPRequest2Edits::BindPartFormattedList(int index, int byteOffset, int syntax, QvOptionList* options,
                                                const char* format, const std::vector<TControl*>& given) {
    auto controls = FormatControls(format, given);
    Constraints->AddConstraints(format ? format : "", AsWinControls(controls));
    AddMultiBinding(index, byteOffset, syntax, options, controls);
}

void QvSNMPRequest2Edits::AddBitBinding(int index, const char* bitNumbers, const std::vector<TControl*>& controls) {
    QvNumList<int> bits;
    bits.delimiter = ',';
    bits.Parse(bitNumbers ? bitNumbers : "");
    // Bit numbers are comma-separated and pair with check boxes in order. Surplus boxes are left
    // unbound.
    if (static_cast<std::size_t>(bits.count) > controls.size()) RaiseQvSNMPError(QVERR_TOO_FEW_CONTROLS);
    std::vector<TControl*> used(controls.begin(), controls.begin() + bits.count);
    ControlBinding* binding = MakeBinding(index, 0, Request.VarList.GetVar(index)->syntax, nullptr, used);
    binding->bitNumbers = bits.values;
}

void QvSNMPRequest2Edits::BindControlList(int index, const char* bitNumbers, TList* checkBoxes) {
    std::vector<TControl*> boxes;
    // The list's items are taken to be controls, without checking.
    for (int i = 0; i < checkBoxes->Count(); ++i) boxes.push_back(static_cast<TControl*>(checkBoxes->Items(i)));
    AddBitBinding(index, bitNumbers, boxes);
}

// Removes every binding of the variable, not just the first one.
void QvSNMPRequest2Edits::Unbind(int index) {
    for (auto it = Bindings.begin(); it != Bindings.end();) {
        if ((*it)->varIndex == index) {
            FreeBinding(*it);
            it = Bindings.erase(it);
        } else {
            ++it;
        }
    }
}

void QvSNMPRequest2Edits::SetOwnerWindow(TWinControl* window) { Constraints->SetOwnerWindow(window); }

void QvSNMPRequest2Edits::MayStayEmpty(int index) {
    // A variable is stored once. RefusalOf lets its controls stay blank without being refused.
    if (std::find(mayStayEmpty.begin(), mayStayEmpty.end(), index) == mayStayEmpty.end())
        mayStayEmpty.push_back(index);
}

void QvSNMPRequest2Edits::EnableControls(bool enabled) {
    for (ControlBinding* binding : Bindings)
        for (TControl* control : binding->controls)
            if (control) control->SetEnabled(enabled);
}

// ---- values to controls and back ----------------------------------------

void QvSNMPRequest2Edits::ValuesToControls(int index) {
    for (ControlBinding* binding : Bindings) {
        // An index of -1 shows every binding. Variables whose access carries ACC_INVALID are
        // skipped.
        if (index >= 0 && binding->varIndex != index) continue;
        if (Request.VarList.GetVar(binding->varIndex)->access & ACC_INVALID) continue;
        ShowBinding(*binding);
    }
}

void QvSNMPRequest2Edits::ShowBinding(const ControlBinding& binding) {
    const auto& controls = binding.controls;
    // One destroyed control is enough to leave the whole binding unshown.
    if (controls.empty() || std::count(controls.begin(), controls.end(), nullptr) > 0) return;
    const QvSNMPVar* var = Request.VarList.GetVar(binding.varIndex);
    std::string text = var->value;
    // The value's text goes through the variable's option list and is converted to octets by the
    // variable's syntax. A part is then cut from those octets at byteOffset and rendered in the
    // binding's own syntax.
    if (var->options) text = var->options->TextToValue(text);
    std::string image = Bytes(TextToOctets(text.c_str(), var->syntax));
    QvOptionList* list = binding.options;
    const bool whole = binding.byteOffset == 0 && binding.syntax == var->syntax;
    if (whole) {
        if (!list) list = var->options;
    } else {
        image = Bytes(ExtractPart(Image(image), static_cast<unsigned>(binding.byteOffset), binding.syntax));
        text = OctetsToText(Image(image), binding.syntax);
    }
    // The list (the binding's own, or the variable's for a whole binding) turns the value back
    // into the text shown.
    if (list) text = list->ValueToText(text);

    TControl* first = controls[0];
    if (IsLabel(first)) {
        first->SetText(text);
    } else if (auto* box = dynamic_cast<TCheckBox*>(first)) {
        if (!binding.bitNumbers.empty()) {
            for (std::size_t k = 0; k < controls.size(); ++k) {
                int bit = binding.bitNumbers[k];
                // Bit 0 is the high bit of byte 0. Bit 10, for example, reads byte 1 under mask
                // 0x20, and a bit past the last byte raises an error.
                if (bit < 0 || static_cast<std::size_t>(bit / 8) >= image.size()) RaiseQvSNMPError(QVERR_PART_INDEX_RANGE);
                auto* bitBox = static_cast<TCheckBox*>(controls[k]);
                bool enabled = bitBox->Enabled();
                // Each box is enabled just while its state is set, then put back as it was.
                bitBox->SetEnabled(true);
                bitBox->SetChecked((static_cast<unsigned char>(image[static_cast<std::size_t>(bit / 8)]) & (0x80 >> (bit % 8))) != 0);
                bitBox->SetEnabled(enabled);
            }
        } else if (list) {
            int k = list->IndexOfText(text);
            if (k == -1) k = list->IndexOfValue(text);
            // Only an option found at position 1 or later checks the box. Position 0 and a value
            // not found leave it unchecked, and ComposePart maps checked back to option 1.
            box->SetChecked(k > 0);
        } else {
            if (!IsBooleanSyntax(binding.syntax)) RaiseQvSNMPError(QVERR_BAD_PART_SYNTAX);
            // Only the exact text "true" checks the box.
            box->SetChecked(text == "true");
        }
    } else if (auto* combo = dynamic_cast<TComboBox*>(first)) {
        if (!list) RaiseQvSNMPError(QVERR_NO_OPTION_LIST);
        list->SelectComboItem(combo, text);
        // A box the window made editable shows a value outside its options.
        if (combo->Style() != csDropDownList && combo->ItemIndex() < 0) combo->SetText(text);
    } else if (auto* group = dynamic_cast<TRadioGroup*>(first)) {
        if (!list) RaiseQvSNMPError(QVERR_NO_OPTION_LIST);
        list->SelectRadioItem(group, text);
    } else if (IsEdit(first) && controls.size() == 1) {
        // A real bitmap of a whole BITLIST variable is shown in one edit as port text.
        // Placeholders are shown as they are.
        if (var->syntax == SYN_BITLIST && whole && !IsPlaceholder(var->value))
            first->SetText(PortBitmapToText(var->value.c_str(), false));
        else first->SetText(text);
    } else if (IsEdit(first)) {
        // Several edits are split by the binding's syntax, not the variable's.
        ShowEditRow(controls, binding.syntax, text, image);
    } else {
        RaiseQvSNMPError(QVERR_BAD_CONTROL_TYPE);
    }
}

// The bitmap a port-list edit is composed against: the value the variable
// holds (a selected row's), else the one it held before PrepareSet emptied
// it. Without either the width of the bitmap is unknown.
std::string QvSNMPRequest2Edits::PortListReference(int varIndex) const {
    std::string value = Request.VarList.GetVar(varIndex)->value;
    // Falls back to the saved value only while PrepareSet keeps it, and only when the current
    // value is a placeholder.
    if (IsPlaceholder(value) && static_cast<std::size_t>(varIndex) < valuesBeforePrepare.size())
        value = valuesBeforePrepare[static_cast<std::size_t>(varIndex)];
    if (IsPlaceholder(value)) RaiseQvSNMPError(QVERR_BAD_PART_VALUE);
    return value;
}

// Returns the octets of the binding's part, in the binding's syntax, ready for ControlsToValues to
// lay at byteOffset.
std::string QvSNMPRequest2Edits::ComposePart(const ControlBinding& binding, int varSyntax) {
    const auto& controls = binding.controls;
    TControl* first = controls[0];
    QvOptionList* list = OptionsOf(binding);
    const bool whole = binding.byteOffset == 0 && binding.syntax == varSyntax;

    std::string partText;
    if (IsLabel(first)) {
        partText = first->Text();
    } else if (auto* box = dynamic_cast<TCheckBox*>(first)) {
        // Bit boxes build raw bytes just long enough for the highest bit. Bits without a box stay
        // zero, and the result skips the option list and TextToOctets. Boxes for bits 0 and 9,
        // both checked, give bytes 0x80 and 0x40.
        if (!binding.bitNumbers.empty()) {
            std::string part;
            for (std::size_t k = 0; k < controls.size(); ++k) {
                int bit = binding.bitNumbers[k];
                if (bit < 0) RaiseQvSNMPError(QVERR_PART_INDEX_RANGE);
                std::size_t byte = static_cast<std::size_t>(bit / 8);
                if (part.size() < byte + 1) part.resize(byte + 1, '\0');
                auto mask = static_cast<unsigned char>(0x80 >> (bit % 8));
                auto value = static_cast<unsigned char>(part[byte]);
                part[byte] = static_cast<char>(static_cast<TCheckBox*>(controls[k])->Checked() ? value | mask : value & ~mask);
            }
            return part;
        }
        if (list) {
            int position = box->Checked() ? 1 : 0;
            // Checked takes option 1's text and unchecked takes option 0's. A list too short for
            // the position gives empty text.
            partText = position < list->GetCount() ? list->GetOption(position)->text : std::string();
        } else {
            if (!IsBooleanSyntax(binding.syntax)) RaiseQvSNMPError(QVERR_BAD_PART_SYNTAX);
            partText = box->Checked() ? "true" : "false";
        }
    } else if (auto* combo = dynamic_cast<TComboBox*>(first)) {
        partText = combo->Text();
    } else if (auto* group = dynamic_cast<TRadioGroup*>(first)) {
        // A radio group with nothing selected cannot be composed and raises.
        if (group->ItemIndex() < 0) throw EListError("List index out of bounds (-1)");
        partText = group->Items()->Strings(group->ItemIndex());
    } else if (IsEdit(first) && controls.size() == 1) {
        if (varSyntax == SYN_BITLIST && whole) {
            // A list that does not fit the bitmap is refused, never sent as
            // an empty or partial one. "0" is how no port is shown.
            std::string list = Trim(first->Text());
            if (list == "0") list.clear();
            const std::string reference = PortListReference(binding.varIndex);
            // The composed bitmap is sized against the reference value, and a failed conversion
            // stops the whole Set with an error.
            if (!PortListToBitmap(list.c_str(), reference.c_str(), partText))
                RaiseQvSNMPError(QVERR_BAD_PART_VALUE);
        } else {
            partText = first->Text();
        }
    } else if (IsEdit(first)) {
        partText = ComposeEditRow(controls, binding.syntax);
    } else {
        RaiseQvSNMPError(QVERR_BAD_CONTROL_TYPE);
    }
    // Option text is mapped to its value before the value is converted to octets.
    if (list) partText = list->TextToValue(partText);
    return Bytes(TextToOctets(partText.c_str(), binding.syntax));
}

// ---- input that may not be written ---------------------------------------

namespace {
// An option of the list, by text or value, or a text the binder placed.
bool IsChoice(const QvOptionList* list, const std::string& text) {
    // Placeholder texts count as chosen. Empty text never does, and without a list any non-empty
    // text passes.
    if (text == kNullValueText || text == kNotDoneValueText) return true;
    return !text.empty() && (!list || list->IndexOfText(text) >= 0 || list->IndexOfValue(text) >= 0);
}
}  // namespace

QvOptionList* QvSNMPRequest2Edits::OptionsOf(const ControlBinding& binding) const {
    const QvSNMPVar* var = Request.VarList.GetVar(binding.varIndex);
    const bool whole = binding.byteOffset == 0 && binding.syntax == var->syntax;
    // Follows the same rule as ShowBinding: a part without its own list has none, and a whole
    // binding falls back to the variable's list.
    return binding.options || !whole ? binding.options : var->options;
}

// Returns the first refusal among the binding's controls and sets `at` to that control, or to
// nullptr when nothing is refused.
std::string QvSNMPRequest2Edits::RefusalOf(const ControlBinding& binding, TControl*& at) const {
    const bool emptyAllowed =
        std::find(mayStayEmpty.begin(), mayStayEmpty.end(), binding.varIndex) != mayStayEmpty.end();
    for (TControl* control : binding.controls) {
        at = control;
        if (emptyAllowed && Trim(control->Text()).empty()) continue;
        // A combo box whose text is not one of its options is refused before the constraints are
        // asked.
        if (dynamic_cast<TComboBox*>(control) && !IsChoice(OptionsOf(binding), Trim(control->Text())))
            return "Please choose " + Request.VarList.GetVar(binding.varIndex)->label + ".";
        std::string refusal = Constraints->RefusedValue(control);
        if (!refusal.empty()) return refusal;
    }
    at = nullptr;
    return std::string();
}

bool QvSNMPRequest2Edits::IsBoundTo(int varIndex, const TControl* control) const {
    for (const ControlBinding* binding : Bindings)
        if (binding->varIndex == varIndex &&
            std::find(binding->controls.begin(), binding->controls.end(), control) != binding->controls.end())
            return true;
    return false;
}

// Only refusals recorded by ControlsToValues count, and the first one that still holds wins and is
// shown on its control.
std::string QvSNMPRequest2Edits::RefusedInput(const std::string& SkipList) {
    const QvSNMPVarList& vars = Request.VarList;
    QvNumList<int> sent;
    sent.delimiter = ',';
    sent.Parse(SkipList);
    for (const InputRefusal& refusal : inputRefusals) {
        const int v = refusal.varIndex;
        if (v >= vars.GetCount() || !vars.IsWritable(v)) continue;
        // A non-empty SkipList limits the check to the positions listed. An empty one checks every
        // writable variable.
        if (!SkipList.empty() && std::find(sent.values.begin(), sent.values.end(), v) == sent.values.end()) continue;
        // A refusal holds only while the variable still has the very value composed at the time
        // and the control is still bound to it. A new Get or a newly selected row therefore drops
        // it.
        if (vars.GetVar(v)->value != refusal.value || !IsBoundTo(v, refusal.control)) continue;
        Constraints->Refuse(dynamic_cast<TWinControl*>(refusal.control), refusal.message);
        return refusal.message;
    }
    return std::string();
}

void QvSNMPRequest2Edits::ControlsToValues(int index) {
    QvSNMPVarList& vars = Request.VarList;
    for (int v = 0; v < vars.GetCount(); ++v) {
        // Only writable variables are rebuilt, and only those with at least one binding whose
        // controls all still exist.
        if ((index >= 0 && index != v) || !vars.IsWritable(v)) continue;
        QvSNMPVar* var = vars.GetVar(v);
        std::vector<const ControlBinding*> live;
        for (const ControlBinding* binding : Bindings)
            if (binding->varIndex == v && !binding->controls.empty() &&
                std::count(binding->controls.begin(), binding->controls.end(), nullptr) == 0)
                live.push_back(binding);
        if (live.empty()) continue;
        // Old refusals of this variable are cleared, because it is being composed anew.
        inputRefusals.erase(std::remove_if(inputRefusals.begin(), inputRefusals.end(),
                                           [v](const InputRefusal& r) { return r.varIndex == v; }),
                            inputRefusals.end());
        TControl* refusedControl = nullptr;
        std::string refusal;
        for (const ControlBinding* binding : live)
            if (refusal.empty()) refusal = RefusalOf(*binding, refusedControl);

        std::string text = var->value;
        if (var->options) text = var->options->TextToValue(text);
        std::string image;
        // A display string starts empty, so an edited text shorter than the old one leaves no old
        // tail behind. Other syntaxes start from the current value so the parts are laid over it.
        if (var->syntax != SYN_DISPLAYSTR) image = Bytes(TextToOctets(text.c_str(), var->syntax));
        for (const ControlBinding* binding : live) {
            std::string part = ComposePart(*binding, var->syntax);
            std::size_t offset = static_cast<std::size_t>(binding->byteOffset);
            // Each part overwrites its own bytes, and the image is zero-extended when needed. With
            // a 4-byte image, a 3-byte part at offset 2 grows the image to 5 bytes.
            if (image.size() < offset + part.size()) image.resize(offset + part.size(), '\0');
            image.replace(offset, part.size(), part);
        }
        // An emptied edit means zero octets: its value text is the empty
        // text, which a set sends as an empty OCTET STRING ("(NULL)" would
        // go out as a NULL, which an agent refuses for an octet string).
        std::string value = image.empty() && IsOctetStringSyntax(var->syntax) ? std::string()
                                                                             : OctetsToText(Image(image), var->syntax);
        if (var->options) value = var->options->ValueToText(value);
        var->value = value;
        // The composed value is stored with the refusal so RefusedInput can tell whether it still
        // applies.
        if (!refusal.empty()) inputRefusals.push_back({v, value, refusedControl, refusal});
    }
}

// ---- list view -----------------------------------------------------------

std::vector<int> QvSNMPRequest2Edits::ColumnVariables() const {
    // The recorded column order is used only while its length matches the list view's column
    // count.
    if (ListView && !listColumns.empty() && int(listColumns.size()) == ListView->Columns()->Count())
        return listColumns;
    return ColumnVariablesByAccess();
}

std::vector<int> QvSNMPRequest2Edits::ColumnVariablesByAccess() const {
    std::vector<int> columns;
    const QvSNMPVarList& vars = Request.VarList;
    // Variables for which IsHiddenColumn holds come first, then those for which IsShownColumn
    // holds, each group in list order.
    for (int v = 0; v < vars.GetCount(); ++v)
        if (vars.IsHiddenColumn(v)) columns.push_back(v);
    for (int v = 0; v < vars.GetCount(); ++v)
        if (vars.IsShownColumn(v)) columns.push_back(v);
    return columns;
}

// The view is switched to a read-only report with whole-row selection. Its previous select handler
// is kept and still runs first.
void QvSNMPRequest2Edits::AttachListView(TCustomListView* listView, bool autoSelect) {
    ListView = listView;
    listColumns.clear();
    listView->SetReadOnly(true);
    listView->SetRowSelect(true);
    listView->SetHideSelection(false);
    listView->SetGridLines(true);
    listView->SetViewStyle(vsReport);
    SavedSelectItem = listView->OnSelectItem;
    listView->OnSelectItem = [this](TObject* sender, TListItem* item, bool selected) {
        SelectionChanged(sender, item, selected);
    };
    listViewTicket = listView->SubscribeDestroy([this](TComponent*) {
        // Once the view is destroyed, every list-view path sees null and does nothing.
        ListView = nullptr;
        listViewTicket = 0;
    });
    AutoSelect = autoSelect;
    BuildColumns();
}

void QvSNMPRequest2Edits::BuildColumns() {
    if (!ListView) return;
    const QvSNMPVarList& vars = Request.VarList;
    TListColumns* columns = ListView->Columns();
    // With at least as many columns as variables to show, the existing columns are kept and their
    // order is taken from access.
    if (columns->Count() >= vars.ShownColumnCount() + vars.HiddenColumnCount()) {
        // Columns made before (or designed): keep the order they were made in.
        if (listColumns.empty()) listColumns = ColumnVariablesByAccess();
        return;
    }
    columns->Clear();
    listColumns = ColumnVariablesByAccess();
    for (int v : listColumns) {
        TListColumn* column = columns->Add();
        column->SetCaption(vars.GetVar(v)->label);
        column->SetAutoSize(false);
        // Hidden columns get width 0, so they still carry values for SelectedRowToValues without
        // being seen.
        column->SetWidth(vars.IsHiddenColumn(v) ? 0 : ColumnHeaderWidth);
    }
}

void QvSNMPRequest2Edits::AddRow() {
    if (!ListView) return;
    TListItem* item = ListView->Items()->Add();
    bool first = true;
    // Cells follow ColumnVariables: the first is the item's caption and the rest are sub-items.
    for (int v : ColumnVariables()) {
        const QvSNMPVar* var = Request.VarList.GetVar(v);
        // "(NULL)" and "(NOTDONE)" are no bitmaps and are shown as they are.
        const bool bitmap = var->syntax == SYN_BITLIST && !IsPlaceholder(var->value);
        std::string cell = bitmap ? PortBitmapToText(var->value.c_str(), true) : var->value;
        if (first) item->SetCaption(cell);
        else item->SubItems()->Add(cell);
        first = false;
    }
}

void QvSNMPRequest2Edits::SelectedRowToValues() {
    if (!ListView) return;
    TListItem* item = ListView->Selected();
    if (!item) return;
    // The values are replaced by the row, so refusals composed earlier no longer apply.
    inputRefusals.clear();
    int p = 0;
    for (int v : ColumnVariables()) {
        QvSNMPVar* var = Request.VarList.GetVar(v);
        std::string cell = p == 0 ? item->Caption() : item->SubItems()->Strings(p - 1);
        // Cell p maps back to column p. BITLIST cells are turned back into bitmaps.
        var->value = var->syntax == SYN_BITLIST ? PortCellToBitmap(cell.c_str()) : cell;
        ++p;
    }
}

void QvSNMPRequest2Edits::SelectionChanged(TObject* sender, TListItem* item, bool selected) {
    if (SavedSelectItem) SavedSelectItem(sender, item, selected);
    // A deselection only reaches the previous handler.
    if (!selected) return;
    // Turns back on the controls that AfterGet disabled after a table read.
    if (AutoSelect) EnableControls(true);
    SelectedRowToValues();
    ValuesToControls(-1);
}

// ---- the driver's hooks --------------------------------------------------

void QvSNMPRequest2Edits::BeforeGet() {
    // The values are about to be read anew: what was composed is gone.
    inputRefusals.clear();
    // Columns are checked again and old rows cleared before the read's rows arrive.
    if (ListView) {
        BuildColumns();
        ListView->Items()->Clear();
    }
    if (BeforeGetHook) BeforeGetHook();
}

void QvSNMPRequest2Edits::BeforeSet() {
    if (BeforeSetHook) BeforeSetHook();
}

void QvSNMPRequest2Edits::RowReceived() {
    if (ListView) {
        // Each row of a walk is appended, and the message queue is run so the view updates while
        // the walk goes on.
        AddRow();
        if (Application) Application->ProcessMessages();
    } else {
        // Without a list view each row overwrites the controls, so the last row received stays
        // shown.
        ValuesToControls(-1);
    }
}

void QvSNMPRequest2Edits::PrepareSet() {
    QvSNMPVarList& vars = Request.VarList;
    valuesBeforePrepare.clear();
    // Every value is saved and then emptied, so only what the row and controls supply is composed.
    for (int v = 0; v < vars.GetCount(); ++v) {
        valuesBeforePrepare.push_back(vars.GetVar(v)->value);
        vars.GetVar(v)->value.clear();
    }
    // Forget clears the saved values when PrepareSet is left, even by an exception, so
    // PortListReference sees them only during this call.
    struct Forget {
        std::vector<std::string>& values;
        ~Forget() { values.clear(); }
    } forget{valuesBeforePrepare};
    // The selected row is loaded first, then the controls overlay it.
    if (ListView) SelectedRowToValues();
    ControlsToValues(-1);
}

void QvSNMPRequest2Edits::AfterGet() {
    // After a table read with AutoSelect, the controls stay disabled until a row is selected.
    if (ListView && AutoSelect && Request.VarList.itemType == MVT_FMV) EnableControls(false);
    if (AfterGetHook) AfterGetHook();
}

void QvSNMPRequest2Edits::AfterSet() {
    if (AfterSetHook) AfterSetHook();
}
