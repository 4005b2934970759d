#pragma once
// The button column on the right of every generic editor and table: a row
// counter and nine picture buttons, stacked by ArrangeButtons. Windows hide
// or show single buttons and then call ArrangeButtons again.
#include "vcl/ExtCtrls.h"

class TBitBtn;
class TLabel;
class TList;
class TStaticText;

class TCtrlBtnPanel : public TPanel {
public:
    // The column's parent is the owner; it is aligned to the right.
    explicit TCtrlBtnPanel(TComponent* AOwner);
    ~TCtrlBtnPanel() override;

    // Stacks the visible controls of ButtonList from TopMargin down (width
    // 96, gap 5); the column ends 10 pixels below btnClose.
    void ArrangeButtons();
    // The height ArrangeButtons gives the column (its aligned height may differ).
    int ArrangedHeight() const;

    TLabel* lblSamples = nullptr;
    TStaticText* ST_Samples = nullptr;
    TBitBtn* btnRefresh = nullptr;
    TBitBtn* btnEdit = nullptr;
    TBitBtn* btnSetChecked = nullptr;
    TBitBtn* btnAdd = nullptr;
    TBitBtn* btnDelete = nullptr;
    TBitBtn* btnCheckAll = nullptr;
    TBitBtn* btnClearChecks = nullptr;
    TBitBtn* btnClose = nullptr;
    TBitBtn* btnStop = nullptr;
    int LeftMargin = 10;
    int TopMargin = 10;
    // The controls in column order (not owned).
    TList* ButtonList = nullptr;

private:
    void LoadPictures();
};
