/*
 * Checks the three load pictures (full-span, partial and point load) by sampling pixels at
 * positions built from the picture's own layout constants. Each test renders one picture, runs the
 * shared beam-and-supports check, then looks for the load's colour where it belongs and mostly for
 * its absence elsewhere. Dimensions are checked in black, apart from the load colour.
 */
#include "loadpictures.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace plankora::ui {
namespace {

using test::at;
using test::hasColourIn;
using test::kBlack;
using test::textAt;

constexpr int kBeam = kLoadPictureBeamRow;
constexpr int kDim = kLoadPictureDimensionRow;
constexpr int kX = kLoadPictureLoadStart;
constexpr int kXs = kLoadPictureLoadEnd;
const QColor& kLoad = kLoadPictureLoadColour;

// Every picture: its size, the beam and a support at each end.
void expectBeamOnSupports(const QImage& image) {
    // A failed ASSERT returns from this helper only; it keeps the pixel reads below off a picture
    // of another size.
    ASSERT_EQ(image.size(), QSize(kLoadPictureWidth, kLoadPictureHeight));
    for (int x : {kLoadPictureBeamLeft, 80, kLoadPictureBeamRight})
        EXPECT_EQ(at(image, x, kBeam), kBlack) << x;
    EXPECT_EQ(at(image, 80, kBeam + 3), kFaceColour);
    // The search starts three rows below the beam's row so that the beam line itself cannot pass
    // for a support.
    for (int x : {kLoadPictureBeamLeft, kLoadPictureBeamRight})
        EXPECT_TRUE(hasColourIn(image, kBlack, x - 8, kBeam + 3, x + 8, kBeam + 15)) << x;
}

// Dimension from x1 to x2: extension lines at both ends, the line between, the letter above.
void expectDimension(const QImage& image, int x1, int x2, const char* letter) {
    for (int x : {x1, x2})
        EXPECT_EQ(at(image, x, kDim + 2), kBlack) << x;
    EXPECT_EQ(at(image, (x1 + x2) / 2, kDim), kBlack);
    // The box leaves out both extension lines and the dimension line, so only other black pixels
    // count; `letter` merely names the failure, its shape is not compared.
    EXPECT_TRUE(hasColourIn(image, kBlack, x1 + 2, kDim - 14, x2 - 1, kDim - 1)) << letter;
}

TEST(LoadPictures, FullSpanLoadCoversTheWholeBeam) {
    const QImage image = FullSpanLoadPicture();
    expectBeamOnSupports(image);
    for (int x : {kLoadPictureBeamLeft, kLoadPictureBeamRight})
        EXPECT_TRUE(hasColourIn(image, kLoad, x - 1, 25, x + 2, kBeam - 3)) << x;
    EXPECT_EQ(at(image, 80, 20), kLoad); // the line over the arrows
    EXPECT_FALSE(hasColourIn(image, kBlack, 0, kDim - 6, kLoadPictureWidth, kLoadPictureHeight));
}

TEST(LoadPictures, PartialLoadShowsItsStartAndLength) {
    const QImage image = PartialLoadPicture();
    expectBeamOnSupports(image);
    for (int x : {kX, (kX + kXs) / 2, kXs})
        EXPECT_TRUE(hasColourIn(image, kLoad, x - 1, 25, x + 2, kBeam - 3)) << x;
    // The right bound is exclusive: columns up to kX - 4 must be free of load colour.
    EXPECT_FALSE(hasColourIn(image, kLoad, 0, 0, kX - 3, kBeam));
    EXPECT_FALSE(hasColourIn(image, kLoad, kXs + 3, 0, kLoadPictureWidth, kBeam));
    expectDimension(image, kLoadPictureBeamLeft, kX, "x");
    expectDimension(image, kX, kXs, "s");
}

TEST(LoadPictures, PointLoadShowsItsPosition) {
    const QImage image = PointLoadPicture();
    expectBeamOnSupports(image);
    EXPECT_EQ(at(image, kX, 20), kLoad);
    EXPECT_EQ(at(image, kX, kBeam - 3), kLoad); // the tip touches the beam
    EXPECT_FALSE(hasColourIn(image, kLoad, 0, 0, kX - 6, kBeam));
    EXPECT_TRUE(textAt(image, kX + 6, 4, "F", kLoad));
    expectDimension(image, kLoadPictureBeamLeft, kX, "x");
    // No second dimension follows the load.
    EXPECT_FALSE(hasColourIn(image, kBlack, kX + 5, kDim - 6, kLoadPictureWidth, kDim + 6));
}

} // namespace
} // namespace plankora::ui
