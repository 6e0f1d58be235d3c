#include "selection.h"

#include "sectioncheck.h"
#include "selfweight.h"

namespace plankora {

namespace {

// The check of one section: over the user's spans as they are, or, with the self-weight on,
// over its own copy of them carrying that section's weight.
Result<SectionCheck> checkOne(const DesignPageInput& in, const std::vector<TProlet>& prolets,
                              bool simplified, double cosAlpha, const DesignRead& read,
                              const Result<BendingExtreme>& bending, float b, float h) {
    if (!in.selfWeight)
        return CheckSection(read.values, bending, read.MaxM, read.MaxQ, b, h);
    std::vector<TProlet> loaded = prolets;
    const auto q = static_cast<float>(SelfWeightLoad(b, h) * cosAlpha);
    if (Status solved = AddSelfWeight(loaded, q, simplified); !solved)
        return solved.error();
    DesignRead again;
    if (auto failure = ReadRunInputs(in, loaded, simplified, SectionInput::notRead, again))
        return *failure;
    return CheckSection(again.values, LargestBendingDeflection(loaded), again.MaxM, again.MaxQ, b,
                        h);
}

} // namespace

SelectionOutcome RunSelection(const DesignPageInput& in, const std::vector<TProlet>& prolets,
                              bool simplified, double cosAlpha) {
    SelectionOutcome out;
    out.failure = ReadRunInputs(in, prolets, simplified, SectionInput::notRead, out.read);
    if (out.failure)
        return out;
    out.assortment = BuildAssortment();
    // the bending line is searched once; each section only scales it by its stiffness
    const Result<BendingExtreme> bending = LargestBendingDeflection(prolets);
    for (auto& row : out.assortment) {
        for (TSech& s : row) {
            // cm, as the check run converts the typed width and height
            float b = static_cast<float>(static_cast<double>(s.width) * 0.1);
            float h = static_cast<float>(static_cast<double>(s.height) * 0.1);
            auto c = checkOne(in, prolets, simplified, cosAlpha, out.read, bending, b, h);
            if (!c) {
                out.failure = c.error();
                return out;
            }
            s.bendingOk = c->bendingOk;
            s.shearOk = c->shearOk;
            s.stabilityOk = c->stabilityOk;
            s.deflectionOk = c->deflectionOk;
        }
    }
    return out;
}

} // namespace plankora
