#pragma once
// Helpers shared by the picture tests: blank pictures and pixel colours.

#include "canvas.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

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

/// True when some pixel of [left, right) x [top, bottom) has `colour`.
inline bool hasColourIn(const QImage& image, const QColor& colour, int left, int top, int right,
                        int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (at(image, x, y) == colour)
                return true;
    return false;
}

/// True when every pixel of `text`, as a canvas writes it at (x, y) in the default font,
/// is `colour` in `image`.
inline ::testing::AssertionResult textAt(const QImage& image, int x, int y, const QString& text,
                                         const QColor& colour) {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    QImage reference = blankImage(image.width(), image.height(), white);
    Canvas canvas(reference);
    canvas.setBrush(white);
    canvas.setFontColour(black);
    canvas.textOut(x, y, text);
    int glyphPixels = 0;
    for (int py = 0; py < reference.height(); ++py)
        for (int px = 0; px < reference.width(); ++px) {
            if (at(reference, px, py) != black)
                continue;
            ++glyphPixels;
            if (at(image, px, py) != colour)
                return ::testing::AssertionFailure()
                       << "\"" << text.toStdString() << "\" misses pixel " << px << "," << py;
        }
    if (glyphPixels == 0)
        return ::testing::AssertionFailure() << "no glyphs for " << text.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace plankora::ui::test
