#pragma once
// Buttons with pictures: bitmap buttons and speed buttons.
#include <cstdint>

#include "vcl/Controls.h"
#include "vcl/StdCtrls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A push button with a picture beside its caption. The glyph's bottom-left
// pixel colour is drawn transparent; with NumGlyphs > 1 the first of the
// side-by-side pictures is shown.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);

    TBitmap* Glyph() { return &FGlyph; }
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout layout);

private:
    void GlyphChanged();

    TBitmap FGlyph;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
};

// A flat button that stays down when it belongs to a group (GroupIndex > 0):
// clicking it puts it down and the other buttons of its group (same parent,
// same GroupIndex) up; with AllowAllUp a click on the down button puts it
// up. Setting Down from code fires nothing.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* AOwner);

    TBitmap* Glyph() { return &FGlyph; }
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool allow) { FAllowAllUp = allow; }
    bool Down() const { return FDown; }
    void SetDown(bool down);
    bool Flat() const { return FFlat; }
    void SetFlat(bool flat);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout layout);

protected:
    void TextChanged() override;

private:
    void UserClicked();
    void GlyphChanged();
    void PushDown();

    TBitmap FGlyph;
    int FNumGlyphs = 1;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FDown = false;
    bool FFlat = false;
    TButtonLayout FLayout = blGlyphLeft;
};
