#include "generalfile.h"
#include "simplefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

using namespace plankora;

namespace {

std::string crlf(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines)
        out += std::string(line) + "\r\n";
    return out;
}

// The two-span scheme with a left cantilever, H fixed at 1 m, written with a decimal comma.
const std::string kExample =
    crlf({"5", "1", "1", "1", "0", "0", "1,2", "4", "3,5", "", "", "1", "7,6", "0", "180", "0,6"});

SimplePageTexts examplePage() {
    SimplePageTexts p;
    p.scheme = 5;
    p.enabled = {true, true, true, false, false};
    p.lengths = {"1,2", "4", "3,5", "", ""};
    p.height = "1";
    p.angle = "7,6";
    p.heightFixed = true;
    p.load = "180";
    p.beamStep = "0,6";
    return p;
}

void expectSamePage(const SimplePageTexts& a, const SimplePageTexts& b) {
    EXPECT_EQ(a.scheme, b.scheme);
    EXPECT_EQ(a.enabled, b.enabled);
    EXPECT_EQ(a.lengths, b.lengths);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.angle, b.angle);
    EXPECT_EQ(a.heightFixed, b.heightFixed);
    EXPECT_EQ(a.load, b.load);
    EXPECT_EQ(a.beamStep, b.beamStep);
}

} // namespace

TEST(SimpleSchemeFile, WritesSixteenCrLfLines) {
    // The page as the program starts: sb1, only L1 enabled, q = "1".
    EXPECT_EQ(WriteSimpleScheme(SimplePageTexts{}),
              crlf({"1", "0", "1", "0", "0", "0", "", "", "", "", "", "", "", "0", "1", ""}));
    EXPECT_EQ(WriteSimpleScheme(examplePage()), kExample);

    SimplePageTexts angleFixed = examplePage();
    angleFixed.heightFixed = false;
    angleFixed.scheme = 9;
    std::string bytes = WriteSimpleScheme(angleFixed);
    EXPECT_EQ(bytes.substr(0, 3), "9\r\n");
    EXPECT_NE(bytes.find("\r\n7,6\r\n1\r\n180\r\n"), std::string::npos);
}

TEST(SimpleSchemeFile, ReadsTheExampleAndRoundTripsTextsInTheCodePage) {
    auto read = ReadSimpleScheme(kExample, ',');
    ASSERT_TRUE(read.ok());
    expectSamePage(*read, examplePage());
    EXPECT_EQ(read->decimalSeparator, ',');

    // Texts that are no numbers are kept as they are; Cyrillic goes through Windows-1251.
    SimplePageTexts odd = examplePage();
    odd.lengths[slProlet3] = "абв";
    odd.beamStep = "0.6.";
    odd.heightFixed = false;
    std::string bytes = WriteSimpleScheme(odd);
    EXPECT_NE(bytes.find("\xE0\xE1\xE2\r\n"), std::string::npos);
    auto back = ReadSimpleScheme(bytes, ',');
    ASSERT_TRUE(back.ok());
    expectSamePage(*back, odd);
}

TEST(SimpleSchemeFile, SchemeLineEnabledFlagsAndFixedValue) {
    struct Case {
        const char* line1;
        char sep;
        int scheme; // 0: the page keeps its scheme
    } cases[] = {
        {"4", ',', 4},  {"4,9", ',', 4},  {"4.9", '.', 4},   {"1", ',', 1},
        {"9", ',', 9},  {"9,99", ',', 9}, {"0", ',', 0},     {"10", ',', 0},
        {"-3", ',', 0}, {"0,5", ',', 0},  {"1E300", ',', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        std::string bytes = kExample;
        bytes.replace(0, 1, c.line1);
        auto read = ReadSimpleScheme(bytes, c.sep);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read->scheme, c.scheme);
    }

    // "1" enables a field and "0" fixes H; the other of the two texts is the other state.
    auto read = ReadSimpleScheme(
        crlf({"1", "1", "0", "0", "1", "0", "", "6", "", "", "", "", "30", "1", "100", "1"}), ',');
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->enabled, (std::array<bool, 5>{true, false, false, true, false}));
    EXPECT_FALSE(read->heightFixed);
}

// A file written with a decimal comma opens where the separator is a full stop, and the
// other way round; every number comes back with the reader's separator.
TEST(SimpleSchemeFile, ReadsFilesOfEitherDecimalSeparator) {
    auto point = ReadSimpleScheme(kExample, '.');
    ASSERT_TRUE(point.ok());
    SimplePageTexts expected = examplePage();
    expected.lengths = {"1.2", "4", "3.5", "", ""};
    expected.angle = "7.6";
    expected.beamStep = "0.6";
    expectSamePage(*point, expected);

    auto comma = ReadSimpleScheme(WriteSimpleScheme(*point), ',');
    ASSERT_TRUE(comma.ok());
    expectSamePage(*comma, examplePage());

    std::string scheme = kExample;
    scheme.replace(0, 1, "4.9");
    auto read = ReadSimpleScheme(scheme, ',');
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->scheme, 4);
}

// A file that fails changes nothing: it is refused before any line is applied.
// A general scheme file of three loads: sixteen lines and more, a number in line 1.
std::string generalFile() {
    GeneralSchemeFile general;
    general.loads = {LoadRow{"0", "F", "500", "1,2", "", "Участок 1"},
                     LoadRow{"0", "q", "100", "0", "3", "Участок 1"},
                     LoadRow{"1", "q", "150", "1", "2", "Участок 2"}};
    general.spanTexts = {"3", "4,5"};
    general.rightSupport = 1;
    return WriteGeneralScheme(general);
}

TEST(SimpleSchemeFile, RefusesShortFilesAndASchemeLineThatIsNoNumber) {
    std::string fifteen = kExample.substr(0, kExample.size() - std::string("0,6\r\n").size());
    struct Case {
        const char* name;
        std::string bytes;
        char sep;
    } cases[] = {
        {"empty", "", ','},
        {"fifteen lines", fifteen, ','},
        {"letters in line 1", "abc" + kExample.substr(1), ','},
        {"empty line 1", kExample.substr(1), ','},
        {"two separators in line 1", "4.9,1" + kExample.substr(1), ','},
        // Files that are not simplified schemes: an enabled state or the fixed value is
        // neither "0" nor "1".
        {"a general scheme file", generalFile(), ','},
        {"enabled state \" 1\"",
         crlf({"1", "1", " 1", "0", "0", "0", "", "6", "", "", "", "", "30", "0", "100", "1"}),
         ','},
        {"enabled state empty",
         crlf({"1", "0", "1", "", "0", "0", "", "6", "", "", "", "", "30", "0", "100", "1"}), ','},
        {"fixed value \"00\"",
         crlf({"1", "0", "1", "0", "0", "0", "", "6", "", "", "", "", "30", "00", "100", "1"}),
         ','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = ReadSimpleScheme(c.bytes, c.sep);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().message, kLoadFailedMessage);
    }
    // Anything after line 16 is ignored; a file of bare LF lines reads as well.
    EXPECT_TRUE(ReadSimpleScheme(kExample + "extra\r\n", ',').ok());
    std::string lf = kExample;
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    auto read = ReadSimpleScheme(lf, ',');
    ASSERT_TRUE(read.ok());
    expectSamePage(*read, examplePage());
}

TEST(SimpleSchemeFile, SavesAndLoadsThroughTheDisk) {
    namespace fs = std::filesystem;
    fs::path dir =
        fs::temp_directory_path() / ("plankora_simplefile_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // the file functions take UTF-8 paths on every system
    const std::string name = kSimpleSchemeFileName;
    const fs::path file = dir / std::u8string(name.begin(), name.end());
    const std::u8string fileText = file.u8string();
    const std::string path(fileText.begin(), fileText.end());

    ASSERT_TRUE(SaveSimpleSchemeFile(path, examplePage()).ok());
    {
        std::ifstream in(file, std::ios::binary);
        std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(onDisk, kExample);
    }
    auto loaded = LoadSimpleSchemeFile(path, ',');
    ASSERT_TRUE(loaded.ok());
    expectSamePage(*loaded, examplePage());

    auto missing = LoadSimpleSchemeFile((dir / "none.txt").string(), ',');
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message, kLoadFailedMessage);
    EXPECT_FALSE(
        SaveSimpleSchemeFile((dir / "no" / "such" / "x.txt").string(), examplePage()).ok());
    fs::remove_all(dir);
}
