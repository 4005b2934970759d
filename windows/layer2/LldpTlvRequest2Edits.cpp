#include "windows/layer2/LldpTlvRequest2Edits.h"

#include <utility>

#include "vcl/Controls.h"

LldpTlvRequest2Edits::LldpTlvRequest2Edits(TWinControl* owner, int tlvObject, LldpNameTable names,
                                           std::vector<TWinControl*> fields)
    : QvSNMPRequest2Edits(owner), FTlvObject(tlvObject), FNames(names), FFields(std::move(fields))
{
}

void LldpTlvRequest2Edits::DecodeTlvs()
{
    QvSNMPVar* tlvs = Request.VarList.GetVar(FTlvObject);
    tlvs->value = NamesTextOfHex(tlvs->value, FNames);
}

void LldpTlvRequest2Edits::EncodeTlvs()
{
    QvSNMPVar* tlvs = Request.VarList.GetVar(FTlvObject);
    tlvs->value = HexOfNames(tlvs->value, FNames);
}

// Rows go straight into the list: no pending messages run between them.
void LldpTlvRequest2Edits::RowReceived()
{
    if (!ListView) return;
    DecodeTlvs();
    AddRow();
}

// The selected row gives the instance; the fields give the written values
// as they stand, not through their bindings.
void LldpTlvRequest2Edits::PrepareSet()
{
    if (ListView) SelectedRowToValues();
    for (std::size_t k = 0; k < FFields.size(); ++k)
        Request.VarList.GetVar(int(k) + 1)->value = FFields[k]->Text();
    EncodeTlvs();
}
