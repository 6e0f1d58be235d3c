#pragma once
/// \file loadpictures.h
/// Small pictures of the three load types for the load editor's panels: a beam on two
/// supports with the load and the dimensions the panel asks for.

#include <QColor>
#include <QImage>

namespace plankora::ui {

inline constexpr int kLoadPictureWidth = 160;
inline constexpr int kLoadPictureHeight = 80;

/// Geometry of the pictures, in pixels: where the beam lies and where the dimensions run.
inline constexpr int kLoadPictureBeamRow = 40;
inline constexpr int kLoadPictureBeamLeft = 15;
inline constexpr int kLoadPictureBeamRight = 145;
inline constexpr int kLoadPictureDimensionRow = 68;
inline constexpr int kLoadPictureLoadStart = 60; ///< column of x for the partial and point load
inline constexpr int kLoadPictureLoadEnd = 120;  ///< column of x + s for the partial load

/// Colour of the load glyphs and their letters; the beam, supports and dimensions are black.
inline const QColor kLoadPictureLoadColour(0, 0, 192);

/// A distributed load "q" over the whole span.
QImage FullSpanLoadPicture();
/// A distributed load "q" over part of the span, from "x" over the length "s".
QImage PartialLoadPicture();
/// A point load "F" at "x".
QImage PointLoadPicture();

} // namespace plankora::ui
