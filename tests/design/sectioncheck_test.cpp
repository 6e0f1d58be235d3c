/*
 * Runs the whole section check on page texts and solved spans, and pins its numbers, its verdicts
 * and the wording and style of the short and long result texts. RunCheck does everything in one
 * call; JudgeSection sets the verdict flags from the numbers in a SectionCheck, and the text
 * functions then write the lines. Some tests change numbers in a copied check and repeat these
 * last two steps by hand, in that order. Many lines are addressed by index, so a line added to a
 * text shifts the expectations after it. Refused inputs must give a failure, and the last test
 * ties the bending line to the checked deflection.
 */
#include "beams.h"
#include "randombeam.h"
#include "sectioncheck.h"
#include "selection.h"
#include "simplescheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

using namespace plankora;
using plankora::testing::solveGeneral;
using plankora::testing::spanWithForces;
using plankora::testing::typicalBeam;
using Style = StyledLine::Style;

namespace {

// Width and height are page texts in millimetres, while the check works in centimetres. Fields set
// later on the result must use the same separator as sep.
DesignPageInput section(const char* width, const char* height, char sep = ',') {
    DesignPageInput in = DefaultDesignPageInput(sep);
    in.width = width;
    in.height = height;
    return in;
}

std::vector<Style> styles(const StyledText& text) {
    std::vector<Style> out;
    for (const auto& l : text)
        out.push_back(l.style);
    return out;
}

// Returns the first line that begins with start, or nullptr. rfind with position 0 can match only
// at the very beginning, so a phrase in the middle of a line is not found. The pointer refers into
// text, which must outlive it; tests that use the result check it for null first or expect the
// line to be there.
const StyledLine* findLine(const StyledText& text, const std::string& start) {
    for (const auto& l : text)
        if (l.text.rfind(start, 0) == 0)
            return &l;
    return nullptr;
}

} // namespace

// The everyday use: 6 m hinged span, 100 kg/m, section 100 x 300, defaults.
TEST(SectionCheck, TypicalUsePassesEveryCheck) {
    for (char sep : {',', '.'}) {
        CheckOutcome out = RunCheck(section("100", "300", sep), typicalBeam(), false);
        ASSERT_FALSE(out.failure) << out.failure->message;
        const SectionCheck& c = out.check;
        // With b = 10 cm and h = 30 cm: W = b h^2 / 6 = 1500, I = b h^3 / 12 = 22500 and S = b h^2
        // / 8 = 1125. The capacities follow from R = 29.48 and Rsh = 2.86 MPa: 1500 * 29.48 / 10 =
        // 4422 kg*m, and 10 * 2.86 * 22500 * 10 / 1125 = 5720 kg. The deflection below comes to
        // 6.03 mm, which the text rounds to 6.
        EXPECT_FLOAT_EQ(c.W, 1500);
        EXPECT_FLOAT_EQ(c.I, 22500);
        EXPECT_FLOAT_EQ(c.S, 1125);
        EXPECT_NEAR(c.Mcap, 4422, 0.01);
        EXPECT_NEAR(c.Qcap, 5720, 0.01);
        EXPECT_NEAR(c.mass, 75.6, 1e-4);
        // 5 q L^4 / 384 = 1687.5 kg*m3; times 1e6 / (E I) and the load factor 0.9
        EXPECT_NEAR(c.f, 1687.5e6 / (11200.0 * 22500.0) * 0.9, 1e-3);
        // The span index counts from 0 and x is measured in metres from the start of that span, so
        // this is the middle of the 6 m span.
        EXPECT_EQ(c.deflection.span, 0);
        EXPECT_NEAR(c.deflection.x, 3, 1e-4);
        EXPECT_FLOAT_EQ(c.fLimit, 30);
        EXPECT_TRUE(c.bendingOk && c.shearOk && c.deflectionOk && c.stabilityOk);

        ASSERT_EQ(out.shortText.size(), 33u); // Lp left to the program says so
        EXPECT_EQ(out.shortText[2].text,
                  "Mmax = 450 кг*м < M = 4422 кг*м. По моменту сечение проходит. (1 ГПС).");
        EXPECT_EQ(out.shortText[3].text,
                  "Qmax = 300 кг < Q = 5720 кг. По поперечной силе сечение проходит. (1 ГПС).");
        EXPECT_EQ(out.shortText[4].text,
                  "fmax = 6 мм < f = 30 мм. По прогибам сечение проходит. (2 ГПС).");
        const std::string R = sep == ',' ? "29,5" : "29.5";
        EXPECT_EQ(out.shortText[21].text,
                  "Момент сопротивления сечения изгибу, R = " + R + " МПа.");
        EXPECT_EQ(out.shortText[31].text,
                  std::string("Масса балки - ") + (sep == ',' ? "75,6" : "75.6") + " кг.");
        EXPECT_EQ(out.shortText[31].style, Style::bold);
        const auto lineStyles = styles(out.shortText);
        EXPECT_EQ(std::count(lineStyles.begin(), lineStyles.end(), Style::red), 0);
    }
}

// The short text has fixed places: four verdicts at 2 to 5, the note on the restraint step at 6,
// eight factors from 10, the design characteristics from 21 and the section's geometry from 27.
// The indices hold only with an empty restraint step, because a typed one drops the note and moves
// every later line up by one.
TEST(SectionCheck, ShortTextLayout) {
    CheckOutcome out = RunCheck(section("100", "300"), typicalBeam(), false);
    ASSERT_FALSE(out.failure);
    const StyledText& t = out.shortText;
    // the restraint step was left empty: the line after the stability verdict says so
    EXPECT_EQ(t[6].text, "Шаг раскрепления Lp принят равным длине наибольшего пролета.");
    EXPECT_EQ(t[6].style, Style::plain);
    const std::pair<int, const char*> headings[] = {{0, "Результаты"},
                                                    {8, "Коэффициенты условий работы"},
                                                    {19, "Расчетные характеристики"},
                                                    {25, "Геометрические характеристики"}};
    for (auto [i, text] : headings) {
        EXPECT_EQ(t[static_cast<std::size_t>(i)].style, Style::heading) << text;
        EXPECT_EQ(t[static_cast<std::size_t>(i)].text, text);
    }
    for (int blank : {1, 7, 9, 18, 20, 24, 26, 30, 32})
        EXPECT_EQ(t[static_cast<std::size_t>(blank)].text, "") << blank;
    const char* coefficients[] = {
        "Учет условий эксплуатации, mв = 1,000.",
        "Учет температуры эксплуатации, mт = 1,000.",
        "Учет доли напряжений от постоянных и временных длительных нагрузок (1 ГПС), mд = 1,000.",
        "Учет доли напряжений от постоянных и временных длительных нагрузок (2 ГПС), mд = 0,800.",
        "Учет высоты сечения, mб = 1,000.",
        "Учет толщины шпона, mсл = 1,100.",
        "Учет пропитки антипиренами, ma = 1,000.",
        "Учет класса ответственности конструкции, Yh = 1,000.",
    };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(t[static_cast<std::size_t>(10 + i)].text, coefficients[i]);
    EXPECT_EQ(t[22].text, "Момент сопротивления сечения скалыванию, Rск = 2,9 МПа.");
    EXPECT_EQ(t[23].text, "Модуль упругости, Е = 11200,0 МПа.");
    EXPECT_EQ(t[27].text, "Момент сопротивления сечения, W = 1500,0 см3.");
    EXPECT_EQ(t[28].text, "Момент инерции сечения, I = 22500,0 см4.");
    EXPECT_EQ(t[29].text, "Статический момент сечения, S = 1125,0 см3.");
}

// fi = 158.2 b^2 / (Lp 100 h) and sigma = 10 M / (fi W) for 10 x 30 cm, Lp 3 m, M 2000 kg*m.
TEST(SectionCheck, StabilityOfTheWorkedSection) {
    // The hand-made span fixes the moment at 2000, so the formulas can be followed by hand: fi =
    // 15820 / 9000 = 1.758 and sigma = 20000 / (1.758 * 1500) = 7.58 MPa, printed as 7,6. The step
    // is typed, so it is 3 m and not the 6 m of the span.
    DesignPageInput in = section("100", "300");
    in.restraintStep = "3";
    CheckOutcome out = RunCheck(in, {spanWithForces(6, 2000, 500)}, false);
    ASSERT_FALSE(out.failure) << out.failure->message;
    EXPECT_NEAR(out.check.fi, 158.2 * 100 / (3 * 100 * 30), 1e-5);
    EXPECT_NEAR(out.check.sigma, 20000 / (out.check.fi * 1500), 1e-4);
    EXPECT_EQ(out.shortText[5].text,
              "Gmax = 7,6 МПа < R = 29,5 МПа. По устойчивости сечение проходит. (1 ГПС).");
    const StyledLine* fi = findLine(out.longText, "Коэффициент продольного изгиба");
    ASSERT_TRUE(fi);
    EXPECT_EQ(fi->text, "Коэффициент продольного изгиба по формуле 23[2] fi = 1,758 (при Lp = "
                        "3,00 м).");
    ASSERT_TRUE(findLine(out.longText, "Напряжения изгиба"));
    EXPECT_EQ(findLine(out.longText, "Напряжения изгиба")->text,
              "Напряжения изгиба по формуле 22[2], Gmax = 7,6 МПа.");
}

// Only the failing line turns red; the lines around it keep their own attributes.
TEST(SectionCheck, OnlyTheFailingLineIsRed) {
    // Each entry pushes one value just over or well over its capacity and names the line that must
    // change. The lambdas capture nothing, which is what lets them be stored as plain function
    // pointers.
    struct Case {
        const char* what;
        void (*breakIt)(SectionCheck&);
        std::size_t redLine;
        const char* text;
    } cases[] = {
        {"bending", [](SectionCheck& c) { c.MaxM = 5000; }, 2,
         "Mmax = 5000 кг*м > M = 4422 кг*м. По моменту сечение не проходит. (1 ГПС)"},
        {"shear", [](SectionCheck& c) { c.MaxQ = 6000; }, 3,
         "Qmax = 6000 кг > Q = 5720 кг. По поперечной силе сечение не проходит. (1 ГПС)."},
        {"deflection", [](SectionCheck& c) { c.f = 31; }, 4,
         "fmax = 31 мм > f = 30 мм. По прогибам сечение не проходит. (2 ГПС)."},
        {"stability", [](SectionCheck& c) { c.sigma = 30; }, 5,
         "Gmax = 30,0 МПа > R = 29,5 МПа. По устойчивости сечение не проходит. (1 ГПС)."},
    };
    CheckOutcome base = RunCheck(section("100", "300"), typicalBeam(), false);
    ASSERT_FALSE(base.failure);
    const auto passingStyles = styles(base.shortText);
    for (const auto& c : cases) {
        SectionCheck check = base.check;
        c.breakIt(check);
        JudgeSection(check);
        // The check must be judged again before the text is written, so that the flags match the
        // changed value. Comparing the style lists also compares their lengths: this text must
        // have as many lines as the one from RunCheck, including the note on the restraint step.
        StyledText t = ShortResultsText(base.read.values, check, ',');
        auto expected = passingStyles;
        expected[c.redLine] = Style::red;
        EXPECT_EQ(styles(t), expected) << c.what;
        EXPECT_EQ(t[c.redLine].text, c.text);
    }
}

// A value equal to its capacity passes; the long text alone calls sigma = R not ensured.
TEST(SectionCheck, ValuesEqualToCapacitiesPass) {
    // The values are set to the capacities by assignment, so they are equal to the last bit and
    // the test sits exactly on the limit. JudgeSection keeps two stability flags: stabilityOk
    // accepts equality, stabilityEnsured needs sigma below R. The short text follows the first,
    // the long text the second.
    CheckOutcome base = RunCheck(section("100", "300"), typicalBeam(), false);
    ASSERT_FALSE(base.failure);
    SectionCheck c = base.check;
    c.MaxM = c.Mcap;
    c.MaxQ = c.Qcap;
    c.f = c.fLimit;
    c.sigma = c.R;
    JudgeSection(c);
    EXPECT_TRUE(c.bendingOk && c.shearOk && c.deflectionOk && c.stabilityOk);
    EXPECT_FALSE(c.stabilityEnsured);

    StyledText shortText = ShortResultsText(base.read.values, c, ',');
    for (std::size_t i = 2; i <= 5; ++i)
        EXPECT_EQ(shortText[i].style, Style::plain) << i;
    EXPECT_EQ(shortText[5].text,
              "Gmax = 29,5 МПа < R = 29,5 МПа. По устойчивости сечение проходит. (1 ГПС).");

    StyledText longText =
        LongResultsText(section("100", "300"), base.read.restraintStepText, base.read.values, c);
    // A missing line comes back as a marker text, so the comparison fails and shows what was
    // expected instead of reading through a null pointer.
    auto line = [&](const char* start) {
        const StyledLine* l = findLine(longText, start);
        return l ? l->text : std::string("<missing>");
    };
    EXPECT_EQ(line(" Так как Mmax"),
              " Так как Mmax < M (4422 кг*м < 4422 кг*м), прочность сечения на изгиб обеспечена.");
    EXPECT_EQ(line(" Так как Qmax"),
              " Так как Qmax < Q (5720 кг < 5720 кг), прочность сечения на сдвиг обеспечена.");
    EXPECT_EQ(line(" Так как Gmax"), " Так как Gmax > R (29,5 МПа > 29,5 МПа), устойчивость "
                                     "плоской формы деформирования не обеспечена.");
    EXPECT_EQ(line("Так как допустимый"),
              "Так как допустимый прогиб балки равен 30 мм, что больше чем максимальный, то "
              "расчет по прогибам удовлетворителен.");

    // just above each capacity fails
    c.MaxM = std::nextafter(c.Mcap, 1e9f);
    c.MaxQ = std::nextafter(c.Qcap, 1e9f);
    c.f = std::nextafter(c.fLimit, 1e9f);
    c.sigma = std::nextafter(c.R, 1e9f);
    // Each value is now one float step above its limit, the smallest excess that can be stored, so
    // a comparison with any tolerance in it would still pass and be caught here.
    JudgeSection(c);
    EXPECT_FALSE(c.bendingOk || c.shearOk || c.deflectionOk || c.stabilityOk);
}

// Pins the long text by index, from the input data to the list of literature. Two figures can be
// checked by hand: fi = 158.2 * 100 / (6 * 100 * 30) = 0.879 with the step filled from the span,
// and the place of the largest deflection, whose span index 0 is printed as number 1.
TEST(SectionCheck, LongTextOfTheTypicalUse) {
    DesignPageInput in = section("100", "300");
    CheckOutcome out = RunCheck(in, typicalBeam(), false);
    ASSERT_FALSE(out.failure);
    const StyledText& t = out.longText;
    ASSERT_EQ(t.size(), 63u); // no retardant, no first-state long share
    EXPECT_EQ(t[0].text, "Исходные данные.");
    EXPECT_EQ(t[0].style, Style::heading);
    EXPECT_EQ(t[2].text, "Тип материала Plankora - ЛВЛ-1.");
    EXPECT_EQ(t[3].text, "Размеры сечения bxh - 100x300 мм.");
    EXPECT_EQ(t[4].text, "Толщина шпона - 3,2 мм.");
    EXPECT_EQ(t[5].text, "Допустимый прогиб - L/200.");
    EXPECT_EQ(t[6].text, "Коэффициент перевода нагрузок из 1 ГПС во 2 ГПС - 0,9.");
    EXPECT_EQ(t[7].text, "Шаг раскрепления из плоскости - 6 м."); // filled from the span
    EXPECT_EQ(t[8].text, "Шаг раскрепления Lp принят равным длине наибольшего пролета.");
    EXPECT_EQ(t[9].text, "Класс ответственности конструкции - 2.");
    EXPECT_EQ(t[10].text, "Класс условий эксплуатации конструкции -  1 (влажность материала "
                          "8-12%, относительная влажность воздуха 40-60%, температура воздуха "
                          "15-25С).");
    EXPECT_EQ(t[11].text, "Момент сопротивления сечения, W = 1500,0 см3.");
    EXPECT_EQ(t[15].text, "Расченые характеристики.");
    EXPECT_EQ(t[17].text, "Сопротивление на изгиб по таблице 7[1] R' = 26,8 МПа.");
    EXPECT_EQ(t[18].text, "Сопротивление скалыванию по таблице 7[1] Rск' = 2,6 МПа.");
    EXPECT_EQ(t[19].text, "Модуль упругости по таблице 8[1] Е' = 14000 МПа.");
    EXPECT_EQ(t[29].text,
              "Расчетное сопротивление на изгиб R = R'*mв*mт*mд*mб*mсл*ma/Yh = 29,5 МПа.");
    EXPECT_EQ(t[31].text, "Расчетный модуль упругости Е = Е'*mв*mт*mд = 11200,0 МПа.");
    EXPECT_EQ(t[36].text, "Преобразуя формулу 17[2], максимальный момент, который может быть "
                          "воспринят сечением, определяется по формуле M = W*R = 4422 кг*м.");
    EXPECT_EQ(t[49].text, "Коэффициент продольного изгиба по формуле 23[2] fi = 0,879 (при Lp = "
                          "6,00 м).");
    EXPECT_EQ(t[56].text, "Максимальный прогиб - 6 мм (участок № 1 при х = 3,000 м).");
    EXPECT_EQ(t[59].style, Style::heading);
    EXPECT_EQ(t[59].text, "Литература.");
    EXPECT_EQ(t[62].text, "[2] СТО 36554501-002-2010 ''Деревянные клееные и цельнодеревянные "
                          "конструкции. Методы проектирования и расчета.''");
    for (const auto& l : t)
        EXPECT_NE(l.style, Style::red) << l.text;
}

TEST(SectionCheck, LongTextOptionalLinesAndServiceClass) {
    DesignPageInput in = section("100", "300");
    in.retardant = true;
    in.longShare1 = true;
    in.longShare2 = false; // writes nothing
    in.serviceClass = 2;
    in.restraintStep = "2,5";
    CheckOutcome out = RunCheck(in, typicalBeam(), false);
    ASSERT_FALSE(out.failure);
    const StyledText& t = out.longText;
    // The typical text has 63 lines. The typed step drops the note on Lp, which leaves 62; the
    // retardant and the first long share add one line each, which makes 64. For the same reason
    // the service class stands at 9 here and not at 10.
    ASSERT_EQ(t.size(), 64u);
    EXPECT_EQ(t[7].text, "Шаг раскрепления из плоскости - 2,5 м.");
    EXPECT_EQ(t[9].text, "Класс условий эксплуатации конструкции -  3 (влажность материала более "
                         "22%, относительная влажность воздуха и температура - не ограничены).");
    EXPECT_EQ(t[10].text, "Элемент подвергнут глубокой пропитке антипиренами под давлением.");
    EXPECT_EQ(t[11].text, "Напряжения от постоянных и временных длительных нагрузок составляют "
                          "свыше 80% от напряжения от суммарных нагрузок.");
    // The step is typed as 2,5 but printed with two decimals in this line, while the input line
    // above keeps the user's own text.
    EXPECT_NE(findLine(t, "Коэффициент продольного изгиба")->text.find("(при Lp = 2,50 м)"),
              std::string::npos);
}

// A restraint step left to the program is the longest span, and both texts say so right after
// the line that shows it; the same step typed by the user gives the same texts without that
// line, every other line as it was.
TEST(SectionCheck, StepTakenFromTheLongestSpanIsSaid) {
    const std::string note = "Шаг раскрепления Lp принят равным длине наибольшего пролета.";
    DesignPageInput typed = section("100", "300");
    typed.restraintStep = "6";
    const CheckOutcome byUser = RunCheck(typed, typicalBeam(), false);
    const CheckOutcome filled = RunCheck(section("100", "300"), typicalBeam(), false);
    ASSERT_FALSE(byUser.failure || filled.failure);
    EXPECT_FALSE(findLine(byUser.shortText, note));
    EXPECT_FALSE(findLine(byUser.longText, note));

    const struct {
        const StyledText& withNote;
        const StyledText& without;
        const char* lineBefore;
    } texts[] = {{filled.shortText, byUser.shortText, "Gmax = "},
                 {filled.longText, byUser.longText, "Шаг раскрепления из плоскости - 6 м."}};
    // The note must exist and must not be the first line, because the line before it is read next.
    // With the note taken out, the text has to match the typed-step text in wording and style, so
    // the two runs may differ in nothing else.
    for (const auto& t : texts) {
        const auto at = std::find_if(t.withNote.begin(), t.withNote.end(),
                                     [&](const StyledLine& l) { return l.text == note; });
        ASSERT_NE(at, t.withNote.end());
        ASSERT_NE(at, t.withNote.begin());
        EXPECT_EQ((at - 1)->text.rfind(t.lineBefore, 0), 0u) << (at - 1)->text;
        EXPECT_EQ(at->style, Style::plain);
        StyledText rest = t.withNote;
        // rest is a copy, so an iterator into withNote cannot be used on it; the position is
        // carried over as an offset.
        rest.erase(rest.begin() + (at - t.withNote.begin()));
        ASSERT_EQ(rest.size(), t.without.size());
        for (std::size_t i = 0; i < rest.size(); ++i) {
            EXPECT_EQ(rest[i].text, t.without[i].text) << i;
            EXPECT_EQ(rest[i].style, t.without[i].style) << i;
        }
    }
}

// A 6 m span with 1200 kg at 0,9 m deflects 49,82 mm (times the load factor) in 80 x 180; a
// full-span load of 0,01 kg/m must not hide that maximum and pass the section.
TEST(SectionCheck, ATinyExtraLoadDoesNotPassAFailingSection) {
    // By hand: with a = 0.9 and L = 6 the largest deflection is P a (L^2 - a^2)^1.5 / (9 sqrt(3) L
    // E I), about 2410 kg*m3 over E I. I = 8 * 18^3 / 12 = 3888 cm4, so 2410e6 / (11200 * 3888) =
    // 55.4 mm, times 0.9 = 49.8 mm. The small distributed load adds about 0.003 mm, within the
    // tolerance of 0.01, so both cases expect the same figure.
    const LoadRow force{"0", "F", "1200", "0,9", "", ""};
    for (const auto& loads : {std::vector<LoadRow>{force},
                              std::vector<LoadRow>{force, {"0", "q", "0,01", "0", "6", ""}}}) {
        CheckOutcome out =
            RunCheck(section("80", "180"), plankora::testing::solveGeneral({"6"}, loads), false);
        ASSERT_FALSE(out.failure) << out.failure->message;
        EXPECT_NEAR(out.check.f, 49.82, 0.01);
        EXPECT_FALSE(out.check.deflectionOk);
        EXPECT_EQ(out.shortText[4].text,
                  "fmax = 50 мм > f = 30 мм. По прогибам сечение не проходит. (2 ГПС).");
        EXPECT_EQ(out.shortText[4].style, Style::red);
    }
}

TEST(SectionCheck, DeflectionSpanIsCountedFromOne) {
    // 3 + 6 m continuous beam, the long span loaded: the largest deflection is in span 2
    auto spans = plankora::testing::solveGeneral({"3", "6"}, {{"1", "q", "100", "0", "6", ""}});
    CheckOutcome out = RunCheck(section("100", "300"), spans, false);
    ASSERT_FALSE(out.failure) << out.failure->message;
    // The index in the result counts from 0; only the printed text adds 1.
    EXPECT_EQ(out.check.deflection.span, 1);
    const StyledLine* l = findLine(out.longText, "Максимальный прогиб - ");
    ASSERT_TRUE(l);
    EXPECT_NE(l->text.find("(участок № 2 при х = "), std::string::npos) << l->text;
}

// Scheme 3 of the simplified page, level: cantilevers of 0.5 and 2 m either side of a 4 m
// span, 100 kg/m. The span's own loads give qL^3/24 = 266.7 kg*m2 of slope at the right
// support, the end moments -12.5 and -200 kg*m take back 8.3 + 266.7: the support turns
// 8.3 towards the cantilever, whose tip goes down by qB^4/8 + 8.3 B = 216.7 kg*m3, more than
// the span's 5qL^4/384 - 212.5 L^2/16 = 120.8 kg*m3. The simplified list carries no support
// choices of the general page: its cantilevers are known by their span kinds alone.
TEST(SectionCheck, SimplifiedRightCantileverTipGoverns) {
    // The lengths go by position: the first is the left cantilever, the last the right one, and
    // the two fields this scheme does not use stay empty. The fields enabled are taken for the
    // same scheme number, so both must be changed together. With a beam step of 1 m and an angle
    // of 0 the load of 100 becomes 100 kg/m along the beam.
    SimplePageTexts page;
    page.scheme = 3;
    page.enabled = SimpleEnabledFields(3);
    page.lengths = {"0,5", "4", "", "", "2"};
    page.angle = "0";
    page.load = "100";
    page.beamStep = "1";
    SimpleSolution solved = SolveSimpleScheme(page);
    ASSERT_EQ(solved.outcome, SimpleOutcome::Solved) << solved.labM;
    ASSERT_EQ(solved.prolets.size(), 3u);

    CheckOutcome out = RunCheck(section("100", "300"), solved.prolets, true);
    ASSERT_FALSE(out.failure) << out.failure->message;
    EXPECT_FLOAT_EQ(out.read.MaxM, 200); // over the right support
    EXPECT_EQ(out.check.deflection.span, 2);
    EXPECT_NEAR(out.check.deflection.x, 2, 1e-5);
    // deflection.f is compared without the load factor of 0.9, unlike check.f in the typical case:
    // 216.667e6 / (11200 * 22500) = 0.86 mm. For the cantilever x = 2 is its free tip, measured
    // from the support.
    EXPECT_NEAR(out.check.deflection.f, 216.667e6 / (11200.0 * 22500.0), 1e-3);
    const StyledLine* l = findLine(out.longText, "Максимальный прогиб - ");
    ASSERT_TRUE(l);
    EXPECT_NE(l->text.find("(участок № 3 при х = 2,000 м)"), std::string::npos) << l->text;
}

// A loaded mechanism has no moment: the check names the supports instead of a missing
// load, and a beam that stands but has no load still hears of its load.
TEST(SectionCheck, AMechanismIsRefusedBeforeTheZeroMomentTest) {
    // solveGeneral expects the solver to accept each of these schemes, so the refusal tested here
    // comes from the check and the selection. Both must give the same message. The unloaded beam
    // has two hinges and also has zero moment, so it shows that the mechanism message depends on
    // the supports and not on the moment alone.
    const std::vector<LoadRow> load = {{"0", "q", "100", "0", "3", ""}};
    const std::string noLoad = "Максимальный момент по расчетной схеме равен нулю. Вероятно к "
                               "балке не приложена нагрузка.";
    struct Case {
        const char* name;
        std::vector<TProlet> spans;
        std::string message;
    } cases[] = {
        {"hinge and free end", solveGeneral({"3"}, load, supHinge, supConsole), kMechanismMessage},
        {"free and hinge end", solveGeneral({"3"}, load, supConsole, supHinge), kMechanismMessage},
        {"free ends", solveGeneral({"3"}, load, supConsole, supConsole), kMechanismMessage},
        {"two cantilevers", solveGeneral({"3", "3"}, load, supConsole, supConsole),
         kMechanismMessage},
        {"no load", solveGeneral({"3"}, {}), noLoad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckOutcome check = RunCheck(section("100", "300"), c.spans, false);
        ASSERT_TRUE(check.failure);
        EXPECT_EQ(check.failure->kind, ErrorKind::input);
        EXPECT_EQ(check.failure->message, c.message);
        EXPECT_TRUE(check.shortText.empty());
        const SelectionOutcome selection = RunSelection(section("100", "300"), c.spans, false);
        ASSERT_TRUE(selection.failure);
        EXPECT_EQ(selection.failure->message, c.message);
    }
}

// The step stands in the denominator of fi, so zero cannot be used. An empty field is a different
// case: it is filled from the longest span and the run goes on.
TEST(SectionCheck, RestraintStepOfZeroStopsBeforeAnyText) {
    for (const char* lp : {"0", "0,0"}) {
        DesignPageInput in = section("100", "300");
        in.restraintStep = lp;
        CheckOutcome out = RunCheck(in, typicalBeam(), false);
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->message, "Шаг раскрепления из плоскости должен быть больше нуля.");
        EXPECT_EQ(out.failure->field, InputField::restraintStep);
        EXPECT_TRUE(out.shortText.empty());
        EXPECT_TRUE(out.longText.empty());
        EXPECT_FLOAT_EQ(out.read.MaxM, 450); // the forces are kept all the same
    }
}

TEST(SectionCheck, LoadFactorOfZeroOrLessStopsBeforeAnyText) {
    // a factor of 0 would scale every deflection to nothing and pass any section
    for (const char* yf : {"0", "0,0", "-0,9"}) {
        DesignPageInput in = section("100", "300");
        in.loadFactor = yf;
        CheckOutcome out = RunCheck(in, typicalBeam(), false);
        ASSERT_TRUE(out.failure) << yf;
        EXPECT_EQ(out.failure->kind, ErrorKind::input);
        EXPECT_EQ(out.failure->message,
                  "Коэффициент перевода нагрузок из 1 ГПС во 2 ГПС должен быть больше нуля.");
        EXPECT_EQ(out.failure->field, InputField::loadFactor);
        EXPECT_TRUE(out.shortText.empty());
        // The selection run has to stop at the same field, since it judges its sections with the
        // same factor.
        SelectionOutcome sel = RunSelection(in, typicalBeam(), false);
        ASSERT_TRUE(sel.failure) << yf;
        EXPECT_EQ(sel.failure->field, InputField::loadFactor);
    }
}

// The whole text has to be a number: a separator left at the end or a unit after the digits is
// refused, and neither is cut off to save the value. The failure is of kind number, so it differs
// from a value that was read but is out of range.
TEST(SectionCheck, LoadFactorOrStepThatIsNotANumberStopsTheRun) {
    for (auto [yf, lp] : {std::pair{"0,9,", ""}, std::pair{"0,9", "3 м"}}) {
        DesignPageInput in = section("100", "300");
        in.loadFactor = yf;
        in.restraintStep = lp;
        CheckOutcome out = RunCheck(in, typicalBeam(), false);
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->kind, ErrorKind::number);
        EXPECT_TRUE(out.shortText.empty());
    }
}

// Numbers beyond the float range never reach a text as inf or nan.
TEST(SectionCheck, OverflowingInputsStopTheRunInsteadOfPrintingInf) {
    // Each large input fits into a float by itself, and only the results go past its limit of
    // about 3.4e38. The deflection of about 6.7 mm times 1e38 gives 6.7e38, and the width of 3e37
    // cm gives I = 3e37 * 27000 / 12, about 6.8e40. The test does not fix which field is named,
    // only that the run fails and that its message prints no inf or nan.
    struct Case {
        const char* width;
        const char* height;
        const char* yf;
    } cases[] = {{"100", "300", "1e38"}, {"3e38", "300", "0,9"}, {"100", "1e20", "0,9"}};
    for (const auto& c : cases) {
        DesignPageInput in = section(c.width, c.height);
        in.loadFactor = c.yf;
        CheckOutcome out = RunCheck(in, typicalBeam(), false);
        ASSERT_TRUE(out.failure) << c.width << " " << c.height << " " << c.yf;
        EXPECT_TRUE(out.shortText.empty());
        for (const char* bad : {"inf", "nan", "INF", "NAN"})
            EXPECT_EQ(out.failure->message.find(bad), std::string::npos);
    }
}

// The check's bending line: its largest value is the check's f bit for bit and no point lies
// farther from the axis, for random general beams with and without the self-weight, various
// load factors, and for every scheme of the simplified page.
TEST(SectionCheck, TheBendingLineCarriesTheCheckedDeflection) {
    // The floats are compared with EXPECT_EQ on purpose, since the line and the check must share
    // one value and not merely agree closely. Points may lie on either side of the axis, so
    // magnitudes are compared. The index is tested before it is used, and a failed ASSERT leaves
    // only this lambda: the loops below go on with the next beam.
    auto expectLineOfCheck = [](const CheckOutcome& out, const std::string& what) {
        ASSERT_FALSE(out.failure) << what << ": " << out.failure->message;
        EXPECT_EQ(out.line.largest.f, out.check.f) << what;
        EXPECT_EQ(out.line.largest.span, out.check.deflection.span) << what;
        EXPECT_EQ(out.line.largest.x, out.check.deflection.x) << what;
        ASSERT_LT(out.line.largestPoint, out.line.points.size()) << what;
        EXPECT_EQ(std::fabs(out.line.points[out.line.largestPoint].f), out.check.f) << what;
        float farthest = 0;
        for (const DeflectionPoint& p : out.line.points)
            farthest = std::max(farthest, std::fabs(p.f));
        EXPECT_EQ(farthest, out.check.f) << what;
    };
    // The seed is fixed and mt19937 gives the same sequence everywhere, so a beam number in a
    // failure message leads back to the same beam. pick returns 0 to n - 1 and needs n above zero;
    // taking the remainder avoids the library distributions, whose results may differ between
    // implementations.
    std::mt19937 gen(77);
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    plankora::testing::RandomBeamLimits limits;
    limits.downwardOnly = true;
    const char* factors[] = {"0,9", "1", "1,37", "0,613"};
    for (int beamNo = 0; beamNo < 200; ++beamNo) {
        const auto beam = plankora::testing::DrawRandomBeam(pick, limits);
        const auto solved = SolveGeneralScheme(plankora::testing::SchemeInput(beam));
        ASSERT_TRUE(solved.ok());
        if (solved->refused || beam.loads.empty()) // no check without a moment
            continue;
        DesignPageInput in = section("100", "300");
        // The load factor repeats every 4 beams and the self-weight every 3, so the twelve
        // combinations all come up within 12 beam numbers. Skipped beams are not replaced, so
        // fewer than 200 may be checked.
        in.loadFactor = factors[beamNo % 4];
        in.selfWeight = beamNo % 3 == 0;
        expectLineOfCheck(RunCheck(in, solved->prolets, false),
                          "random beam " + std::to_string(beamNo));
    }
    // One set of five lengths serves all nine schemes, with the enabled fields taken for each
    // scheme in turn. The roof is sloped at 30 degrees here, and the spans go to RunCheck with the
    // simplified flag set, so its moment comes from the samples.
    for (int scheme = 1; scheme <= 9; ++scheme) {
        SimplePageTexts page;
        page.scheme = scheme;
        page.enabled = SimpleEnabledFields(scheme);
        page.lengths = {"1,2", "4", "3,5", "3", "0,8"};
        page.angle = "30";
        page.heightFixed = false;
        page.load = "150";
        page.beamStep = "0,6";
        SimpleSolution solved = SolveSimpleScheme(page);
        ASSERT_EQ(solved.outcome, SimpleOutcome::Solved) << solved.labM;
        expectLineOfCheck(RunCheck(section("100", "300"), solved.prolets, true),
                          "rafter scheme " + std::to_string(scheme));
    }
}
