#pragma once
// The binder of the LLDP port configuration windows: a row's TLVs octet
// arrives as hexadecimal text and is shown as the names text of its bits;
// before a write the selected row, the window's fields and the names text
// turned back into the octet make the values.
#include <vector>

#include "snmp/QvSNMPRequest2Edits.h"
#include "windows/layer2/LldpNamesText.h"

class TWinControl;

class LldpTlvRequest2Edits : public QvSNMPRequest2Edits {
public:
    // `tlvObject` is the TLVs object's position, `names` its bit table;
    // `fields` give, object by object from 1 on, the controls whose texts a
    // write takes (the TLVs object's control last).
    LldpTlvRequest2Edits(TWinControl* owner, int tlvObject, LldpNameTable names, std::vector<TWinControl*> fields);

    void RowReceived() override;
    void PrepareSet() override;

    // The TLVs value from hexadecimal to the names text, and back.
    void DecodeTlvs();
    void EncodeTlvs();

private:
    int FTlvObject;
    LldpNameTable FNames;
    std::vector<TWinControl*> FFields;
};
