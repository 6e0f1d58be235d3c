/*
 * Classifies the nodes and spans of a beam and decides how the text rows of its load table lie on
 * them. SpanBoundsOf turns lengths and end supports into one length and kind per span, by way of
 * NodeKinds and SpanKindOf. PlaceLoad reads a row against those bounds, and its result becomes a
 * note and then, through NoteText, the shown text. Sorting and insertion share one caption order,
 * so LoadRowPosition needs rows that SortLoadRows has already put in order.
 */
#include "beam.h"

#include "numtext.h"

#include <algorithm>
#include <cmath>

namespace plankora {

LoadKind LoadKindOf(std::string_view type) {
    if (type == "F")
        return LoadKind::force;
    if (type == "q")
        return LoadKind::distributed;
    return LoadKind::none;
}

const char* TypeTextOf(LoadKind kind) {
    switch (kind) {
    case LoadKind::force:
        return "F";
    case LoadKind::distributed:
        return "q";
    case LoadKind::none:
        break;
    }
    return "";
}

namespace {

// The table's order of two captions: span numbers as numbers (so "2" before "10"); a caption
// that is no whole number, as a file may hold, after every number, by its text.
bool captionBefore(std::string_view a, std::string_view b) {
    const Result<long long> na = parseInteger(a);
    const Result<long long> nb = parseInteger(b);
    if (na.ok() && nb.ok())
        return *na < *nb;
    // Exactly one caption is a number here, and it goes first: "7" against "x" gives true, "x"
    // against "7" false.
    if (na.ok() != nb.ok())
        return na.ok();
    return a < b;
}

} // namespace

void SortLoadRows(std::vector<LoadRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const LoadRow& a, const LoadRow& b) {
        return captionBefore(a.caption, b.caption);
    });
}

std::size_t LoadRowPosition(const std::vector<LoadRow>& rows, std::string_view caption) {
    // The first row that must come after the caption: for captions 0, 1, 1, 2 a new "1" gets
    // position 3, behind its equals.
    auto it = std::upper_bound(
        rows.begin(), rows.end(), caption,
        [](std::string_view c, const LoadRow& r) { return captionBefore(c, r.caption); });
    return static_cast<std::size_t>(it - rows.begin());
}

std::vector<std::int32_t> NodeKinds(int spanCount, int leftSupport, int rightSupport) {
    std::vector<std::int32_t> kinds;
    // A negative count is taken as 0, which still yields one node.
    int n = spanCount < 0 ? 0 : spanCount;
    kinds.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        // The ends are tested before the interior, and an end that is neither console nor fixed
        // becomes a hinge. Two spans, fixed left and console right, give nkFixed, nkInner, nkFree.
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
    // An interior support counts as restrained, because the beam runs on over it.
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
    // Only the right end has a tolerance: with L = 5, x = 2 and s = 3.00005 fit, while any
    // negative x fails.
    return x >= 0 && s > 0 && x + s <= L + kFitTolerance;
}

bool IsFullSpanLoad(double x, double s, double L) {
    return std::fabs(x) < kFullSpanTolerance && std::fabs(x + s - L) < kFullSpanTolerance;
}

Status CheckSpanLength(double L, std::size_t index) {
    if (L > 0)
        return Done{};
    return Error{ErrorKind::input,
                 "Длина участка " + std::to_string(index + 1) + " должна быть больше нуля."};
}

bool PointLoadFits(double x, double L, std::int32_t kind) {
    if (L > x && x > kFitTolerance)
        return true;
    // the free tip of a cantilever carries a point load too
    if (kind == skFixedFree && x == L)
        return true;
    // Takes up the strip next to the left tip that the strict test above leaves out; on other
    // kinds a load there is refused.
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

std::vector<SpanBounds> SpanBoundsOf(const std::vector<float>& lengths, int leftSupport,
                                     int rightSupport) {
    // One node more than there are spans, so nodes[i + 1] exists for the last span too.
    const std::vector<std::int32_t> nodes =
        NodeKinds(static_cast<int>(lengths.size()), leftSupport, rightSupport);
    std::vector<SpanBounds> spans;
    spans.reserve(lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i)
        spans.push_back({lengths[i], SpanKindOf(nodes[i], nodes[i + 1])});
    return spans;
}

Result<int> SpanOfCaption(std::string_view caption, std::size_t spanCount) {
    auto index = parseInteger(caption);
    if (!index)
        return index.error();
    // compared as whole numbers before any narrowing, so a long caption names no span
    if (*index < 0 || static_cast<unsigned long long>(*index) >= spanCount)
        return -1;
    return static_cast<int>(*index);
}

LoadNote LoadPlacement::note() const {
    if (!isLoad)
        return {LoadNote::kept, 0};
    if (placed)
        return {LoadNote::onSpan, span};
    return {LoadNote::ignored, 0};
}

Result<LoadPlacement> PlaceLoad(const LoadRow& row, const std::vector<SpanBounds>& spans,
                                char sep) {
    LoadPlacement p;
    const LoadKind kind = LoadKindOf(row.type);
    p.point = kind == LoadKind::force;
    p.isLoad = kind != LoadKind::none;
    // Returned before the caption is read, so a row of another type can't cause a parse error.
    if (!p.isLoad)
        return p;
    auto span = SpanOfCaption(row.caption, spans.size());
    if (!span)
        return span.error();
    p.span = *span;
    // The caption is a number but names no span: placed stays false, and the note becomes
    // "ignored" rather than an error.
    if (p.span < 0)
        return p;
    auto value = parseFloat(row.value, sep);
    if (!value)
        return value.error();
    auto x = parseFloat(row.x, sep);
    if (!x)
        return x.error();
    p.load = TLL{*value, *x, 0};
    // The index is in range, since SpanOfCaption checked it against the size of this same list.
    const SpanBounds& bounds = spans[static_cast<std::size_t>(p.span)];
    // A point load ends here with s left at 0; the row's length text is never parsed, whatever it
    // holds.
    if (p.point) {
        p.placed = PointLoadFits(*x, bounds.L, bounds.kind);
        return p;
    }
    auto s = parseFloat(row.s, sep);
    if (!s)
        return s.error();
    p.load.s = *s;
    // For caption "1", x = 2, s = 3 and L = 5 the load is placed, and its note reads "Участок 2".
    p.placed = DistributedLoadFits(*x, *s, bounds.L);
    return p;
}

} // namespace plankora
