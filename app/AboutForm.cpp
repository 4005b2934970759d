// The About window.
#include "app/AboutForm.h"

#include "shell/SwitchModels.h"

#include "panels/Artwork.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

// About1Click sets this only for the length of its modal run; nothing in this file writes it.
TAboutForm* AboutForm = nullptr;

namespace {
constexpr std::uint16_t kF3 = 114;
const char* const kRelease = "Release Version 2.80";
const char* const kReleaseBuild = "Release Version 2.80R15(Build 2010/4/19)";

// Every label has left edge 65 and a 250 by 16 box, so only the top differs: tops 16, 39 and 61
// leave gaps between the 16-pixel rows.
TLabel* MakeLabel(TAboutForm* form, const char* name, int top, const std::string& caption) {
    auto* label = new TLabel(form);
    label->SetName(name);
    label->SetParent(form);
    label->SetBounds(65, top, 250, 16);
    label->SetCaption(caption);
    return label;
}
}  // namespace

TAboutForm::TAboutForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("AboutForm");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    SetPosition(poMainFormCenter);
    SetClientWidth(323);
    SetClientHeight(105);

    // One picture per model, in the model table's order; "Image" and the
    // model text after "KVX-" name it.
    TImage** const pictures[SwitchModelCount] = {&Image2024, &Image2024G, &Image2048,  &Image1024, &Image1027,
                                                 &Image1048, &Image1024P, &Image2012G, &Image2012, &Image1024G};
    // Builds one 32 by 32 image per model, all on the same spot (16, 20), so FormActivate's
    // visibility choice decides what shows. substr(4) drops the first four characters of the model
    // text, so each text must be at least four long, or std::out_of_range is thrown.
    for (int i = 0; i < SwitchModelCount; ++i) {
        const std::string model = SwitchModels[i].text;
        auto* image = new TImage(this);
        image->SetName("Image" + model.substr(4));
        image->SetParent(this);
        image->SetBounds(16, 20, 32, 32);
        // The picture is drawn once, at construction, into the image's own bitmap.
        artwork::DrawModelPicture(model, image->Picture()->Bitmap());
        *pictures[i] = image;
    }

    AboutLabel = MakeLabel(this, "AboutLabel", 16, "");
    AboutLabel->Font()->SetBold(true);
    VersionLabel = MakeLabel(this, "VersionLabel", 39, "");
    NoticeLabel = MakeLabel(this, "NoticeLabel", 61, "Copyright (C) Torvale Networks. All rights reserved.");

    BT_Ok = new TButton(this);
    BT_Ok->SetName("BT_Ok");
    BT_Ok->SetParent(this);
    BT_Ok->SetBounds(136, 81, 51, 20);
    BT_Ok->SetCaption("OK");
    BT_Ok->SetTabOrder(0);
    // The handlers capture this; the button is created with this form as its owner.
    BT_Ok->OnClick = [this](TObject* sender) { BT_OkClick(sender); };
    BT_Ok->OnKeyDown = [this](TObject* sender, std::uint16_t& key, TShiftState shift) {
        BT_OkKeyDown(sender, key, shift);
    };

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnActivate = [this](TObject* sender) { FormActivate(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TAboutForm::FormActivate(TObject*) {
    // Hides every picture except Image2024G and resets the labels on every activation.
    // VersionLabel therefore returns to the short release text, even after Shift+Alt+F3 showed the
    // build text during an earlier activation.
    for (TImage* image : {Image2024, Image2048, Image2012G, Image1027, Image1024, Image1048, Image1024P, Image2012,
                          Image1024G})
        image->SetVisible(false);
    Image2024G->SetVisible(true);
    AboutLabel->SetCaption("Torvale KVX-2024G Management Module");
    SetCaption("About KVX-2024G Module");
    VersionLabel->SetCaption(kRelease);
}

void TAboutForm::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TAboutForm::BT_OkClick(TObject*) { Close(); }

void TAboutForm::BT_OkKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift) {
    // Both Shift and Alt must be held, and Ctrl is not tested, so Ctrl+Shift+Alt with the key also
    // works. The long text stays until the next activation.
    if ((Shift & ssShift) && (Shift & ssAlt) && Key == kF3) VersionLabel->SetCaption(kReleaseBuild);
}
