#include "generalscheme.h"
#include "pixels.h"
#include "schemedrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace plankora::ui {
namespace {

using test::at;
using test::blankImage;
using test::hasColourIn;
using test::kBlack;
using test::kBlue;
using test::kRed;
using test::kWhite;
using test::textAt;

constexpr int W = 623;
constexpr int H = 503;

// Column of a position d metres from the beam's start at the given scale.
int col(double d, float scale) {
    return static_cast<int>(static_cast<float>(d * scale + 30));
}

// The band's input with the rows of the load table, each placed on the spans as a solve
// places it; a row whose texts are not numbers lies nowhere.
struct BandInput : SchemeDrawInput {
    std::vector<LoadRow> loads;
};

class SchemeBand : public testing::Test {
protected:
    // The picture starts white, so what the drawing leaves untouched shows.
    QImage image = blankImage(W, H);
    Canvas canvas{image};
    BandInput input;

    std::optional<float> draw() {
        const std::vector<SpanBounds> spans =
            SpanBoundsOf(input.spanLengths, input.leftSupport, input.rightSupport);
        input.placements.clear();
        for (const LoadRow& row : input.loads) {
            const Result<LoadPlacement> p = PlaceLoad(row, spans, input.decimalSeparator);
            input.placements.push_back(p ? *p : LoadPlacement{});
        }
        return DrawScheme(canvas, input);
    }
    LoadRow force(const char* span, const char* value, const char* x) {
        return {span, "F", value, x, "", ""};
    }
    LoadRow distributed(const char* span, const char* value, const char* x, const char* s) {
        return {span, "q", value, x, s, ""};
    }
};

TEST_F(SchemeBand, BeamLineFillsTheWidthAtRow56) {
    input.spanLengths = {6.0f};
    const auto scale = draw();
    ASSERT_TRUE(scale);
    EXPECT_FLOAT_EQ(*scale, 563.0f / 6.0f);
    for (int x : {30, 100, 311, 592, 593})
        for (int y : {55, 56, 57})
            EXPECT_EQ(at(image, x, y), kBlack) << x << "," << y;
    EXPECT_EQ(at(image, 311, 54), kFaceColour);
    EXPECT_EQ(at(image, 311, 58), kFaceColour);
    // the band is face coloured, the area below it untouched
    EXPECT_EQ(at(image, 5, 5), kFaceColour);
    EXPECT_EQ(at(image, 5, 104), kFaceColour);
    EXPECT_EQ(at(image, 5, 105), kWhite);
}

enum Glyph { None, Pinned, Roller, FixedLeft, FixedRight };

struct SupportCase {
    const char* name;
    std::vector<float> spans;
    int left, right;
    std::vector<Glyph> nodes; // what stands at every node, left to right
};
void PrintTo(const SupportCase& c, std::ostream* os) {
    *os << c.name;
}

class Supports : public SchemeBand, public testing::WithParamInterface<SupportCase> {};

TEST_P(Supports, GlyphByKindAtEveryNode) {
    const SupportCase& c = GetParam();
    input.spanLengths = c.spans;
    input.leftSupport = c.left;
    input.rightSupport = c.right;
    const float scale = *draw();
    float offset = 0;
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        const int X = col(offset, scale);
        SCOPED_TRACE(testing::Message() << "node " << i << " at " << X);
        const bool ground = at(image, X - 12, 80) == kBlack && at(image, X + 11, 81) == kBlack;
        switch (c.nodes[i]) {
        case Pinned:
            EXPECT_TRUE(ground);
            EXPECT_EQ(at(image, X - 4, 62), kBlack); // the hinge
            EXPECT_EQ(at(image, X, 62), kFaceColour);
            EXPECT_TRUE(hasColourIn(image, kBlack, X - 6, 70, X - 1, 71)); // both legs
            EXPECT_TRUE(hasColourIn(image, kBlack, X + 2, 70, X + 7, 71));
            EXPECT_EQ(at(image, X, 68), kFaceColour);
            break;
        case Roller:
            EXPECT_TRUE(ground);
            EXPECT_EQ(at(image, X, 68), kBlack); // the rod between the two rollers
            EXPECT_EQ(at(image, X - 4, 62), kBlack);
            EXPECT_EQ(at(image, X - 4, 74), kBlack);
            EXPECT_EQ(at(image, X, 74), kFaceColour);
            break;
        case FixedLeft:
            EXPECT_FALSE(ground);
            for (int y : {45, 56, 67})
                for (int x : {23, 29, 30, 31})
                    EXPECT_EQ(at(image, x, y), kBlack) << x << "," << y;
            EXPECT_EQ(at(image, 22, 50), kFaceColour);
            EXPECT_EQ(at(image, 25, 68), kFaceColour);
            break;
        case FixedRight:
            EXPECT_FALSE(ground);
            for (int y : {45, 56, 67})
                for (int x : {W - 31, W - 30, W - 29, W - 22})
                    EXPECT_EQ(at(image, x, y), kBlack) << x << "," << y;
            EXPECT_EQ(at(image, W - 21, 50), kFaceColour);
            break;
        case None:
            EXPECT_FALSE(hasColourIn(image, kBlack, X - 12, 58, X + 12, 83));
            break;
        }
        if (i < c.spans.size())
            offset = static_cast<float>(offset + c.spans[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SchemeBand, Supports,
    testing::Values(
        SupportCase{"HingeHinge", {6}, supHinge, supHinge, {Pinned, Roller}},
        SupportCase{"FixedFixed", {6}, supFixed, supFixed, {FixedLeft, FixedRight}},
        SupportCase{"FixedConsole", {6}, supFixed, supConsole, {FixedLeft, None}},
        SupportCase{"ConsoleFixed", {6}, supConsole, supFixed, {None, FixedRight}},
        SupportCase{
            "ThreeSpansHinged", {2, 3, 1.5f}, supHinge, supHinge, {Pinned, Roller, Roller, Roller}},
        SupportCase{"LeftConsolePinsTheFirstSupport",
                    {2, 3, 1.5f},
                    supConsole,
                    supHinge,
                    {None, Pinned, Roller, Roller}},
        SupportCase{
            "BothConsoles", {1, 4, 1}, supConsole, supConsole, {None, Pinned, Roller, None}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchemeBand, ChosenSpanIsRedOnlyWithTwoSpansOrMore) {
    input.spanLengths = {2.0f, 4.0f};
    input.chosenSpan = 1;
    const float scale = *draw();
    const int from = col(2, scale);
    for (int y : {55, 56, 57}) {
        EXPECT_EQ(at(image, from + 1, y), kRed);
        EXPECT_EQ(at(image, 500, y), kRed);
        EXPECT_EQ(at(image, from - 3, y), kBlack);
    }

    input.spanLengths = {6.0f};
    input.chosenSpan = 0;
    draw();
    EXPECT_FALSE(hasColourIn(image, kRed, 0, 0, W, 105));
}

TEST_F(SchemeBand, ForceGlyphBlackAndRedWhenSelected) {
    input.spanLengths = {6.0f};
    input.loads = {force("0", "250", "3")};
    const float scale = *draw();
    const int X = col(3, scale);
    for (int x : {X - 1, X, X + 1})
        EXPECT_EQ(at(image, x, 20), kBlack);
    EXPECT_EQ(at(image, X, 54), kBlack); // arrow tip, just above the beam
    EXPECT_EQ(at(image, X - 4, 40), kBlack);
    EXPECT_EQ(at(image, X + 2, 20), kFaceColour);
    EXPECT_TRUE(textAt(image, X + 4, 5, "250", kBlack));

    input.selectedLoad = 0;
    draw();
    EXPECT_EQ(at(image, X, 20), kRed);
    EXPECT_EQ(at(image, X, 54), kRed);
    EXPECT_TRUE(textAt(image, X + 4, 5, "250", kRed));
}

TEST_F(SchemeBand, ForceOnASupportOnlyShowsWhenSelectedAtTheLeft) {
    input.spanLengths = {6.0f};
    input.loads = {force("0", "100", "0"), force("0", "100", "6")};
    draw();
    EXPECT_FALSE(hasColourIn(image, kBlack, 0, 15, W, 41));

    input.selectedLoad = 0; // a selected force at x = 0 stands in red on the left support
    draw();
    EXPECT_EQ(at(image, 30, 20), kRed);
    input.selectedLoad = 1; // at x = L it is not drawn at all
    draw();
    EXPECT_FALSE(hasColourIn(image, kRed, 0, 0, W, 105));
}

TEST_F(SchemeBand, ForceAtACantileverTipIsDrawn) {
    struct Case {
        int left, right;
        const char* x;
        int column;
    };
    for (const Case c :
         {Case{supFixed, supConsole, "6", W - 30}, Case{supConsole, supFixed, "0", 30}}) {
        SCOPED_TRACE(c.x);
        input.spanLengths = {6.0f};
        input.leftSupport = c.left;
        input.rightSupport = c.right;
        input.loads = {force("0", "100", c.x)};
        input.selectedLoad = -1;
        draw();
        EXPECT_EQ(at(image, c.column, 20), kBlack);
        input.selectedLoad = 0;
        draw();
        EXPECT_EQ(at(image, c.column, 20), kRed);
    }
}

TEST_F(SchemeBand, DistributedGlyphHasAnArrowEvery15PixelsAndOneAtTheEnd) {
    input.spanLengths = {6.0f};
    input.loads = {distributed("0", "100", "1", "2")};
    const float scale = *draw();
    const float start = static_cast<float>(1.0 * scale + 30);
    const float length = 2.0f * scale;
    std::vector<int> arrows;
    float p = start;
    for (int i = 0; i < static_cast<int>(std::ceil(length / 15.0f)); ++i, p += 15.0f)
        arrows.push_back(static_cast<int>(p));
    arrows.push_back(static_cast<int>(start + length));
    ASSERT_EQ(arrows.size(), 14u);
    for (int X : arrows) {
        EXPECT_EQ(at(image, X, 40), kBlack) << X; // shaft
        EXPECT_EQ(at(image, X, 54), kBlack) << X; // tip
    }
    EXPECT_EQ(at(image, arrows[0] + 8, 40), kFaceColour); // between two arrows
    // the top line runs from the first arrow to one pixel past the last
    EXPECT_EQ(at(image, arrows.front(), 35), kBlack);
    EXPECT_EQ(at(image, arrows.back(), 35), kBlack);
    EXPECT_EQ(at(image, arrows.back() + 1, 35), kFaceColour);
    EXPECT_EQ(at(image, arrows.front() - 1, 35), kFaceColour);
    EXPECT_TRUE(textAt(image, static_cast<int>(start + 4), 21, "100", kBlack));
}

TEST_F(SchemeBand, DistributedLoadMustFitItsSpan) {
    input.spanLengths = {3.0f, 3.0f};
    input.chosenSpan = -1;
    input.loads = {distributed("0", "100", "1", "2"),        // ends exactly at L: drawn
                   distributed("1", "100", "1", "2,01"),     // overruns: never drawn
                   distributed("5", "100", "0", "1"),        // no such span
                   distributed("1", "1x0", "0", "1"),        // value does not convert
                   {"1", "Z", "100", "0", "1", ""},          // unknown type
                   distributed("1", "100", "-1000", "1003"), // starts before the span
                   distributed("1", "100", "1", "0"),        // no length
                   force("1", "100", "-1")};                 // before the span
    const float scale = *draw();
    EXPECT_EQ(at(image, col(1, scale), 40), kBlack);
    EXPECT_TRUE(hasColourIn(image, kBlack, col(3, scale) - 1, 40, col(3, scale) + 2, 41));
    EXPECT_FALSE(hasColourIn(image, kBlack, col(3, scale) + 5, 15, W, 50));
    for (int row = 1; row < static_cast<int>(input.loads.size()); ++row) {
        input.selectedLoad = row;
        draw();
        EXPECT_FALSE(hasColourIn(image, kRed, 0, 0, W, 105)) << row;
    }
    input.selectedLoad = 0;
    draw();
    EXPECT_EQ(at(image, col(1, scale), 40), kRed);
}

TEST_F(SchemeBand, SpanDimensionsWithTicksAndLength) {
    input.spanLengths = {2.0f, 4.0f};
    input.decimalSeparator = '.';
    const float scale = *draw();
    const int x1 = col(2, scale);
    const int x2 = W - 30;
    for (int X : {30, x1, x2}) {
        for (int y : {84, 90, 102})
            EXPECT_EQ(at(image, X, y), kBlack) << X << "," << y; // extension line
        EXPECT_EQ(at(image, X - 4, 102), kBlack);                // tick from lower left
        EXPECT_EQ(at(image, X + 3, 95), kBlack);                 // to upper right
        EXPECT_EQ(at(image, X - 4, 94), kFaceColour);
        EXPECT_EQ(at(image, X, 103), kFaceColour);
    }
    EXPECT_EQ(at(image, 25, 98), kBlack); // dimension line runs 5 pixels past both ends
    EXPECT_EQ(at(image, x2 + 4, 98), kBlack);
    EXPECT_EQ(at(image, x2 + 5, 98), kFaceColour);
    const int w = canvas.textWidth("4.00");
    EXPECT_TRUE(textAt(image, (x2 - x1) / 2 - w / 2 + x1, 84, "4.00", kBlack));
    EXPECT_TRUE(
        textAt(image, (x1 - 30) / 2 - canvas.textWidth("2.00") / 2 + 30, 84, "2.00", kBlack));
}

TEST_F(SchemeBand, NoSpansOrNoLengthClearsTheWholePicture) {
    for (const std::vector<float>& spans :
         {std::vector<float>{}, std::vector<float>{0.0f}, std::vector<float>{2.0f, -2.0f}}) {
        image.fill(kWhite);
        input.spanLengths = spans;
        input.loads = {force("0", "100", "1")};
        input.selectedLoad = 0;
        EXPECT_FALSE(draw());
        EXPECT_FALSE(hasColourIn(image, kWhite, 0, 0, W, H));
        EXPECT_FALSE(hasColourIn(image, kBlack, 0, 0, W, H));
        EXPECT_FALSE(hasColourIn(image, kRed, 0, 0, W, H));
    }
}

TEST_F(SchemeBand, FarOffLoadsStayHarmless) {
    input.spanLengths = {6.0f};
    input.loads = {distributed("0", "100", "-1e30", "1e30"), distributed("0", "1", "0", "-1e20"),
                   force("0", "1", "-1e35")};
    input.selectedLoad = 2;
    ASSERT_TRUE(draw());
    EXPECT_EQ(at(image, 311, 56), kBlack);
}

// ---- diagrams ----

// The solved spans of a general scheme, with the maxima of the same solve.
GeneralSolution solve(std::vector<std::string> spans, int left, int right,
                      std::vector<LoadRow> loads) {
    GeneralSchemeInput in;
    in.spanTexts = std::move(spans);
    in.leftSupport = left;
    in.rightSupport = right;
    in.loads = std::move(loads);
    in.decimalSeparator = ',';
    auto solution = SolveGeneralScheme(in);
    EXPECT_TRUE(solution.ok());
    EXPECT_FALSE(solution->refused);
    return *solution;
}

LoadRow fullLoad(const char* span, const char* q, const char* L) {
    return {span, "q", q, "0", L, ""};
}

class Diagrams : public SchemeBand {
protected:
    void SetUp() override {
        input.spanLengths = {6.0f};
        draw();
        ClearDiagrams(canvas);
    }
    static bool onAxis(int y) { return (y >= 213 && y <= 217) || (y >= 408 && y <= 412); }
};

TEST_F(Diagrams, ClearingFillsOnlyBelowTheBand) {
    const auto solved = solve({"6"}, supHinge, supHinge, {fullLoad("0", "100", "6")});
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    ClearDiagrams(canvas);
    EXPECT_FALSE(hasColourIn(image, kBlue, 0, 105, W, H));
    EXPECT_FALSE(hasColourIn(image, kRed, 0, 105, W, H));
    EXPECT_FALSE(hasColourIn(image, kBlack, 0, 105, W, H));
    EXPECT_FALSE(hasColourIn(image, kWhite, 0, 105, W, H));
    EXPECT_EQ(at(image, 311, 56), kBlack); // the scheme stays
}

TEST_F(Diagrams, AxesAndNothingElseForAnUnloadedBeam) {
    const auto solved = solve({"2", "4"}, supHinge, supFixed, {});
    ASSERT_EQ(solved.MaxM, 0.0f);
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    for (int y : {214, 215, 216}) {
        EXPECT_EQ(at(image, 30, y), kBlue);
        EXPECT_EQ(at(image, 593, y), kBlue);
    }
    for (int y : {409, 410, 411}) {
        EXPECT_EQ(at(image, 30, y), kRed);
        EXPECT_EQ(at(image, 593, y), kRed);
    }
    EXPECT_EQ(at(image, 311, 213), kFaceColour);
    EXPECT_EQ(at(image, 311, 217), kFaceColour);
    EXPECT_EQ(at(image, 311, 408), kFaceColour);
    EXPECT_EQ(at(image, 311, 412), kFaceColour);
    EXPECT_TRUE(textAt(image, 30, 115, QStringLiteral("Эпюра М, кг*м."), kBlue));
    EXPECT_TRUE(textAt(image, 30, 310, QStringLiteral("Эпюра Q, кг."), kRed));
    // no ordinates, labels or dots
    EXPECT_FALSE(hasColourIn(image, kRed, 0, 135, W, 300));
    EXPECT_FALSE(hasColourIn(image, kBlue, 0, 135, W, 213));
    EXPECT_FALSE(hasColourIn(image, kBlue, 0, 217, W, H));
    EXPECT_FALSE(hasColourIn(image, kRed, 0, 330, W, 408));
    EXPECT_FALSE(hasColourIn(image, kRed, 0, 412, W, H));
    EXPECT_FALSE(hasColourIn(image, kBlack, 0, 105, W, H));
}

TEST_F(Diagrams, SimplySupportedSpanUnderFullLoad) {
    const float D = 563.0f / 6.0f;
    const auto solved = solve({"6"}, supHinge, supHinge, {fullLoad("0", "100", "6")});
    ASSERT_FLOAT_EQ(solved.MaxM, 450);
    ASSERT_FLOAT_EQ(solved.MaxQ, 300);
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    // red dots on the moment axis at both supports and under the largest moment
    for (int X : {30, col(3, D), 593}) {
        EXPECT_EQ(at(image, X, 215), kRed) << X;
        EXPECT_EQ(at(image, X - 1, 214), kRed) << X;
    }
    EXPECT_EQ(at(image, 100, 215), kBlue);
    // moment ordinate at 1.5 m: 337.5 kg*m, 52 pixels below the axis
    EXPECT_EQ(at(image, col(1.5, D), 240), kBlue);
    EXPECT_EQ(at(image, col(1.5, D), 266), kBlue);
    EXPECT_EQ(at(image, col(1.5, D), 270), kFaceColour);
    // the deepest point of the parabola reaches 70 pixels below the axis, the label under it
    EXPECT_TRUE(hasColourIn(image, kBlue, col(3, D) - 2, 284, col(3, D) + 2, 286));
    EXPECT_FALSE(hasColourIn(image, kBlue, 0, 287, W, 300));
    EXPECT_TRUE(textAt(image, col(3, D) + 2, 287, "450", kBlack));
    // no end moments, no end labels
    EXPECT_FALSE(hasColourIn(image, kBlack, 0, 135, 200, 300));
    // shear ordinate at 1.5 m: 150 kg, 35 pixels above the axis; at 4.5 m below it
    EXPECT_EQ(at(image, col(1.5, D), 390), kRed);
    EXPECT_EQ(at(image, col(1.5, D), 371), kFaceColour);
    EXPECT_EQ(at(image, col(4.5, D), 430), kRed);
    EXPECT_EQ(at(image, col(4.5, D), 390), kFaceColour);
    EXPECT_TRUE(textAt(image, 32, 327, "300", kBlack));
    const int w = canvas.textWidth("-300");
    EXPECT_TRUE(textAt(image, 593 - 1 - w, 482, "-300", kBlack));
}

TEST_F(Diagrams, PointLoadStepsTheShearAndCornersTheMoment) {
    const float D = 563.0f / 6.0f;
    const auto solved = solve({"6"}, supHinge, supHinge, {{"0", "F", "100", "3", "", ""}});
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    const int c = col(3, D);
    EXPECT_EQ(at(image, c, 215), kRed); // dot at the zero-shear point under the load
    EXPECT_TRUE(textAt(image, c + 2, 287, "150", kBlack));
    // the shear jumps from +50 to -50 kg at the load's column
    for (int y : {341, 380, 440, 479})
        EXPECT_EQ(at(image, c, y), kRed) << y;
    EXPECT_EQ(at(image, c - 5, 470), kFaceColour);
    EXPECT_EQ(at(image, c + 5, 350), kFaceColour);
    EXPECT_TRUE(textAt(image, 32, 327, "50", kBlack));
}

TEST_F(Diagrams, ContinuousBeamDotsSupportsAndZeroShearPoints) {
    // two spans of 4 m under 100 kg/m: support moment -200 kg*m, zero shear 1.5 m from
    // each outer support
    input.spanLengths = {4.0f, 4.0f};
    draw();
    ClearDiagrams(canvas);
    const auto solved = solve({"4", "4"}, supHinge, supHinge,
                              {fullLoad("0", "100", "4"), fullLoad("1", "100", "4")});
    ASSERT_NEAR(solved.MaxM, 200, 0.01);
    const float D = 563.0f / 8.0f;
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    // (the ordinate drawn just after a zero-shear dot may cover the dot's lower middle)
    for (double x : {0.0, 1.5, 4.0, 6.5, 8.0})
        EXPECT_EQ(at(image, col(x, D) - 1, 214), kRed) << x;
    EXPECT_EQ(at(image, col(3, D), 215), kBlue);
    // the hogging moment over the middle support is drawn above the axis and labelled once
    EXPECT_EQ(at(image, col(4, D), 150), kBlue);
    EXPECT_TRUE(textAt(image, col(4, D) + 2, 215 - 70 - 13, "-200", kBlack));
    EXPECT_TRUE(textAt(image, col(1.5, D) + 2, static_cast<int>(112.5f * (70 / 200.0f) + 217.0f),
                       "113", kBlack));
}

TEST_F(Diagrams, FixedEndsAreLabelledAtBothEnds) {
    // 6 m fixed at both ends under 100 kg/m: -300 kg*m at the ends, 150 kg*m in the middle
    const auto solved = solve({"6"}, supFixed, supFixed, {fullLoad("0", "100", "6")});
    ASSERT_NEAR(solved.MaxM, 300, 0.01);
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, '.');
    EXPECT_TRUE(textAt(image, 32, 215 - 70 - 13, "-300", kBlack));
    EXPECT_TRUE(textAt(image, 593 - 4 - canvas.textWidth("-300"), 215 - 70 - 13, "-300", kBlack));
    EXPECT_TRUE(textAt(image, 311 + 2, 215 + 35 + 2, "150", kBlack));
}

TEST_F(Diagrams, HoggingMomentIsLabelledAboveTheAxis) {
    // a cantilever fixed at the left with 100 kg at its free tip: M = -100 (2 - x)
    input.spanLengths = {2.0f};
    input.leftSupport = supFixed;
    input.rightSupport = supConsole;
    draw();
    ClearDiagrams(canvas);
    const auto solved = solve({"2"}, supFixed, supConsole, {{"0", "F", "100", "2", "", ""}});
    ASSERT_FLOAT_EQ(solved.MaxM, 200);
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    EXPECT_EQ(at(image, 30, 180), kBlue); // ordinate above the axis
    EXPECT_EQ(at(image, 30, 230), kFaceColour);
    EXPECT_TRUE(textAt(image, 32, 215 - 70 - 13, "-200", kBlack));
    // the free end carries no moment label
    EXPECT_FALSE(hasColourIn(image, kBlack, 320, 135, W, 300));
    // constant shear of 100: ordinates 70 pixels above the axis, labelled at the root; the
    // shear just past the tip force is 0 and gets no label
    EXPECT_EQ(at(image, 311, 345), kRed);
    EXPECT_TRUE(textAt(image, 32, 410 - 70 - 13, "100", kBlack));
    EXPECT_FALSE(hasColourIn(image, kBlack, 320, 310, W, H));
}

TEST_F(Diagrams, SpansWithoutLengthDrawOnlyAxes) {
    auto solved = solve({"6"}, supHinge, supHinge, {fullLoad("0", "100", "6")});
    solved.prolets[0].L = 0;
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    EXPECT_EQ(at(image, 311, 215), kBlue);
    EXPECT_FALSE(hasColourIn(image, kBlue, 0, 220, W, 300));
    EXPECT_FALSE(hasColourIn(image, kRed, 0, 330, W, 408));
}

// ---- the whole picture ----

// A scheme that is never solved still shows its beam and the loads the solve placed (a row
// that is not a number stands nowhere), but no diagram, not even the axes.
TEST(GeneralPicture, RefusedSchemeShowsItsLoadsAndNoDiagrams) {
    const GeneralSchemeInput in{{"6"},
                                supHinge,
                                supConsole,
                                {{"0", "F", "250", "3", "", ""}, {"0", "q", "1x0", "0", "1", ""}},
                                ','};
    const Result<GeneralSolution> solved = SolveGeneralScheme(in);
    ASSERT_TRUE(solved && solved->refused);
    const QImage image = GeneralPicture(in, *solved, {});
    ASSERT_EQ(image.size(), QSize(kGeneralPictureWidth, kGeneralPictureHeight));
    const int X = col(3, 563.0f / 6.0f);
    EXPECT_EQ(at(image, X, 20), kBlack);
    EXPECT_TRUE(textAt(image, X + 4, 5, "250", kBlack));
    EXPECT_EQ(at(image, 311, 56), kBlack);
    for (const QColor& colour : {kBlack, kBlue, kRed, kWhite})
        EXPECT_FALSE(hasColourIn(image, colour, 0, 105, W, H));
}

// A solved scheme: the view's span and row in red, its separator in the lengths, and both
// diagrams below the band.
TEST(GeneralPicture, SolvedSchemeWithTheViewersChoiceAndDiagrams) {
    const GeneralSchemeInput in{
        {"2", "4"}, supHinge, supHinge, {{"1", "F", "100", "1", "", ""}}, ','};
    const Result<GeneralSolution> solved = SolveGeneralScheme(in);
    ASSERT_TRUE(solved && !solved->refused);
    QImage image = blankImage(W, H);
    Canvas canvas(image);
    const std::optional<float> scale = DrawGeneralPicture(canvas, in, *solved, {1, 0, '.'});
    ASSERT_TRUE(scale);
    EXPECT_FLOAT_EQ(*scale, 563.0f / 6.0f);
    EXPECT_EQ(at(image, 500, 56), kRed);              // the chosen span
    EXPECT_EQ(at(image, col(3, *scale), 20), kRed);   // the selected force
    EXPECT_EQ(at(image, col(1, *scale), 56), kBlack); // the other span
    const int x1 = col(2, *scale);
    EXPECT_TRUE(
        textAt(image, (W - 30 - x1) / 2 - canvas.textWidth("4.00") / 2 + x1, 84, "4.00", kBlack));
    EXPECT_EQ(at(image, 30, 215), kRed); // a support dot on the moment axis
    EXPECT_EQ(at(image, 100, 215), kBlue);
    EXPECT_EQ(at(image, 100, 410), kRed);
    EXPECT_FALSE(hasColourIn(image, kWhite, 0, 0, W, H));
}

// The reactions are the window's: the picture of the default view (the report's) keeps the
// rows between the span dimensions and the moment diagram empty.
TEST(GeneralPicture, ReactionsOnlyWhenTheViewAsksForThem) {
    const GeneralSchemeInput in{{"6", "6"},
                                supFixed,
                                supHinge,
                                {{"0", "q", "100", "0", "6", ""}, {"1", "q", "100", "0", "6", ""}},
                                ','};
    const Result<GeneralSolution> solved = SolveGeneralScheme(in);
    ASSERT_TRUE(solved && !solved->refused);
    const QImage report = GeneralPicture(in, *solved, {});
    EXPECT_FALSE(hasColourIn(report, kBlack, 0, 103, W, 132));
    GeneralPictureView window;
    window.reactions = true;
    const QImage shown = GeneralPicture(in, *solved, window);
    EXPECT_TRUE(hasColourIn(shown, kBlack, 0, 103, W, 132));
    // nothing else changes
    EXPECT_EQ(shown.copy(0, 0, W, 103), report.copy(0, 0, W, 103));
    EXPECT_EQ(shown.copy(0, 132, W, H - 132), report.copy(0, 132, W, H - 132));
}

// ---- labels that would overlap ----

// A value label where the diagram's rules place it: at the left end of every span and at the
// extreme point of the moment, at the right end of the last span (moment) or of every span
// (shear), right-aligned there.
struct PlacedLabel {
    QString text;
    QRect box;
    double magnitude = 0;
};

int trunc32(double position) {
    return static_cast<int>(std::trunc(static_cast<float>(position)));
}

std::vector<PlacedLabel> placedLabels(const GeneralSolution& s, const Canvas& canvas,
                                      bool moments) {
    float total = 0;
    for (const TProlet& p : s.prolets)
        total = static_cast<float>(total + p.L);
    const float D = static_cast<float>((W - 60) / static_cast<double>(total));
    const float Hv = static_cast<float>(70 / (moments ? s.MaxM : s.MaxQ));
    std::vector<PlacedLabel> labels;
    // a value's label at column x, left-aligned or ending `right` pixels before x
    const auto add = [&](double value, double x, int right) {
        if (!(std::fabs(value) > 0.001))
            return;
        const QString text = QString::number(std::lround(value));
        const int w = canvas.textWidth(text);
        const double row = moments ? value * Hv + 215 + (value < 0 ? -13 : 2)
                                   : 410 - value * Hv + (value < 0 ? 2 : -13);
        const int left = right ? trunc32(x * D + 30 - right - w) : trunc32(x * D + 32);
        labels.push_back(
            {text, QRect(left, trunc32(row), w, canvas.textHeight(text)), std::fabs(value)});
    };
    float X0 = 0;
    for (std::size_t v = 0; v < s.prolets.size(); ++v) {
        const TProlet& p = s.prolets[v];
        add(moments ? p.sampleM.front() : p.sampleQLeft.front(), X0, 0);
        const auto extreme =
            std::adjacent_find(p.sampleX.begin(), p.sampleX.end(),
                               [&](float a, float b) { return a <= p.xExtr && p.xExtr < b; });
        if (moments && std::fabs(p.MExtr) > 0.0001f && extreme != p.sampleX.end())
            add(p.MExtr, static_cast<double>(X0) + p.xExtr, 0);
        X0 = static_cast<float>(X0 + p.L);
        if (!moments)
            add(p.sampleQRight.back(), X0, 1);
        else if (v + 1 == s.prolets.size())
            add(p.sampleM.back(), X0, 4);
    }
    return labels;
}

// The glyph pixels of a label, as a canvas writes it, at the label's place.
std::vector<QPoint> glyphsOf(const PlacedLabel& label) {
    QImage reference = blankImage(label.box.width(), label.box.height());
    Canvas canvas(reference);
    canvas.setFontColour(kBlack);
    canvas.textOut(0, 0, label.text);
    std::vector<QPoint> glyphs;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (at(reference, x, y) == kBlack)
                glyphs.push_back(label.box.topLeft() + QPoint(x, y));
    return glyphs;
}

// The labels of one diagram (rows top to bottom) read cleanly: a label is shown with every
// glyph (the diagram's lines drawn after it may cross it), shown labels stay a space apart,
// no black is left of a label that is not shown, and the largest value is shown. Returns the
// texts shown.
QStringList shownLabels(const QImage& image, const std::vector<PlacedLabel>& labels,
                        const QColor& lines, int top, int bottom) {
    std::vector<PlacedLabel> shown;
    QImage left = image.copy(); // black pixels not yet explained by a shown label
    for (const PlacedLabel& label : labels) {
        const std::vector<QPoint> glyphs = glyphsOf(label);
        if (!std::all_of(glyphs.begin(), glyphs.end(), [&](QPoint g) {
                if (!image.rect().contains(g))
                    return false;
                const QColor pixel = at(image, g.x(), g.y());
                return pixel == kBlack || pixel == lines;
            }))
            continue;
        for (const PlacedLabel& other : shown)
            EXPECT_FALSE(other.box.intersects(label.box.adjusted(-2, 0, 2, 0)))
                << other.text.toStdString() << " touches " << label.text.toStdString();
        shown.push_back(label);
        for (QPoint g : glyphs)
            left.setPixelColor(g, kWhite);
    }
    EXPECT_FALSE(hasColourIn(left, kBlack, 0, top, W, bottom)) << "pieces of hidden labels";
    const auto largest = std::max_element(
        labels.begin(), labels.end(), [](auto& a, auto& b) { return a.magnitude < b.magnitude; });
    QStringList texts;
    for (const PlacedLabel& label : shown)
        texts << label.text;
    if (largest != labels.end()) {
        EXPECT_TRUE(texts.contains(largest->text)) << largest->text.toStdString();
    }
    return texts;
}

// Whether some two labels would overlap where the rules place them.
bool someOverlap(const std::vector<PlacedLabel>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].box.intersects(labels[j].box))
                return true;
    return false;
}

TEST_F(Diagrams, OverlappingLabelsKeepTheLargerValue) {
    // a long span and a short one under the same heavy load: the labels of the short span
    // and of the support between them crowd into a few pixels
    input.spanLengths = {6.0f, 0.5f};
    draw();
    ClearDiagrams(canvas);
    const auto solved = solve({"6", "0,5"}, supHinge, supFixed,
                              {fullLoad("0", "12345", "6"), fullLoad("1", "12345", "0,5")});
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    const auto moments = placedLabels(solved, canvas, true);
    const auto shears = placedLabels(solved, canvas, false);
    ASSERT_TRUE(someOverlap(shears));
    EXPECT_EQ(shownLabels(image, moments, kBlue, 105, 300).size(), moments.size());
    const QStringList shownShears = shownLabels(image, shears, kRed, 300, H);
    EXPECT_TRUE(shownShears.contains("159214"));
    EXPECT_FALSE(shownShears.contains("153042"));
}

TEST_F(Diagrams, FiftySpansShowOnlyLabelsThatFit) {
    std::vector<std::string> spans(50, "3");
    std::vector<LoadRow> loads;
    std::vector<std::string> captions;
    for (int i = 0; i < 50; ++i)
        captions.push_back(std::to_string(i));
    for (const std::string& caption : captions)
        loads.push_back(fullLoad(caption.c_str(), "500", "3"));
    input.spanLengths.assign(50, 3.0f);
    draw();
    ClearDiagrams(canvas);
    const auto solved = solve(spans, supHinge, supHinge, loads);
    DrawDiagrams(canvas, solved.prolets, solved.MaxM, solved.MaxQ, ',');
    const auto moments = placedLabels(solved, canvas, true);
    const auto shears = placedLabels(solved, canvas, false);
    ASSERT_TRUE(someOverlap(moments));
    ASSERT_TRUE(someOverlap(shears));
    EXPECT_GT(shownLabels(image, moments, kBlue, 105, 300).size(), 3);
    EXPECT_GT(shownLabels(image, shears, kRed, 300, H).size(), 3);
}

} // namespace
} // namespace plankora::ui
