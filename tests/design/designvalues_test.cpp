/*
 * Checks how the texts of the design page and a list of solved spans become the factors,
 * resistances, modulus, limits and governing forces of a design run. The tests start from a
 * default page, change some of its fields, hand it with solved or hand-made spans to
 * ReadDesignValues, and look either at the values or at the kind, message and field of the
 * failure. Resistances need a second step: SectionResistances combines the values read with a
 * height factor. The order of the reader's own tests matters too, because a run that stops keeps
 * what it had worked out before.
 */
#include "beams.h"
#include "designvalues.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plankora;
using plankora::testing::spanWithForces;
using plankora::testing::typicalBeam;

namespace {

// The third argument tells whether the spans come from the simplified page, the fourth whether
// width and height are read. Here the spans count as general ones and the section is read; tests
// that need another combination call ReadDesignValues directly.
DesignRead readCheck(const DesignPageInput& in, const std::vector<TProlet>& spans) {
    return ReadDesignValues(in, spans, false, true);
}

// A page with a comma separator: a number set on it later with a point is refused as no number.
DesignPageInput defaults() {
    return DefaultDesignPageInput(',');
}

} // namespace

// With thin veneer, a height of 20 cm and the default conditions, two factors differ from 1: mSl =
// 1.1 for the resistances and mD2 = 0.8 for the modulus. Hence R = 26.8 * 1.1 = 29.48, Rsh = 2.6 *
// 1.1 = 2.86 and E = 14000 * 0.8 = 11200.
TEST(DesignValues, DefaultsGiveTheBaseDesignValues) {
    for (char sep : {',', '.'}) {
        DesignPageInput in = DefaultDesignPageInput(sep);
        EXPECT_EQ(in.veneer, sep == ',' ? "3,2" : "3.2");
        EXPECT_EQ(in.loadFactor, sep == ',' ? "0,9" : "0.9");
        DesignRead r = readCheck(in, typicalBeam());
        ASSERT_FALSE(r.failure) << r.failure->message;
        const DesignValues& v = r.values;
        EXPECT_FLOAT_EQ(v.R0, 26.8f);
        EXPECT_FLOAT_EQ(v.Rsh0, 2.6f);
        EXPECT_FLOAT_EQ(v.E0, 14000);
        for (float unit : {v.mV, v.mT, v.mD1, v.mA, v.Yh})
            EXPECT_FLOAT_EQ(unit, 1.0f);
        EXPECT_FLOAT_EQ(v.mD2, 0.8f);
        EXPECT_FLOAT_EQ(v.mSl, 1.1f);
        Resistances res = SectionResistances(v, HeightFactor(r.h));
        EXPECT_NEAR(res.R, 29.48, 1e-4);
        EXPECT_NEAR(res.Rsh, 2.86, 1e-5);
        EXPECT_NEAR(v.E, 11200, 1e-2);
        EXPECT_FLOAT_EQ(r.MaxM, 450);
        EXPECT_FLOAT_EQ(r.MaxQ, 300);
        EXPECT_FLOAT_EQ(r.b, 2.1f); // "21" mm
        EXPECT_FLOAT_EQ(r.h, 20);   // "200" mm
        EXPECT_FLOAT_EQ(v.Lmax, 6);
        EXPECT_FLOAT_EQ(v.Ltotal, 6);
    }
}

// The factor is 1 up to 50 cm, linear between table points above that, and stays at 0.8 from 120
// cm. 850 mm lies between 800 (0.9) and 1000 (0.85): 0.9 - 0.05 * 50 / 200 = 0.8875. HeightFactor
// takes centimetres, hence the 0.1 in the call.
TEST(DesignValues, HeightFactorOverTheAssortmentAndBetween) {
    struct Case {
        float hMm;
        float mB;
    } cases[] = {{120, 1.0f},    {500, 1.0f},  {550, 0.98f},   {600, 0.96f},  {650, 0.945f},
                 {700, 0.93f},   {800, 0.9f},  {850, 0.8875f}, {900, 0.875f}, {1000, 0.85f},
                 {1100, 0.825f}, {1200, 0.8f}, {1250, 0.8f}};
    for (const auto& c : cases)
        EXPECT_NEAR(HeightFactor(static_cast<float>(c.hMm * 0.1)), c.mB, 1e-6) << c.hMm << " mm";
}

// The factor holds 1.1 up to 19 mm and 0.95 from 42 mm on, and falls in between. 22.5 mm is
// halfway between 19 and 26, so it gets (1.1 + 1.05) / 2 = 1.075.
TEST(DesignValues, VeneerFactorTable) {
    struct Case {
        float t;
        float mSl;
    } cases[] = {{0, 1.1f},       {3.2f, 1.1f}, {19, 1.1f},  {22.5f, 1.075f}, {26, 1.05f},
                 {29.5f, 1.025f}, {33, 1.0f},   {42, 0.95f}, {60, 0.95f}};
    for (const auto& c : cases)
        EXPECT_NEAR(VeneerFactor(c.t), c.mSl, 1e-6) << c.t << " mm";
}

TEST(DesignValues, InterpolateLinearEdgeRules) {
    EXPECT_FLOAT_EQ(InterpolateLinear(5, 0.0005f, -0.0005f, 10, 0), 0); // both ends near zero
    EXPECT_FLOAT_EQ(InterpolateLinear(5, 0.7f, 0.7f, 10, 0), 0.7f);     // level line
    EXPECT_FLOAT_EQ(InterpolateLinear(2.5f, 4, 2, 10, 0), 2.5f);        // rising line
    EXPECT_FLOAT_EQ(InterpolateLinear(55, 0.96f, 1.0f, 60, 50), 0.98f); // falling line
}

TEST(DesignValues, VeneerTypedWithEitherSeparator) {
    for (char sep : {',', '.'}) {
        DesignPageInput in = DefaultDesignPageInput(sep);
        in.veneer = sep == ',' ? "22,5" : "22.5";
        DesignRead r = readCheck(in, typicalBeam());
        ASSERT_FALSE(r.failure);
        EXPECT_NEAR(r.values.mSl, 1.075, 1e-6);
        EXPECT_NEAR(SectionResistances(r.values, 1).R, 26.8 * 1.075, 1e-4);
    }
}

// In band 1 mT runs linearly from 1 at 35 to 0.8 at 50 degrees: 40 gives 1 - 0.2 * 5 / 15 =
// 0.9333. The limits have a small tolerance: 34.99 and 50.01 pass and follow the same line
// slightly past 1 and 0.8, while 34.9 and 51 are refused. An empty field has a message of its own.
TEST(DesignValues, TemperatureBand) {
    struct Case {
        int band;
        const char* t;
        float mT; // 0: refused
        const char* message;
    } cases[] = {
        {0, "", 1.0f, nullptr},
        {2, "", 0.8f, nullptr},
        {0, "abc", 1.0f, nullptr}, // never read outside the middle band
        {1, "35", 1.0f, nullptr},
        {1, "40", 0.93333333f, nullptr},
        {1, "50", 0.8f, nullptr},
        {1, "34,99", 1.0001333f, nullptr},
        {1, "50,01", 0.79986667f, nullptr},
        {1, "34,9", 0, "Задайте температуру в диапазоне от 35 до 50 градусов Цельсия."},
        {1, "51", 0, "Задайте температуру в диапазоне от 35 до 50 градусов Цельсия."},
        {1, "-5", 0, "Задайте температуру в диапазоне от 35 до 50 градусов Цельсия."},
        {1, "", 0, "Укажите температуру воздуха."},
    };
    for (const auto& c : cases) {
        DesignPageInput in = defaults();
        in.temperatureBand = c.band;
        in.temperature = c.t;
        DesignRead r = readCheck(in, typicalBeam());
        if (c.message) {
            ASSERT_TRUE(r.failure) << c.t;
            EXPECT_EQ(r.failure->kind, ErrorKind::input);
            EXPECT_EQ(r.failure->message, c.message);
            EXPECT_EQ(r.failure->field, InputField::temperature);
        } else {
            ASSERT_FALSE(r.failure) << c.t << ": " << r.failure->message;
            EXPECT_NEAR(r.values.mT, c.mT, 2e-7) << c.t;
            EXPECT_NEAR(r.values.E, 14000 * 0.8 * c.mT, 0.01) << c.t;
        }
    }
}

// Each case after the first changes one field of the default page. Service class and temperature
// scale R, Rsh and E alike; the first long share, the retardant and the responsibility class leave
// E alone. The second long share acts on E alone, so clearing it brings back 14000. The grade
// replaces the base R and E but not Rsh.
TEST(DesignValues, ServiceConditionsScaleResistancesAndModulus) {
    struct Case {
        const char* what;
        std::function<void(DesignPageInput&)> set;
        double R;   // MPa, h <= 50 cm
        double Rsh; // MPa
        double E;   // MPa
    } cases[] = {
        {"defaults", [](DesignPageInput&) {}, 29.48, 2.86, 11200},
        {"grade 2", [](DesignPageInput& in) { in.grade = 1; }, 19.6 * 1.1, 2.86, 10600 * 0.8},
        {"grade 3", [](DesignPageInput& in) { in.grade = 2; }, 23.7 * 1.1, 2.86, 12700 * 0.8},
        {"class 2", [](DesignPageInput& in) { in.serviceClass = 1; }, 29.48 * 0.9, 2.86 * 0.9,
         11200 * 0.9},
        {"class 3", [](DesignPageInput& in) { in.serviceClass = 2; }, 29.48 * 0.85, 2.86 * 0.85,
         11200 * 0.85},
        {"over 50 C", [](DesignPageInput& in) { in.temperatureBand = 2; }, 29.48 * 0.8, 2.86 * 0.8,
         11200 * 0.8},
        {"long share 1", [](DesignPageInput& in) { in.longShare1 = true; }, 29.48 * 0.8, 2.86 * 0.8,
         11200},
        {"no long share 2", [](DesignPageInput& in) { in.longShare2 = false; }, 29.48, 2.86, 14000},
        {"retardant", [](DesignPageInput& in) { in.retardant = true; }, 29.48 * 0.9, 2.86 * 0.9,
         11200},
        {"responsibility 1", [](DesignPageInput& in) { in.responsibility = 0; }, 29.48 / 1.05,
         2.86 / 1.05, 11200},
        {"responsibility 3", [](DesignPageInput& in) { in.responsibility = 2; }, 29.48 / 0.9,
         2.86 / 0.9, 11200},
    };
    for (const auto& c : cases) {
        DesignPageInput in = defaults();
        c.set(in);
        DesignRead r = readCheck(in, typicalBeam());
        ASSERT_FALSE(r.failure) << c.what;
        Resistances res = SectionResistances(r.values, 1);
        EXPECT_NEAR(res.R, c.R, 2e-5 * c.R) << c.what;
        EXPECT_NEAR(res.Rsh, c.Rsh, 2e-5 * c.Rsh) << c.what;
        EXPECT_NEAR(r.values.E, c.E, 2e-5 * c.E) << c.what;
    }
}

TEST(DesignValues, DeflectionLimitsOfASixMetreSpan) {
    // 6000 mm divided by 120, 150, 200, 250, 300, 350, 400, 500 and 600, in the order of the
    // page's list.
    const float limits[] = {50, 40, 30, 24, 20, 17.142857f, 15, 12, 10};
    for (int i = 0; i < 9; ++i) {
        DesignPageInput in = defaults();
        in.deflectionLimit = i;
        DesignRead r = readCheck(in, typicalBeam());
        ASSERT_FALSE(r.failure);
        EXPECT_NEAR(r.values.fLimit, limits[i], 1e-4) << kDeflectionLimitItems[i];
    }
}

TEST(DesignValues, LongestSpanGovernsLimitAndDefaultRestraintStep) {
    // 2 + 4.5 + 3 m: Lmax 4.5 m, L/200 = 22.5 mm
    auto spans =
        plankora::testing::solveGeneral({"2", "4,5", "3"}, {{"1", "q", "100", "0", "4,5", ""}});
    for (char sep : {',', '.'}) {
        DesignPageInput in = DefaultDesignPageInput(sep);
        DesignRead r = readCheck(in, spans);
        ASSERT_FALSE(r.failure);
        EXPECT_FLOAT_EQ(r.values.Lmax, 4.5f);
        EXPECT_FLOAT_EQ(r.values.Ltotal, 9.5f);
        EXPECT_FLOAT_EQ(r.values.fLimit, 22.5f);
        // filledRestraintStep is set only when the field was empty, and is written with the page's
        // own separator; restraintStepText holds the step in use in either case.
        ASSERT_TRUE(r.filledRestraintStep);
        EXPECT_EQ(*r.filledRestraintStep, sep == ',' ? "4,5" : "4.5");
        EXPECT_EQ(r.restraintStepText, *r.filledRestraintStep);
    }
    // a typed step stays as typed, even beyond the longest span
    DesignPageInput in = defaults();
    in.restraintStep = "9";
    DesignRead r = readCheck(in, spans);
    EXPECT_FALSE(r.filledRestraintStep);
    EXPECT_EQ(r.restraintStepText, "9");
}

// Each step repairs the fault that stopped the run before, so the messages come in the order
// the page tests them, each with its focus.
TEST(DesignValues, ValidationOrderMessagesAndFocus) {
    DesignPageInput in = defaults();
    in.width = "";
    in.height = "";
    in.veneer = "";
    in.loadFactor = "";
    in.temperatureBand = 1;
    in.temperature = "";
    std::vector<TProlet> spans;

    // The repairs change in and spans by reference and add up, so the steps must run in the order
    // listed. The forces are tested before the fields: no spans, then no moment, then no shear.
    // The hand-made span has a moment of 450 and a shear of 0, which gets past the moment test and
    // stops at the next one.
    struct Step {
        std::function<void()> repairBefore;
        const char* message;
        InputField field;
    } steps[] = {
        {[] {}, "Задайте расчетную схему.", InputField::none},
        {[&] { spans = plankora::testing::solveGeneral({"6"}, {}); },
         "Максимальный момент по расчетной схеме равен нулю. Вероятно к балке не приложена "
         "нагрузка.",
         InputField::none},
        {[&] { spans = {spanWithForces(6, 450, 0)}; },
         "Максимальная поперечная сила по расчетной схеме равна нулю. Вероятно к балке не "
         "приложена нагрузка.",
         InputField::none},
        {[&] { spans = typicalBeam(); }, "Укажите ширину сечения.", InputField::width},
        {[&] { in.width = "100"; }, "Укажите высоту сечения.", InputField::height},
        {[&] { in.height = "300"; }, "Укажите толщину шпона.", InputField::veneer},
        {[&] { in.veneer = "3,2"; }, "Укажите коэффициент перевода нагрузок из 1 ГПС во 2 ГПС.",
         InputField::loadFactor},
        {[&] { in.loadFactor = "0,9"; }, "Укажите температуру воздуха.", InputField::temperature},
        {[&] { in.temperature = "60"; },
         "Задайте температуру в диапазоне от 35 до 50 градусов Цельсия.", InputField::temperature},
    };
    for (const auto& s : steps) {
        s.repairBefore();
        DesignRead r = readCheck(in, spans);
        ASSERT_TRUE(r.failure) << s.message;
        EXPECT_EQ(r.failure->kind, ErrorKind::input);
        EXPECT_EQ(r.failure->message, s.message);
        EXPECT_EQ(r.failure->field, s.field) << s.message;
    }
    in.temperature = "40";
    EXPECT_FALSE(readCheck(in, spans).failure);
}

// With the last argument false the two section fields may be empty, but the other fields are still
// tested, as the empty veneer shows.
TEST(DesignValues, SelectionRunDoesNotLookAtWidthOrHeight) {
    DesignPageInput in = defaults();
    in.width = "";
    in.height = "";
    DesignRead r = ReadDesignValues(in, typicalBeam(), false, false);
    EXPECT_FALSE(r.failure);
    in.veneer = "";
    r = ReadDesignValues(in, typicalBeam(), false, false);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->field, InputField::veneer);
}

// The forces and the filled step are worked out before the fields are tested, so they stay in the
// result after a stop at the temperature or the width. Without spans there are no forces to keep.
TEST(DesignValues, ForcesAndFilledStepAreKeptWhenALaterTestStops) {
    DesignPageInput in = defaults();
    in.temperatureBand = 1;
    in.temperature = "";
    DesignRead r = readCheck(in, typicalBeam());
    ASSERT_TRUE(r.failure);
    EXPECT_TRUE(r.forcesComputed);
    EXPECT_FLOAT_EQ(r.MaxM, 450);
    EXPECT_FLOAT_EQ(r.MaxQ, 300);
    ASSERT_TRUE(r.filledRestraintStep);
    EXPECT_EQ(*r.filledRestraintStep, "6");

    in = defaults();
    in.width = "";
    r = readCheck(in, typicalBeam());
    EXPECT_TRUE(r.forcesComputed);
    EXPECT_FLOAT_EQ(r.MaxM, 450);

    r = readCheck(in, {});
    EXPECT_FALSE(r.forcesComputed);
}

// A section or a step of zero would divide by zero further on, a huge one overflow: the run
// stops with a message and the focus on the field.
TEST(DesignValues, ZeroSizesStopTheRunWithAMessage) {
    struct Case {
        const char* width;
        const char* height;
        const char* message;
        InputField field;
    } cases[] = {
        {"0", "300", "Ширина сечения должна быть больше нуля.", InputField::width},
        {"0,0", "300", "Ширина сечения должна быть больше нуля.", InputField::width},
        {"-21", "300", "Ширина сечения должна быть больше нуля.", InputField::width},
        {"100", "0", "Высота сечения должна быть больше нуля.", InputField::height},
        {"100", ",0", "Высота сечения должна быть больше нуля.", InputField::height},
        // sizes whose moment of inertia no stored number holds
        {"100", "99999999999999999999", "Размеры сечения слишком велики для расчета.",
         InputField::height},
        {"100000000000000000000000000000000000000", "300",
         "Размеры сечения слишком велики для расчета.", InputField::width},
    };
    // In the oversized case with a height of 1e20 mm, h is 1e19 cm and b h^3 / 12 with b = 10 cm
    // comes to about 8e56, far above the float limit of about 3.4e38.
    for (const auto& c : cases) {
        DesignPageInput in = defaults();
        in.width = c.width;
        in.height = c.height;
        DesignRead r = readCheck(in, typicalBeam());
        ASSERT_TRUE(r.failure) << c.width << "x" << c.height;
        EXPECT_EQ(r.failure->kind, ErrorKind::input);
        EXPECT_EQ(r.failure->message, c.message);
        EXPECT_EQ(r.failure->field, c.field);
    }
}

// A text that is no number gives ErrorKind::number, while an empty or out-of-range field gives
// ErrorKind::input. The test looks for the typed text in quotes inside the message and leaves the
// rest of the wording open.
TEST(DesignValues, TextsThatAreNotNumbersEndTheRunNamingTheText) {
    struct Case {
        std::function<void(DesignPageInput&)> set;
        const char* text;
    } cases[] = {
        {[](DesignPageInput& in) { in.width = ","; }, ","},
        {[](DesignPageInput& in) { in.height = "3OO"; }, "3OO"},
        {[](DesignPageInput& in) { in.veneer = "3.2"; }, "3.2"}, // point with a comma locale
        {[](DesignPageInput& in) {
             in.temperatureBand = 1;
             in.temperature = "сорок";
         },
         "сорок"},
    };
    for (const auto& c : cases) {
        DesignPageInput in = defaults();
        c.set(in);
        DesignRead r = readCheck(in, typicalBeam());
        ASSERT_TRUE(r.failure) << c.text;
        EXPECT_EQ(r.failure->kind, ErrorKind::number);
        EXPECT_NE(r.failure->message.find(std::string("\"") + c.text + "\""), std::string::npos)
            << r.failure->message;
    }
}

// For a simplified list MaxM is the largest absolute moment sample, here |-310|, and for a general
// one it is MPosAbs. MaxQ takes the largest absolute value over both shear lists: 120 stands only
// in sampleQLeft, so the right-hand list alone would give 100.
TEST(DesignValues, SimplifiedListTakesItsMomentFromTheSamples) {
    TProlet p = spanWithForces(4, 0, 120);
    p.MPosAbs = 999; // running maxima belong to the general scheme only
    p.sampleX = {0, 2, 4};
    p.sampleM = {0, -310, 0};
    p.sampleQLeft = {120, 0, -80};
    p.sampleQRight = {100, -90, -80, -80};
    DesignRead r = ReadDesignValues(defaults(), {p}, true, true);
    EXPECT_FLOAT_EQ(r.MaxM, 310);
    EXPECT_FLOAT_EQ(r.MaxQ, 120);
    r = ReadDesignValues(defaults(), {p}, false, true);
    EXPECT_FLOAT_EQ(r.MaxM, 999);
}
