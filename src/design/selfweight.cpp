/*
 * Computes a section's weight per metre and re-solves spans loaded with it.
 */
#include "selfweight.h"

#include "maxima.h"
#include "spansolution.h"

namespace plankora {

double SelfWeightLoad(float b, float h) {
    // 10 x 20 cm gives 9.24 kg/m.
    return kSelfWeightFactor * kDensity * static_cast<double>(b) * h * 0.0001; // cm2 to m2
}

Status AddSelfWeight(std::vector<TProlet>& prolets, float q, bool simplified) {
    // Appended, so a repeated call on the same spans stacks the weight.
    for (TProlet& p : prolets)
        p.loadsQ.push_back(TLL{q, 0.0f, p.L});
    if (Status solved = SolveSpans(prolets); !solved)
        return solved;
    if (!simplified)
        KeepRunningMoments(prolets);
    return Done{};
}

} // namespace plankora
