/*
 * Builds option lists from static tables and converts between agent values and the texts shown.
 * Integer lists compare parsed numbers, string lists compare whole value texts, and prefix lists
 * match a leading part and carry the rest across unchanged. Each comparison follows caseSensitive.
 * Every lookup scans options in table order, so the first match wins when texts or values repeat.
 */
#include "snmp/QvOptionList.h"

#include "vcl/SysUtils.h"

int CountOptionRecords(const OptionListRecord* table) {
    int count = 0;
    if (table)
        while (table[count].text) ++count;
    return count;
}

QvOptionList::QvOptionList(const OptionListRecord* table, int kind, bool caseSensitive)
    : kind(kind), caseSensitive(caseSensitive) {
    Append(table);
}

QvOptionList::~QvOptionList() = default;

void QvOptionList::Append(const OptionListRecord* table) {
    const int n = CountOptionRecords(table);
    // Append may run several times, so the reservation is added to what is already held.
    options.reserve(options.size() + static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        QvOption option;
        // Integer lists keep only the number; the other kinds keep the value text, with a null one
        // stored as "".
        if (kind == OPT_INTEGER) option.value = table[i].value;
        else option.valueText = table[i].valueText ? table[i].valueText : "";
        option.text = table[i].text;
        options.push_back(std::move(option));
    }
}

void QvOptionList::Clear() {
    options.clear();
}

bool QvOptionList::SameWhole(const std::string& a, const std::string& b) const {
    return caseSensitive ? AnsiCompareStr(a, b) == 0 : AnsiCompareText(a, b) == 0;
}

bool QvOptionList::StartsWith(const std::string& text, const std::string& prefix) const {
    if (text.size() < prefix.size()) return false;
    const std::string head = text.substr(0, prefix.size());
    // Ignoring case here lowers both sides, while whole-text matching uses AnsiCompareText.
    return caseSensitive ? head == prefix : LowerCase(head) == LowerCase(prefix);
}

int QvOptionList::IndexOfText(const std::string& text) const {
    for (int i = 0; i < GetCount(); ++i) {
        const std::string& optionText = options[static_cast<std::size_t>(i)].text;
        // For prefix lists the option text only has to begin the given text, so the option text
        // "Port " matches "Port 3".
        if (kind == OPT_PREFIX ? StartsWith(text, optionText) : SameWhole(text, optionText)) return i;
    }
    return -1;
}

int QvOptionList::IndexOfValue(const std::string& valueText) const {
    if (kind == OPT_INTEGER) {
        // "(NULL)" and any text that is not a 64-bit integer match no option.
        if (valueText == "(NULL)") return -1;
        std::int64_t value;
        if (!TryStrToInt64(valueText, value)) return -1;
        for (int i = 0; i < GetCount(); ++i)
            if (options[static_cast<std::size_t>(i)].value == value) return i;
        return -1;
    }
    for (int i = 0; i < GetCount(); ++i) {
        const std::string& optionValue = options[static_cast<std::size_t>(i)].valueText;
        // In prefix lists an option with empty value text begins every value, so it matches
        // anything that reaches it.
        if (kind == OPT_PREFIX ? StartsWith(valueText, optionValue) : SameWhole(valueText, optionValue)) return i;
    }
    return -1;
}

std::string QvOptionList::ValueToText(const std::string& valueText) const {
    const int i = IndexOfValue(valueText);
    if (i < 0) return valueText;
    const QvOption& option = options[static_cast<std::size_t>(i)];
    if (kind == OPT_PREFIX) return option.text + valueText.substr(option.valueText.size());
    return option.text;
}

std::string QvOptionList::TextToValue(const std::string& text) const {
    const int i = IndexOfText(text);
    if (i < 0) return text;
    const QvOption& option = options[static_cast<std::size_t>(i)];
    switch (kind) {
    case OPT_INTEGER:
        return IntToStr(option.value);
    case OPT_PREFIX:
        return option.valueText + text.substr(option.text.size());
    default:
        return option.valueText;
    }
}

int QvOptionList::IndexForSelection(const std::string& text) const {
    const int byText = IndexOfText(text);
    // A text shown takes priority; a value is tried only when no text matches, giving -1 when
    // neither does.
    return byText >= 0 ? byText : IndexOfValue(text);
}
