#include "beam.h"

namespace plankora {

std::vector<std::int32_t> NodeKinds(int spanCount, int leftSupport, int rightSupport) {
    std::vector<std::int32_t> kinds;
    int n = spanCount < 0 ? 0 : spanCount;
    kinds.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        if (i == 0 && leftSupport == supConsole)
            kinds.push_back(nkFree);
        else if (i == 0 && leftSupport == supFixed)
            kinds.push_back(nkFixed);
        else if (i == n && rightSupport == supConsole)
            kinds.push_back(nkFree);
        else if (i == n && rightSupport == supFixed)
            kinds.push_back(nkFixed);
        else if (i == 0 || i == n)
            kinds.push_back(nkHinge);
        else
            kinds.push_back(nkInner);
    }
    return kinds;
}

std::int32_t SpanKindOf(std::int32_t a, std::int32_t b) {
    bool aRestrained = a == nkFixed || a == nkInner;
    bool bRestrained = b == nkFixed || b == nkInner;
    if (aRestrained && bRestrained)
        return skFixedFixed;
    if (aRestrained && b == nkHinge)
        return skFixedHinged;
    if (a == nkHinge && bRestrained)
        return skHingedFixed;
    if (aRestrained && b == nkFree)
        return skFixedFree;
    if (a == nkFree && bRestrained)
        return skFreeFixed;
    if (a == nkHinge && b == nkHinge)
        return skHingedHinged;
    return skNone;
}

bool DistributedLoadFits(double x, double s, double L) {
    return x + s <= L + kFitTolerance;
}

bool PointLoadFits(double x, double L, std::int32_t kind) {
    if (L > x && x > kFitTolerance)
        return true;
    // the free tip of a cantilever carries a point load too
    if (kind == skFixedFree && x == L)
        return true;
    if (kind == skFreeFixed && x >= 0 && x <= kFitTolerance)
        return true;
    return false;
}

std::string SpanNote(int index) {
    return "Участок " + std::to_string(index + 1);
}

std::string NoteText(const LoadNote& note, const std::string& ownNote) {
    switch (note.kind) {
    case LoadNote::onSpan:
        return SpanNote(note.span);
    case LoadNote::ignored:
        return kIgnoredNote;
    default:
        return ownNote;
    }
}

} // namespace plankora
