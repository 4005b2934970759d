/*
 * Maps the class library's colours, fonts, pens and brushes onto Qt types and draws on bitmaps
 * whose pixels live in a QImage. System colours come from a fixed table, and font heights follow a
 * screen resolution that is read once from the environment or set with SetScreenPixelsPerInch.
 * Each canvas operation fetches its bitmap's QImage through QImageOf, does nothing when that image
 * is null, and builds a painter for that one call, so pen, brush and font changes take effect on
 * the next call. Graphic objects report changes through OnChange, and TPicture passes its bitmap's
 * changes on as its own.
 */
#include "vcl/GraphicsQt.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "vcl/SysUtils.h"

// ---- colours ---------------------------------------------------------------------

namespace {

// The classic desktop scheme, 0x00BBGGRR, indexed by system colour number.
constexpr TColor kSystemColors[] = {
    0xC8D0D4,  // scroll bar
    0xA56E3A,  // desktop
    0x6A240A,  // active caption
    0x808080,  // inactive caption
    0xC8D0D4,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC8D0D4,  // active border
    0xC8D0D4,  // inactive border
    0x808080,  // application workspace
    0x6A240A,  // highlight
    0xFFFFFF,  // highlight text
    0xC8D0D4,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0xC8D0D4,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x404040,  // 3D dark shadow
    0xC8D0D4,  // 3D light
    0x000000,  // tooltip text
    0xE1FFFF,  // tooltip background
};

// Zero means not yet resolved; ScreenPixelsPerInch fills it on first use.
int g_pixelsPerInch = 0;

}  // namespace

// The environment is read only while the cache is zero; a missing, non-numeric or non-positive
// value gives 96. Fonts keep their pixel height, so a later change of resolution alters their
// reported Size, not their drawn height.
int ScreenPixelsPerInch() {
    if (g_pixelsPerInch == 0) {
        const char* env = std::getenv("KVX_PIXELS_PER_INCH");
        int ppi = env ? std::atoi(env) : 0;
        g_pixelsPerInch = ppi > 0 ? ppi : 96;
    }
    return g_pixelsPerInch;
}

// A non-positive value stores 96, so the cache never returns to zero and the environment is not
// read again.
void SetScreenPixelsPerInch(int ppi) { g_pixelsPerInch = ppi > 0 ? ppi : 96; }

// A system colour carries clSystemColor in its top byte and its index in the low byte; index 15
// gives the button face 0xC8D0D4, and indices past the table give black. clNone and clDefault fall
// back to white; any other value just loses its top byte.
TColor ColorToRGB(TColor color) {
    if ((color & 0xFF000000u) == clSystemColor) {
        unsigned index = color & 0xFFu;
        return index < std::size(kSystemColors) ? kSystemColors[index] : clBlack;
    }
    if (color == clNone || color == clDefault) return clWhite;
    return color & 0x00FFFFFFu;
}

// Only here does clNone become transparent; ColorToRGB alone would give white.
QColor ToQColor(TColor color) {
    if (color == clNone) return QColor(Qt::transparent);
    TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Alpha is dropped, so a transparent QColor comes back as an ordinary colour, never clNone.
TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

namespace {

// The dialog faces the windows were designed with are seldom installed here;
// fontconfig would give them its default sans face, which is wider. A face
// with the same widths keeps the designed texts inside their controls.
QString ScreenFamily(const std::string& name) {
    // Compared with the upper-cased requested name, so the match ignores case.
    static const char* const kDialogFaces[] = {"MS SANS SERIF", "MICROSOFT SANS SERIF", "MS SHELL DLG",
                                                "MS SHELL DLG 2", "ARIAL", "TAHOMA"};
    static const char kMetricTwin[] = "Liberation Sans";
    // Static, so the font database is asked about the twin only on the first call.
    static const bool twinInstalled = QFontDatabase::hasFamily(kMetricTwin);
    const QString family = QString::fromStdString(name);
    // An installed face is used as named; substitution happens only when the twin exists and the
    // requested face does not.
    if (!twinInstalled || QFontDatabase::hasFamily(family)) return family;
    const std::string upper = UpperCase(name);
    for (const char* face : kDialogFaces)
        if (upper == face) return kMetricTwin;
    return family;
}

}  // namespace

// The monospace hint, chosen by name substrings, lets the font system fall back to a fixed-width
// face for those names. The pixel size is clamped to at least 1.
QFont ToQFont(const TFont& font) {
    QFont f(ScreenFamily(font.Name()));
    const std::string upper = UpperCase(font.Name());
    bool fixed = upper.find("COURIER") != std::string::npos || upper.find("FIXEDSYS") != std::string::npos ||
                 upper.find("CONSOLAS") != std::string::npos;
    f.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
    f.setPixelSize(std::max(1, font.PixelHeight()));
    f.setBold(font.Style() & fsBold);
    f.setItalic(font.Style() & fsItalic);
    f.setUnderline(font.Style() & fsUnderline);
    f.setStrikeOut(font.Style() & fsStrikeOut);
    return f;
}

// ---- font, brush, pen ------------------------------------------------------------

void TGraphicsObject::Changed() {
    if (OnChange) OnChange(this);
}

// The default is 8 points as a negative height, rounded to nearest: at 96 ppi (768+36)/72 gives
// 11, so -11; at 120 ppi (960+36)/72 gives 13.
TFont::TFont() : FHeight(-(8 * ScreenPixelsPerInch() + 36) / 72) {}

void TFont::SetName(const std::string& name) { Change(FName, name); }

// Both signs convert the magnitude with rounding: -11 at 96 ppi gives (792+48)/96 = 8 points. A
// positive height is converted without removing its leading.
int TFont::Size() const {
    int ppi = ScreenPixelsPerInch();
    return FHeight < 0 ? (-FHeight * 72 + ppi / 2) / ppi : (FHeight * 72 + ppi / 2) / ppi;
}

// Uses the constructor's rounding: 10 points at 96 ppi gives (960+36)/72 = 13, stored as -13.
void TFont::SetSize(int points) { SetHeight(-(points * ScreenPixelsPerInch() + 36) / 72); }

void TFont::SetHeight(int pixels) { Change(FHeight, pixels); }

void TFont::SetStyle(TFontStyles style) { Change(FStyle, style); }

// Other style bits are kept, and the change goes through SetStyle like any other style change.
void TFont::SetBold(bool bold) { SetStyle(bold ? (FStyle | fsBold) : (FStyle & ~unsigned(fsBold))); }

void TFont::SetColor(TColor color) { Change(FColor, color); }

void TFont::SetCharset(int charset) { Change(FCharset, charset); }

// Example: a height of 15 gives 12 pixels; a height of 1 gives 0, clamped to 1.
int TFont::PixelHeight() const {
    // A positive height includes the internal leading, roughly a fifth.
    return FHeight < 0 ? -FHeight : std::max(1, FHeight * 4 / 5);
}

bool TFont::SameAs(const TFont& other) const {
    return FName == other.FName && FHeight == other.FHeight && FStyle == other.FStyle && FColor == other.FColor &&
           FCharset == other.FCharset;
}

// Non-font sources go to TPersistent::Assign; an identical font returns without firing OnChange.
void TFont::Assign(const TPersistent* Source) {
    auto* other = dynamic_cast<const TFont*>(Source);
    if (!other) return TPersistent::Assign(Source);
    if (SameAs(*other)) return;
    FName = other->FName;
    FHeight = other->FHeight;
    FStyle = other->FStyle;
    FColor = other->FColor;
    FCharset = other->FCharset;
    Changed();
}

// The same colour returns early, even on a clear brush; a new colour turns a clear brush solid so
// that the colour shows.
void TBrush::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    if (FStyle == bsClear) FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style) { Change(FStyle, style); }

// Unlike TFont::Assign, this fires Changed even when nothing differs.
void TBrush::Assign(const TPersistent* Source) {
    auto* other = dynamic_cast<const TBrush*>(Source);
    if (!other) return TPersistent::Assign(Source);
    FColor = other->FColor;
    FStyle = other->FStyle;
    Changed();
}

void TPen::SetColor(TColor color) { Change(FColor, color); }

void TPen::SetWidth(int width) { Change(FWidth, width); }

void TPen::SetStyle(TPenStyle style) { Change(FStyle, style); }

void TPen::Assign(const TPersistent* Source) {
    auto* other = dynamic_cast<const TPen*>(Source);
    if (!other) return TPersistent::Assign(Source);
    FColor = other->FColor;
    FWidth = other->FWidth;
    FStyle = other->FStyle;
    Changed();
}

// ---- canvas -------------------------------------------------------------------------

namespace {

// Sets up a painter for a single drawing call from the canvas's pen, brush and font; painting ends
// when the object goes out of scope.
struct CanvasPainter {
    CanvasPainter(QImage& image, TBrush& brush, TPen& pen, TFont& font) : Painter(&image) {
        if (pen.Style() == psClear) {
            Painter.setPen(Qt::NoPen);
        } else {
            // Looked up by the numeric pen style, so the entries follow TPenStyle's order; psClear
            // was handled above.
            static const Qt::PenStyle kStyles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                   Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
            QPen p(ToQColor(pen.Color()));
            // A width of zero or less draws one pixel wide.
            p.setWidth(std::max(1, pen.Width()));
            p.setStyle(kStyles[pen.Style()]);
            Painter.setPen(p);
        }
        if (brush.Style() == bsClear) {
            Painter.setBrush(Qt::NoBrush);
        } else {
            static const Qt::BrushStyle kStyles[] = {Qt::SolidPattern, Qt::NoBrush,     Qt::HorPattern,
                                                     Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                                     Qt::CrossPattern, Qt::DiagCrossPattern};
            // Looked up by the numeric brush style; the pattern takes the brush colour.
            Painter.setBrush(QBrush(ToQColor(brush.Color()), kStyles[brush.Style()]));
        }
        Painter.setFont(ToQFont(font));
    }
    QPainter Painter;
};

}  // namespace

TCanvas::TCanvas(TBitmap* target) : FTarget(target) {}

// Uses only the brush colour: pattern and pen are ignored, and a clear brush draws nothing.
void TCanvas::FillRect(const TRect& r) {
    QImage& img = QImageOf(*FTarget);
    if (img.isNull() || FBrush.Style() == bsClear) return;
    QPainter p(&img);
    p.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(FBrush.Color()));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    QImage& img = QImageOf(*FTarget);
    if (img.isNull()) return;
    CanvasPainter cp(img, FBrush, FPen, FFont);
    // Right and bottom are exclusive: (0,0,10,10) outlines pixels 0 to 9 with a one-pixel pen.
    cp.Painter.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    QImage& img = QImageOf(*FTarget);
    if (img.isNull()) return;
    CanvasPainter cp(img, FBrush, FPen, FFont);
    // Only ellipses are antialiased.
    cp.Painter.setRenderHint(QPainter::Antialiasing);
    cp.Painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    QImage& img = QImageOf(*FTarget);
    if (!img.isNull()) {
        CanvasPainter cp(img, FBrush, FPen, FFont);
        cp.Painter.drawLine(FPenPos.X, FPenPos.Y, x, y);
    }
    // The pen position moves even without an image, so the next LineTo starts here.
    FPenPos = {x, y};
}

// y is the top of the text; adding the ascent gives the baseline. The background box spans the
// text's advance and line height and is skipped for a clear brush; the text colour comes from the
// font, not the pen.
void TCanvas::TextOut(int x, int y, const std::string& text) {
    QImage& img = QImageOf(*FTarget);
    if (img.isNull()) return;
    QPainter p(&img);
    QFont f = ToQFont(FFont);
    p.setFont(f);
    QFontMetrics fm(f);
    QString s = QString::fromStdString(text);
    if (FBrush.Style() != bsClear)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(FBrush.Color()));
    p.setPen(ToQColor(FFont.Color()));
    p.drawText(x, y + fm.ascent(), s);
}

int TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(ToQFont(FFont)).horizontalAdvance(QString::fromStdString(text));
}

// The line height of the font; the text itself does not affect it.
int TCanvas::TextHeight(const std::string& text) const { return QFontMetrics(ToQFont(FFont)).height(); }

void TCanvas::Draw(int x, int y, const TBitmap* source) {
    QImage& img = QImageOf(*FTarget);
    if (img.isNull() || !source || source->Empty()) return;
    QPainter p(&img);
    QImage src = QImageOf(*source);
    // Pixels whose RGB equals the key become fully transparent in a converted copy; the source
    // bitmap's image stays unchanged.
    if (source->Transparent && source->TransparentColor != clNone) {
        src = src.convertToFormat(QImage::Format_ARGB32);
        QRgb key = ToQColor(source->TransparentColor).rgb() & 0xFFFFFF;
        for (int row = 0; row < src.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(src.scanLine(row));
            for (int col = 0; col < src.width(); ++col)
                if ((line[col] & 0xFFFFFF) == key) line[col] = 0;
        }
    }
    p.drawImage(x, y, src);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap* source) {
    QImage& img = QImageOf(*FTarget);
    if (img.isNull() || !source || source->Empty()) return;
    QPainter p(&img);
    // Scaled into the rectangle; transparency settings are not applied here.
    p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), QImageOf(*source));
}

TColor TCanvas::Pixel(int x, int y) const {
    const QImage& img = QImageOf(*FTarget);
    // Out-of-range coordinates give clNone; alpha is dropped.
    if (!img.valid(x, y)) return clNone;
    return FromQColor(img.pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    QImage& img = QImageOf(*FTarget);
    // Out-of-range coordinates are ignored.
    if (img.valid(x, y)) img.setPixelColor(x, y, ToQColor(color));
}

// ---- graphics, bitmaps, pictures ---------------------------------------------------

TGraphic::TGraphic() : FData(std::make_unique<Data>()) {}
TGraphic::~TGraphic() = default;

int TGraphic::Width() const { return FData->Image.width(); }
int TGraphic::Height() const { return FData->Image.height(); }
bool TGraphic::Empty() const { return FData->Image.isNull(); }

void TGraphic::Changed() {
    if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    QImage image;
    // A failed load throws before assignment, so the current image stays; the message tells an
    // unreadable format from a missing file.
    if (!image.load(QString::fromStdString(fileName))) {
        bool exists = QFileInfo::exists(QString::fromStdString(fileName));
        throw EConvertError(exists ? "Unknown picture file format (" + fileName + ")"
                                   : "Cannot open file \"" + fileName + "\"");
    }
    // Stored as RGB32, replaced by ARGB32 when the file has alpha, so transparency survives
    // loading.
    FData->Image = image.convertToFormat(QImage::Format_RGB32);
    if (image.hasAlphaChannel()) FData->Image = image.convertToFormat(QImage::Format_ARGB32);
    Changed();
}

void TGraphic::LoadFromMemory(const void* data, std::size_t size) {
    QImage image;
    // As with files, failure throws and leaves the current image in place.
    if (!image.loadFromData(static_cast<const uchar*>(data), int(size)))
        throw EConvertError("Unknown picture format");
    FData->Image = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                           : image.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void TGraphic::SaveToFile(const std::string& fileName) const {
    // The file format follows the file name's suffix, as QImage::save chooses it.
    if (!FData->Image.save(QString::fromStdString(fileName)))
        throw EConvertError("Cannot write picture file \"" + fileName + "\"");
}

void TGraphic::Assign(const TPersistent* Source) {
    // A picture source stands for its bitmap.
    if (auto* picture = dynamic_cast<const TPicture*>(Source)) Source = picture->Bitmap();
    auto* other = dynamic_cast<const TGraphic*>(Source);
    if (!other) return TPersistent::Assign(Source);
    // Self-assignment returns without firing OnChange.
    if (other == this) return;
    FData->Image = other->FData->Image;
    Changed();
}

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
    QImage& img = QImageOf(*this);
    // The same size returns without Changed. Otherwise old pixels stay at the top left, new area
    // is white, and the result is RGB32, so alpha is lost.
    if (width == img.width() && height == img.height()) return;
    // A zero or negative size yields a null image, which makes the bitmap Empty.
    QImage sized(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    sized.fill(Qt::white);
    if (!img.isNull() && !sized.isNull()) {
        QPainter p(&sized);
        p.drawImage(0, 0, img);
    }
    img = sized;
    Changed();
}

TCanvas* TBitmap::Canvas() {
    // Created on first request and owned by the bitmap; later calls return the same canvas.
    if (!FCanvas) FCanvas = std::make_unique<TCanvas>(this);
    return FCanvas.get();
}

TPicture::TPicture() {
    // Bitmap changes reach the picture's listeners with the picture as sender.
    FBitmap.OnChange = [this](TObject*) {
        if (OnChange) OnChange(this);
    };
}

TPicture::~TPicture() = default;

void TPicture::Assign(const TPersistent* Source) {
    if (!Source) {
        // Writing the image directly bypasses the bitmap's Changed, so the picture reports the
        // change itself.
        QImageOf(FBitmap) = QImage();
        if (OnChange) OnChange(this);
        return;
    }
    // Any other source is handed to the bitmap's Assign.
    FBitmap.Assign(Source);
}
