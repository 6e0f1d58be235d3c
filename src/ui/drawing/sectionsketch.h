#pragma once
/// \file sectionsketch.h
/// The section's sketch beside the design page's inputs: the cross-section as a wooden
/// rectangle with its width "b" under it and its height "h" beside it.

#include "canvas.h"

#include <QColor>
#include <QImage>

namespace plankora::ui {

inline constexpr int kSectionSketchWidth = 60;
inline constexpr int kSectionSketchHeight = 84;

/// Draws the sketch over the whole canvas (laid out for 60 x 84).
void DrawSectionSketch(Canvas& canvas);

/// The sketch as a picture of its own size.
QImage SectionSketchPicture();

} // namespace plankora::ui
