#pragma once
/// \file reportpictures.h
/// The pictures of the two reports, taken from the window's pictures and encoded as PNG.

#include "deflection.h"
#include "document.h"
#include "generalscheme.h"
#include "simplescheme.h"

#include <QImage>

#include <string>

namespace plankora::ui {

/// Margin cut off at the left and at the right of the scheme picture in the report, px.
inline constexpr int kReportPictureMargin = 20;

/// One bit per pixel: a pixel that is exactly white, or exactly the picture's background
/// colour, is white; every other one turns black.
QImage BlackAndWhite(const QImage& image, const QColor& background = Qt::white);

/// The PNG encoding of an image.
std::string PngBytes(const QImage& image);

/// The calculation report's picture: the scheme picture without 20 px at each side, full
/// height, black and white on white paper (the window's face colour behind the drawing
/// counts as paper, or the whole background would print black).
Picture SchemeReportPicture(const QImage& schemeImage);

/// The calculation report's picture of a check on the general scheme: the general page's
/// picture of the solved scheme (no load selected, labels with the solve's separator), as
/// SchemeReportPicture turns it.
Picture GeneralSchemeReportPicture(const GeneralSchemeInput& scheme,
                                   const GeneralSolution& solution);

/// The calculation report's picture of a check on the simplified scheme: the chosen scheme's
/// drawing with the page's lengths, height, angle, load and spacing, black and white.
Picture SimpleSchemeReportPicture(const SimplePageTexts& page);

/// The calculation report's picture of the checked section's bending line on a beam of
/// `length` m: its band as the window draws it, kBendingLineReportWidth x
/// kBendingLineReportHeight px, black and white.
Picture BendingLineReportPicture(const DeflectionLine& line, double length, char sep);
inline constexpr int kBendingLineReportWidth = 583;
inline constexpr int kBendingLineReportHeight = 130;

/// The selection report's picture: the whole chart, in colour, one to one.
Picture ChartReportPicture(const QImage& chart);

} // namespace plankora::ui
