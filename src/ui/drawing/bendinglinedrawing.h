#pragma once
/// \file bendinglinedrawing.h
/// The bending line of a checked section as a band of a picture: its caption, its axis, the
/// line and its largest value marked and labelled.

#include "canvas.h"
#include "deflection.h"

#include <QColor>
#include <QString>

#include <vector>

namespace plankora::ui {

/// The caption of the bending line's band.
inline constexpr const char* kBendingLineCaption = "Прогиб f, мм.";

/// Where the band lies in a picture, px: the beam from `left` to `right`, the axis at row
/// `axis`, the largest value `ordinate` rows off it (downward positive), the caption's top-left
/// corner at (`left`, `captionRow`).
struct BendingLineBand {
    int left = 30;
    int right = 593;
    int axis = 0;
    int ordinate = 40;
    int captionRow = 0;
    double length = 0; ///< m, the beam's length the band spans
    QColor colour = QColor(0, 128, 0);
};

/// The length of a beam, m: the sum of its spans' lengths, which a band spans.
double BeamLength(const std::vector<TProlet>& prolets);

/// The label of the largest value, with the results text's digits:
/// "fmax = 12 мм (участок № 2, х = 2,000 м)".
QString LargestDeflectionLabel(const DeflectionLine& line, char sep);

/// Draws the band: the caption and the axis always; the line, the largest value's ordinate,
/// dot and label when the line has points and a beam length to scale by.
void DrawBendingLine(Canvas& canvas, const DeflectionLine& line, const BendingLineBand& band,
                     char sep);

} // namespace plankora::ui
