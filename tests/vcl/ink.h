// The darkest grey level inside an area of a picture: the ink of a text, if any.
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>

inline int DarkestInk(const QImage& image, const QRect& area) {
    int darkest = 255;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The box around the ink of a text inside an area: its pixels darker than
// `darkerThan`; empty when there are none.
inline QRect InkBox(const QImage& image, const QRect& area, int darkerThan = 80) {
    QRect box;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < darkerThan) box |= QRect(x, y, 1, 1);
    return box;
}
