/*
 * Runs the report commands as a user would, through runCli or runProgram, and judges them by exit
 * status, by what they print and by the files left on disk. Each test makes its own OutDir, has
 * the program write into it and reads the result back: a docx is opened as a zip archive with
 * zipEntry, a PDF is checked by its first bytes. The directory disappears with the OutDir, so the
 * results must be read before the test ends. Failing runs are checked for their message and for
 * leaving the directory as it was.
 */
#include "clirunner.h"
#include "textfile.h"

#include <QImage>

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <unistd.h>

using namespace plankora;
namespace fs = std::filesystem;

namespace {

// One hinged span of 6 m under 100 kg/m over its whole length.
std::string typicalBeamFile() {
    // The lines are the number of loads, six lines for the one load (span 0, q, 100, from 0 to 6,
    // label), then the number of spans, the span's length 6 and two closing lines.
    return schemeFile({"1", "0", "q", "100", "0", "6", "Участок 1", "1", "6", "0", "0"});
}

// The process id in the name keeps test processes that run at the same time out of each other's
// files. Tests of one process share the name, which works because each one removes the directory
// before the next makes it again.
struct OutDir {
    fs::path path = fs::temp_directory_path() / ("plankora_cli_report_" + std::to_string(getpid()));
    OutDir() { fs::create_directories(path); }
    // The destructor also runs when an ASSERT leaves the test early, so a failed test does not
    // hand its files to the next one.
    ~OutDir() { fs::remove_all(path); }
    std::string file(const char* name) const { return (path / name).string(); }
};

// Gives the unpacked bytes of one archive entry, or an empty string when the archive does not open
// or has no such entry. ZIP_CHECKCONS makes the opening fail on an inconsistent archive, so a
// damaged docx shows up as empty text in the checks that follow.
std::string zipEntry(const std::string& path, const char* name) {
    int err = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!zip)
        return {};
    std::string data;
    zip_stat_t st;
    if (zip_stat(zip, name, 0, &st) == 0) {
        // The size in the entry's record is the unpacked one, and zip_fread unpacks as it reads,
        // so the buffer holds the whole entry.
        data.resize(static_cast<std::size_t>(st.size));
        zip_file_t* f = zip_fopen(zip, name, 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
    }
    // Closes the archive without writing anything back, which suits an archive opened only for
    // reading.
    zip_discard(zip);
    return data;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(CliReport, WritesTheCalculationReportAsDocxAndPdf) {
    OutDir dir;
    const std::string docx = dir.file("Отчет.docx");
    auto run = runCli({"report", typicalBeamFile(), "--out", docx, "--width", "100", "--height",
                       "300", "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string xml = zipEntry(docx, "word/document.xml");
    // The ">" before and "</w:t>" after tie the search to a whole text element, so the words
    // inside a longer sentence do not count.
    EXPECT_TRUE(contains(xml, ">Расчет балки из материала Plankora.</w:t>"));
    EXPECT_TRUE(contains(xml, ">Участок 1</w:t>"));
    EXPECT_TRUE(contains(xml, ">Равномерно-распределенная нагрузка</w:t>"));
    EXPECT_TRUE(contains(xml, ">Размеры сечения bxh - 100x300 мм.</w:t>"));
    // A missing picture gives an empty string, which also compares unequal to the PNG signature,
    // so this one line checks both presence and format.
    EXPECT_EQ(zipEntry(docx, "word/media/image1.png").compare(0, 4, "\x89PNG"), 0);

    const std::string pdf = dir.file("Отчет.pdf");
    // No section size is given here: the report has to be written without --width and --height
    // too.
    run = runCli({"report", typicalBeamFile(), "--out", pdf, "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFileBounded(pdf)->compare(0, 5, "%PDF-"), 0);
}

// A check on the simplified scheme reports that scheme: its picture and its inputs table, no
// load table and no diagram caption.
TEST(CliReport, TheSimplifiedSchemeReportsTheRafterAndItsInputs) {
    OutDir dir;
    const std::string docx = dir.file("Стропило.docx");
    // one span of 6 m with the left cantilever of 1 m, 30 degrees fixed, 100 kg/m2, 1 m apart
    const std::string file = schemeFile(
        {"2", "1", "1", "0", "0", "0", "1", "6", "", "", "", "3,464", "30", "1", "100", "1"});
    auto run = runCli({"report", "--simple", file, "--out", docx, "--width", "100", "--height",
                       "300", "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string xml = zipEntry(docx, "word/document.xml");
    // Lengths along the slope are the horizontal ones divided by cos 30°: 6 / 0.866 = 6,928 and 1
    // / 0.866 = 1,155. The figure 75,00 equals 100 * cos² 30°.
    for (const char* text : {"Таблица исходных данных.", "Параметр", "Значение", "Схема",
                             "2 (один пролет, консоль слева)", "Консоль А, м", "Пролет L1, м",
                             "Угол наклона, град", "Длина пролета L1 по уклону, м", "6,928",
                             "Длина консоли А по уклону, м", "1,155", "75,00"})
        EXPECT_TRUE(contains(xml, std::string(">") + text + "</w:t>")) << text;
    EXPECT_FALSE(contains(xml, "Таблица нагрузок.")) << xml;
    EXPECT_FALSE(contains(xml, "Эпюра моментов"));
    EXPECT_FALSE(contains(xml, "Тип нагрузки"));

    const std::string png = zipEntry(docx, "word/media/image1.png");
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                     static_cast<int>(png.size()), "PNG"));
    // One known pixel format lets the loop compare colours directly; the mask drops the top byte,
    // which is no part of the colour.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int black = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            black += (rgb.pixel(x, y) & 0xFFFFFF) == 0;
    // The lower bound fails on an empty picture, the upper one on a picture whose background came
    // out black. Only pure black counts, not the greys of smoothed edges.
    EXPECT_GT(black, 500); // the beam, its supports, load, dimensions and figures
    EXPECT_LT(black, rgb.width() * rgb.height() / 4);

    const std::string pdf = dir.file("Стропило.pdf");
    run = runCli({"report", "--simple", file, "--out", pdf, "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFileBounded(pdf)->compare(0, 5, "%PDF-"), 0);
}

TEST(CliReport, WritesTheSelectionChart) {
    OutDir dir;
    const std::string docx = dir.file("Подбор.docx");
    auto run = runCli({"report-selection", typicalBeamFile(), "--out", docx, "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(zipEntry(docx, "word/media/image1.png").empty());
}

TEST(CliReport, NeverReplacesAFileWithoutForce) {
    OutDir dir;
    const std::string docx = dir.file("keep.docx");
    // The planted text is no zip archive, so reading word/document.xml from the same path at the
    // end proves that --force really replaced it.
    ASSERT_TRUE(SaveFileAtomically(docx, "mine").ok());
    auto run = runCli({"report", typicalBeamFile(), "--out", docx, "--decimal", ","});
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(contains(run.err, "уже существует")) << run.err;
    EXPECT_EQ(*ReadFileBounded(docx), "mine");
    run = runCli({"report", typicalBeamFile(), "--out", docx, "--decimal", ",", "--force"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(zipEntry(docx, "word/document.xml").empty());
}

TEST(CliReport, RefusesWhatItCannotWrite) {
    OutDir dir;
    // Each argument list needs at least four entries, because args[3] labels a failure. The empty
    // message in the last case is found in any text, so that case checks only the status and that
    // no file appears.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"report", typicalBeamFile(), "--decimal", ","}, "--out"},
        {{"report", typicalBeamFile(), "--out", dir.file("r.txt")}, ".docx или .pdf"},
        {{"report", typicalBeamFile(), "--out", dir.file("none/r.docx"), "--decimal", ","},
         "Не удалось сохранить файл"},
        {{"report", typicalBeamFile(), "--out", dir.file("r.docx"), "--width", "abc"}, ""},
    };
    for (const auto& [args, message] : cases) {
        auto run = runCli(args);
        EXPECT_NE(run.status, 0) << args[3];
        EXPECT_TRUE(contains(run.err, message)) << run.err;
    }
    // Covers all the cases at once: no refused run may leave a partial file or create the
    // directory "none" on its way.
    EXPECT_TRUE(fs::is_empty(dir.path));
}

// An installed tree: plankora-cli in bin/ starts the report program from where the install
// puts it, and an output name with a space, quotes and a dollar reaches it as one word.
// Without the report program the report commands say so and fail.
TEST(CliReport, TheInstalledCommandStartsTheReportProgram) {
    OutDir dir;
    const fs::path cli = dir.path / "bin" / "plankora-cli";
    // lexically_normal folds the ".." steps as text, without looking at the disk, so the path can
    // be worked out before its directories exist.
    const fs::path reports =
        (cli.parent_path() / PLANKORA_REPORT_PROGRAM_FROM_BIN).lexically_normal();
    fs::create_directories(cli.parent_path());
    fs::create_directories(reports.parent_path());
    // The copy is started instead of the built program, so the search for the report program
    // begins in this tree. Both directories must exist before the copying.
    fs::copy_file(PLANKORA_CLI, cli);
    fs::copy_file(PLANKORA_CLI_REPORT, reports);
    const std::string docx = dir.file("Отчет \"1\" '2' $(3).docx");
    auto run = runProgram(cli.string(), {"report", typicalBeamFile(), "--out", docx, "--width",
                                         "100", "--height", "300", "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(zipEntry(docx, "word/document.xml"), ">Участок 1</w:t>"));
    EXPECT_TRUE(contains(run.out, "\"file\":")) << run.out;

    // The command line program stays in place, so the second run differs in lacking its partner
    // and must fail with a message and nothing on standard output.
    fs::remove(reports);
    run = runProgram(cli.string(), {"report-selection", typicalBeamFile(), "--out",
                                    dir.file("r.docx"), "--decimal", ","});
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(contains(run.err, "Не найдена программа отчетов plankora-cli-report.")) << run.err;
}
