#pragma once
/// \file rafterpictures.h
/// The pictures of the simplified page's ready-made schemes: an inclined beam rising to the
/// right on its supports under the load q, the height difference H at the left and the
/// horizontal projections A, L1, L2, L3, B along the bottom.

#include "canvas.h"
#include "simplescheme.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace plankora::ui {

inline constexpr int kRafterPictureWidth = 186;
inline constexpr int kRafterPictureHeight = 128;

struct RafterPictureInput {
    std::vector<SimpleLength> members;   ///< the length field of each member, left to right
    std::vector<std::int32_t> nodeKinds; ///< one per member end; a free end has no support
};

/// Draws the scheme over the whole canvas (laid out for 186 x 128) on white. A scheme
/// without a span, or whose node kinds do not match its members, leaves the picture white.
void DrawRafterPicture(Canvas& canvas, const RafterPictureInput& input);

/// The scheme as a picture of its own size.
QImage RafterPicture(const RafterPictureInput& input);

} // namespace plankora::ui
