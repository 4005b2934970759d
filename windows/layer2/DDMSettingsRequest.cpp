#include "windows/layer2/DDMSettingsRequest.h"

DDMSettingsRequest::DDMSettingsRequest(TWinControl* owner) : QvSNMPRequest2Edits(owner) {}

void DDMSettingsRequest::BeforeGet() {
    WalkAgain();
    QvSNMPRequest2Edits::BeforeGet();
}

void DDMSettingsRequest::BeforeSet() {
    // Encoded as scalars once: the set is built right after this.
    if (Request.VarList.itemType == MVT_FMV && Request.VarList.keyCount == 0) {
        Request.VarList.itemType = SVT_SV;
        writingScalars_ = true;
    }
    QvSNMPRequest2Edits::BeforeSet();
}

void DDMSettingsRequest::AfterSet() {
    WalkAgain();
    QvSNMPRequest2Edits::AfterSet();
}

// Reads stay a walk (also after a set that raised before its end).
void DDMSettingsRequest::WalkAgain() {
    if (!writingScalars_) return;
    Request.VarList.itemType = MVT_FMV;
    writingScalars_ = false;
}
