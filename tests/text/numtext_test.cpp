/*
 * Pins down how numbers are read from text and written to it when the decimal separator is a comma
 * or a full stop. Many of the tests walk a table of cases and print the failing entry, so a new
 * case is one more row. Parsing returns a result whose ok() is asserted before its value or error
 * is read. The last test joins both directions: what formatShortest writes, parseFloat must read
 * back.
 */
#include "numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

using namespace plankora;

TEST(ParseNumber, AcceptsSignDigitsOneSeparatorAndExponent) {
    // The 20-digit row is beyond a signed 64-bit integer, and the last row has 24 zeros after the
    // separator, so neither long whole parts nor long fractions may break the reading.
    struct Case {
        const char* text;
        char sep;
        double value;
    } cases[] = {
        {"6", ',', 6.0},
        {"2,5", ',', 2.5},
        {"2.5", '.', 2.5},
        {"-3,25", ',', -3.25},
        {"+7", ',', 7.0},
        {",5", ',', 0.5},
        {"5,", ',', 5.0},
        {"1,5E3", ',', 1500.0},
        {"2e-2", '.', 0.02},
        {"0", ',', 0.0},
        {"1E+2", ',', 100.0},
        {"0,1", ',', 0.1},
        {"12345678901234567890", ',', 12345678901234567890.0},
        {"+0,000000000000000000000000123", ',', 1.23e-25},
    };
    for (const auto& c : cases) {
        auto r = parseNumber(c.text, c.sep);
        // ASSERT rather than EXPECT: the next line dereferences the result, which needs a value.
        ASSERT_TRUE(r.ok()) << c.text;
        EXPECT_DOUBLE_EQ(*r, c.value) << c.text;
    }
}

TEST(ParseNumber, RejectsEverythingElseNamingTheText) {
    // The form is strict: the other separator is not converted and spaces are not trimmed. "1e400"
    // is well formed but overflows a double.
    struct Case {
        const char* text;
        char sep;
    } cases[] = {
        {"", ','},   {" ", ','},   {",", ','},     {"2.5", ','},  {"2,5", '.'}, {"1,2,3", ','},
        {" 5", ','}, {"5 ", ','},  {"abc", ','},   {"-", ','},    {"1e", ','},  {"1e+", ','},
        {"e5", ','}, {"5кг", ','}, {"1e400", ','}, {"0x10", ','}, {"--1", ','},
    };
    for (const auto& c : cases) {
        auto r = parseNumber(c.text, c.sep);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error().message.find(std::string("\"") + c.text + "\""), std::string::npos)
            << r.error().message;
    }
}

TEST(ParseNumber, BoundsVeryLongTexts) {
    // 100000 ones overflow a double, whose limit is about 1.8e308. The message must stay short, so
    // it cannot quote the whole text as it does for the short texts above.
    std::string huge(100000, '1');
    auto r = parseNumber(huge, ',');
    ASSERT_FALSE(r.ok());
    EXPECT_LT(r.error().message.size(), 200u);
    EXPECT_FALSE(parseFloat("1e39", ',').ok()); // beyond a 32-bit float
}

TEST(ParseInteger, DigitsWithOptionalSignOnly) {
    EXPECT_EQ(*parseInteger("12"), 12);
    EXPECT_EQ(*parseInteger("-3"), -3);
    // A whole value is not enough: "1,0" and "1e2" are refused for their form.
    for (const char* bad : {"", "1,0", "1.0", " 1", "x", "+", "1e2"})
        EXPECT_FALSE(parseInteger(bad).ok()) << bad;
}

TEST(FormatFixed, RoundsOnceAtSevenDigitsOrTheDecimals) {
    // Rounding stops at whichever comes first, the seventh significant digit or the asked
    // decimals. 1464843.8 has seven integer digits, so it becomes 1464844 and the decimal is
    // filled with a zero. Rounding 0.887499988 to seven digits and then to three decimals would
    // give 0,888; a single rounding gives 0,887.
    struct Case {
        double v;
        int d;
        const char* text;
    } cases[] = {
        {1464843.8, 1, "1464844,0"}, // 7 significant digits first
        {1721.25, 1, "1721,3"},      // a tie rounds away from zero
        {-1721.25, 1, "-1721,3"},
        {450.0, 0, "450"},
        {449.95, 0, "450"},
        {1234.6, 0, "1235"},
        {29.48, 2, "29,48"},
        {0.9, 1, "0,9"},
        {3.2, 2, "3,20"},
        {0.0, 2, "0,00"},
        {-0.0004, 0, "0"}, // no "-0"
        {0.05, 3, "0,050"},
        {0.000123, 6, "0,000123"},
        {9999999.6, 0, "1E+7"}, // rounding carries past 7 integer digits
        {12345678.4, 0, "1,234568E+7"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        // stored 32-bit values just below a rounding boundary round down, not up twice
        {static_cast<float>(0.8875), 3, "0,887"}, // 0.887499988: bending factor at h = 850 mm
        {static_cast<float>(12345.499), 0, "12345"},
        {static_cast<float>(6.1235), 3, "6,123"}, // 6.12349987
        {static_cast<float>(8.735), 2, "8,73"},   // 8.73499966: a restraint step Lp
        {static_cast<float>(-8.735), 2, "-8,73"},
        {static_cast<float>(0.35), 1, "0,3"}, // 0.349999994
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.v, c.d, ','), c.text) << c.v << " " << c.d;
    EXPECT_EQ(formatFixed(6.083, 3, '.'), "6.083");
    // The float nearest to 0.15 lies just above it, so it rounds up, while the one nearest to 0.35
    // in the table lies just below and rounds down.
    EXPECT_EQ(formatFixed(static_cast<float>(0.15f), 1, ','), "0,2"); // 0.1500000 after 7 digits
}

TEST(WithDecimalSeparator, NumbersTakeTheReadersSeparator) {
    // Only the mark is swapped: ",5" becomes ".5" with no leading zero added.
    struct Case {
        const char* text;
        char sep;
        const char* shown;
    } cases[] = {
        {"4,5", '.', "4.5"},
        {"4.5", ',', "4,5"},
        {"4,5", ',', "4,5"},
        {"4.5", '.', "4.5"},
        {"500", '.', "500"},
        {",5", '.', ".5"},
        {"1,5E3", '.', "1.5E3"},
        // not numbers: left as they are
        {"1,2,3", '.', "1,2,3"},
        {"1,2.3", '.', "1,2.3"},
        {",", '.', ","},
        {"a,b", '.', "a,b"},
        {"", '.', ""},
        {"Участок 1", ',', "Участок 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withDecimalSeparator(c.text, c.sep), c.shown) << c.text << " " << c.sep;
}

TEST(DecimalSeparatorOf, CommaOrFullStopAndTheFullStopForAnyOtherMark) {
    // The whole text must be a single comma to give a comma; ",," and ", " do not count.
    const struct {
        const char* point;
        char sep;
    } cases[] = {
        {",", ','}, {".", '.'}, {"\u066B", '.'}, // the Arabic decimal separator
        {"'", '.'}, {"", '.'},  {",,", '.'},     {", ", '.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalSeparatorOf(c.point), c.sep) << c.point;
}

TEST(FormatGeneral, SignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(formatGeneral(2.5, 15, ','), "2,5");
    EXPECT_EQ(formatGeneral(100.0, 15, ','), "100");
    EXPECT_EQ(formatGeneral(1.0 / 3.0, 4, '.'), "0.3333");
    // The exponent is a capital E without padding, unlike the "1e-05" of formatShortest.
    EXPECT_EQ(formatGeneral(0.000001, 15, ','), "1E-6");
    EXPECT_EQ(formatGeneral(-0.75, 7, ','), "-0,75");
    EXPECT_EQ(formatGeneral(0.0, 7, ','), "0");
}

TEST(FormatShortest, TheShortestTextThatReadsBackWithTheSeparator) {
    // Infinity and NaN come out as "0", so they do not read back as themselves.
    struct Case {
        float v;
        char sep;
        const char* text;
    } cases[] = {
        {0.1f, ',', "0,1"},
        {450.0f, ',', "450"},
        {-37.5f, '.', "-37.5"},
        {6.928203f, ',', "6,928203"},
        {1e-05f, ',', "1e-05"},
        {2.5e-07f, ',', "2,5e-07"},
        {1234567.5f, '.', "1234567.5"},
        {3.4028235e38f, ',', "3,4028235e+38"},
        {0.0f, ',', "0"},
        {-0.0f, ',', "0"},
        {std::numeric_limits<float>::infinity(), ',', "0"},
        {std::numeric_limits<float>::quiet_NaN(), '.', "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatShortest(c.v, c.sep), c.text) << c.v;
}

TEST(FormatShortest, ReadsBackAsTheSameFloat) {
    // every magnitude a solve stores, with either separator: the text is a number as the
    // program reads numbers, and it gives the very float back
    std::mt19937 random(20261217);
    // The default range covers every 32-bit pattern, so both signs and all exponents can turn up.
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // (memcpy rather than std::bit_cast, which the WebAssembly build's library lacks)
        const std::uint32_t pattern = bits(random);
        float v = 0;
        std::memcpy(&v, &pattern, sizeof v);
        // Patterns with all exponent bits set, about 1 in 256, are infinities or NaN and cannot
        // make the round trip.
        if (!std::isfinite(v))
            continue;
        for (const char sep : {',', '.'}) {
            const std::string text = formatShortest(v, sep);
            const Result<float> back = parseFloat(text, sep);
            ASSERT_TRUE(back.ok()) << text;
            // The comparison is exact, yet it lets negative zero pass, which is written as "0" and
            // compares equal to it.
            ASSERT_EQ(*back, v) << text;
        }
    }
}
