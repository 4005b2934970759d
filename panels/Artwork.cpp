// Our own drawings of the switch fronts and the small pictures around them.
#include "panels/Artwork.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "panels/PanelLayout.h"
#include "vcl/ComCtrls.h"
#include "vcl/GraphicsQt.h"

namespace artwork {
namespace {

// The front's vertical gradient runs from kChassisTop at the top edge to kChassisBottom at the
// bottom edge. kChassisBottom is also the background of the port glyphs and the model picture's
// chassis, and kChassisTop is the background of the mode button.
const QColor kChassisTop(0x5a, 0x60, 0x6a);
const QColor kChassisBottom(0x3a, 0x3e, 0x46);
// kSocketShell and kMetal tell copper from fiber: they are the RJ-45 shell and the SFP frame, and
// also the port squares of the model picture.
const QColor kSocketShell(0x20, 0x22, 0x26);
const QColor kMetal(0xb8, 0xbc, 0xc2);

// Converts to RGB32, which drops the alpha channel, puts the result into a temporary bitmap and
// assigns that to the target, so the target takes the image's size.
void Store(const QImage& image, TBitmap* bitmap) {
    TBitmap drawn;
    QImageOf(drawn) = image.convertToFormat(QImage::Format_RGB32);
    bitmap->Assign(&drawn);
}

// Every picture starts fully filled, so no pixel is left undefined where later painting doesn't
// reach.
QImage Canvas(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// An RJ-45 socket filling r: dark opening, latch notch, gold contacts.
void PaintRj45(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    p.setBrush(kSocketShell);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // The opening is inset 12% at each side, 18% at the top and 12% at the bottom. For the 24 x 19
    // glyph that is about 2.9 px at each side, 3.4 px at the top and 2.3 px at the bottom.
    const QRectF opening = r.adjusted(r.width() * 0.12, r.height() * 0.18, -r.width() * 0.12, -r.height() * 0.12);
    p.setBrush(QColor(0x05, 0x05, 0x05));
    p.drawRect(opening);
    const qreal notchWidth = opening.width() * 0.4;
    // The notch hangs centered below the opening's bottom edge. It is 40% of the opening's width
    // wide and 10% of the socket's height tall.
    p.drawRect(QRectF(opening.center().x() - notchWidth / 2, opening.bottom(), notchWidth, r.height() * 0.1));
    p.setPen(QPen(QColor(0xd4, 0xaa, 0x3a), 1));
    for (int i = 0; i < 8; ++i) {
        // The eight contacts sit at ninths of the opening's width, so none falls on either edge.
        // Each runs from 1 px under the top to 35% of the opening's height.
        const qreal x = opening.left() + opening.width() * (i + 1) / 9.0;
        p.drawLine(QPointF(x, opening.top() + 1), QPointF(x, opening.top() + opening.height() * 0.35));
    }
}

// An SFP cage filling r: metal frame, dark slot, a small latch.
void PaintSfp(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x50, 0x54, 0x5a), 1));
    p.setBrush(kMetal);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(QColor(0x12, 0x12, 0x14));
    // The slot is inset 14% at each side and 22% at the top and bottom.
    p.drawRect(r.adjusted(r.width() * 0.14, r.height() * 0.22, -r.width() * 0.14, -r.height() * 0.22));
    p.setBrush(QColor(0x70, 0x74, 0x7a));
    // The latch is a fixed 4 px wide, centered on the top edge, and 14% of the height tall.
    p.drawRect(QRectF(r.center().x() - 2, r.top() + 1, 4, r.height() * 0.14));
}

// Medium 1 draws an RJ-45 socket. Every other value, 0 included, draws the SFP cage.
void PaintSocket(QPainter& p, int medium, const QRectF& r) {
    if (medium == 1)
        PaintRj45(p, r);
    else
        PaintSfp(p, r);
}

// The font, pen and text are set on the painter on each call, so the painter keeps the last font
// and color after it returns.
void PaintText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& color,
               bool bold = true, int flags = Qt::AlignCenter) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, flags, text);
}

QRectF ToQ(const PanelRect& r) { return QRectF(r.left, r.top, r.width, r.height); }

// A place is free when it stays more than 2 px away from every port button, LED host and link
// picture. The icon frame counts only when the layout has a unit icon.
bool IsFree(const PanelLayout& l, const QRectF& r) {
    // Growing the other rect by 2 px on every side makes rects that merely touch, or lie within 2
    // px, count as covered.
    auto clear = [&](const PanelRect& other) { return !r.intersects(ToQ(other).adjusted(-2, -2, 2, 2)); };
    for (const PortButtonSpec& b : l.buttons)
        if (!clear(b.rect)) return false;
    for (const LedHostSpec& h : l.hosts)
        if (!clear(h.rect)) return false;
    for (const PanelRect& picture : l.linkPictures)
        if (!clear(picture)) return false;
    // Without a unit icon, iconFrame is ignored whatever it holds.
    return !l.unitIcon || clear(l.iconFrame);
}

// The text in the first of the places that no port, LED or earlier text
// covers; returns the place taken.
QRectF PaintLabel(QPainter& p, const PanelLayout& l, std::initializer_list<QRectF> places, const QString& text,
                  const QColor& color, const QRectF& taken = QRectF()) {
    // Places are tried in the order given. The first place that is free of the layout and of
    // `taken` wins. If none is free, nothing is drawn and an empty QRectF is returned. An empty
    // rect intersects nothing, so it blocks no later label.
    for (const QRectF& r : places)
        if (IsFree(l, r) && !r.intersects(taken)) {
            // The text's pixel size is the place's height minus 3: 8 for the 11-high maker places,
            // and 13 for the 16-high model place.
            PaintText(p, r, text, int(r.height()) - 3, color, true, Qt::AlignLeft | Qt::AlignVCenter);
            return r;
        }
    return QRectF();
}

void PaintFront(QPainter& p, const PanelLayout& l, int width, int height) {
    QLinearGradient body(0, 0, 0, height);
    body.setColorAt(0, kChassisTop);
    body.setColorAt(1, kChassisBottom);
    p.fillRect(QRect(0, 0, width, height), body);
    p.setPen(QPen(QColor(0x22, 0x24, 0x28), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, width - 2, height - 2));
    // Rack ears with their screw holes.
    for (int x : {0, width - 22}) {
        p.fillRect(QRect(x + 2, 2, 20, height - 4), QColor(0x6c, 0x72, 0x7c));
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x + 12, 14), 3, 3);
        p.drawEllipse(QPointF(x + 12, height - 14), 3, 3);
    }
    // Maker and model name where no port or LED lies.
    const QRectF maker =
        PaintLabel(p, l, {QRectF(26, 3, 64, 11), QRectF(26, height - 14, 64, 11), QRectF(width - 96, 3, 70, 11)},
                   "Zorvane", QColor(0xa8, 0xd8, 0xff));
    PaintLabel(p, l,
               {QRectF(26, height - 22, 120, 16), QRectF(26, height - 14, 100, 12),
                QRectF(width - 140, height - 14, 100, 12)},
               QString::fromStdString(l.model), QColor(0xf0, 0xf0, 0xf0), maker);
    // A recessed port area behind the buttons.
    if (!l.buttons.empty()) {
        // The union starts from the first button and grows over all of them to their bounding box.
        // The empty check above keeps front() valid.
        QRectF area = ToQ(l.buttons.front().rect);
        for (const PortButtonSpec& b : l.buttons) area = area.united(ToQ(b.rect));
        p.fillRect(area.adjusted(-4, -4, 4, 4), QColor(0x2c, 0x2f, 0x35));
    }
    // The sockets are painted after the recess so they lie on top of it.
    for (const PortButtonSpec& b : l.buttons) PaintSocket(p, b.medium, ToQ(b.rect));
    // Link pictures with index 0 to 23 are drawn as SFP cages (medium 2). Index 24 and up are
    // drawn as RJ-45 sockets (medium 1).
    for (std::size_t i = 0; i < l.linkPictures.size(); ++i)
        PaintSocket(p, i >= 24 ? 1 : 2, ToQ(l.linkPictures[i]));
    // LED windows: a dark frame around every LED host.
    for (const LedHostSpec& h : l.hosts) {
        p.setPen(QPen(QColor(0x18, 0x18, 0x18), 1));
        p.setBrush(QColor(0x28, 0x28, 0x28));
        // Each frame is 1.5 px larger than its host's rect, so the dark border stays visible
        // around a control placed exactly on that rect.
        p.drawRect(ToQ(h.rect).adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    if (l.unitIcon) {
        // A 2 px dark margin around the icon frame, matching the 2 px clearance that IsFree keeps
        // around it.
        p.fillRect(ToQ(l.iconFrame).adjusted(-2, -2, 2, 2), QColor(0x2c, 0x2f, 0x35));
    }
}

// The hue steps 29 degrees per unit and wraps at 360: unit 1 is 29, unit 12 is 348, and unit 13
// would be 17.
QColor UnitColor(int unit) { return QColor::fromHsv((unit * 29) % 360, 150, 200); }

}  // namespace

void DrawFront(const PanelLayout& layout, TBitmap* bitmap) {
    QImage image = Canvas(layout.clientWidth, layout.clientHeight, Qt::black);
    QPainter p(&image);
    // Antialiasing is off for the front, so rectangles and one-pixel lines land on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    PaintFront(p, layout, layout.clientWidth, layout.clientHeight);
    // The painter is ended before Store converts the image, so every stroke is in it.
    p.end();
    Store(image, bitmap);
}

void DrawPortGlyph(int medium, TBitmap* bitmap) {
    // Medium 1 gets 24 x 19; any other medium gets the 26 x 21 SFP size.
    const int w = medium == 1 ? 24 : 26, h = medium == 1 ? 19 : 21;
    QImage image = Canvas(w, h, kChassisBottom);
    QPainter p(&image);
    PaintSocket(p, medium, QRectF(0, 0, w, h));
    p.end();
    Store(image, bitmap);
}

void DrawUnitIcon(int unit, TBitmap* bitmap) {
    QImage image = Canvas(24, 24, UnitColor(unit));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 23, 23));
    // Two-digit numbers use 12 px text instead of 15, so that 10 to 12 fit the 24 px square.
    PaintText(p, QRectF(0, 0, 24, 24), QString::number(unit), unit >= 10 ? 12 : 15, Qt::white);
    p.end();
    Store(image, bitmap);
}

void DrawUnitNumber(int unit, TBitmap* bitmap) {
    QImage image = Canvas(16, 16, QColor(0x30, 0x30, 0x30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // In the 16 px square, two-digit numbers drop from 11 px to 9 px.
    PaintText(p, QRectF(0, 0, 16, 16), QString::number(unit), unit >= 10 ? 9 : 11, QColor(0xff, 0xd0, 0x40));
    p.end();
    Store(image, bitmap);
}

void DrawLinkPicture(bool green, int width, int height, TBitmap* bitmap) {
    const QColor glow = green ? QColor(0x30, 0xe0, 0x40) : QColor(0xff, 0x90, 0x20);
    // The background is the glow at well under half its brightness (darker(220)). The border is
    // darker(150), and a lighter bar covers the middle 60% of the width and 30% of the height.
    QImage image = Canvas(width, height, glow.darker(220));
    QPainter p(&image);
    p.setPen(QPen(glow.darker(150), 1));
    p.setBrush(glow);
    p.drawRect(QRectF(1.5, 1.5, width - 3, height - 3));
    p.fillRect(QRectF(width * 0.2, height * 0.35, width * 0.6, height * 0.3), glow.lighter(140));
    p.end();
    Store(image, bitmap);
}

void DrawModeButton(TBitmap* bitmap) {
    QImage image = Canvas(23, 23, kChassisTop);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's center sits above the middle (9 against 11.5), so the lightest part of the
    // button face is toward its top.
    QRadialGradient face(11.5, 9, 12);
    face.setColorAt(0, QColor(0xe8, 0xe8, 0xe8));
    face.setColorAt(1, QColor(0x80, 0x84, 0x8a));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(face);
    p.drawEllipse(QRectF(2, 2, 19, 19));
    PaintText(p, QRectF(2, 2, 19, 19), "M", 10, QColor(0x20, 0x30, 0x60));
    p.end();
    Store(image, bitmap);
}

void DrawModelPicture(const std::string& model, TBitmap* bitmap) {
    QImage image = Canvas(32, 32, QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&image);
    // A little switch: chassis, two rows of ports, the model's digits.
    p.fillRect(QRect(1, 8, 30, 16), kChassisBottom);
    // A trailing 'G' in the model name gives metal port squares. Any other name, and the empty
    // name, gives the socket shell color.
    const bool fiber = !model.empty() && model.back() == 'G';
    const QColor port = fiber ? kMetal : kSocketShell;
    for (int i = 0; i < 6; ++i) {
        p.fillRect(QRect(4 + i * 4, 11, 3, 3), port);
        p.fillRect(QRect(4 + i * 4, 16, 3, 3), port);
    }
    p.fillRect(QRect(28, 12, 2, 2), QColor(0x30, 0xe0, 0x40));
    // A name longer than four characters loses its first four, so "KVX-1024G" becomes "1024G".
    // Shorter names are drawn whole.
    const std::string digits = model.size() > 4 ? model.substr(4) : model;
    PaintText(p, QRectF(0, 24, 32, 8), QString::fromStdString(digits), 7, QColor(0x20, 0x20, 0x60));
    PaintText(p, QRectF(0, 0, 32, 8), "KVX", 7, QColor(0x20, 0x20, 0x60));
    p.end();
    Store(image, bitmap);
}

void FillUnitIcons(TImageList* list) {
    // The list is cleared first so a second call doesn't append another twelve, and the size is
    // set before any Add.
    list->Clear();
    list->SetWidth(24);
    list->SetHeight(24);
    for (int unit = 1; unit <= 12; ++unit) {
        TBitmap picture;
        DrawUnitIcon(unit, &picture);
        list->Add(&picture);
    }
}

void FillUnitNumbers(TImageList* list) {
    list->Clear();
    list->SetWidth(16);
    list->SetHeight(16);
    // Unit 12 is image 0, so unit % 12 picks the picture for units 1 to 12: 12 % 12 = 0 and 5 % 12
    // = 5.
    for (int unit : {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        TBitmap picture;
        DrawUnitNumber(unit, &picture);
        list->Add(&picture);
    }
}

}  // namespace artwork
