// Derived values and row filters: expressions over the list's variables.
#include <cmath>

#include "snmp/Expressions.h"
#include "snmp/NumberTexts.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest.h"
#include "snmp/ValueTexts.h"

namespace {

// CommonMessages entry " Out of range at index of array or list!".
constexpr int kIndexOutOfRangeEntry = 12;

// Only ASCII digits; reads the decimal variable index that follows a marker.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A variable's value as it enters an expression.
std::string OperandText(const QvSNMPVar& var, bool stringsAllowed)
{
    // A variable with an option list holds display text; it is mapped back to its value text
    // before use.
    std::string text = var.options != nullptr ? var.options->TextToValue(var.value) : var.value;
    // A null value text raises instead of entering the arithmetic.
    if (text == kNullValueText)
        RaiseQvSNMPError(QVERR_NULL_IN_EXPRESSION);
    switch (var.syntax) {
    case SYN_BOOLEAN:
    case SYN_BOOL8:
    case SYN_BOOL16:
        // Any text other than exactly "true" becomes "0".
        return text == "true" ? "1" : "0";
    case SYN_INTEGER:
    case SYN_COUNTER:
    case SYN_GAUGE:
    case SYN_COUNTER64:
    case SYN_UINTEGER:
    case SYN_DOUBLE:
    case SYN_INT8:
    case SYN_UINT8:
    case SYN_INT16:
    case SYN_UINT16:
        return text;
    case SYN_TIMETICKS:
        // Time ticks enter as their count of hundredths.
        return std::to_string(TimeTicksHundredths(text));
    case SYN_BCDATETIME:
        return GeneralNumberText(DateTimeNumberOf(text));
    default:
        if (!stringsAllowed)
            RaiseQvSNMPError(QVERR_BAD_SYNTAX_IN_EXPRESSION);
        // Other syntaxes enter only filters, quoted so EvalComparison unquotes them as one side;
        // in arithmetic (stringsAllowed false) they raise.
        return "\"" + text + "\"";
    }
}

} // namespace

// Replaces each marker plus the decimal digits after it with the operand text of the variable at
// that index: with two variables "1" and "7", "$0+$1" becomes "1+7". A marker with no digits names
// variable 0. The search resumes after the inserted text, so a replacement containing the marker
// is not scanned again. An empty marker returns the expression unchanged.
std::string QvSNMPRequest::SubstituteVars(const std::string& expression, bool stringsAllowed,
                                          const std::string& marker)
{
    std::string text = expression;
    if (marker.empty())
        return text;
    std::string::size_type from = 0;
    for (std::string::size_type at; (at = text.find(marker, from)) != std::string::npos;) {
        std::string::size_type end = at + marker.size();
        std::uint64_t position = 0;
        bool tooLarge = false;
        for (; end < text.size() && IsDigit(text[end]); ++end) {
            position = position * 10 + static_cast<unsigned>(text[end] - '0');
            // Sticky, so an index whose digits overflow and wrap around below the count still
            // raises.
            tooLarge = tooLarge || position >= static_cast<std::uint64_t>(VarList.GetCount());
        }
        // A marker must name a variable of the list.
        if (tooLarge || position >= static_cast<std::uint64_t>(VarList.GetCount()))
            RaiseCommonError(kIndexOutOfRangeEntry);
        std::string replacement = OperandText(*VarList.GetVar(static_cast<int>(position)), stringsAllowed);
        text.replace(at, end - at, replacement);
        from = at + replacement.size();
    }
    return text;
}

// Evaluates the variable's get or set expression; without one the value is left untouched. The
// double result is written as text in the variable's syntax, then mapped through its option list
// to display text.
void QvSNMPRequest::ComputeDerived(int index, bool forRead)
{
    QvSNMPVar* var = VarList.GetVar(index);
    const std::optional<std::string>& expression = forRead ? var->getExpr : var->setExpr;
    if (!expression)
        return;
    const double x = EvalArithmetic(SubstituteVars(*expression, false, "$"));
    std::string text;
    switch (var->syntax) {
    case SYN_BOOLEAN:
        text = x != 0 ? "true" : "false";
        break;
    case SYN_INTEGER:
        text = std::to_string(DoubleToInt64Clamp(x));
        break;
    case SYN_COUNTER:
    case SYN_GAUGE:
    case SYN_UINTEGER:
        text = std::to_string(DoubleToUint32Wrap(x));
        break;
    case SYN_TIMETICKS:
        text = TimeTicksText(DoubleToUint32Wrap(x));
        break;
    case SYN_COUNTER64: {
        // High half the integer part of x / 2^32, low half the rest.
        const double high = std::trunc(x / 4294967296.0);
        const std::uint64_t value = (static_cast<std::uint64_t>(DoubleToUint32Wrap(high)) << 32) |
                                    DoubleToUint32Wrap(x - high * 4294967296.0);
        text = std::to_string(value);
        break;
    }
    case SYN_DOUBLE:
        text = GeneralNumberText(x);
        break;
    case SYN_BCDATETIME:
        text = DateTimeNumberText(x);
        break;
    // Raises before the variable's value is changed.
    default:
        RaiseQvSNMPError(QVERR_BAD_SYNTAX_IN_EXPRESSION);
    }
    if (var->options != nullptr)
        text = var->options->ValueToText(text);
    var->value = text;
}

bool QvSNMPRequest::EvalFilter(const std::string& filter)
{
    // An empty filter accepts every row.
    if (filter.empty())
        return true;
    return EvalLogical(SubstituteVars(filter, true, "$"));
}
