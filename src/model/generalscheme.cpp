#include "generalscheme.h"

#include "numtext.h"
#include "spansolution.h"

#include <algorithm>
#include <cmath>

namespace plankora {

bool IsRefusedConfiguration(int spanCount, int leftSupport, int rightSupport) {
    if (spanCount == 0)
        return true;
    if (spanCount == 1) {
        bool leftFree = leftSupport == supConsole, rightFree = rightSupport == supConsole;
        // a lone span free at one end needs the other end fixed
        if ((leftFree && rightSupport != supFixed) || (rightFree && leftSupport != supFixed))
            return true;
    }
    return spanCount == 2 && leftSupport == supConsole && rightSupport == supConsole;
}

namespace {

// Smallest and largest of `values` and of the running `lo`, `hi`, and the largest magnitude,
// in four lanes so the comparisons need not wait on one another (the samples are finite, so
// the order of comparison changes nothing).
struct Extremes {
    float lo = 0, hi = 0, magnitude = 0;
};

Extremes extremes(const std::vector<float>& values, float lo, float hi) {
    float l[4] = {lo, lo, lo, lo}, h[4] = {hi, hi, hi, hi}, a[4] = {0, 0, 0, 0};
    const std::size_t n = values.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            const float v = values[i + k];
            l[k] = std::min(l[k], v);
            h[k] = std::max(h[k], v);
            a[k] = std::max(a[k], std::fabs(v));
        }
    }
    for (; i < n; ++i) {
        l[0] = std::min(l[0], values[i]);
        h[0] = std::max(h[0], values[i]);
        a[0] = std::max(a[0], std::fabs(values[i]));
    }
    return {std::min(std::min(l[0], l[1]), std::min(l[2], l[3])),
            std::max(std::max(h[0], h[1]), std::max(h[2], h[3])),
            std::max(std::max(a[0], a[1]), std::max(a[2], a[3]))};
}

// Maxima over all spans: moments at the sample points and at every zero-shear point, with the
// running maxima kept per span; shear just left of every sample point.
void findMaxima(GeneralSolution& s) {
    float pos = 0, neg = 0;
    s.MaxQ = 0;
    for (TProlet& p : s.prolets) {
        const Extremes m = extremes(p.sampleM, neg, pos);
        pos = std::max(m.hi, p.MZeroShearMax);
        neg = std::min(m.lo, p.MZeroShearMin);
        p.MPosAbs = std::fabs(pos);
        p.MNegAbs = std::fabs(neg);
        s.MaxQ = std::max(s.MaxQ, extremes(p.sampleQLeft, 0, 0).magnitude);
    }
    s.MaxMNeg = std::fabs(neg);
    s.MaxMPos = std::fabs(pos);
    s.MaxM = s.MaxMNeg > s.MaxMPos ? s.MaxMNeg : s.MaxMPos;
}

} // namespace

std::vector<std::string> NoteTexts(const GeneralSolution& solution,
                                   const std::vector<LoadRow>& rows) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        texts.push_back(k < solution.notes.size() ? NoteText(solution.notes[k], rows[k].note)
                                                  : rows[k].note);
    return texts;
}

Result<GeneralSolution> SolveGeneralScheme(const GeneralSchemeInput& in) {
    const char sep = in.decimalSeparator;
    if (in.leftSupport < 0 || in.leftSupport > 2 || in.rightSupport < 0 || in.rightSupport > 2)
        return Error{ErrorKind::input, "Неверно задан вид опоры."};
    const int N = static_cast<int>(in.spanTexts.size());

    GeneralSolution s;
    s.nodeKinds = NodeKinds(N, in.leftSupport, in.rightSupport);
    s.prolets.reserve(in.spanTexts.size());
    for (int r = 0; r < N; ++r) {
        auto L = parseFloat(in.spanTexts[static_cast<std::size_t>(r)], sep);
        if (!L)
            return L.error();
        if (!(*L > 0))
            return Error{ErrorKind::input,
                         "Длина участка " + std::to_string(r + 1) + " должна быть больше нуля."};
        TProlet p;
        p.kind = SpanKindOf(s.nodeKinds[static_cast<std::size_t>(r)],
                            s.nodeKinds[static_cast<std::size_t>(r) + 1]);
        p.L = *L;
        s.prolets.push_back(std::move(p));
    }

    s.notes.assign(in.loads.size(), LoadNote{}); // every row keeps its note until placed

    if (IsRefusedConfiguration(N, in.leftSupport, in.rightSupport)) {
        s.refused = true;
        return s;
    }

    // Distribute the loads over the spans; a load that does not fit stays in the table
    // with the note "не учтена". The loads taken are gathered first, so every span's lists
    // are allocated once at their final size.
    struct Taken {
        std::size_t span;
        bool point;
        TLL load; // q (or F), x, s
    };
    thread_local std::vector<Taken> taken; // scratch, reused from solve to solve
    taken.clear();
    std::vector<SpanBounds> bounds;
    bounds.reserve(s.prolets.size());
    for (const TProlet& p : s.prolets)
        bounds.push_back({p.L, p.kind});
    for (std::size_t k = 0; k < in.loads.size(); ++k) {
        auto placement = PlaceLoad(in.loads[k], bounds, sep);
        if (!placement)
            return placement.error();
        if (!placement->isLoad)
            continue;
        s.notes[k] = placement->note();
        if (placement->placed)
            taken.push_back(
                {static_cast<std::size_t>(placement->span), placement->point, placement->load});
        else
            s.someLoadsIgnored = true;
    }
    thread_local std::vector<std::size_t> points, blocks; // per span, scratch
    points.assign(s.prolets.size(), 0);
    blocks.assign(s.prolets.size(), 0);
    for (const Taken& t : taken)
        ++(t.point ? points : blocks)[t.span];
    for (std::size_t i = 0; i < s.prolets.size(); ++i) {
        s.prolets[i].loadsF.reserve(points[i]);
        s.prolets[i].loadsQ.reserve(blocks[i]);
    }
    for (const Taken& t : taken) {
        TProlet& span = s.prolets[t.span];
        if (t.point)
            span.loadsF.push_back(TDF{t.load.q, t.load.x});
        else
            span.loadsQ.push_back(t.load);
    }

    if (Status solved = SolveSpans(s.prolets, s.nodeKinds); !solved)
        return solved.error();
    findMaxima(s);
    return s;
}

} // namespace plankora
