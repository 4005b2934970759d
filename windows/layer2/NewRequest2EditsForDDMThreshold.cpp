#include "windows/layer2/NewRequest2EditsForDDMThreshold.h"

#include <cctype>

#include "snmp/ValueTexts.h"
#include "windows/layer2/DDMWindows.h"

NewRequest2EditsForDDMThreshold::NewRequest2EditsForDDMThreshold(TWinControl* owner) : QvSNMPRequest2Edits(owner) {}

namespace {

// A decimal integer, with an optional sign, and nothing else.
bool IsDecimalInteger(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace

std::string NewRequest2EditsForDDMThreshold::ShownThreshold(const std::string& text) {
    if (!IsDecimalInteger(text) || text == "-1") return "-";
    return text.size() <= 3 ? std::string() : text.substr(0, text.size() - 3);
}

void NewRequest2EditsForDDMThreshold::SelectionChanged(TObject* sender, TListItem* item, bool selected) {
    if (SavedSelectItem) SavedSelectItem(sender, item, selected);
    if (!selected) return;
    if (ListView) SelectedRowToValues();
    QvSNMPVarList& vars = Request.VarList;
    for (int i = dtHighAlarm; i < vars.GetCount() && i < int(shown_.size()); ++i) {
        QvSNMPVar* var = vars.GetVar(i);
        var->value = ShownThreshold(var->value);
        shown_[std::size_t(i)] = var->value;
    }
    rowShown_ = true;
    ValuesToControls(-1);
}

void NewRequest2EditsForDDMThreshold::PrepareSet() {
    QvSNMPRequest2Edits::PrepareSet();
    if (!rowShown_) return;
    // A threshold still as shown was never touched: writing the cut text
    // back would change the switch's value, so it stays out of the set.
    QvSNMPVarList& vars = Request.VarList;
    for (int i = dtHighAlarm; i < vars.GetCount() && i < int(shown_.size()); ++i) {
        QvSNMPVar* var = vars.GetVar(i);
        if (var->value == shown_[std::size_t(i)]) var->value = kNotDoneValueText;
    }
}
