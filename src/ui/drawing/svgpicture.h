#pragma once
/// \file svgpicture.h
/// Pictures given as SVG (the maker's logo, the program's icon) drawn into images.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <array>

namespace plankora::ui {

/// The SVG drawn into a transparent image of `size`, centred and scaled to fit without
/// changing its proportions. A null image when the SVG cannot be read.
QImage SvgPicture(const QByteArray& svg, QSize size);

/// Square sizes, pixels, in which the program's icon is made (desktop themes and the window).
inline constexpr std::array<int, 7> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

} // namespace plankora::ui
