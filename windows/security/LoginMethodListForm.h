#pragma once
// The login method lists: which methods, in which order, authenticate a
// login on the switch.
#include "windows/security/MethodListForm.h"

class TLoginMethodListForm : public TMethodListForm {
public:
    explicit TLoginMethodListForm(TComponent* AOwner);
};

extern TLoginMethodListForm* LoginMethodListForm;

// Security > AAC > Login Method List Settings.
void LoginMethodControl1Click(TObject* Sender);
