#pragma once
// The DDM settings' binder: the settings are walked as a list without key
// columns, whose rows have no instance to address a write with, so a write
// goes to the objects' ".0", where the walk finds them.
#include "snmp/QvSNMPRequest2Edits.h"

class DDMSettingsRequest : public QvSNMPRequest2Edits {
public:
    explicit DDMSettingsRequest(TWinControl* owner);

    void BeforeGet() override;
    void BeforeSet() override;
    void AfterSet() override;

private:
    void WalkAgain();
    bool writingScalars_ = false;
};
