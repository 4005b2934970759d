#pragma once
// The About window: the model's picture, the product line and the release.
#include <cstdint>

#include "vcl/Forms.h"

class TButton;
class TImage;
class TLabel;

class TAboutForm : public TForm {
public:
    explicit TAboutForm(TComponent* AOwner);

    void FormCreate(TObject* Sender) {}
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void BT_OkClick(TObject* Sender);
    // Shift+Alt+F3 shows the build of the release.
    void BT_OkKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

    TImage* Image2024 = nullptr;
    TImage* Image2024G = nullptr;
    TImage* Image2048 = nullptr;
    TImage* Image2012G = nullptr;
    TImage* Image1027 = nullptr;
    TImage* Image1024 = nullptr;
    TImage* Image1048 = nullptr;
    TImage* Image1024P = nullptr;
    TImage* Image2012 = nullptr;
    TImage* Image1024G = nullptr;
    TLabel* AboutLabel = nullptr;
    TLabel* VersionLabel = nullptr;
    TLabel* NoticeLabel = nullptr;
    TButton* BT_Ok = nullptr;
};

// The window while it is shown; nullptr otherwise.
extern TAboutForm* AboutForm;
