/*
 * Solves simplified schemes through the command line and searches the printed text for pieces of
 * the answer, without parsing it. Each test builds its scheme lines with simpleLines, stores them
 * with schemeFile and passes the file to solve --simple. Because the search is literal, the order
 * of keys and the lack of spaces in the output are checked as well. Three endings are told apart:
 * a solved scheme, a cleared or refused one that still exits with 0, and a failure that prints
 * only to the error stream.
 */
#include "clirunner.h"

#include <gtest/gtest.h>

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Sixteen lines of a simplified scheme: scheme, five enabled flags, A, L1, L2, L3, B, H,
// angle, the fixed value, q, b.
std::vector<std::string> simpleLines(const std::string& scheme, const std::string& l1,
                                     const std::string& l2, const std::string& angle,
                                     const std::string& q = "100") {
    // The flag of the second length follows the scheme and not l2, so scheme 4 with an empty l2
    // describes two spans of which one has no length yet.
    const bool two = scheme == "4";
    return {scheme, "0", "1", two ? "1" : "0", "0", "0", "", l1, l2,
            "",     "",  "",  angle,           "0", q,   "1"};
}

} // namespace

TEST(CliSolveSimple, WithoutDecimalTheSystemLocaleGivesTheSeparator) {
    // a comma or a full stop as the locale has it; any other mark gives the full stop
    const struct {
        // The expected text is 6 + 6 = 12 m with three decimals; only the mark between them
        // changes with the locale.
        const char* locale;
        const char* length;
    } cases[] = {
        {"ru_RU.UTF-8", "12,000"}, {"en_US.UTF-8", "12.000"}, {"de_DE.UTF-8", "12,000"},
        {"de_CH.UTF-8", "12.000"}, {"ar_EG.UTF-8", "12.000"}, {"fa_IR.UTF-8", "12.000"},
    };
    for (const auto& c : cases) {
        // Has to exist before the program starts, and lasts for one pass of the loop.
        const SystemLocale locale(c.locale);
        auto run = runCli({"solve", "--simple", schemeFile(simpleLines("4", "6", "6", "0"))});
        ASSERT_EQ(run.status, 0) << c.locale << ": " << run.err;
        EXPECT_TRUE(contains(run.out, std::string("Длина балки: ") + c.length + " м."))
            << c.locale << ": " << run.out;
    }
}

// Two equal spans of 6 m under 100 kg/m: the moment over the middle support is 100 * 6² / 8 = 450
// kg*m, and the largest shear is 5/8 * 100 * 6 = 375 kg. The labels follow --decimal, while JSON
// numbers keep the full stop.
TEST(CliSolveSimple, SolvedSchemesWithTheirLabels) {
    auto run = runCli(
        {"solve", "--simple", schemeFile(simpleLines("4", "6", "6", "0")), "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"scheme\":4,\"outcome\":\"solved\",\"refused\":false"))
        << run.out;
    EXPECT_TRUE(contains(run.out, "\"nodeKinds\":[2,4,2]")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"spans\":[{\"kind\":3,\"L\":6,")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"MaxM\":450")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"MaxQ\":375")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"labM\":\"Максимальный момент = 450 кг*м.\"")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"labQ\":\"Максимальная поперечная сила = 375 кг.\""));
    EXPECT_TRUE(contains(run.out, "\"beamLength\":\"Длина балки: 12,000 м.\"")) << run.out;

    // 30 degrees, one span, a point locale and the deflection of the inclined beam
    run = runCli({"solve", "--simple", schemeFile(simpleLines("1", "6", "", "30")), "--decimal",
                  ".", "--E", "11200", "--I", "22500"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The label rounds to whole kilograms: 300 * cos 30° = 259.8 becomes 260. The beam length is
    // the sloping one, 6 / cos 30° = 6.928 m.
    EXPECT_TRUE(contains(run.out, "\"labQ\":\"Максимальная поперечная сила = 260 кг.\""));
    EXPECT_TRUE(contains(run.out, "\"beamLength\":\"Длина балки: 6.928 м.\"")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"deflection\":{")) << run.out;
}

TEST(CliSolveSimple, ClearedRefusedAndFailures) {
    // The second span has no length, so nothing is solved and both labels are empty, yet the
    // command succeeds.
    auto run =
        runCli({"solve", "--simple", schemeFile(simpleLines("4", "6", "", "0")), "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"outcome\":\"cleared\"")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"labM\":\"\",\"labQ\":\"\"")) << run.out;

    // At 90 degrees the horizontal 6 m would need an endless sloping length, since the cosine goes
    // to zero; this ends in the message about the 1000 m limit.
    run = runCli(
        {"solve", "--simple", schemeFile(simpleLines("1", "6", "", "90")), "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"outcome\":\"refused\",\"refused\":true")) << run.out;
    EXPECT_TRUE(contains(run.out, "больше 1000 м.")) << run.out;

    // Unlike the two runs above, these must exit with an error and leave standard output empty. A
    // length of "0" in the only span belongs here, while the empty second length above was merely
    // cleared.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"solve", "--simple", schemeFile({"1", "0", "1"}), "--decimal", ","},
         "Возникли ошибки. Вероятно неподходящая структура загружаемого файла."},
        {{"solve", "--simple", schemeFile(simpleLines("1", "0", "", "0")), "--decimal", ","},
         "Схема не рассчитана"},
        {{"solve", "--simple", "/nonexistent/x.txt"}, "Не удалось открыть файл"},
        // a general scheme file of three loads: sixteen lines and more, a number in line 1
        {{"solve", "--simple",
          schemeFile({"3", "0",   "F",         "500", "1,2",       "",    "Участок 1", "0",
                      "q", "100", "0",         "3",   "Участок 1", "1",   "q",         "150",
                      "1", "2",   "Участок 2", "2",   "3",         "4,5", "0",         "1"}),
          "--decimal", ","},
         "Возникли ошибки. Вероятно неподходящая структура загружаемого файла."},
        {{"solve", "--simple"}, "Укажите один файл упрощенной расчетной схемы."},
    };
    for (const auto& c : cases) {
        run = runCli(c.args);
        EXPECT_NE(run.status, 0) << c.message;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
    }
}

TEST(CliSolveSimple, ReactionsAcrossTheAxisAndVertical) {
    // one span of 6 m projection at 30 degrees under 100 kg/m2 on a 1 m step: 259.8 kg across
    // the axis at each support, 300 kg vertical
    auto run = runCli(
        {"solve", "--simple", schemeFile(simpleLines("1", "6", "", "30")), "--decimal", "."});
    ASSERT_EQ(run.status, 0) << run.err;
    // The text stops at 259.8 because more digits follow in the output. The load is 100 * 6 = 600
    // kg, so each support carries 300 kg vertically, and 300 * cos 30° = 259.8 kg across the axis.
    EXPECT_TRUE(contains(run.out, "\"reactions\":[{\"node\":0,\"x\":0,\"R\":259.8")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"RVertical\":300")) << run.out;
    // Positions are measured along the beam: the second support stands at 6 / cos 30° = 6.928 m,
    // not at the projected 6 m.
    EXPECT_TRUE(contains(run.out, "{\"node\":1,\"x\":6.928")) << run.out;
}
