/*
 * Checks the report as a list of blocks, before a writer turns it into a file.
 * BuildCalculationReport is fed the shared beam fixtures, some with their load rows, calculation
 * text or check changed, and the blocks are compared with a fixed opening, kHead, and with what
 * follows it from index kTextStart on. Blocks are addressed by position, so one added to or taken
 * from the opening shifts the indexes used here. Other tests cover the cleaning of text, the
 * reactions tables and the report that holds a picture alone.
 */
#include "reportfixtures.h"
#include "reports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace plankora;
using plankora::testing::allLoadKindsReport;
using plankora::testing::typicalReport;

namespace {

// The values are size in points, bold, underline and red, in that order.
const CharFormat kTitle{14, true, false, false};
const CharFormat kHeading{10, true, true, false};
const CharFormat kPlain10{10, false, false, false};

// What one block of the report is expected to be, in the order the blocks come.
struct Expected {
    // The order must be that of the alternatives of Block: expectHead compares the enumerator with
    // the variant's index.
    enum Kind { paragraph, picture, table } kind;
    const char* text = "";
    Alignment alignment = Alignment::left;
    CharFormat format{}; // of the text, and of the mark of an empty paragraph or a picture
};

// The report's blocks up to the calculation text.
const Expected kHead[] = {
    {Expected::paragraph, kReportTitle, Alignment::centre, kTitle},
    {Expected::paragraph, "", Alignment::centre, kTitle},
    {Expected::paragraph, kReportSchemeHeading, Alignment::left, kHeading},
    {Expected::paragraph, "", Alignment::left, kHeading},
    {Expected::picture, "", Alignment::left, kPlain10},
    {Expected::paragraph, "", Alignment::left, kPlain10},
    {Expected::paragraph, kReportDiagramCaption, Alignment::left, kPlain10},
    {Expected::paragraph, "", Alignment::left, kPlain10},
    {Expected::paragraph, kReportLoadsHeading, Alignment::left, kHeading},
    {Expected::paragraph, "", Alignment::left, kHeading},
    {Expected::table},
    {Expected::paragraph, "", Alignment::left, kPlain10},
};
// Index of the first block after the opening, 12 here; without a reactions table the calculation
// text starts at it.
constexpr std::size_t kTextStart = std::size(kHead);

// A failed ASSERT leaves only this function, not the test that called it. Of the table only its
// place is checked here; loadTable and rowTexts serve the tests that read its contents.
void expectHead(const ReportDocument& doc) {
    ASSERT_GT(doc.blocks.size(), kTextStart);
    for (std::size_t i = 0; i < kTextStart; ++i) {
        SCOPED_TRACE("block " + std::to_string(i));
        const Expected& e = kHead[i];
        const Block& b = doc.blocks[i];
        // Checked first, since both get_if calls below give null for another alternative and the
        // checks under them would be passed over in silence.
        ASSERT_EQ(b.index(), static_cast<std::size_t>(e.kind));
        if (const auto* p = std::get_if<Paragraph>(&b)) {
            EXPECT_EQ(p->text(), e.text);
            EXPECT_EQ(p->alignment, e.alignment);
            EXPECT_EQ(p->mark, e.format);
            for (const plankora::Run& r : p->runs)
                EXPECT_EQ(r.format, e.format);
        } else if (const auto* pic = std::get_if<Picture>(&b)) {
            EXPECT_EQ(pic->alignment, e.alignment);
            EXPECT_EQ(pic->mark, e.format);
        }
    }
}

// Index 10 is the table's place in kHead. The reference points into doc and is valid as long as
// doc is; a block of another type makes std::get throw, which ends the test as a failure.
const Table& loadTable(const ReportDocument& doc) {
    return std::get<Table>(doc.blocks.at(10));
}

std::vector<std::string> rowTexts(const Table& t, std::size_t row) {
    std::vector<std::string> texts;
    for (const TableCell& c : t.rows.at(row))
        texts.push_back(c.text);
    return texts;
}

} // namespace

TEST(CalculationReport, BlocksComeInTypingOrderWithTheirFontsAndAlignment) {
    for (const CalculationReportInput& in : {typicalReport(), allLoadKindsReport()}) {
        auto doc = BuildCalculationReport(in);
        ASSERT_TRUE(doc.ok());
        expectHead(*doc);
        EXPECT_EQ(doc->font, "Times New Roman");
        const auto& pic = std::get<Picture>(doc->blocks[4]);
        EXPECT_EQ(pic.png, in.picture.png);
        EXPECT_EQ(pic.width, 583);
        EXPECT_EQ(pic.height, 503);
    }
}

TEST(CalculationReport, TheLoadTableHasTheHeaderWidthsAndAlignmentOfEveryCell) {
    auto doc = BuildCalculationReport(allLoadKindsReport());
    ASSERT_TRUE(doc.ok());
    const Table& t = loadTable(*doc);
    // The widths add up to 470, as do those of the reactions table and of the simplified check's
    // inputs table.
    EXPECT_EQ(t.columnWidths, (std::vector<float>{25, 60, 180, 65, 65, 75}));
    EXPECT_EQ(t.format, kPlain10);
    ASSERT_EQ(t.rows.size(), 5u);
    EXPECT_EQ(rowTexts(t, 0),
              (std::vector<std::string>{"№", "Участок", "Тип нагрузки", "Значение, кг (кг/мп)",
                                        "Привязка, м", "Длина приложения, м"}));
    for (const TableCell& c : t.rows[0])
        EXPECT_EQ(c.alignment, Alignment::centre) << c.text;
    // For the data rows only: the note and the load type are set left although their headings are
    // centred.
    const Alignment rowAlignment[6] = {Alignment::centre, Alignment::left,   Alignment::left,
                                       Alignment::centre, Alignment::centre, Alignment::centre};
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        ASSERT_EQ(t.rows[r].size(), 6u);
        for (std::size_t c = 0; c < 6; ++c)
            EXPECT_EQ(t.rows[r][c].alignment, rowAlignment[c]) << r << "," << c;
    }
}

TEST(CalculationReport, LoadRowsAreCopiedAsShownWithTheirNotesAndTypeTexts) {
    auto doc = BuildCalculationReport(allLoadKindsReport());
    ASSERT_TRUE(doc.ok());
    const Table& t = loadTable(*doc);
    // The first column is a running number from 1. The second is the note, so the load on span
    // index 2 of a two-span beam stays in the table, marked there as not counted. The numbers are
    // the typed texts: 1,5 keeps its comma.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "Участок 1", "Сосредоточеная сила", "500", "1,5", ""},
        {"2", "Участок 1", "Равномерно-распределенная нагрузка", "200", "1", "2"},
        {"3", "Участок 2", "Равномерно-распределенная нагрузка", "100", "0", "3"},
        {"4", "не учтена", "Сосредоточеная сила", "300", "1", ""},
    };
    for (std::size_t r = 0; r < expected.size(); ++r)
        EXPECT_EQ(rowTexts(t, r + 1), expected[r]);
}

TEST(CalculationReport, AnUnknownTypeCodeLeavesItsCellEmpty) {
    CalculationReportInput in = typicalReport();
    // Value, position and length are copied without being parsed, so texts that are no numbers
    // come through; only the unknown type becomes an empty cell, and the columns after it do not
    // shift.
    in.loads = {{"0", "M", "1e3", "x", "y", "как есть"}};
    auto doc = BuildCalculationReport(in);
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(rowTexts(loadTable(*doc), 1),
              (std::vector<std::string>{"1", "как есть", "", "1e3", "x", "y"}));
}

TEST(CalculationReport, AnEmptyLoadTableGivesTheHeaderAloneAndTheTextFollows) {
    CalculationReportInput in = typicalReport();
    in.loads.clear();
    auto doc = BuildCalculationReport(in);
    ASSERT_TRUE(doc.ok());
    expectHead(*doc);
    EXPECT_EQ(loadTable(*doc).rows.size(), 1u);
    EXPECT_EQ(std::get<Paragraph>(doc->blocks[kTextStart]).text(), "Исходные данные.");
}

TEST(CalculationReport, TheCalculationTextKeepsItsLinesAndTheirStyles) {
    const CalculationReportInput in = typicalReport();
    auto doc = BuildCalculationReport(in);
    ASSERT_TRUE(doc.ok());
    ASSERT_EQ(doc->blocks.size(), kTextStart + in.text.size());
    for (std::size_t i = 0; i < in.text.size(); ++i) {
        const auto& p = std::get<Paragraph>(doc->blocks[kTextStart + i]);
        const StyledLine& line = in.text[i];
        SCOPED_TRACE(line.text);
        EXPECT_EQ(p.text(), line.text);
        EXPECT_EQ(p.alignment, Alignment::left);
        const bool heading = line.style == StyledLine::Style::heading;
        const CharFormat f{10, heading || line.style == StyledLine::Style::bold, heading,
                           line.style == StyledLine::Style::red};
        EXPECT_EQ(p.mark, f);
        for (const plankora::Run& r : p.runs)
            EXPECT_EQ(r.format, f);
    }
    EXPECT_EQ(std::get<Paragraph>(doc->blocks[kTextStart]).mark, kHeading);
    // rfind from position 0 can match only at the start, so 0 means that the last paragraph begins
    // with this text.
    EXPECT_EQ(std::get<Paragraph>(doc->blocks.back()).text().rfind("[2] СТО 36554501", 0), 0u);
}

TEST(CalculationReport, EachStyleOfALineBecomesItsParagraphsFormat) {
    CalculationReportInput in = typicalReport();
    using S = StyledLine::Style;
    in.text = {{S::heading, "h"}, {S::plain, ""}, {S::bold, "b"}, {S::red, "r"}, {S::plain, "p"}};
    auto doc = BuildCalculationReport(in);
    ASSERT_TRUE(doc.ok());
    const CharFormat expected[] = {
        kHeading, kPlain10, {10, true, false, false}, {10, false, false, true}, kPlain10};
    ASSERT_EQ(doc->blocks.size(), kTextStart + 5);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& p = std::get<Paragraph>(doc->blocks[kTextStart + i]);
        EXPECT_EQ(p.mark, expected[i]) << i;
        // An empty line gives a paragraph without runs rather than a run of empty text; its format
        // lives in the mark.
        EXPECT_EQ(p.runs.size(), in.text[i].text.empty() ? 0u : 1u);
    }
}

TEST(CalculationReport, ACheckWithNumbersOutOfRangeIsRefused) {
    // NaN is tried beside infinity because it compares false with any limit, so a check written as
    // v > max would let it pass.
    const float bad[] = {std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
    for (float v : bad) {
        CalculationReportInput in = typicalReport();
        in.check.sigma = v;
        auto doc = BuildCalculationReport(in);
        ASSERT_FALSE(doc.ok());
        EXPECT_EQ(doc.error().message, kOutOfRangeMessage);
        in = typicalReport();
        // A second field, set in a fresh input, shows that the refusal does not hang on sigma
        // alone.
        in.check.deflection.x = v;
        EXPECT_FALSE(BuildCalculationReport(in).ok());
    }
}

TEST(DocumentText, KeepsWhatAPageShowsAndDropsTheRest) {
    // The literals are split because a hex escape takes in the hex digits after it: \x1f followed
    // by b would be one escape. The explicit length, 6, keeps the zero byte, which would otherwise
    // end the string. In the malformed case only the bad bytes go: C3 is dropped but the bracket
    // after it stays, and the three spaces between the other bad bytes stay too.
    const std::pair<std::string, std::string> cases[] = {
        {"Участок 1 <b> & \"q\"", "Участок 1 <b> & \"q\""}, // markup is the writers' business
        {std::string("a\0\x01\x1b\x1f"
                     "b",
                     6),
         "ab"},                                // C0 controls
        {"tab\tline\nret\r", "tab line ret "}, // breaks only part words
        {"a\x7f"
         "b",
         "ab"}, // DEL
        {"a\xC2\x80\xC2\x85\xC2\x9F\xC2\xA0"
         "b",
         "a\xC2\xA0"
         "b"}, // C1 controls; no-break space kept
        {"\xEF\xBF\xBE\xEF\xBF\xBF!\xEF\xBF\xBD", "!\xEF\xBF\xBD"}, // U+FFFE, U+FFFF; U+FFFD kept
        {"\xED\xA0\xBD\xED\xB8\x80x", "x"},       // a surrogate pair encoded one by one
        {"\xC3\x28 \xC0\xAF \xFF \xD0", "(   "},  // malformed, overlong, cut short
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, // beyond the basic plane
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DocumentText(in), out) << in;
}

// Every text the report takes from outside (the load rows, the results text) reaches both
// writers already cleaned, the same for the .docx and the PDF.
TEST(CalculationReport, TextsReachTheDocumentWithoutControlCharacters) {
    CalculationReportInput in = typicalReport();
    // The break in the value keeps \x02 from taking in the zeros; the control byte then drops out
    // and 100 is left. The DEL leaves an empty length.
    in.loads = {{"0", "F",
                 "1\x02"
                 "00",
                 "2\t5", "\x7f", "Участок\xC2\x85 1"}};
    in.text = {{StyledLine::Style::heading, "Исходные\x1b данные."},
               {StyledLine::Style::plain, "x\ny\xEF\xBF\xBF"}};
    auto doc = BuildCalculationReport(in);
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(
        rowTexts(loadTable(*doc), 1),
        (std::vector<std::string>{"1", "Участок 1", "Сосредоточеная сила", "100", "2 5", ""}));
    EXPECT_EQ(std::get<Paragraph>(doc->blocks[kTextStart]).text(), "Исходные данные.");
    EXPECT_EQ(std::get<Paragraph>(doc->blocks[kTextStart + 1]).text(), "x y");
}

TEST(SelectionReport, HoldsThePictureAlone) {
    const ReportDocument doc = BuildSelectionReport(plankora::testing::picture("png", 609, 361));
    ASSERT_EQ(doc.blocks.size(), 1u);
    const auto& pic = std::get<Picture>(doc.blocks[0]);
    EXPECT_EQ(pic.png, "png");
    EXPECT_EQ(pic.width, 609);
    EXPECT_EQ(pic.height, 361);
}

// The reactions table follows the load table under its own heading, in the fonts of the load
// table; then the calculation text as before.
TEST(CalculationReport, TheReactionsTableFollowsTheLoadTable) {
    GeneralSchemeInput scheme;
    scheme.spanTexts = {"6"};
    // Fixed at the left and simply supported at the right, under q = 100 over L = 6: the reactions
    // are 5qL/8 = 375 and 3qL/8 = 225, and the moment at the fixed end is -qL²/8 = -450.
    scheme.leftSupport = supFixed;
    scheme.loads = {{"0", "q", "100", "0", "6", ""}};
    auto solved = SolveGeneralScheme(scheme);
    ASSERT_TRUE(solved.ok());
    CalculationReportInput in = typicalReport();
    in.reactions = GeneralReactionsTable(solved->reactions, ',');
    auto doc = BuildCalculationReport(in);
    ASSERT_TRUE(doc.ok());
    expectHead(*doc);
    ASSERT_GT(doc->blocks.size(), kTextStart + 4);
    const auto& heading = std::get<Paragraph>(doc->blocks[kTextStart]);
    EXPECT_EQ(heading.text(), "Реакции опор.");
    EXPECT_EQ(heading.mark, kHeading);
    EXPECT_EQ(std::get<Paragraph>(doc->blocks[kTextStart + 1]).text(), "");
    const Table& t = std::get<Table>(doc->blocks[kTextStart + 2]);
    EXPECT_EQ(t.format, kPlain10);
    EXPECT_EQ(t.columnWidths, (std::vector<float>{60, 130, 140, 140}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(rowTexts(t, 0),
              (std::vector<std::string>{"Опора", "Привязка, м", "R, кг", "М опорный, кг*м"}));
    EXPECT_EQ(rowTexts(t, 1), (std::vector<std::string>{"1", "0,00", "375,0", "-450,0"}));
    EXPECT_EQ(rowTexts(t, 2), (std::vector<std::string>{"2", "6,00", "225,0", ""}));
    const auto& after = std::get<Paragraph>(doc->blocks[kTextStart + 3]);
    EXPECT_EQ(after.text(), "");
    EXPECT_EQ(after.mark, kPlain10);
    // the calculation text comes next, as it does without the table
    auto plain = BuildCalculationReport(typicalReport());
    ASSERT_TRUE(plain.ok());
    // The four more are the heading, its blank line, the table and the blank line after it.
    EXPECT_EQ(doc->blocks.size(), plain->blocks.size() + 4);
    EXPECT_EQ(std::get<Paragraph>(doc->blocks[kTextStart + 4]).text(),
              std::get<Paragraph>(plain->blocks[kTextStart]).text());
}

TEST(CalculationReport, ARaftersReactionsAcrossTheAxisAndVertical) {
    SimplePageTexts page;
    page.scheme = 1;
    // The order is A, L1, L2, L3, B: a single span 6 m long in projection. The vertical load is
    // 100 * 1 * 6 = 600 kg, 300 to a support, and across the axis 300 * cos 30° = 259.8.
    page.lengths = {"", "6", "", "", ""};
    page.angle = "30";
    page.load = "100";
    page.beamStep = "1";
    const Table t = SimpleReactionsTable(SolveSimpleScheme(page), '.');
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(rowTexts(t, 0), (std::vector<std::string>{"Опора", "R поперек оси балки, кг",
                                                        "R вертикальная (R / cos α), кг"}));
    EXPECT_EQ(rowTexts(t, 1), (std::vector<std::string>{"1", "259.8", "300.0"}));
    EXPECT_EQ(rowTexts(t, 2), (std::vector<std::string>{"2", "259.8", "300.0"}));
}
