/*
 * Finds the largest absolute moment and shear over a list of solved spans. For
 * MomentMaxima::running, KeepRunningMoments must go first, because LargestForces then reads the
 * MPosAbs and MNegAbs it stores in the spans.
 */
#include "maxima.h"

#include <algorithm>
#include <cmath>

namespace plankora {

namespace {

void keep(float& maximum, float v) {
    // A NaN compares false and leaves the maximum as it was.
    if (v > maximum)
        maximum = v;
}

} // namespace

Maxima LargestForces(const std::vector<TProlet>& prolets, MomentMaxima moments) {
    Maxima m;
    for (const TProlet& p : prolets) {
        const std::size_t n = p.sampleX.size();
        if (moments == MomentMaxima::samples) {
            for (std::size_t i = 0; i < n && i < p.sampleM.size(); ++i)
                keep(m.M, std::fabs(p.sampleM[i]));
        } else {
            keep(m.M, p.MNegAbs);
            keep(m.M, p.MPosAbs);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (i < p.sampleQLeft.size())
                keep(m.Q, std::fabs(p.sampleQLeft[i]));
            if (i < p.sampleQRight.size())
                keep(m.Q, std::fabs(p.sampleQRight[i]));
        }
    }
    return m;
}

MomentRange KeepRunningMoments(std::vector<TProlet>& prolets) {
    // Declared outside the loop, so peaks carry over: with span peaks 5 and then 3, both spans get
    // MPosAbs 5. Without a negative moment neg stays 0.
    float pos = 0, neg = 0;
    for (TProlet& p : prolets) {
        for (const float m : p.sampleM) {
            pos = std::max(pos, m);
            neg = std::min(neg, m);
        }
        pos = std::max(pos, p.MZeroShearMax);
        neg = std::min(neg, p.MZeroShearMin);
        p.MPosAbs = std::fabs(pos);
        p.MNegAbs = std::fabs(neg);
    }
    return {std::fabs(pos), std::fabs(neg)};
}

} // namespace plankora
