#pragma once
// Solved beams shared by the design tests.

#include "generalscheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plankora::testing {

// Solves a general scheme given as the page holds it (comma separator).
inline std::vector<TProlet> solveGeneral(std::vector<std::string> spans, std::vector<LoadRow> loads,
                                         int left = supHinge, int right = supHinge) {
    GeneralSchemeInput in;
    in.spanTexts = std::move(spans);
    in.loads = std::move(loads);
    in.leftSupport = left;
    in.rightSupport = right;
    in.decimalSeparator = ',';
    auto s = SolveGeneralScheme(in);
    EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().message);
    return s.ok() ? s->prolets : std::vector<TProlet>{};
}

// The everyday beam: one hinged span of 6 m under 100 kg/m over its whole length
// (450 kg*m at mid-span, 300 kg at the supports).
inline std::vector<TProlet> typicalBeam() {
    return solveGeneral({"6"}, {{"0", "q", "100", "0", "6", ""}});
}

// A hand-made solved span of length L with the given largest moment and shear.
inline TProlet spanWithForces(float L, float maxM, float maxQ) {
    TProlet p;
    p.kind = skHingedHinged;
    p.L = L;
    p.MPosAbs = maxM;
    p.sampleX = {0, L};
    p.sampleM = {0, 0};
    p.sampleQLeft = {maxQ, -maxQ};
    p.sampleQRight = {maxQ, -maxQ, -maxQ};
    return p;
}

} // namespace plankora::testing
