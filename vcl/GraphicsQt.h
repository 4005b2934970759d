#pragma once
// Qt side of the graphics classes, for the class library's own sources only.
#include <QColor>
#include <QFont>
#include <QImage>

#include "vcl/Graphics.h"

struct TGraphic::Data {
    QImage Image;
};

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
QFont ToQFont(const TFont& font);
inline QImage& QImageOf(TGraphic& g) { return g.Image().Image; }
inline const QImage& QImageOf(const TGraphic& g) { return g.Image().Image; }
