#pragma once
// Extra controls: panels, radio groups, shapes, images, scroll boxes and
// splitters.
#include <memory>
#include <string>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/StdCtrls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A container with bevels and a caption drawn in its middle. Aligned
// children share the area inside border and bevels.
class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* AOwner);

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);

    TRect AlignRect() const override;

protected:
    void TextChanged() override { Invalidate(); }

private:
    void Changed();

    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    TAlignment FAlignment = taCenter;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

// Radio buttons for Items, in Columns columns. Setting ItemIndex to another
// item from code fires OnClick, as a click by the user does; -1 checks none.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    TStrings* Items() const { return FItems.get(); }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int Columns() const { return FColumns; }
    void SetColumns(int columns);

protected:
    void BoundsChanged() override;
    void ApplyFont() override;

private:
    void ItemsChanged();
    void ArrangeButtons();
    void ButtonClicked(int index);
    void PushChecks();

    std::unique_ptr<TControlStrings> FItems;
    std::vector<QWidget*> FButtons;
    int FItemIndex = -1;
    int FColumns = 1;
};

// A filled rectangle or circle; the LEDs of the front panels.
class TShape : public TControl {
public:
    explicit TShape(TComponent* AOwner);

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType shape);
    TBrush* Brush() { return &FBrush; }
    TPen* Pen() { return &FPen; }

private:
    // Repaints, telling Qt whether the shape covers every pixel of the control.
    void Changed();

    TShapeType FShape = stRectangle;
    TBrush FBrush;
    TPen FPen;
};

// Shows a picture (BMP, PNG, JPEG), at its size or stretched to the control.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);

    TPicture* Picture() { return &FPicture; }
    // Draws on the picture's bitmap; the image shows the result.
    TCanvas* Canvas();
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    bool Center() const { return FCenter; }
    void SetCenter(bool center);
    bool Proportional() const { return FProportional; }
    void SetProportional(bool proportional);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    // Where the picture is drawn inside the control.
    TRect DestRect() const;

private:
    void PictureChanged();

    TPicture FPicture;
    bool FStretch = false;
    bool FCenter = false;
    bool FProportional = false;
    bool FTransparent = false;
    bool FAutoSize = false;
};

class TScrollBox;

// One scroll bar of a scroll box.
class TControlScrollBar {
public:
    explicit TControlScrollBar(TScrollBox* box, bool vertical) : FBox(box), FVertical(vertical) {}
    int Position() const;
    void SetPosition(int position);
    // The largest position; 0 when everything fits.
    int Range() const;
    bool IsScrollBarVisible() const;

private:
    TScrollBox* FBox;
    bool FVertical;
};

// A container whose children scroll when AutoScroll is set and they do not
// fit; without AutoScroll it shows no scroll bars.
class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* AOwner);
    ~TScrollBox() override;

    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool autoScroll);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TControlScrollBar* VertScrollBar() { return &FVert; }
    TControlScrollBar* HorzScrollBar() { return &FHorz; }
    // Scrolls so that the control is fully in view.
    void ScrollInView(TControl* control);

    QWidget* ClientWidget() const override;
    TRect AlignRect() const override;
    // Brings the scrolled area in step with the children's extent.
    void UpdateScrollRange();

protected:
    void BoundsChanged() override;
    int FrameWidth() const override { return FBorderStyle == bsNone ? 0 : 4; }
    int FrameHeight() const override { return FrameWidth(); }

private:
    QWidget* FInner = nullptr;
    bool FAutoScroll = true;
    TBorderStyle FBorderStyle = bsSingle;
    TControlScrollBar FVert{this, true};
    TControlScrollBar FHorz{this, false};
};

// Dragged by the user, it resizes the control aligned next to it (the
// one it touches on the same side).
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* AOwner);

    int MinSize() const { return FMinSize; }
    void SetMinSize(int size) { FMinSize = size; }
    TNotifyEvent OnMoved;

    // The control this splitter resizes, nullptr when none touches it.
    TControl* FindControl() const;
    // Moves the splitter by delta pixels (right or down positive).
    void MoveBy(int delta);

private:
    int FMinSize = 30;
};
