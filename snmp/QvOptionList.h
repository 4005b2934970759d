#pragma once
// Enumerations of MIB values: agent values to the texts shown and back, and
// filling and selecting combo boxes and radio groups.
#include <string>
#include <vector>

#include "snmp/MibTypes.h"

class TComboBox;
class TRadioGroup;

// Kinds of option list.
enum QvOptionKind : int {
    OPT_INTEGER = 1,  // integer values
    OPT_STRING = 2,   // whole value texts
    OPT_PREFIX = 3,   // value texts that begin the value
};

struct QvOption {
    int value = 0;          // kind 1
    std::string valueText;  // kinds 2 and 3
    std::string text;
};

class QvOptionList {
public:
    QvOptionList(const OptionListRecord* table, int kind, bool caseSensitive);
    ~QvOptionList();
    QvOptionList(const QvOptionList&) = delete;
    QvOptionList& operator=(const QvOptionList&) = delete;

    void Append(const OptionListRecord* table);
    void Clear();
    int GetCount() const { return static_cast<int>(options.size()); }
    // No range test: callers keep to 0 .. GetCount() - 1.
    QvOption* GetOption(int index) { return &options[static_cast<std::size_t>(index)]; }
    const QvOption* GetOption(int index) const { return &options[static_cast<std::size_t>(index)]; }

    // 0-based index of the first match, -1 for none.
    int IndexOfText(const std::string& text) const;
    int IndexOfValue(const std::string& valueText) const;
    // The argument unchanged when no option matches.
    std::string ValueToText(const std::string& valueText) const;
    std::string TextToValue(const std::string& text) const;

    void FillComboBox(TComboBox* comboBox) const;
    void SelectComboItem(TComboBox* comboBox, const std::string& text) const;
    void FillRadioGroup(TRadioGroup* radioGroup) const;
    void SelectRadioItem(TRadioGroup* radioGroup, const std::string& text) const;

    int kind;
    bool caseSensitive;

private:
    // Item index for a text shown or a value: by text first, then by value.
    int IndexForSelection(const std::string& text) const;
    bool SameWhole(const std::string& a, const std::string& b) const;
    bool StartsWith(const std::string& text, const std::string& prefix) const;

    std::vector<QvOption> options;
};

// Records before the end record (null text); 0 for a null table.
int CountOptionRecords(const OptionListRecord* table);
