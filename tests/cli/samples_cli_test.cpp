// The sample points of the diagrams from the command line, read back as JSON and as CSV.

#include "clirunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

struct Sample {
    int span = 0; ///< 0-based
    float x = 0, M = 0, QLeft = 0, QRight = 0;
    // Compares the floats exactly, with no tolerance: samples read from JSON and from CSV are
    // equal only if both texts give back the same stored values.
    bool operator==(const Sample&) const = default;
};

// Turns the decimal mark into a full stop and reads with from_chars, which ignores the locale:
// "29,5" with ',' becomes 29.5. The whole cell must be used up, so a stray unit or a second mark
// fails. An unreadable cell stays NAN, which equals nothing, and the later comparison fails as
// well.
float readFloat(std::string text, char decimal) {
    std::replace(text.begin(), text.end(), decimal, '.');
    float v = NAN;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(res.ec == std::errc() && res.ptr == text.data() + text.size()) << text;
    return v;
}

// at() throws on a missing key, so an absent field fails the test instead of passing for a zero.
std::vector<Sample> jsonSamples(const nlohmann::json& answer) {
    std::vector<Sample> samples;
    for (const auto& s : answer.at("samples"))
        samples.push_back({s.at("span").get<int>(), s.at("x").get<float>(), s.at("M").get<float>(),
                           s.at("QLeft").get<float>(), s.at("QRight").get<float>()});
    return samples;
}

// Reads a CSV text: the header line as it is, then every line's numbers.
struct Csv {
    // Kept apart from the rows because it holds names, which readFloat would reject.
    std::string header;
    std::vector<std::vector<float>> rows;
};

// Splits at line ends and then at the field mark, without any quoting. The field mark must differ
// from the decimal mark: with ',' for both, "0,1" would fall into two cells. The final line end
// adds no extra row, while a blank line inside gives an empty row that the size checks notice.
Csv readCsv(const std::string& text, char decimal, char field) {
    std::istringstream lines(text);
    Csv csv;
    std::getline(lines, csv.header);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<float> row;
        std::string cell;
        std::istringstream cells(line);
        while (std::getline(cells, cell, field))
            row.push_back(readFloat(cell, decimal));
        csv.rows.push_back(row);
    }
    return csv;
}

// Joins the names with the field mark and needs at least one name, since front() is taken before
// the loop.
std::string header(char field, std::vector<std::string> names) {
    std::string text = names.front();
    for (std::size_t i = 1; i < names.size(); ++i)
        text += field + names[i];
    return text;
}

// The samples of a CSV text; spans are counted from 1 there.
std::vector<Sample> csvSamples(const std::string& text, char decimal, char field) {
    const Csv csv = readCsv(text, decimal, field);
    EXPECT_EQ(csv.header,
              header(field, {"Участок", "x (м)", "M (кг*м)", "Q слева (кг)", "Q справа (кг)"}));
    std::vector<Sample> samples;
    for (const auto& r : csv.rows) {
        // EXPECT lets the reading go on after a row of the wrong length, so the condition below is
        // what keeps such a row from being indexed past its end. The row is left out, and the
        // sample lists then differ too.
        EXPECT_EQ(r.size(), 5u);
        if (r.size() == 5)
            samples.push_back({static_cast<int>(r[0]) - 1, r[1], r[2], r[3], r[4]});
    }
    return samples;
}

// One line per text, scheme files as the page writes them.
std::vector<std::string> lines(std::initializer_list<std::vector<std::string>> parts) {
    // Keeps the order of the parts, which matters because a scheme file tells its values apart by
    // line position alone.
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A left cantilever of 1,5 m, spans of 4,2 and 3,7 m: q = 150 everywhere, a force of 500 kg
// and a partial load.
std::string generalScheme(const std::string& d) {
    // The first line counts the loads and must match the six-line groups after it. The last group
    // starts with the number of spans and their lengths. The mark d stands only inside fractional
    // numbers, so both spellings describe the same beam.
    return schemeFile(lines({{"5"},
                             {"0", "q", "150", "0", "1" + d + "5", ""},
                             {"1", "q", "150", "0", "4" + d + "2", ""},
                             {"1", "F", "500", "1" + d + "3", "", ""},
                             {"2", "q", "150", "0", "3" + d + "7", ""},
                             {"2", "q", "80", "0" + d + "5", "2", ""},
                             {"3", "1" + d + "5", "4" + d + "2", "3" + d + "7", "2", "0"}}));
}

// A simplified scheme of two spans (4) or one span at 30 degrees (1), q = 100 on a 1 m step.
std::string simpleScheme(const std::string& scheme, const std::string& angle) {
    // Sixteen lines in either case. The second length of 4 m and its enabling flag go together:
    // both are set for scheme 4 and unset for any other.
    const bool two = scheme == "4";
    return schemeFile({scheme, "0", "1", two ? "1" : "0", "0", "0", "", "6", two ? "4" : "", "", "",
                       "", angle, "0", "100", "1"});
}

// The answer without --samples, unchanged, then `key` as the last key.
void expectAppended(const CliRun& plain, const CliRun& withSamples, const std::string& key) {
    // A failed ASSERT here leaves only this function, and the calling test goes on with its own
    // checks.
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_GT(plain.out.size(), 2u);
    // The size check above keeps this subtraction from wrapping round. For a plain answer {"a":1}
    // and its line end, the other answer must begin with {"a":1,"samples": when the key is
    // samples.
    const std::string before = plain.out.substr(0, plain.out.size() - 2); // without "}\n"
    const std::string expected = before + ",\"" + key + "\":";
    EXPECT_EQ(withSamples.out.substr(0, expected.size()), expected)
        << withSamples.out.substr(0, 400);
}

nlohmann::json parsed(const CliRun& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    // With exceptions turned off, invalid JSON comes back as a discarded value, which the caller
    // can test and report together with the program's output.
    return nlohmann::json::parse(run.out, nullptr, false);
}

} // namespace

TEST(CliSamples, JsonAndCsvReadBackAndGiveTheMaxima) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        char decimal;
        char field; ///< of the CSV
        bool simplified;
    } cases[] = {
        {"general, comma", {"solve", generalScheme(","), "--decimal", ","}, ',', ';', false},
        {"general, point", {"solve", generalScheme("."), "--decimal", "."}, '.', ',', false},
        // 4,25 m under 100 kg/m: the largest moment at 2,125 m, between two sample points
        {"maximum between points",
         {"solve", schemeFile({"1", "0", "q", "100", "0", "4,25", "", "1", "4,25", "0", "0"}),
          "--decimal", ","},
         ',',
         ';',
         false},
        {"two spans",
         {"solve", "--simple", simpleScheme("4", "0"), "--decimal", "."},
         '.',
         ',',
         true},
        {"30 degrees",
         {"solve", "--simple", simpleScheme("1", "30"), "--decimal", ","},
         ',',
         ';',
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same arguments run three times: as they are, with --samples, and with --samples
        // --csv. The first answer is the base for the second, and the second for the third.
        const CliRun plain = runCli(c.args);
        std::vector<std::string> args = c.args;
        args.push_back("--samples");
        const CliRun withSamples = runCli(args);
        args.push_back("--csv");
        const CliRun csv = runCli(args);
        ASSERT_EQ(csv.status, 0) << csv.err;

        expectAppended(plain, withSamples, "samples");

        const nlohmann::json answer = parsed(withSamples);
        ASSERT_FALSE(answer.is_discarded()) << withSamples.out.substr(0, 400);
        const std::vector<Sample> samples = jsonSamples(answer);
        ASSERT_GT(samples.size(), 40u);
        // Both texts come from separate runs, so this also shows that the output form does not
        // change the solution.
        EXPECT_EQ(csvSamples(csv.out, c.decimal, c.field), samples);

        // the largest |Q| of the samples is the shear maximum; the largest |M| is the moment
        // maximum, with the marked extreme of each span where the maximum lies between points
        float M = 0, Q = 0, extremes = 0, length = 0;
        for (const Sample& s : samples) {
            M = std::max(M, std::fabs(s.M));
            Q = std::max({Q, std::fabs(s.QLeft), std::fabs(s.QRight)});
        }
        // The extremes come from the spans and not from the samples. In the 4,25 m case the peak
        // is 100 * 4.25² / 8 = 225.78 kg*m, which no sample reaches. The lengths are added up here
        // to check where the last sample lies.
        for (const auto& span : answer.at("spans")) {
            extremes = std::max(extremes, std::fabs(span.at("MExtr").get<float>()));
            length += span.at("L").get<float>();
        }
        EXPECT_EQ(Q, answer.at("MaxQ").get<float>());
        // For a simplified scheme the maximum is compared with the samples alone; the spans'
        // extremes count only for a general scheme.
        EXPECT_EQ(c.simplified ? M : std::max(M, extremes), answer.at("MaxM").get<float>());
        EXPECT_EQ(samples.front().x, 0.0f);
        // The sum of the span lengths is built in float and may differ in the last digits, hence a
        // tolerance here and nowhere else in this test.
        EXPECT_NEAR(samples.back().x, length, 1e-4);
        // is_sorted accepts equal neighbours, so two samples may share one x, as where two spans
        // meet.
        EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end(),
                                   [](const Sample& a, const Sample& b) { return a.x < b.x; }));
    }
}

TEST(CliSamples, TheTypicalBeamInTheUsersLocale) {
    // 6 m under 100 kg/m: 300 kg at the left support, 29,5 kg*m at 0,1 m; without --decimal
    // the separators follow the locale
    const std::string file =
        schemeFile({"1", "0", "q", "100", "0", "6", "Участок 1", "1", "6", "0", "0"});
    // The second row follows from the first: 300 * 0.1 - 100 * 0.1² / 2 = 29.5 kg*m and 300 - 100
    // * 0.1 = 290 kg. Where the comma is the decimal mark, the semicolon separates the fields.
    const struct {
        const char* locale;
        const char* firstRows;
    } cases[] = {
        {"ru_RU.UTF-8", "1;0;0;300;300\n1;0,1;29,5;290;290\n"},
        {"en_US.UTF-8", "1,0,0,300,300\n1,0.1,29.5,290,290\n"},
    };
    for (const auto& c : cases) {
        // Must be made before the run and stay alive during it; it ends with each pass of the
        // loop, so one locale does not reach the next case.
        const SystemLocale locale(c.locale);
        const CliRun run = runCli({"solve", file, "--samples", "--csv"});
        ASSERT_EQ(run.status, 0) << run.err;
        // Skips the header line. Without any line end npos + 1 wraps to 0, and the comparison then
        // fails on the start of the output instead of throwing.
        const std::size_t header = run.out.find('\n') + 1;
        EXPECT_EQ(run.out.substr(header, std::string(c.firstRows).size()), c.firstRows)
            << c.locale << ": " << run.out.substr(0, 200);
    }
}

TEST(CliSamples, RefusalsAndSchemesWithoutDiagrams) {
    // One span of 3 m without loads, which the solver refuses. In the first case below both the
    // scheme and the options are wrong, and the message about the options has to appear.
    const std::string refused = schemeFile({"0", "1", "3", "0", "2"});
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"solve", refused, "--csv"}, "Параметр --csv задается только вместе с --samples."},
        {{"check", generalScheme(","), "--decimal", ",", "--csv"},
         "Параметр --csv задается только вместе с --samples."},
        {{"select", generalScheme(","), "--decimal", ",", "--samples"},
         "Неизвестный параметр --samples."},
        {{"solve", "--simple", simpleScheme("1", "0"), "--csv"},
         "Параметр --csv задается только вместе с --samples."},
        {{"solve", refused, "--samples", "--csv", "--decimal", ","},
         "Схема не рассчитана: значений эпюр нет."},
        // two spans with the second length empty: cleared, nothing solved
        {{"solve", "--simple",
          schemeFile({"4", "0", "1", "1", "0", "0", "", "6", "", "", "", "", "0", "0", "100", "1"}),
          "--samples", "--csv", "--decimal", ","},
         "Схема не рассчитана: значений эпюр нет."},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_NE(run.status, 0) << c.message;
        // Standard output must stay empty on failure, so that a redirected table never holds a
        // part of an answer.
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // as JSON a refused scheme says so and lists no samples, as it lists no reactions
    const CliRun run = runCli({"solve", refused, "--samples", "--decimal", ","});
    // The same refused scheme that fails as CSV succeeds here: parsed expects status 0, because
    // JSON has a key to carry the refusal and a table has none.
    const nlohmann::json answer = parsed(run);
    EXPECT_TRUE(answer.at("refused").get<bool>());
    EXPECT_FALSE(answer.contains("samples"));
}

TEST(CliSamples, CheckAddsTheBendingLineOfTheSection) {
    // the line's largest |f| is the check's deflection, at the point the line marks
    struct Case {
        const char* name;
        std::vector<std::string> args;
        char decimal;
        char field;
    } cases[] = {
        {"general", {"check", generalScheme(","), "--decimal", ","}, ',', ';'},
        {"own weight", {"check", generalScheme("."), "--decimal", ".", "--self-weight"}, '.', ','},
        {"30 degrees", {"check", "--simple", simpleScheme("1", "30"), "--decimal", ","}, ',', ';'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // The section is the same for all cases and goes into the shared arguments, so the plain
        // run has it too and the answers differ only by the added key.
        args.insert(args.end(), {"--width", "100", "--height", "300"});
        const CliRun plain = runCli(args);
        args.push_back("--samples");
        const CliRun withLine = runCli(args);
        args.push_back("--csv");
        const CliRun csv = runCli(args);
        ASSERT_EQ(csv.status, 0) << csv.err;
        expectAppended(plain, withLine, "bendingLine");

        const nlohmann::json answer = parsed(withLine);
        ASSERT_FALSE(answer.is_discarded());
        const auto& line = answer.at("bendingLine");
        const auto& points = line.at("points");
        ASSERT_GT(points.size(), 40u);
        const Csv table = readCsv(csv.out, c.decimal, c.field);
        EXPECT_EQ(table.header, header(c.field, {"Участок", "x (м)", "f (мм)"}));
        // The loop indexes both lists with one counter, so a difference in length has to stop the
        // test here.
        ASSERT_EQ(table.rows.size(), points.size());
        float largest = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // JSON counts spans from 0 and the table from 1; adding 1 makes the rows comparable as
            // they stand.
            const std::vector<float> fromJson = {points[i].at("span").get<float>() + 1,
                                                 points[i].at("x").get<float>(),
                                                 points[i].at("f").get<float>()};
            EXPECT_EQ(table.rows[i], fromJson) << i;
            // The line's values may carry a sign while the reported deflection is positive, so
            // sizes are compared.
            largest = std::max(largest, std::fabs(fromJson[2]));
            if (i > 0) {
                // Equal positions are allowed, since neighbouring spans may both have a point at
                // their common support.
                EXPECT_LE(points[i - 1].at("x").get<float>(), fromJson[1]) << i;
            }
        }
        const float f = answer.at("deflection").at("value").get<float>();
        EXPECT_GT(f, 0);
        EXPECT_EQ(largest, f);
        // The marked point is an index into the points array, counted over all spans. at() throws
        // if it lies outside, so a wrong index fails the test.
        const auto& top = points.at(line.at("largestPoint").get<std::size_t>());
        EXPECT_EQ(std::fabs(top.at("f").get<float>()), f);
        EXPECT_EQ(top.at("span").get<int>(), answer.at("deflection").at("span").get<int>());
    }
}
