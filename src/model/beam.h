#pragma once
/// \file beam.h
/// The beam model: spans, their loads and results, node and span kinds, load-table rows.

#include "result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plankora {

/// Kind of a node (span end). Stored as int32 in node-kind lists.
enum NodeKind : std::int32_t {
    nkFixed = 1, ///< fixed end ("Заделка")
    nkHinge = 2, ///< hinged end support ("Шарнир")
    nkFree = 3,  ///< free end of a cantilever ("Консоль")
    nkInner = 4, ///< interior support, the beam is continuous over it
};

/// Kind of a span, from the kinds of its two nodes. 0 marks a configuration that is
/// never solved (a lone span free at one end and hinged or free at the other).
enum SpanKind : std::int32_t {
    skNone = 0,
    skFixedFixed = 1,   ///< both ends restrained
    skFixedHinged = 2,  ///< restrained left, hinged right
    skHingedFixed = 3,  ///< hinged left, restrained right
    skFixedFree = 4,    ///< cantilever, restrained left, free right
    skFreeFixed = 5,    ///< cantilever, free left, restrained right
    skHingedHinged = 6, ///< simply supported single span
};

/// End-support choices of the general scheme, as the radio groups index them.
enum SupportIndex : int { supHinge = 0, supFixed = 1, supConsole = 2 };

/// A concentrated load inside a span.
struct TDF {
    float F = 0; ///< kg, positive downward
    float x = 0; ///< m from the span's left end
};

/// A distributed load over part of a span (over the whole span when x = 0, s = L).
struct TLL {
    float q = 0; ///< kg/m, positive downward
    float x = 0; ///< m, start of the loaded part from the span's left end
    float s = 0; ///< m, loaded length
};

/// One span with its loads and its solution.
struct TProlet {
    std::int32_t kind = 0;
    float L = 0;  ///< m
    float k1 = 0; ///< rotation coefficients, 1/m
    float k2 = 0;
    float MLeft = 0;                 ///< kg*m, sagging positive; fixed-end moment while assembling
    float MRight = 0;                ///< kg*m
    float xExtr = 0;                 ///< m, last point of the span where the shear changes sign
    float MExtr = 0;                 ///< kg*m at xExtr
    float MZeroShearMax = 0;         ///< kg*m, largest of 0 and every moment at zero shear
    float MZeroShearMin = 0;         ///< kg*m, smallest of 0 and every moment at zero shear
    float MNegAbs = 0;               ///< running |most negative moment| over this and earlier spans
    float MPosAbs = 0;               ///< running |most positive moment| over this and earlier spans
    std::vector<float> sampleM;      ///< kg*m at each sample point
    std::vector<float> sampleQLeft;  ///< kg just left of each sample point
    std::vector<float> sampleQRight; ///< kg just right of each point, plus the right end again
    std::vector<float> sampleX;      ///< m, strictly ascending, first 0, last ~L
    std::vector<TDF> loadsF;
    std::vector<TLL> loadsQ;
};

/// One row of the load table, every cell as text exactly as shown.
struct LoadRow {
    std::string caption; ///< span index, 0-based, decimal text
    std::string type;    ///< "F" or "q" (LoadKindOf); any other code is ignored by every reader
    std::string value;   ///< kg or kg/m
    std::string x;       ///< m
    std::string s;       ///< m; empty for "F"
    std::string note;    ///< "Участок N" or "не учтена"
};

/// What a load-table row is, by its type text.
enum class LoadKind : std::uint8_t {
    none,        ///< any other type text: no load, every reader ignores the row
    force,       ///< "F": a point force, kg
    distributed, ///< "q": a distributed load over the whole span or a part of it, kg/m
};

/// The kind a row's type text names: exactly "F" or "q", nothing else (no spaces, no case).
LoadKind LoadKindOf(std::string_view type);

/// The type text of a row of this kind: "F", "q", or an empty text for none.
const char* TypeTextOf(LoadKind kind);

/// The load table's order: rows sorted by span number (the caption read as a whole number,
/// so "2" before "10"; captions that are no number after all others, by their text), rows of
/// one span keeping their order.
void SortLoadRows(std::vector<LoadRow>& rows);

/// Where a new row with this caption goes in rows already in the table's order: after every
/// row of an earlier span or of its own, so rows of one span keep the order they
/// were added in.
std::size_t LoadRowPosition(const std::vector<LoadRow>& rows, std::string_view caption);

/// Tolerance of load fits, m: a partial load fits its span when x + s <= L + kFitTolerance.
inline constexpr double kFitTolerance = 0.0001;

/// Kinds of the N + 1 nodes of a general beam of N spans with the given end supports.
std::vector<std::int32_t> NodeKinds(int spanCount, int leftSupport, int rightSupport);

/// Kind of a span from the kinds of its left and right node (skNone if meaningless).
std::int32_t SpanKindOf(std::int32_t leftNode, std::int32_t rightNode);

/// True when a partial or full-span load (x, s) lies on a span of length L: it starts at
/// or after the span's left end, has a length, and ends within kFitTolerance of the right end.
bool DistributedLoadFits(double x, double s, double L);

/// Tolerance, m, within which a distributed load covers its whole span.
inline constexpr double kFullSpanTolerance = 0.001;

/// True when a distributed load (x, s) covers the whole of a span of length L, m: it starts
/// within kFullSpanTolerance of the left end and ends within it of the right end. The editor
/// shows such a row as a full-span load; any other as a load over a part of the span.
bool IsFullSpanLoad(double x, double s, double L);

/// The error of a span length that is not greater than 0 m (or no number) for the span
/// `index` (0-based); Done for a positive length.
Status CheckSpanLength(double L, std::size_t index);

/// True when a point load at x is taken into account on a span of the given kind and
/// length: strictly inside, or at the free tip of a cantilever.
bool PointLoadFits(double x, double L, std::int32_t kind);

/// The note of a load that is taken into account on span `index` (0-based).
std::string SpanNote(int index);

/// The note of a load that is not taken into account.
inline const char* const kIgnoredNote = "не учтена";

/// What a solve makes of one load row's note; the text is built only when it is shown.
struct LoadNote {
    enum Kind : std::uint8_t {
        kept,    ///< the row is no load of the solver ("F"/"q") and keeps its own note
        onSpan,  ///< taken into account on `span`: "Участок N"
        ignored, ///< not taken into account: "не учтена"
    };
    Kind kind = kept;
    std::int32_t span = 0; ///< 0-based, for onSpan

    bool operator==(const LoadNote&) const = default;
};

/// The text of a note: "Участок N", "не учтена", or `ownNote` when the row keeps its own.
std::string NoteText(const LoadNote& note, const std::string& ownNote);

/// What placing a load needs to know of one span.
struct SpanBounds {
    float L = 0;           ///< m
    std::int32_t kind = 0; ///< SpanKind
};

/// Bounds of the spans of a general beam with the given lengths and end supports.
std::vector<SpanBounds> SpanBoundsOf(const std::vector<float>& lengths, int leftSupport,
                                     int rightSupport);

/// The span a load row's caption names: its 0-based index, or -1 when the number names no
/// span of `spanCount` (negative, too large, or beyond any index). An error when the caption
/// is not a whole number.
Result<int> SpanOfCaption(std::string_view caption, std::size_t spanCount);

/// How one load-table row lies on the beam. Every reader of the load table (the solver, the
/// load editor, the picture) judges a row by PlaceLoad and nothing else.
struct LoadPlacement {
    bool isLoad = false; ///< an "F" or "q" row; any other row is no load and keeps its note
    bool point = false;  ///< "F"
    int span = -1;       ///< span the caption names, -1 for none
    bool placed = false; ///< taken into account on `span`; otherwise "не учтена"
    TLL load;            ///< value, x and s (0 for a point load); read only when span >= 0

    /// The note a solve gives the row.
    LoadNote note() const;
};

/// Places one load row on the spans, texts read with `sep`. A row of a missing span is not
/// read further. Errors: a caption, value, position or length that is not a number.
Result<LoadPlacement> PlaceLoad(const LoadRow& row, const std::vector<SpanBounds>& spans, char sep);

} // namespace plankora
