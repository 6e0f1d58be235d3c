/*
 * Pins the text format of a saved beam scheme and the way it is read, written, sorted and loaded.
 * ReadGeneralScheme turns bytes into a scheme or an error, and WriteGeneralScheme turns a scheme
 * back into bytes. Reading keeps the rows in file order; LoadGeneralSchemeFile starts from a path
 * and gives them ordered by span, the order SortLoadRows makes. Numbers stay texts throughout, and
 * only their decimal separator is adapted to the reader. The error cases fix which message a
 * caller gets for a broken or unreadable file.
 */
#include "generalfile.h"
#include "simplefile.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace plankora;

namespace {
// One value per line: the number of loads, six lines for each load (caption, type, value, x, s,
// note), the number of spans, their lengths, then the left and right support. The empty line is
// the s of a point load and must stay, or the later lines shift. The note is written as
// Windows-1251 bytes, one per letter, whatever the encoding of this source.
const std::string kExample = std::string("1\r\n0\r\nF\r\n500\r\n1,2\r\n\r\n") +
                             "\xD3\xF7\xE0\xF1\xF2\xEE\xEA 1\r\n" + "2\r\n3\r\n4,5\r\n0\r\n1\r\n";
}

TEST(GeneralFile, ReadsTheTwoSpanExample) {
    auto bytes = ReadFileBounded(std::string(PLANKORA_TEST_DATA) + "/data/example.txt");
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(*bytes, kExample);
    auto r = ReadGeneralScheme(*bytes, ',');
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->loads.size(), 1u);
    const LoadRow& row = r->loads[0];
    EXPECT_EQ(row.caption, "0");
    EXPECT_EQ(row.type, "F");
    EXPECT_EQ(row.value, "500");
    EXPECT_EQ(row.x, "1,2");
    EXPECT_EQ(row.s, "");
    EXPECT_EQ(row.note, "Участок 1");
    EXPECT_EQ(r->spanTexts, (std::vector<std::string>{"3", "4,5"}));
    EXPECT_EQ(r->leftSupport, 0);
    EXPECT_EQ(r->rightSupport, 1);
    // and writes back byte for byte
    EXPECT_EQ(WriteGeneralScheme(*r), kExample);
}

// A file written where the separator is a comma opens where it is a full stop, and the
// other way round; the texts come back with the reader's separator.
TEST(GeneralFile, ReadsFilesOfEitherDecimalSeparator) {
    // Both files must hold the same load position and spans, 1,2 and 3 with 4,5, because one set
    // of expectations serves the two.
    for (const char* name : {"/data/example.txt", "/../../resources/examples/balka.txt"}) {
        SCOPED_TRACE(name);
        auto bytes = ReadFileBounded(std::string(PLANKORA_TEST_DATA) + name);
        ASSERT_TRUE(bytes.ok());
        auto r = ReadGeneralScheme(*bytes, '.');
        ASSERT_TRUE(r.ok());
        // at() throws on an empty list, which the test framework reports as a failure; [] would be
        // undefined there.
        EXPECT_EQ(r->loads.at(0).x, "1.2");
        EXPECT_EQ(r->spanTexts, (std::vector<std::string>{"3", "4.5"}));
    }
    GeneralSchemeFile written;
    written.loads = {LoadRow{"0", "q", "100.5", "0.25", "1.5", "Участок 1"}};
    written.spanTexts = {"2.75"};
    auto r = ReadGeneralScheme(WriteGeneralScheme(written), ',');
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->loads.at(0).value, "100,5");
    EXPECT_EQ(r->loads.at(0).x, "0,25");
    EXPECT_EQ(r->loads.at(0).s, "1,5");
    EXPECT_EQ(r->loads.at(0).note, "Участок 1");
    EXPECT_EQ(r->spanTexts, (std::vector<std::string>{"2,75"}));
}

TEST(GeneralFile, WritesEmptySchemeAsFourLines) {
    GeneralSchemeFile empty;
    // A right support unlike the left one shows which line is which: the output ends with left 0,
    // then right 2.
    empty.rightSupport = 2;
    EXPECT_EQ(WriteGeneralScheme(empty), "0\r\n0\r\n0\r\n2\r\n");
    auto back = ReadGeneralScheme("0\r\n0\r\n0\r\n2\r\n", ',');
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(back->loads.empty() && back->spanTexts.empty());
    EXPECT_EQ(back->rightSupport, 2);
}

TEST(GeneralFile, RoundTripKeepsTextsAsTyped) {
    GeneralSchemeFile s;
    // The captions 1, 0, 10 are out of order on purpose of the check: reading must not sort them.
    // The text 1e3 must come back as typed, not as 1000.
    s.loads = {{"1", "q", "150,5", "0", "2,5", "Участок 2"},
               {"0", "F", "1e3", "0,75", "", "не учтена"},
               {"10", "q", "7", "1", "0,5", "Участок 11"}};
    // Eleven spans, so the caption "10" above, counted from 0, names the last one.
    s.spanTexts = {"1,5", "2,5", "3", "3", "3", "3", "3", "3", "3", "3", "4"};
    s.leftSupport = 2;
    s.rightSupport = 1;
    auto back = ReadGeneralScheme(WriteGeneralScheme(s), ',');
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back->loads.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back->loads[i].caption, s.loads[i].caption);
        EXPECT_EQ(back->loads[i].value, s.loads[i].value);
        EXPECT_EQ(back->loads[i].s, s.loads[i].s);
        EXPECT_EQ(back->loads[i].note, s.loads[i].note);
    }
    EXPECT_EQ(back->spanTexts, s.spanTexts);
    EXPECT_EQ(back->leftSupport, 2);
    EXPECT_EQ(back->rightSupport, 1);
}

TEST(GeneralFile, EveryBrokenFileFailsWithTheOneMessage) {
    // The cases break the format at different depths, from the first count to the last support.
    // Support indexes run from 0 to 2, so 3 is refused. A comma or a full stop is accepted as the
    // separator, but 4.5,5 has both. The last count does not fit in 32 bits and must end in the
    // same message.
    const std::string cases[] = {
        "",                                   // nothing at all
        "x\r\n",                              // count is not a number
        "-1\r\n0\r\n0\r\n0\r\n",              // negative count
        "2\r\n0\r\nF\r\n1\r\n1\r\n\r\nn\r\n", // fewer rows than announced
        "0\r\n1\r\n3\r\n0\r\n",               // right support missing
        "0\r\n1\r\nабв\r\n0\r\n0\r\n",        // span length not a number
        "0\r\n1\r\n4.5,5\r\n0\r\n0\r\n",      // two separators
        "0\r\n0\r\n0\r\n3\r\n",               // support index out of range
        "0\r\n0\r\n1,0\r\n0\r\n",             // support index not whole
        "99999999999\r\n",                    // absurd count
    };
    for (const auto& c : cases) {
        auto r = ReadGeneralScheme(c, ',');
        ASSERT_FALSE(r.ok()) << c;
        EXPECT_EQ(r.error().message,
                  "Возникли ошибки. Вероятно неподходящая структура загружаемого файла.");
    }
    // lines after the right support are ignored; bare LF line ends are read too
    EXPECT_TRUE(ReadGeneralScheme("0\r\n1\r\n3\r\n0\r\n0\r\nлишнее\r\n", ',').ok());
    EXPECT_TRUE(ReadGeneralScheme("0\n1\n4.5\n0\n0\n", '.').ok());
}

TEST(GeneralFile, LoadRowsSortBySpanNumberKeepingFileOrder) {
    // Sorted as numbers the captions run 1, 2, 2, 10, 11, which gives c, a, d, b, e; sorted as
    // text, 10 and 11 would come before 2. Rows a and d share span 2 and must keep their order, so
    // the sort has to be stable.
    std::vector<LoadRow> rows = {{"2", "F", "a", "", "", ""},
                                 {"10", "F", "b", "", "", ""},
                                 {"1", "F", "c", "", "", ""},
                                 {"2", "q", "d", "", "", ""},
                                 {"11", "F", "e", "", "", ""}};
    SortLoadRows(rows);
    std::string order;
    for (const auto& r : rows)
        order += r.value;
    EXPECT_EQ(order, "cadbe");
}

namespace {

// Gives the error of a result of either scheme type. A load that succeeds by mistake yields the
// text "loaded", which matches no expected message, so the comparison fails without error() being
// called on a success.
template <typename T> Error failureOf(const Result<T>& r) {
    return r ? Error{ErrorKind::file, "loaded"} : r.error();
}

} // namespace

TEST(GeneralFile, LoadingAFileGivesItsRowsInTableOrder) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const fs::path dir =
        fs::temp_directory_path() / ("plankora_generalload_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string good = (dir / "good.txt").string();
    const std::string broken = (dir / "broken.txt").string();
    const std::string missing = (dir / "none.txt").string();
    // The row of span 1 stands before that of span 0, so the load has to reorder them. Binary mode
    // keeps the line ends as written, and the unnamed stream closes at the end of the statement,
    // so the data is on file before it is loaded.
    std::ofstream(good, std::ios::binary)
        << "2\r\n1\r\nq\r\n150\r\n1\r\n2\r\nn\r\n0\r\nF\r\n500\r\n1.2\r\n\r\nn\r\n"
           "2\r\n3\r\n4.5\r\n0\r\n1\r\n";
    std::ofstream(broken, std::ios::binary) << "0\r\n1\r\n4,5,1\r\n0\r\n0\r\n";

    auto loaded = LoadGeneralSchemeFile(good, ',');
    ASSERT_TRUE(loaded.ok());
    ASSERT_EQ(loaded->loads.size(), 2u);
    EXPECT_EQ(loaded->loads[0].caption, "0");
    EXPECT_EQ(loaded->loads[0].x, "1,2"); // shown with the reader's separator
    EXPECT_EQ(loaded->loads[1].caption, "1");
    EXPECT_EQ(loaded->spanTexts, (std::vector<std::string>{"3", "4,5"}));
    EXPECT_EQ(loaded->rightSupport, 1);

    // The window says one thing of every failure; the command line says why a file did
    // not open, and of a file that opened but is no scheme the same as the window.
    const struct {
        std::string path;
        UnreadableFile unreadable;
        std::string message;
    } refusals[] = {
        {missing, UnreadableFile::asLoadFailure, kLoadFailedMessage},
        {dir.string(), UnreadableFile::asLoadFailure, kLoadFailedMessage},
        {broken, UnreadableFile::asLoadFailure, kLoadFailedMessage},
        {broken, UnreadableFile::withCause, kLoadFailedMessage},
        {missing, UnreadableFile::withCause, "Не удалось открыть файл \"" + missing + "\""},
        {dir.string(), UnreadableFile::withCause, "\"" + dir.string() + "\" не является"},
    };
    for (const auto& c : refusals) {
        // Both loaders must refuse each path with the same words; the broken content is no valid
        // simple scheme either.
        for (bool simple : {false, true}) {
            const Error error = simple
                                    ? failureOf(LoadSimpleSchemeFile(c.path, ',', c.unreadable))
                                    : failureOf(LoadGeneralSchemeFile(c.path, ',', c.unreadable));
            const std::string& message = error.message;
            // rfind with position 0 can only match at the start, so this asks whether the message
            // begins with the expected text; for a directory only the beginning is given in the
            // table.
            EXPECT_EQ(message.rfind(c.message, 0), 0u)
                << c.path << " " << simple << ": " << message;
        }
    }
    fs::remove_all(dir);
}
