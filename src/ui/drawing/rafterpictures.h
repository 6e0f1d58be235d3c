#pragma once
/// \file rafterpictures.h
/// The pictures of the simplified page's ready-made schemes: an inclined beam rising to the
/// right on its supports under the load q, the height difference H at the left and the
/// horizontal projections A, L1, L2, L3, B along the bottom.

#include "canvas.h"
#include "simplescheme.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace plankora::ui {

inline constexpr int kRafterPictureWidth = 186;
inline constexpr int kRafterPictureHeight = 128;

struct RafterPictureInput {
    std::vector<SimpleLength> members;   ///< the length field of each member, left to right
    std::vector<std::int32_t> nodeKinds; ///< one per member end; a free end has no support
};

/// The members and node kinds of a ready-made scheme (1..9); empty for any other number.
RafterPictureInput RafterPictureOf(int scheme);

/// Draws the scheme over the whole canvas (laid out for 186 x 128) on white. A scheme
/// without a span, or whose node kinds do not match its members, leaves the picture white.
void DrawRafterPicture(Canvas& canvas, const RafterPictureInput& input);

/// The scheme as a picture of its own size in logical pixels, drawn at the device pixel
/// `ratio` of the screen that shows it.
QImage RafterPicture(const RafterPictureInput& input, qreal ratio = 1);

/// The report's picture of a checked rafter: the scheme as its button shows it, twice as
/// large (372 x 256 px at the left), with its figures written beside it.
inline constexpr int kRafterReportWidth = 583;
inline constexpr int kRafterReportHeight = 256;
/// Where the figures beside the drawing start, px.
inline constexpr int kRafterFiguresLeft = 384;
inline constexpr int kRafterFiguresTop = 24;
inline constexpr int kRafterFigureLine = 22;

struct RafterReportInput {
    RafterPictureInput scheme;
    std::vector<std::string> figures; ///< UTF-8 lines beside the drawing, top to bottom
};

/// Draws the report's picture over the canvas (laid out for 583 x 256), black on white.
void DrawRafterReportPicture(Canvas& canvas, const RafterReportInput& input);

/// The report's picture of a rafter at its own size.
QImage RafterReportPicture(const RafterReportInput& input);

} // namespace plankora::ui
