#include "reactions.h"

namespace plankora {

namespace {

// Shears at both ends of a span, kg: just right of its left end and just left of its right
// end, from its simple-beam reactions and its end moments (a point load at a free left tip
// lies outside the span's left-end shear, as no support stands there).
struct EndShears {
    double left = 0, right = 0;
};

EndShears endShears(const TProlet& p) {
    const double L = p.L;
    double RA = 0, RB = 0;
    for (const TLL& w : p.loadsQ) {
        const double resultant = static_cast<double>(w.q) * w.s;
        const double a = static_cast<double>(w.x) + w.s / 2.0; // centroid, m
        RA += resultant * (L - a) / L;
        RB += resultant * a / L;
    }
    for (const TDF& c : p.loadsF) {
        RA += static_cast<double>(c.F) * (L - c.x) / L;
        RB += static_cast<double>(c.F) * c.x / L;
    }
    const double V = (static_cast<double>(p.MRight) - p.MLeft) / L;
    return {RA + V, -RB + V};
}

} // namespace

std::vector<SupportReaction> SupportReactions(const std::vector<TProlet>& prolets,
                                              const std::vector<std::int32_t>& nodeKinds) {
    std::vector<SupportReaction> out;
    if (prolets.empty() || nodeKinds.size() != prolets.size() + 1)
        return out;
    double x = 0;      // m, position of the node
    double before = 0; // kg, shear just left of the node
    for (std::size_t node = 0; node < nodeKinds.size(); ++node) {
        const bool last = node == prolets.size();
        const EndShears ends = last ? EndShears{} : endShears(prolets[node]);
        if (nodeKinds[node] != nkFree) {
            SupportReaction r;
            r.node = static_cast<std::int32_t>(node);
            r.x = static_cast<float>(x);
            r.R = static_cast<float>(ends.left - before);
            r.fixed = nodeKinds[node] == nkFixed;
            if (r.fixed)
                r.M = last ? prolets[node - 1].MRight : prolets[node].MLeft;
            out.push_back(r);
        }
        if (!last) {
            before = ends.right;
            x += prolets[node].L;
        }
    }
    return out;
}

} // namespace plankora
