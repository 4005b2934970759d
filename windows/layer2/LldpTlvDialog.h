#pragma once
// The TLV dialog of the LLDP port configuration windows: one check box per
// name of the window's TLV table, ticked on opening for the names in the
// window's TLVs field; Set Checked writes the ticked names back as the names
// text. Both buttons untick every box; closing by the title bar keeps them.
#include <array>
#include <string>

#include "shell/BasicForm.h"
#include "windows/layer2/LldpNamesText.h"

class TButton;
class TCheckBox;
class TEdit;
class TObject;

// What differs between the dialogs: names, captions and the hidden box.
struct LldpTlvDialogDesign {
    const char* formName;
    int width;
    int height;
    const char* title;  // before the agent address
    std::array<const char*, 4> boxNames;
    int hiddenBox;  // -1: every box shown
};

class TLldpTlvDialog : public TBasicForm {
public:
    TLldpTlvDialog(TComponent* AOwner, const LldpTlvDialogDesign& design, LldpNameTable names, TEdit* tlvsEdit);

    void FormActivate(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

    std::array<TCheckBox*, 4> Boxes{};
    TButton* SetButton;
    TButton* CloseButton;

private:
    void UntickAll();
    const LldpTlvDialogDesign& FDesign;
    LldpNameTable FNames;
    TEdit* FTlvsEdit;
};
