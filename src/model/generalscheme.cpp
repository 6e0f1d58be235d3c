#include "generalscheme.h"

#include "maxima.h"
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

bool IsGeometricallyChangeable(const std::vector<TProlet>& prolets) {
    for (const TProlet& p : prolets)
        if (p.kind == skNone)
            return true; // a lone span free at one end, hinged or free at the other
    // two cantilevers balanced on their one support
    return prolets.size() == 2 && prolets[0].kind == skFreeFixed && prolets[1].kind == skFixedFree;
}

std::vector<std::string> NoteTexts(const GeneralSolution& solution,
                                   const std::vector<LoadRow>& rows) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        texts.push_back(k < solution.notes.size() ? NoteText(solution.notes[k], rows[k].note)
                                                  : rows[k].note);
    return texts;
}

std::vector<LoadRow> RowsWithNotes(const GeneralSolution& solution, std::vector<LoadRow> rows) {
    const std::vector<std::string> notes = NoteTexts(solution, rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].note = notes[i];
    return rows;
}

namespace {

// Spans of kind and length from the span texts; an error for a text that is not a number or
// a length of 0 or less.
Status buildSpans(const GeneralSchemeInput& in, GeneralSolution& s) {
    const std::size_t N = in.spanTexts.size();
    s.nodeKinds = NodeKinds(static_cast<int>(N), in.leftSupport, in.rightSupport);
    for (std::size_t r = 0; r < N; ++r) {
        auto L = parseFloat(in.spanTexts[r], in.decimalSeparator);
        if (!L)
            return L.error();
        if (Status positive = CheckSpanLength(*L, r); !positive)
            return positive.error();
        TProlet p;
        p.kind = SpanKindOf(s.nodeKinds[r], s.nodeKinds[r + 1]);
        p.L = *L;
        s.prolets.push_back(std::move(p));
    }
    return Done{};
}

std::vector<SpanBounds> boundsOf(const GeneralSolution& s) {
    std::vector<SpanBounds> bounds;
    for (const TProlet& p : s.prolets)
        bounds.push_back({p.L, p.kind});
    return bounds;
}

// Where every row would lie on spans that are never solved: a row whose texts are not
// numbers keeps the default placement, as nothing is computed from it.
void placeWithoutSolving(const GeneralSchemeInput& in, GeneralSolution& s) {
    const std::vector<SpanBounds> bounds = boundsOf(s);
    for (std::size_t k = 0; k < in.loads.size(); ++k)
        if (auto placement = PlaceLoad(in.loads[k], bounds, in.decimalSeparator))
            s.placements[k] = *placement;
}

// Puts every load row that fits onto its span, in table order, and notes for each row where
// it went; a load that does not fit stays in the table with the note "не учтена".
Status distributeLoads(const GeneralSchemeInput& in, GeneralSolution& s) {
    const std::vector<SpanBounds> bounds = boundsOf(s);
    for (std::size_t k = 0; k < in.loads.size(); ++k) {
        auto placement = PlaceLoad(in.loads[k], bounds, in.decimalSeparator);
        if (!placement)
            return placement.error();
        s.placements[k] = *placement;
        if (!placement->isLoad)
            continue;
        s.notes[k] = placement->note();
        if (!placement->placed) {
            s.someLoadsIgnored = true;
            continue;
        }
        TProlet& span = s.prolets[static_cast<std::size_t>(placement->span)];
        const TLL& load = placement->load;
        if (placement->point)
            span.loadsF.push_back(TDF{load.q, load.x});
        else
            span.loadsQ.push_back(load);
    }
    return Done{};
}

// The maxima of the page: the running moments of every span and the largest forces.
void findMaxima(GeneralSolution& s) {
    const MomentRange range = KeepRunningMoments(s.prolets);
    s.MaxMPos = range.pos;
    s.MaxMNeg = range.neg;
    const Maxima largest = LargestForces(s.prolets, MomentMaxima::running);
    s.MaxM = largest.M;
    s.MaxQ = largest.Q;
}

} // namespace

Result<GeneralSolution> SolveGeneralScheme(const GeneralSchemeInput& in) {
    if (in.leftSupport < 0 || in.leftSupport > 2 || in.rightSupport < 0 || in.rightSupport > 2)
        return Error{ErrorKind::input, "Неверно задан вид опоры."};
    GeneralSolution s;
    if (Status built = buildSpans(in, s); !built)
        return built.error();
    s.notes.assign(in.loads.size(), LoadNote{}); // every row keeps its note until placed
    s.placements.assign(in.loads.size(), LoadPlacement{});
    if (IsRefusedConfiguration(static_cast<int>(s.prolets.size()), in.leftSupport,
                               in.rightSupport)) {
        s.refused = true;
        placeWithoutSolving(in, s);
        return s;
    }
    if (Status placed = distributeLoads(in, s); !placed)
        return placed.error();
    if (Status solved = SolveSpans(s.prolets); !solved)
        return solved.error();
    findMaxima(s);
    s.reactions = SupportReactions(s.prolets, s.nodeKinds);
    return s;
}

} // namespace plankora
