/*
 * Builds the button column on the right: a sunken row counter with its caption label and nine
 * picture buttons made from one design table, then stacks them. The table drives both creating the
 * buttons and loading their pictures, through member pointers. ButtonList sets the stacking order,
 * which puts Stop above Close. The column always ends below btnClose, the list's last entry.
 */
#include "shell/CtrlBtnPanel.h"

#include <filesystem>
#include <string>

#include "platform/Paths.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kButtonWidth = 96;
constexpr int kButtonGap = 5;
constexpr int kBottomMargin = 10;
// The row counter shows one line of text inside its sunken border.
constexpr int kCounterHeight = 18;

// One button: the member that receives it, its starting caption, and the picture file looked up in
// the working folder.
struct ButtonDesign {
    TBitBtn* TCtrlBtnPanel::*field;
    const char* caption;
    const char* pictureFile;
};

// In the order the pictures are loaded.
const ButtonDesign kButtons[] = {
    {&TCtrlBtnPanel::btnRefresh, "Refresh", "Get.bmp"},
    {&TCtrlBtnPanel::btnEdit, "Edit", "Set.bmp"},
    {&TCtrlBtnPanel::btnSetChecked, "Set Checked", "SetCheck.bmp"},
    {&TCtrlBtnPanel::btnAdd, "Add", "Add.bmp"},
    {&TCtrlBtnPanel::btnDelete, "Delete", "Delete.bmp"},
    {&TCtrlBtnPanel::btnCheckAll, "Check All", "SelectAll.bmp"},
    {&TCtrlBtnPanel::btnClearChecks, "Clear Checks", "SelectNone.bmp"},
    {&TCtrlBtnPanel::btnClose, "Close", "Close.bmp"},
    {&TCtrlBtnPanel::btnStop, "Stop", "Stop.bmp"},
};

}  // namespace

TCtrlBtnPanel::TCtrlBtnPanel(TComponent* AOwner) : TPanel(AOwner), ButtonList(new TList) {
    ST_Samples = new TStaticText(this);
    ST_Samples->SetParent(this);
    ST_Samples->SetAutoSize(false);
    ST_Samples->SetAlignment(taCenter);
    ST_Samples->SetBorderStyle(sbsSunken);
    ST_Samples->SetCaption("0");
    ST_Samples->SetHeight(kCounterHeight);
    lblSamples = new TLabel(this);
    lblSamples->SetParent(this);
    lblSamples->SetAlignment(taCenter);
    lblSamples->SetCaption("Samples");
    for (const ButtonDesign& design : kButtons) {
        auto* button = new TBitBtn(this);
        button->SetParent(this);
        button->SetCaption(design.caption);
        this->*design.field = button;
    }
    // ButtonList is filled once every button exists. This order, not the table's, is the stacking
    // order.
    for (TControl* control : std::initializer_list<TControl*>{ST_Samples, lblSamples, btnRefresh, btnEdit,
                                                              btnSetChecked, btnAdd, btnDelete, btnCheckAll,
                                                              btnClearChecks, btnStop, btnClose})
        ButtonList->Add(control);

    LoadPictures();

    LeftMargin = 10;
    TopMargin = 10;
    // Hidden before the first arrangement, so the column closes up over them.
    btnAdd->Hide();
    btnDelete->Hide();
    btnStop->Hide();
    ArrangeButtons();

    // Set after ArrangeButtons has made every control 96 wide, so the width is 2 × 10 + 96 = 116.
    SetWidth(2 * LeftMargin + btnRefresh->Width());
    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
    SetAlign(alRight);
}

TCtrlBtnPanel::~TCtrlBtnPanel() {
    BeginDestroy();
    delete ButtonList;
}

// A picture that exists replaces the caption. The first failure ends the
// loading: the buttons after it keep their captions.
void TCtrlBtnPanel::LoadPictures() {
    try {
        const std::string folder = std::filesystem::current_path().string();
        for (const ButtonDesign& design : kButtons) {
            const std::string file = platform::HostPath(folder + "\\" + design.pictureFile);
            // A missing file is skipped without ending the loop, and that button keeps its
            // caption.
            if (!std::filesystem::exists(file)) continue;
            TBitBtn* button = this->*design.field;
            button->SetCaption("");
            button->Glyph()->LoadFromFile(file);
        }
    } catch (...) {
    }
}

void TCtrlBtnPanel::ArrangeButtons() {
    int y = TopMargin;
    for (int i = 0; i < ButtonList->Count(); ++i) {
        auto* control = static_cast<TControl*>(ButtonList->Items(i));
        control->SetBounds(LeftMargin, y, kButtonWidth, control->Height());
        // A hidden control still gets bounds at the current y but does not advance it, so the next
        // visible control takes its place. For example, the counter at y 10 with height 18 puts
        // the next control at 10 + 18 + 5 = 33.
        if (control->Visible()) y = control->Top() + control->Height() + kButtonGap;
    }
    SetHeight(ArrangedHeight());
}

int TCtrlBtnPanel::ArrangedHeight() const { return btnClose->Top() + btnClose->Height() + kBottomMargin; }
