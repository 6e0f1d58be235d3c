#include "clirunner.h"

#include <gtest/gtest.h>

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
        ++n;
    return n;
}

// One hinged span of 6 m under 100 kg/m over its whole length.
std::string typicalBeamFile() {
    return schemeFile({"1", "0", "q", "100", "0", "6", "Участок 1", "1", "6", "0", "0"});
}

} // namespace

TEST(CliCheck, TheEverydayBeamPassesEveryCheck) {
    auto run =
        runCli({"check", typicalBeamFile(), "--width", "100", "--height", "300", "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"bending\":{\"value\":450,\"capacity\":4422,\"ok\":true}"))
        << run.out;
    EXPECT_TRUE(contains(run.out, "\"shear\":{\"value\":300,\"capacity\":5720,\"ok\":true}"));
    EXPECT_TRUE(contains(run.out, "\"deflection\":{\"value\":6.02")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"capacity\":30,\"ok\":true,\"span\":0,\"x\":3"));
    EXPECT_TRUE(contains(run.out, "\"stability\":{"));
    EXPECT_EQ(occurrences(run.out, "\"ok\":true"), 4);
    EXPECT_FALSE(contains(run.out, "опирания")) << "no Rсм.90, no bearing lengths";
    EXPECT_TRUE(contains(run.out, "{\"style\":\"plain\",\"text\":\"fmax = 6 мм < f = 30 мм. По "
                                  "прогибам сечение проходит. (2 ГПС).\"}"));
    EXPECT_TRUE(contains(run.out, "{\"style\":\"heading\",\"text\":\"Результаты\"}"));
    EXPECT_FALSE(contains(run.out, "\"red\""));
    EXPECT_TRUE(contains(run.out, "\"lp\":\"6\""));
}

// Option values are the texts a user types into the fields, echoed as the page echoes them.
TEST(CliCheck, OptionsAreTheFieldsTexts) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> expected;
    } cases[] = {
        {{"--veneer", "22,5", "--decimal", ","},
         {"Толщина шпона - 22,5 мм.", "Учет толщины шпона, mсл = 1,075."}},
        {{"--veneer", "22.5", "--decimal", "."},
         {"Толщина шпона - 22.5 мм.", "Учет толщины шпона, mсл = 1.075."}},
        {{"--grade", "ЛВЛ-2", "--decimal", ","},
         {"Тип материала Plankora - ЛВЛ-2.", "R' = 19,6 МПа."}},
        {{"--grade", "3", "--limit", "L/300", "--decimal", ","},
         {"Тип материала Plankora - ЛВЛ-3.", "Допустимый прогиб - L/300.", "\"fLimit\":20"}},
        {{"--temp-band", "2", "--t", "40", "--decimal", ","},
         {"Учет температуры эксплуатации, mт = 0,933."}},
        {{"--service", "3", "--responsibility", "1", "--decimal", ","},
         {"mв = 0,850.", "Yh = 1,050.", "Класс ответственности конструкции - 1.",
          "Класс условий эксплуатации конструкции -  3 ("}},
        {{"--long-share-1", "--no-long-share-2", "--retardant", "--decimal", ","},
         {"(1 ГПС), mд = 0,800.", "(2 ГПС), mд = 1,000.", "ma = 0,900.",
          "Элемент подвергнут глубокой пропитке", "составляют свыше 80%"}},
        // 300 kg / (10 cm * 2.5 MPa * 0.9) = 13.3 mm at each support
        {{"--rsm90", "2,5", "--service", "2", "--decimal", ","},
         {"Опора 1: R = 300 кг, требуемая длина опирания l ≥ 14 мм.",
          "Опора 2: R = 300 кг, требуемая длина опирания l ≥ 14 мм.",
          "\"bearing\":{\"Rcm90\":2.5,\"Rcm\":2.25,\"supports\":[{\"support\":1,\"R\":300,"
          "\"l\":14},"}},
        // 1.1 * 420 kg/m3 * 0.1 m * 0.3 m; 450 + 13.86 * 36 / 8 = 512 kg*m
        {{"--self-weight", "--decimal", ","},
         {"Собственный вес балки: q = 13,86 кг/мп, учтен в расчете.",
          "\"bending\":{\"value\":512.3"}},
        {{"--lp", "3", "--yf", "1", "--decimal", ","},
         {"Шаг раскрепления из плоскости - 3 м.", "(при Lp = 3,00 м)",
          "Коэффициент перевода нагрузок из 1 ГПС во 2 ГПС - 1."}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"check", typicalBeamFile(), "--width",
                                         "100",   "--height",        "300"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        auto run = runCli(args);
        ASSERT_EQ(run.status, 0) << c.options[0] << ": " << run.err;
        for (const auto& e : c.expected)
            EXPECT_TRUE(contains(run.out, e)) << c.options[0] << ": " << e;
    }
}

TEST(CliSelect, EverySectionWithItsFlags) {
    auto run = runCli({"select", typicalBeamFile(), "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, "\"width\":"), 168);
    EXPECT_TRUE(contains(run.out, "{\"width\":21,\"height\":120,\"bendingOk\":false,"))
        << run.out.substr(0, 400);
    EXPECT_TRUE(contains(run.out, "{\"width\":100,\"height\":300,\"bendingOk\":true,\"shearOk\":"
                                  "true,\"stabilityOk\":true,\"deflectionOk\":true,\"class\":"
                                  "\"passes\"}"));
    EXPECT_TRUE(contains(run.out, "{\"width\":100,\"height\":1250,"));

    // each section carrying its own weight, some verdicts change
    auto weighed = runCli({"select", typicalBeamFile(), "--self-weight", "--decimal", ","});
    ASSERT_EQ(weighed.status, 0) << weighed.err;
    EXPECT_EQ(occurrences(weighed.out, "\"width\":"), 168);
    EXPECT_NE(weighed.out, run.out);
}

TEST(CliDesign, FailuresGoToStderr) {
    const std::string beam = typicalBeamFile();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"check", schemeFile({"0", "0", "0", "0"}), "--decimal", ","}, "Задайте расчетную схему."},
        {{"check", beam, "--width", "", "--decimal", ","}, "Укажите ширину сечения."},
        {{"check", beam, "--width", "0", "--decimal", ","},
         "Ширина сечения должна быть больше нуля."},
        {{"check", beam, "--lp", "0", "--decimal", ","},
         "Шаг раскрепления из плоскости должен быть больше нуля."},
        {{"select", beam, "--temp-band", "2", "--t", "51", "--decimal", ","},
         "Задайте температуру в диапазоне от 35 до 50 градусов Цельсия."},
        {{"check", beam, "--veneer", "3.2", "--decimal", ","}, "\"3.2\" не является"},
        {{"check", beam, "--rsm90", "0", "--decimal", ","},
         "Расчетное сопротивление смятию поперек волокон Rсм.90 должно быть больше нуля."},
        {{"check", beam, "--limit", "L/100"}, "Недопустимое значение параметра --limit"},
        {{"select", beam, "--service", "4"}, "Недопустимое значение параметра --service"},
        {{"check"}, "Укажите один файл расчетной схемы."},
    };
    for (const auto& c : cases) {
        auto run = runCli(c.args);
        EXPECT_NE(run.status, 0) << c.message;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
    }
}

// A simplified scheme file: two spans of 6 m (scheme 4), 100 kg/m2 at a spacing of 1 m.
TEST(CliCheck, SimplifiedSchemeFile) {
    auto lines = [](const std::string& l2) {
        return std::vector<std::string>{"4", "0", "1", "1", "0", "0", "",    "6",
                                        l2,  "",  "",  "",  "0", "0", "100", "1"};
    };
    auto run = runCli({"check", "--simple", schemeFile(lines("6")), "--width", "100", "--height",
                       "300", "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"MaxM\":450,\"MaxQ\":375")) << run.out.substr(0, 200);
    EXPECT_TRUE(contains(run.out, "Шаг раскрепления из плоскости - 6 м."));

    run = runCli({"select", "--simple", schemeFile(lines("")), "--decimal", ","});
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(contains(run.err, "Задайте расчетную схему.")) << run.err;
}
