#include "clirunner.h"

#include <gtest/gtest.h>

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(CliSolve, TheTypicalBeamWithItsDeflection) {
    // one hinged span of 6 m under 100 kg/m; E = 11200 MPa, I = 22500 cm4 (100 x 300)
    auto file = schemeFile({"1", "0", "q", "100", "0", "6", "Участок 1", "1", "6", "0", "0"});
    auto run = runCli({"solve", file, "--decimal", ",", "--E", "11200", "--I", "22500"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"refused\":false")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"nodeKinds\":[2,2]"));
    EXPECT_TRUE(contains(run.out, "\"MaxM\":450")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"MaxQ\":300")) << run.out;
    EXPECT_TRUE(
        contains(run.out, "\"loads\":[{\"span\":0,\"type\":\"q\",\"note\":\"Участок 1\"}]"));
    EXPECT_TRUE(contains(run.out, "\"deflection\":{\"f\":6.69")) << run.out; // 5qL^4/384EI
    EXPECT_TRUE(contains(run.out, "\"span\":0,\"x\":3")) << run.out;
}

TEST(CliSolve, LoadRowsTakeTheTablesOrder) {
    // span numbers: 2 before 10; equal captions keep the file's order
    std::vector<std::string> lines = {"3"};
    for (auto row : std::vector<std::vector<std::string>>{{"2", "F", "1", "1", "", ""},
                                                          {"10", "F", "1", "1", "", ""},
                                                          {"2", "q", "1", "0", "1", ""}})
        lines.insert(lines.end(), row.begin(), row.end());
    lines.push_back("11");
    for (int i = 0; i < 11; ++i)
        lines.push_back("3");
    lines.insert(lines.end(), {"0", "0"});
    auto run = runCli({"solve", schemeFile(lines), "--decimal", "."});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"loads\":[{\"span\":2,\"type\":\"F\",\"note\":\"Участок 3\"},"
                                  "{\"span\":2,\"type\":\"q\",\"note\":\"Участок 3\"},"
                                  "{\"span\":10,\"type\":\"F\",\"note\":\"Участок 11\"}]"))
        << run.out;
}

TEST(CliSolve, RefusedSchemeAndIgnoredLoads) {
    auto run = runCli({"solve", schemeFile({"0", "1", "3", "0", "2"}), "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"refused\":true"));
    EXPECT_FALSE(contains(run.out, "deflection"));

    run = runCli({"solve", schemeFile({"1", "5", "F", "10", "1", "", "", "1", "3", "0", "0"}),
                  "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"note\":\"не учтена\""));
    EXPECT_TRUE(contains(run.out, "\"someLoadsIgnored\":true"));
}

TEST(CliSolve, LoadsOffTheirSpanAreNotTakenIntoAccount) {
    // q = 100 from x = -1000 over s = 1006 ends at the right end of a 6 m span, but starts
    // a kilometre before it
    auto run = runCli(
        {"solve",
         schemeFile({"1", "0", "q", "100", "-1000", "1006", "Участок 1", "1", "6", "0", "0"}),
         "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"note\":\"не учтена\"")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"someLoadsIgnored\":true"));
    EXPECT_TRUE(contains(run.out, "\"MaxM\":0,")) << run.out;

    // a caption too wide for a span index names no span and is printed as written
    run = runCli({"solve",
                  schemeFile({"1", "99999999999", "F", "10", "1", "", "", "1", "3", "0", "0"}),
                  "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(
        contains(run.out, "{\"span\":\"99999999999\",\"type\":\"F\",\"note\":\"не учтена\"}"))
        << run.out;
}

// Asking for the usage or the version is no error: the answer goes to stdout, status 0.
TEST(CliUsage, HelpAndVersionAnswerOnStdout) {
    for (const char* help : {"--help", "-h"}) {
        auto run = runCli({help});
        EXPECT_EQ(run.status, 0) << help;
        EXPECT_TRUE(contains(run.out, "Использование:\n  plankora-cli")) << run.out;
        EXPECT_TRUE(contains(run.out, "plankora-cli check")) << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
    auto run = runCli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "plankora-cli " PLANKORA_VERSION "\n");
    EXPECT_TRUE(run.err.empty()) << run.err;
    // no command at all is still a mistake, told on stderr
    run = runCli({});
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(contains(run.err, "Использование:")) << run.err;
}

TEST(CliSolve, FailuresGoToStderrInRussian) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"solve"}, "Укажите один файл расчетной схемы."},
        {{"solve", "/nonexistent/x.txt"}, "Не удалось открыть файл"},
        {{"solve", schemeFile({"0", "1", "4,5,1", "0", "0"}), "--decimal", "."},
         "Возникли ошибки. Вероятно неподходящая структура загружаемого файла."},
        {{"solve", schemeFile({"0", "1", "0", "0", "0"}), "--decimal", ","},
         "Длина участка 1 должна быть больше нуля."},
        {{"solve", schemeFile({"1", "0", "F", "x1", "1", "", "", "1", "3", "0", "0"}), "--decimal",
          ","},
         "\"x1\" не является правильным числом."},
        {{"solve", schemeFile({"0", "1", "3", "0", "0"}), "--E", "11200"},
         "Для прогиба нужны оба параметра: --E и --I."},
        {{"solve", schemeFile({"0", "1", "3", "0", "0"}), "--bogus"},
         "Неизвестный параметр --bogus."},
        {{"frobnicate"}, "Неизвестная команда"},
    };
    for (const auto& c : cases) {
        auto run = runCli(c.args);
        EXPECT_NE(run.status, 0) << c.message;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
    }
}

// solve, check and select compute and print: the program loads no Qt library at all. The
// dynamic loader lists what it would load and stops (what ldd asks it to do).
TEST(CliLinks, LoadsNoQtLibrary) {
    const CliRun run = runProgram("/usr/bin/env", {"LD_TRACE_LOADED_OBJECTS=1", PLANKORA_CLI});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "libc.so")) << run.out; // the list was printed
    EXPECT_FALSE(contains(run.out, "libQt")) << run.out;
}

TEST(CliSolve, SupportReactionsFollowTheOtherKeys) {
    // propped cantilever of 6 m under 100 kg/m: 375 kg and -450 kg*m at the fixed end, 225 kg
    // at the hinge; a refused scheme has no reactions
    auto run =
        runCli({"solve", schemeFile({"1", "0", "q", "100", "0", "6", "", "1", "6", "1", "0"}),
                "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"MaxQ\":375,\"reactions\":[{\"node\":0,\"x\":0,\"R\":375,"
                                  "\"M\":-450},{\"node\":1,\"x\":6,\"R\":225}]}"))
        << run.out;
    run = runCli({"solve", schemeFile({"0", "1", "3", "0", "2"}), "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(contains(run.out, "reactions")) << run.out;
}
