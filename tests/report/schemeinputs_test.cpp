/*
 * Checks how the inputs of a simplified beam check are listed: as label and value rows, as short
 * figures beside the picture, and as a table in the report. The cases in kCases pair typed page
 * texts with the rows expected for them and are used again by the later tests, so a changed case
 * affects more than one test. SolveSimpleScheme runs before SimpleInputRows, which takes typed
 * texts from the page and the computed lengths and load from the solution.
 */
#include "reportfixtures.h"
#include "reports.h"
#include "schemeinputs.h"

#include <gtest/gtest.h>

using namespace plankora;

namespace {

using Rows = std::vector<InputRow>;

// The lengths stand in the order A, L1, L2, L3, B. heightFixed says which of height and angle is
// given; the other is its consequence and is labelled so in the rows. The fields in use follow
// from the scheme, so a text in an unused length does not stop the solution.
SimplePageTexts page(int scheme, std::array<std::string, 5> lengths, const char* height,
                     const char* angle, bool heightFixed, const char* load, const char* step) {
    SimplePageTexts p;
    p.scheme = scheme;
    p.lengths = std::move(lengths);
    p.enabled = SimpleEnabledFields(scheme);
    p.height = height;
    p.angle = angle;
    p.heightFixed = heightFixed;
    p.load = load;
    p.beamStep = step;
    p.decimalSeparator = ',';
    return p;
}

struct InputsCase {
    const char* name;
    SimplePageTexts page;
    Rows rows;
};

// Lengths by hand: projection / cos(angle); load across the axis q * b * cos²(angle).
const InputsCase kCases[] = {
    // 6 / cos 30° = 6.9282 m; 100 * 1 * 0.75 = 75 kg/m
    {"one span, angle fixed",
     page(1, {"", "6", "", "", ""}, "3,464", "30", false, "100", "1"),
     {{"Схема", "1 (один пролет)"},
      {"Пролет L1, м", "6"},
      {"Угол наклона, град", "30"},
      {"Перепад высот по крайним опорам, H, м (по углу наклона)", "3,464"},
      {"Нагрузка на 1 м2 проекции, q, кг/м2", "100"},
      {"Шаг балок, м", "1"},
      {"Длина пролета L1 по уклону, м", "6,928"},
      {"Нагрузка на 1 м балки поперек ее оси, qn, кг/мп", "75,00"}}},
    // 1 / cos 30° = 1.1547 m; 200 * 0.6 * 0.75 = 90 kg/m
    {"both cantilevers, height fixed",
     page(3, {"1", "6", "", "", "1"}, "3,464", "30,0", true, "200", "0,6"),
     {{"Схема", "3 (один пролет, консоли с двух сторон)"},
      {"Консоль А, м", "1"},
      {"Пролет L1, м", "6"},
      {"Консоль В, м", "1"},
      {"Перепад высот по крайним опорам, H, м", "3,464"},
      {"Угол наклона, град (по перепаду высот)", "30,0"},
      {"Нагрузка на 1 м2 проекции, q, кг/м2", "200"},
      {"Шаг балок, м", "0,6"},
      {"Длина консоли А по уклону, м", "1,155"},
      {"Длина пролета L1 по уклону, м", "6,928"},
      {"Длина консоли В по уклону, м", "1,155"},
      {"Нагрузка на 1 м балки поперек ее оси, qn, кг/мп", "90,00"}}},
    // level beam: lengths as projected; 150 * 1.2 = 180 kg/m; the unused B is left out
    {"three spans, left cantilever, level",
     page(8, {"1,5", "4", "3", "5", "abc"}, "0", "0", true, "150", "1,2"),
     {{"Схема", "8 (три пролета, консоль слева)"},
      {"Консоль А, м", "1,5"},
      {"Пролет L1, м", "4"},
      {"Пролет L2, м", "3"},
      {"Пролет L3, м", "5"},
      {"Перепад высот по крайним опорам, H, м", "0"},
      {"Угол наклона, град (по перепаду высот)", "0"},
      {"Нагрузка на 1 м2 проекции, q, кг/м2", "150"},
      {"Шаг балок, м", "1,2"},
      {"Длина консоли А по уклону, м", "1,500"},
      {"Длина пролета L1 по уклону, м", "4,000"},
      {"Длина пролета L2 по уклону, м", "3,000"},
      {"Длина пролета L3 по уклону, м", "5,000"},
      {"Нагрузка на 1 м балки поперек ее оси, qn, кг/мп", "180,00"}}},
};

} // namespace

TEST(SimpleInputRows, SchemeInputsThenTheSolvedLengthsAndLoad) {
    for (const InputsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const SimpleSolution solved = SolveSimpleScheme(c.page);
        ASSERT_EQ(solved.outcome, SimpleOutcome::Solved);
        // Equality covers the order too: the given one of height and angle comes before the
        // derived one. Typed texts are repeated as they stand (30,0), computed lengths have three
        // decimals and the load two.
        EXPECT_EQ(SimpleInputRows(c.page, solved), c.rows);
    }
}

TEST(SimpleInputRows, WithoutASolutionOnlyTheTypedInputsAreListed) {
    SimplePageTexts p = kCases[0].page;
    // An empty beam step gives the outcome Cleared, not Solved. Of the eight rows of this case the
    // last two, the length along the slope and the load, go; the six taken from the page stay, the
    // step with an empty value.
    p.beamStep.clear();
    const SimpleSolution cleared = SolveSimpleScheme(p);
    ASSERT_EQ(cleared.outcome, SimpleOutcome::Cleared);
    const Rows rows = SimpleInputRows(p, cleared);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.back(), (InputRow{"Шаг балок, м", ""}));
}

TEST(SimpleInputRows, SchemeNamesAndFiguresBesideThePicture) {
    // 0 and 10 lie just outside the schemes and give an empty name.
    const std::pair<int, const char*> names[] = {{1, "1 (один пролет)"},
                                                 {2, "2 (один пролет, консоль слева)"},
                                                 {4, "4 (два пролета)"},
                                                 {6, "6 (два пролета, консоли с двух сторон)"},
                                                 {9, "9 (три пролета, консоли с двух сторон)"},
                                                 {0, ""},
                                                 {10, ""}};
    for (const auto& [scheme, name] : names)
        EXPECT_EQ(SimpleSchemeName(scheme), name) << scheme;
    // The beam length is the sum along the slope, cantilevers included: (1 + 6 + 1) / cos 30° =
    // 9.238 m.
    EXPECT_EQ(
        SimpleSchemeFigures(kCases[1].page),
        (std::vector<std::string>{"A = 1 м", "L1 = 6 м", "B = 1 м", "H = 3,464 м", "α = 30,0 град",
                                  "q = 200 кг/м2", "Шаг балок = 0,6 м", "Длина балки: 9,238 м."}));
    // a field left empty gives no figure
    SimplePageTexts withoutHeight = kCases[0].page;
    // The angle is the given value in this case, so the beam length can still be worked out
    // without the height.
    withoutHeight.height.clear();
    EXPECT_EQ(SimpleSchemeFigures(withoutHeight),
              (std::vector<std::string>{"L1 = 6 м", "α = 30 град", "q = 100 кг/м2",
                                        "Шаг балок = 1 м", "Длина балки: 6,928 м."}));
}

// The report of a simplified check: its picture, no diagram caption, "Таблица исходных данных." and
// the two-column inputs table where the general report has its load table.
TEST(CalculationReport, ASimplifiedCheckShowsItsInputsInPlaceOfTheLoadTable) {
    CalculationReportInput in = plankora::testing::typicalReport();
    in.picture = plankora::testing::picture("rafter", 583, 256);
    // The filled inputs are what switches the report over: in.loads still holds the fixture's load
    // row, yet no load table appears.
    in.simpleInputs = kCases[0].rows;
    auto doc = BuildCalculationReport(in);
    ASSERT_TRUE(doc.ok());
    ASSERT_GT(doc->blocks.size(), 10u);
    // The caption and the blank paragraph after it are gone, so the heading, the table and the
    // text come two blocks earlier than in the general report: the table is at 8 instead of 10.
    const auto text = [&](std::size_t i) { return std::get<Paragraph>(doc->blocks[i]).text(); };
    EXPECT_EQ(text(2), kReportSchemeHeading);
    EXPECT_EQ(std::get<Picture>(doc->blocks[4]).png, "rafter");
    EXPECT_EQ(text(5), "");
    EXPECT_EQ(text(6), kReportInputsHeading);
    const CharFormat heading{10, true, true, false};
    EXPECT_EQ(std::get<Paragraph>(doc->blocks[6]).mark, heading);
    const Table& t = std::get<Table>(doc->blocks[8]);
    EXPECT_EQ(t.columnWidths, (std::vector<float>{300, 170}));
    EXPECT_EQ(t.format, (CharFormat{10, false, false, false}));
    ASSERT_EQ(t.rows.size(), kCases[0].rows.size() + 1);
    EXPECT_EQ(t.rows[0][0].text, "Параметр");
    EXPECT_EQ(t.rows[0][1].text, "Значение");
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
        ASSERT_EQ(t.rows[r].size(), 2u);
        EXPECT_EQ(t.rows[r][0].text, kCases[0].rows[r - 1].parameter);
        EXPECT_EQ(t.rows[r][0].alignment, Alignment::left);
        EXPECT_EQ(t.rows[r][1].text, kCases[0].rows[r - 1].value);
        EXPECT_EQ(t.rows[r][1].alignment, Alignment::centre);
    }
    EXPECT_EQ(text(9), "");
    EXPECT_EQ(text(10), "Исходные данные."); // the calculation text follows
    // The positions above would not show a leftover caption or load heading further down, so the
    // whole document is searched.
    for (const Block& b : doc->blocks)
        if (const auto* p = std::get_if<Paragraph>(&b)) {
            EXPECT_NE(p->text(), kReportDiagramCaption);
            EXPECT_NE(p->text(), kReportLoadsHeading);
        }
}
