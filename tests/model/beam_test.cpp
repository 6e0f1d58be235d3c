/*
 * Checks the beam model's rules as tables of inputs and expected results, without touching the
 * disk. End supports give node kinds, pairs of neighbouring nodes give span kinds, and those kinds
 * decide where a point load may stand. Load rows hold texts, so placing one combines reading its
 * caption and numbers with the same fit rules. The remaining tests cover the order of rows in the
 * load table and the messages and notes that number spans from one, while captions and indexes
 * start at zero.
 */
#include "beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace plankora;

TEST(NodeAndSpanKinds, FollowTheEndSupports) {
    struct Case {
        int spans, left, right;
        std::vector<std::int32_t> nodes;
        std::vector<std::int32_t> kinds;
    } cases[] = {
        {0, supHinge, supHinge, {nkHinge}, {}},
        {0, supConsole, supFixed, {nkFree}, {}}, // left rules first
        {1, supFixed, supConsole, {nkFixed, nkFree}, {skFixedFree}},
        {1, supConsole, supFixed, {nkFree, nkFixed}, {skFreeFixed}},
        {1, supHinge, supHinge, {nkHinge, nkHinge}, {skHingedHinged}},
        {1, supHinge, supConsole, {nkHinge, nkFree}, {skNone}},
        {2, supHinge, supHinge, {nkHinge, nkInner, nkHinge}, {skHingedFixed, skFixedHinged}},
        {3,
         supConsole,
         supConsole,
         {nkFree, nkInner, nkInner, nkFree},
         {skFreeFixed, skFixedFixed, skFixedFree}},
    };
    for (const auto& c : cases) {
        auto nodes = NodeKinds(c.spans, c.left, c.right);
        EXPECT_EQ(nodes, c.nodes) << c.spans << " " << c.left << " " << c.right;
        std::vector<std::int32_t> kinds;
        // n spans have n + 1 nodes, and each neighbouring pair gives one kind. With no spans there
        // is a single node and the loop does not run, hence the empty lists.
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
            kinds.push_back(SpanKindOf(nodes[i], nodes[i + 1]));
        EXPECT_EQ(kinds, c.kinds);
    }
}

// The tolerance applies to the far end only; the start and the length are checked strictly.
TEST(LoadFit, PartialLoadsWithinATenthOfAMillimetreFit) {
    EXPECT_TRUE(DistributedLoadFits(1, 2, 3));
    // typed "2,2" + "1,1" on "3,3": the float sum lands just above 3.3
    EXPECT_TRUE(DistributedLoadFits(2.2f, 1.1f, 3.3f));
    EXPECT_TRUE(DistributedLoadFits(0, 3.3f, 3.3f));
    // 2.3 + 1.1 = 3.4 overshoots by 0.1, a real excess and not rounding.
    EXPECT_FALSE(DistributedLoadFits(2.3, 1.1, 3.3));
    // An excess of 0.0002 m is twice the allowed tenth of a millimetre.
    EXPECT_FALSE(DistributedLoadFits(0, 3.3002, 3.3));
    // a load lies on its span: it starts there and has a length
    EXPECT_FALSE(DistributedLoadFits(-1000, 1006, 6));
    // Even a hundredth of a millimetre before the span is refused, though the end at 2.99999 lies
    // well inside.
    EXPECT_FALSE(DistributedLoadFits(-0.00001, 3, 6));
    EXPECT_FALSE(DistributedLoadFits(1, 0, 6));
    // The end at 4 - 2 = 2 would pass a check of the end alone, so the length must be tested too.
    EXPECT_FALSE(DistributedLoadFits(4, -2, 6));
}

TEST(LoadFit, RowsArePlacedByTheirCaptionAndTexts) {
    // The inner support counts as fixed for both neighbours and the right end is free, so span 1
    // is fixed-free and accepts a point load at its tip, x = 4.
    const std::vector<SpanBounds> spans = SpanBoundsOf({6.0f, 4.0f}, supHinge, supConsole);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[1].kind, skFixedFree);
    // `span` is the index of an existing span even when the load misses it, and -1 when the
    // caption names none. 4294967296 is 2 to the power 32: cut to 32 bits it would become 0 and
    // wrongly place the load on the first span.
    struct Case {
        LoadRow row;
        LoadNote note;
        int span;
    } cases[] = {
        {{"1", "q", "100", "1", "2", ""}, {LoadNote::onSpan, 1}, 1},
        {{"0", "q", "100", "-1000", "1006", ""}, {LoadNote::ignored, 0}, 0},
        {{"1", "F", "50", "4", "", ""}, {LoadNote::onSpan, 1}, 1}, // the free tip
        {{"0", "F", "50", "-1", "", ""}, {LoadNote::ignored, 0}, 0},
        {{"2", "F", "50", "1", "", ""}, {LoadNote::ignored, 0}, -1},
        {{"-1", "q", "100", "0", "1", ""}, {LoadNote::ignored, 0}, -1},
        // a caption beyond every span index is no span, whatever its width
        {{"99999999999", "F", "50", "1", "", ""}, {LoadNote::ignored, 0}, -1},
        {{"4294967296", "F", "50", "1", "", ""}, {LoadNote::ignored, 0}, -1},
        // a missing span's texts are not read
        {{"7", "q", "abc", "", "", ""}, {LoadNote::ignored, 0}, -1},
        {{"x", "M", "abc", "", "", "своя"}, {LoadNote::kept, 0}, -1},
    };
    for (const Case& c : cases) {
        // A row that is ignored or kept still gives an ok result. Failure is left for texts that
        // cannot be read, such as the caption "a" on an "F" row; with type "M" the caption "x"
        // passes, because such a row is not read as a load.
        auto p = PlaceLoad(c.row, spans, ',');
        ASSERT_TRUE(p.ok()) << c.row.caption << " " << c.row.x;
        EXPECT_EQ(p->note(), c.note) << c.row.caption << " " << c.row.x;
        EXPECT_EQ(p->span, c.span) << c.row.caption << " " << c.row.x;
    }
    // The comma is passed as decimal separator, so "1,5" reads as 1.5.
    auto placed = PlaceLoad({"1", "q", "100", "1,5", "2", ""}, spans, ',');
    EXPECT_FLOAT_EQ(placed->load.q, 100);
    EXPECT_FLOAT_EQ(placed->load.x, 1.5f);
    EXPECT_FLOAT_EQ(placed->load.s, 2);
    // texts that are not numbers, on an existing span
    for (const LoadRow& row :
         {LoadRow{"a", "F", "1", "1", "", ""}, LoadRow{"0", "F", "1x", "1", "", ""},
          LoadRow{"0", "q", "1", "1", "", ""}})
        EXPECT_FALSE(PlaceLoad(row, spans, ',').ok()) << row.caption << row.value;
}

TEST(LoadFit, PointLoadsInsideOrAtAFreeTip) {
    // A supported end needs more than 0.0001 m of distance: 0.0001 is refused and 0.0002 passes. A
    // free end accepts the load exactly at the tip, but neither 6.1 on a span of 6 nor -0.00005
    // before the start.
    struct Case {
        double x, L;
        std::int32_t kind;
        bool fits;
    } cases[] = {
        {3, 6, skHingedHinged, true},      {0, 6, skHingedHinged, false},
        {6, 6, skHingedHinged, false},     {0.0001, 6, skHingedHinged, false},
        {0.0002, 6, skHingedHinged, true}, {6, 6, skFixedFree, true},
        {0, 6, skFixedFree, false},        {0, 2, skFreeFixed, true},
        {0.0001, 2, skFreeFixed, true},    {2, 2, skFreeFixed, false},
        {6.1, 6, skFixedFree, false},      {-0.00005, 2, skFreeFixed, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointLoadFits(c.x, c.L, c.kind), c.fits) << c.x << " " << c.L << " " << c.kind;
}

TEST(SpanNote, CountsFromOne) {
    EXPECT_EQ(SpanNote(0), "Участок 1");
    EXPECT_EQ(SpanNote(11), "Участок 12");
}

TEST(LoadKinds, OnlyTheExactTypeTextsAreLoads) {
    // The match is exact: case, spaces and a stray carriage return all make a text no load, and so
    // does the Cyrillic letter that sounds like F.
    const struct {
        const char* type;
        LoadKind kind;
    } cases[] = {
        {"F", LoadKind::force},  {"q", LoadKind::distributed}, {"f", LoadKind::none},
        {"Q", LoadKind::none},   {" F", LoadKind::none},       {"q ", LoadKind::none},
        {"q\r", LoadKind::none}, {"FF", LoadKind::none},       {"", LoadKind::none},
        {"Ф", LoadKind::none},   {"Z", LoadKind::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadKindOf(c.type), c.kind) << '"' << c.type << '"';
    // the texts the editor writes read back as their kinds
    for (LoadKind kind : {LoadKind::force, LoadKind::distributed})
        EXPECT_EQ(LoadKindOf(TypeTextOf(kind)), kind);
    // The text given for `none` must not read back as a force or a distributed load.
    EXPECT_EQ(LoadKindOf(TypeTextOf(LoadKind::none)), LoadKind::none);
}

TEST(LoadFit, FullSpanLoadsStartAndEndWithinAMillimetreOfTheSpanEnds) {
    // Start and end are judged separately. With x = 0.0009 and s = 5.9995 the end is 6.0004, and
    // both are off by less than 0.001; a start at 0.001 is already too far. Unlike
    // DistributedLoadFits, a start slightly before zero is accepted.
    const struct {
        double x, s, L;
        bool full;
    } cases[] = {
        {0, 6, 6, true},          {0.0009, 5.9995, 6, true}, {-0.0005, 6.0005, 6, true},
        {0, 4.5f, 4.5f, true}, // x "0", s the span's own text
        {0.001, 5.999, 6, false}, {0, 5.998, 6, false},      {0, 6.002, 6, false},
        {1, 5, 6, false}, // ends at the span's end but starts inside it
        {0, 3, 4, false}, // written for a span of 3 m, the span now 4 m
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFullSpanLoad(c.x, c.s, c.L), c.full) << c.x << " " << c.s << " " << c.L;
}

TEST(LoadTableOrder, NewRowsGoAfterEveryRowOfAnEarlierSpanOrTheirOwn) {
    const std::vector<LoadRow> rows = {{"0", "F", "", "", "", ""},  {"0", "q", "", "", "", ""},
                                       {"1", "F", "", "", "", ""},  {"2", "F", "", "", "", ""},
                                       {"10", "F", "", "", "", ""}, {"x", "F", "", "", "", ""}};
    // Captions compare as numbers: "9" goes to position 4, before the row of "10", where a text
    // comparison would put it after. Captions that are no number follow the spans, the empty one
    // ahead of "x".
    const struct {
        const char* caption;
        std::size_t at;
    } cases[] = {{"0", 2},  {"1", 3},  {"2", 4}, {"3", 4}, {"9", 4},
                 {"10", 5}, {"11", 5}, {"", 5},  {"x", 6}, {"y", 6}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadRowPosition(rows, c.caption), c.at) << c.caption;
    EXPECT_EQ(LoadRowPosition({}, "0"), 0u);
}

// More than ten spans: the rows run in span order, not in the order of the caption texts
// ("1", "11", "2"); rows of one span keep their order, captions that are no span come last.
TEST(LoadTableOrder, RowsSortBySpanNumber) {
    std::vector<LoadRow> rows;
    // The value records the row's place at insertion, so the two rows of span 2 carry "1" and "9"
    // and must come out in that order; an unstable sort could swap them.
    for (int span : {20, 2, 11, 0, 3, 10, 1, 21, 12, 2})
        rows.push_back({std::to_string(span), "F", std::to_string(rows.size()), "", "", ""});
    rows.push_back({"x", "F", "last", "", "", ""});
    // The empty caption is put first on purpose, so the sort has to move it behind span 21.
    rows.insert(rows.begin(), {"", "F", "empty", "", "", ""});
    SortLoadRows(rows);
    std::vector<std::string> order;
    for (const LoadRow& r : rows)
        order.push_back(r.caption + ":" + r.value);
    EXPECT_EQ(order, (std::vector<std::string>{"0:3", "1:6", "2:1", "2:9", "3:4", "10:5", "11:2",
                                               "12:8", "20:0", "21:7", ":empty", "x:last"}));
}

TEST(SpanLength, OnlyAPositiveLengthPasses) {
    EXPECT_TRUE(CheckSpanLength(0.001, 0).ok());
    // Comparisons with NaN are false, so a check written as L <= 0 would let it through; the test
    // must ask whether L is greater than zero.
    for (double L : {0.0, -0.0, -3.0, std::nan("")}) {
        // Index 2 appears as 3 in the message, which counts spans from one.
        const Status checked = CheckSpanLength(L, 2);
        ASSERT_FALSE(checked.ok()) << L;
        EXPECT_EQ(checked.error().kind, ErrorKind::input);
        EXPECT_EQ(checked.error().message, "Длина участка 3 должна быть больше нуля.");
    }
}
