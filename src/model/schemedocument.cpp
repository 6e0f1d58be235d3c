/*
 * Compares two schemes by what was typed, and copies a scheme into the solver's input together
 * with the decimal separator, which the document itself does not hold.
 */
#include "schemedocument.h"

#include <algorithm>

namespace plankora {

bool SameBeam(const SchemeDocument& a, const SchemeDocument& b) {
    const auto sameLoad = [](const LoadRow& p, const LoadRow& q) {
        return p.caption == q.caption && p.type == q.type && p.value == q.value && p.x == q.x &&
               p.s == q.s;
    };
    // Texts are compared, not numbers, so "2" and "2,0" differ. Rows must match in order, and
    // lists of unequal length compare unequal.
    return a.spanTexts == b.spanTexts && a.leftSupport == b.leftSupport &&
           a.rightSupport == b.rightSupport &&
           std::equal(a.loads.begin(), a.loads.end(), b.loads.begin(), b.loads.end(), sameLoad);
}

GeneralSchemeInput SolverInput(const SchemeDocument& document, char decimalSeparator) {
    GeneralSchemeInput input;
    input.spanTexts = document.spanTexts;
    input.leftSupport = document.leftSupport;
    input.rightSupport = document.rightSupport;
    input.loads = document.loads;
    input.decimalSeparator = decimalSeparator;
    return input;
}

} // namespace plankora
