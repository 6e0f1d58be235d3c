#include "beams.h"
#include "sectioncheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace plankora;
using namespace plankora::testing;

namespace {

// The supports of the typical beam: 300 kg at each hinged end of the 6 m span under 100 kg/m.
const SchemeSupports kHinged{{nkHinge, nkHinge}, 1.0};

DesignPageInput page(const char* width, const char* Rcm90) {
    DesignPageInput in = DefaultDesignPageInput(',');
    in.width = width;
    in.height = "300";
    in.bearingResistance = Rcm90;
    return in;
}

bool hasLine(const StyledText& text, const std::string& line) {
    return std::any_of(text.begin(), text.end(),
                       [&](const StyledLine& l) { return l.text == line; });
}

// Every line as its style and text, to compare two texts.
std::vector<std::pair<int, std::string>> lines(const StyledText& text) {
    std::vector<std::pair<int, std::string>> out;
    for (const StyledLine& l : text)
        out.emplace_back(static_cast<int>(l.style), l.text);
    return out;
}

} // namespace

// l = R / (b Rсм.90 mв mт mд ma / Yh) in mm, R in kg, b in cm, rounded up.
TEST(BearingLength, HandComputedCases) {
    struct Case {
        const char* name;
        DesignPageInput in;
        float Rcm, l;
    } cases[] = {
        // 300 / (2.1 * 3.0) = 47.62
        {"default page", page("21", "3,0"), 3.0f, 48},
        // 300 / (10 * 3.0) = 10 exactly: no millimetre added by rounding noise
        {"whole millimetres", page("100", "3,0"), 3.0f, 10},
        // 300 / (10 * 3.0 * 0.9) = 11.11
        {"service class 2",
         [] {
             DesignPageInput in = page("100", "3,0");
             in.serviceClass = 1;
             return in;
         }(),
         2.7f, 12},
        // Rсм = 2.5 * 0.9 * 0.93333 (40 C) * 0.8 * 0.9 / 1.05 = 1.44; 300 / 14.4 = 20.83
        {"every factor",
         [] {
             DesignPageInput in = page("100", "2,5");
             in.serviceClass = 1;
             in.temperatureBand = 1;
             in.temperature = "40";
             in.longShare1 = true;
             in.retardant = true;
             in.responsibility = 0;
             return in;
         }(),
         1.44f, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckOutcome out = RunCheck(c.in, typicalBeam(), false, kHinged);
        ASSERT_FALSE(out.failure) << out.failure->message;
        ASSERT_TRUE(out.bearing);
        EXPECT_NEAR(out.bearing->Rcm, c.Rcm, 1e-4);
        ASSERT_EQ(out.bearing->supports.size(), 2u);
        for (const SupportBearing& s : out.bearing->supports) {
            EXPECT_NEAR(s.R, 300, 0.01);
            EXPECT_EQ(s.l, c.l);
        }
        const std::string line = "Опора 2: R = 300 кг, требуемая длина опирания l ≥ " +
                                 std::to_string(int(c.l)) + " мм.";
        // after the four checks of the short text and the note on the restraint step they
        // took from the longest span, and in the long text
        EXPECT_EQ(out.shortText.at(8).text, line);
        EXPECT_TRUE(hasLine(out.longText, line));
    }
}

// An empty field, or no supports, leaves both texts as they are without the check.
TEST(BearingLength, EmptyFieldLeavesTheTextsUnchanged) {
    const CheckOutcome plain = RunCheck(page("100", ""), typicalBeam(), false);
    for (const auto& [Rcm90, supports] :
         {std::pair{"", kHinged}, std::pair{"3,0", SchemeSupports{}}}) {
        const CheckOutcome out = RunCheck(page("100", Rcm90), typicalBeam(), false, supports);
        ASSERT_FALSE(out.failure);
        EXPECT_FALSE(out.bearing);
        EXPECT_EQ(lines(out.shortText), lines(plain.shortText));
        EXPECT_EQ(lines(out.longText), lines(plain.longText));
    }
}

TEST(BearingLength, ZeroNegativeOrNoNumberStopsTheRunAtTheField) {
    for (const char* text : {"0", "-1", "0,0", "abc"}) {
        SCOPED_TRACE(text);
        const CheckOutcome out = RunCheck(page("100", text), typicalBeam(), false, kHinged);
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->kind, ErrorKind::input);
        EXPECT_EQ(out.failure->field, InputField::bearing);
        EXPECT_TRUE(out.shortText.empty());
    }
}
