/*
 * A modal check-box dialog that edits its owner window's TLVs field. On activation it ticks boxes
 * from the names in the field, and Set Checked writes the ticked bits back as names text.
 */
#include "windows/layer2/LldpTlvDialog.h"

#include "shell/AppContext.h"
#include "vcl/StdCtrls.h"

TLldpTlvDialog::TLldpTlvDialog(TComponent* AOwner, const LldpTlvDialogDesign& design, LldpNameTable names,
                               TEdit* tlvsEdit)
    : TBasicForm(AOwner, design.width, design.height), FDesign(design), FNames(names), FTlvsEdit(tlvsEdit)
{
    SetName(design.formName);
    // Exactly four boxes are made, from the first four entries of the names table. Box k sits at
    // 14 + 24k, so the tops run from 14 to 86.
    for (std::size_t k = 0; k < Boxes.size(); ++k) {
        TCheckBox* box = new TCheckBox(this);
        box->SetParent(this);
        box->SetName(design.boxNames[k]);
        box->SetBounds(40, 14 + int(k) * 24, 200, 17);
        box->SetCaption(names[k].name);
        // A hidden box can still be ticked by FormActivate, and Set Checked then writes its bit.
        box->SetVisible(int(k) != design.hiddenBox);
        Boxes[k] = box;
    }
    const int buttonsTop = design.height - 64;
    SetButton = new TButton(this);
    SetButton->SetParent(this);
    SetButton->SetName("SetButton");
    SetButton->SetBounds(40, buttonsTop, 90, 25);
    SetButton->SetCaption("Set Checked");
    CloseButton = new TButton(this);
    CloseButton->SetParent(this);
    CloseButton->SetName("CloseButton");
    CloseButton->SetBounds(150, buttonsTop, 90, 25);
    CloseButton->SetCaption("Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

// Boxes of names not in the field keep their state.
void TLldpTlvDialog::FormActivate(TObject*)
{
    SetCaption(FDesign.title + AgentAddressText);
    const std::string field = FTlvsEdit->Text();
    // A box is ticked when its name occurs anywhere in the field.
    for (std::size_t k = 0; k < Boxes.size(); ++k)
        if (field.find(FNames[k].name) != std::string::npos) Boxes[k]->SetChecked(true);
}

void TLldpTlvDialog::SetButtonClick(TObject*)
{
    std::uint32_t ticked = 0;
    // For example, ticking boxes 0 and 2 of the basic table gives 0xA0, which is written as " Port
    // Description,System Description".
    for (std::size_t k = 0; k < Boxes.size(); ++k)
        if (Boxes[k]->Checked()) ticked |= FNames[k].bit;
    FTlvsEdit->SetText(NamesText(ticked, FNames));
    // Unticking after the write means the next opening starts from the field alone.
    UntickAll();
    Close();
}

void TLldpTlvDialog::CloseButtonClick(TObject*)
{
    UntickAll();
    Close();
}

void TLldpTlvDialog::UntickAll()
{
    for (TCheckBox* box : Boxes) box->SetChecked(false);
}
