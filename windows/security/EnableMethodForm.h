#pragma once
// The enable method lists: which methods, in which order, authenticate the
// change to the privileged level.
#include "windows/security/MethodListForm.h"

class TEnableMethodForm : public TMethodListForm {
public:
    explicit TEnableMethodForm(TComponent* AOwner);
};

extern TEnableMethodForm* EnableMethodForm;

// Security > AAC > Enable Method Settings.
void EnableMethodControl1Click(TObject* Sender);
