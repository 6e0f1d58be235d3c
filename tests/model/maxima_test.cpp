#include "maxima.h"

#include <gtest/gtest.h>

#include <vector>

using namespace plankora;

namespace {

// A solved span of three sample points with the given moments and shears on both sides.
TProlet span(std::vector<float> M, std::vector<float> QLeft, std::vector<float> QRight) {
    TProlet p;
    p.L = 2;
    p.sampleX = {0, 1, 2};
    p.sampleM = std::move(M);
    p.sampleQLeft = std::move(QLeft);
    p.sampleQRight = std::move(QRight);
    return p;
}

} // namespace

TEST(Maxima, MomentsByTheirRuleShearOnBothSides) {
    // the hogging moment of the second span is the largest sample; a zero-shear peak between
    // the points only the general scheme sees; the shear steps up right of the middle point
    // of the first span; the repeated right end after the last point is no sample of its own
    std::vector<TProlet> spans = {span({0, 40, -10}, {30, -20, -15}, {30, 35, -15, -15}),
                                  span({-10, -60, 0}, {5, 10, -8}, {5, 10, -8, -99})};
    spans[0].MZeroShearMax = 45;
    spans[1].MZeroShearMin = -62;

    const MomentRange range = KeepRunningMoments(spans);
    EXPECT_EQ(range.pos, 45);
    EXPECT_EQ(range.neg, 62);
    EXPECT_EQ(spans[0].MPosAbs, 45); // running: this span and the ones before it
    EXPECT_EQ(spans[0].MNegAbs, 10);
    EXPECT_EQ(spans[1].MPosAbs, 45);
    EXPECT_EQ(spans[1].MNegAbs, 62);

    const Maxima general = LargestForces(spans, MomentMaxima::running);
    EXPECT_EQ(general.M, 62);
    EXPECT_EQ(general.Q, 35);
    const Maxima simplified = LargestForces(spans, MomentMaxima::samples);
    EXPECT_EQ(simplified.M, 60);
    EXPECT_EQ(simplified.Q, 35);

    EXPECT_EQ(LargestForces({}, MomentMaxima::samples).M, 0);
}
