/*
 * Qt-backed picture buttons. GlyphImage crops the first of NumGlyphs side-by-side frames and keys
 * out a background colour. Both button kinds redraw their icon whenever the glyph bitmap fires
 * OnChange. A speed button keeps FDown as the truth and pushes it into a checkable QToolButton
 * with its signals blocked. Putting one button down puts its siblings with the same group up.
 */
#include "vcl/Buttons.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "vcl/ControlsQt.h"

namespace {

// The first of the side-by-side pictures; without an alpha channel of its
// own, the colour of its bottom-left pixel is see-through.
QImage GlyphImage(const TBitmap& glyph, int numGlyphs) {
    if (glyph.Empty()) return {};
    const QImage& source = QImageOf(glyph);
    // For example, a 64-pixel strip with 4 glyphs gives a width of 16; the max calls keep both the
    // divisor and the width at least 1.
    int width = std::max(1, source.width() / std::max(1, numGlyphs));
    QImage image = source.copy(0, 0, width, source.height()).convertToFormat(QImage::Format_ARGB32);
    if (source.hasAlphaChannel()) return image;
    // Alpha is masked off, and every pixel of the key colour becomes 0, fully transparent.
    QRgb key = image.pixel(0, image.height() - 1) & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
    }
    return image;
}

void ShowGlyph(QAbstractButton* button, const TBitmap& glyph, int numGlyphs) {
    QImage image = GlyphImage(glyph, numGlyphs);
    // A null image, from an empty bitmap, clears the icon.
    button->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    if (!image.isNull()) button->setIconSize(image.size());
}

Qt::LayoutDirection DirectionOf(TButtonLayout layout) {
    // Only blGlyphRight flips the direction; top and bottom placement is handled in TextChanged by
    // the tool button style.
    return layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace

// ---- TBitBtn ------------------------------------------------------------------------

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
    FGlyph.OnChange = [this](TObject*) { GlyphChanged(); };
}

void TBitBtn::SetNumGlyphs(int count) {
    // For example, 0 becomes 1 and 6 becomes 4.
    FNumGlyphs = std::clamp(count, 1, 4);
    GlyphChanged();
}

void TBitBtn::SetLayout(TButtonLayout layout) {
    FLayout = layout;
    Widget()->setLayoutDirection(DirectionOf(layout));
}

void TBitBtn::GlyphChanged() { ShowGlyph(WidgetAs<QPushButton>(this), FGlyph, FNumGlyphs); }

// ---- TSpeedButton ----------------------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner, new QToolButton) {
    auto* button = WidgetAs<QToolButton>(this);
    ClicksFromMouse = false;
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FGlyph.OnChange = [this](TObject*) { GlyphChanged(); };
    // Clicks arrive through the widget's clicked signal and go to UserClicked, which then calls
    // Click.
    QObject::connect(button, &QToolButton::clicked, button, [this] { UserClicked(); });
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetNumGlyphs(int count) {
    FNumGlyphs = std::clamp(count, 1, 4);
    GlyphChanged();
}

void TSpeedButton::SetGroupIndex(int index) {
    // A negative index becomes 0, and group 0 forces the button up.
    FGroupIndex = std::max(0, index);
    if (FGroupIndex == 0) FDown = false;
    PushDown();
}

// As the platform's buttons do, a grouped button that is down stays down
// unless its group allows all buttons up.
void TSpeedButton::SetDown(bool down) {
    if (FGroupIndex == 0) down = false;
    if (down == FDown) return;
    // A down button cannot be put up from here unless AllowAllUp; without it, only a sibling going
    // down clears it.
    if (FDown && !FAllowAllUp) return;
    FDown = down;
    PushDown();
    if (!down || !Parent()) return;
    // Siblings are put up by writing FDown directly, bypassing the AllowAllUp check in SetDown.
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
            other && other != this && other->FGroupIndex == FGroupIndex && other->FDown) {
            other->FDown = false;
            other->PushDown();
        }
}

void TSpeedButton::SetFlat(bool flat) {
    FFlat = flat;
    WidgetAs<QToolButton>(this)->setAutoRaise(flat);
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
    FLayout = layout;
    Widget()->setLayoutDirection(DirectionOf(layout));
    TextChanged();
}

void TSpeedButton::UserClicked() {
    if (FGroupIndex > 0) {
        if (!FDown)
            SetDown(true);
        else if (FAllowAllUp)
            SetDown(false);
    }
    // The checkable widget has already flipped its checked state, so PushDown restores FDown; an
    // ungrouped button, for example, stays unchecked.
    PushDown();  // the widget toggled itself; our state rules
    Click();
}

void TSpeedButton::PushDown() {
    auto* button = WidgetAs<QToolButton>(this);
    // Keeps setChecked from emitting the widget's signals.
    QSignalBlocker block(button);
    button->setChecked(FDown);
}

void TSpeedButton::TextChanged() {
    auto* button = WidgetAs<QToolButton>(this);
    button->setText(QString::fromStdString(FText));
    bool glyph = !FGlyph.Empty();
    // Empty text shows the icon only, text without a glyph shows text only, and both together
    // follow the layout: under the icon for top or bottom, beside it otherwise.
    if (FText.empty())
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else if (!glyph)
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else
        button->setToolButtonStyle(FLayout == blGlyphTop || FLayout == blGlyphBottom ? Qt::ToolButtonTextUnderIcon
                                                                                     : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::GlyphChanged() {
    ShowGlyph(WidgetAs<QToolButton>(this), FGlyph, FNumGlyphs);
    // Runs after the glyph is set because the style choice depends on whether the glyph is empty.
    TextChanged();
}
