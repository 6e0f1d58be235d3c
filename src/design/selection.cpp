#include "selection.h"

#include "sectioncheck.h"

namespace plankora {

SelectionOutcome RunSelection(const DesignPageInput& in, const std::vector<TProlet>& prolets,
                              bool simplified) {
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
            auto c = CheckSection(out.read.values, bending, out.read.MaxM, out.read.MaxQ, b, h);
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
