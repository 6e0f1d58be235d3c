#pragma once
// Helpers shared by the picture tests: blank pictures and pixel colours.

#include "canvas.h"

#include <QColor>
#include <QImage>

namespace plankora::ui::test {

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);

/// A picture of the given size in one colour.
inline QImage blankImage(int width, int height, const QColor& colour = QColor(255, 255, 255)) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/// The colour of one pixel, without alpha.
inline QColor at(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y) | 0xFF000000u);
}

} // namespace plankora::ui::test
