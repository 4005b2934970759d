// The option-list operations on combo boxes and radio groups, kept apart so
// that the rest of the option list needs no control.
#include "snmp/QvOptionList.h"

#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

void FillStrings(TStrings* items, const QvOptionList& list) {
    items->BeginUpdate();
    items->Clear();
    for (int i = 0; i < list.GetCount(); ++i) items->Add(list.GetOption(i)->text);
    items->EndUpdate();
}

}  // namespace

void QvOptionList::FillComboBox(TComboBox* comboBox) const {
    FillStrings(comboBox->Items(), *this);
}

void QvOptionList::SelectComboItem(TComboBox* comboBox, const std::string& text) const {
    comboBox->SetItemIndex(IndexForSelection(text));
}

void QvOptionList::FillRadioGroup(TRadioGroup* radioGroup) const {
    FillStrings(radioGroup->Items(), *this);
}

void QvOptionList::SelectRadioItem(TRadioGroup* radioGroup, const std::string& text) const {
    radioGroup->SetItemIndex(IndexForSelection(text));
}
