// The command line read into values, without running a command.
#include "arguments.h"

#include <gtest/gtest.h>

using namespace plankora::cli;

TEST(CliArguments, DesignRunsTakeTheUserSeparatorUnlessOneIsGiven) {
    auto own = parseDesignArgs({"a.txt"}, '.');
    ASSERT_TRUE(own.ok());
    EXPECT_EQ(own->file, "a.txt");
    EXPECT_FALSE(own->simplified);
    EXPECT_EQ(own->page.decimalSeparator, '.');
    EXPECT_EQ(own->page.veneer, "3.2"); // the page's start values in that separator

    auto given = parseDesignArgs({"--simple", "a.txt", "--decimal", ",", "--grade", "ЛВЛ-2",
                                  "--limit", "250", "--width", "75", "--width", "100"},
                                 '.');
    ASSERT_TRUE(given.ok());
    EXPECT_TRUE(given->simplified);
    EXPECT_EQ(given->page.decimalSeparator, ',');
    EXPECT_EQ(given->page.veneer, "3,2");
    EXPECT_EQ(given->page.grade, 1);
    EXPECT_EQ(given->page.deflectionLimit, 3);
    EXPECT_EQ(given->page.width, "100"); // the last of a repeated option
}

TEST(CliArguments, RefusedCommandLinesNameTheirFault) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"a.txt", "b.txt"}, "Укажите один файл расчетной схемы."},
        {{}, "Укажите один файл расчетной схемы."},
        {{"a.txt", "--width"}, "Не задано значение параметра --width."},
        {{"a.txt", "--depth", "3"}, "Неизвестный параметр --depth."},
        {{"a.txt", "--decimal", "5"},
         "Десятичный разделитель должен быть одним знаком, например \",\" или \".\"."},
        {{"a.txt", "--decimal", ",,"},
         "Десятичный разделитель должен быть одним знаком, например \",\" или \".\"."},
        {{"a.txt", "--service", "4"},
         "Недопустимое значение параметра --service: \"4\" (допустимо: 1, 2, 3)."},
    };
    for (const auto& c : cases) {
        auto a = parseDesignArgs(c.args, ',');
        ASSERT_FALSE(a.ok()) << c.message;
        EXPECT_EQ(a.error().message, c.message);
    }
}

TEST(CliArguments, SolveReadsTheModulusAndInertiaWithTheSeparator) {
    auto a = parseSolveArgs({"a.txt", "--E", "11200,5", "--I", "22500"}, {}, "нет файла", ',');
    ASSERT_TRUE(a.ok());
    EXPECT_TRUE(a->withDeflection);
    EXPECT_DOUBLE_EQ(a->E, 11200.5);
    EXPECT_DOUBLE_EQ(a->I, 22500);

    auto half = parseSolveArgs({"a.txt", "--E", "11200"}, {}, "нет файла", ',');
    ASSERT_FALSE(half.ok());
    EXPECT_EQ(half.error().message, "Для прогиба нужны оба параметра: --E и --I.");
    auto simple = parseSolveArgs({"--simple", "a.txt"}, {}, "нет файла", ',');
    ASSERT_FALSE(simple.ok()); // --simple is a switch only where the caller allows it
    EXPECT_EQ(simple.error().message, "Неизвестный параметр --simple.");
    EXPECT_TRUE(parseSolveArgs({"--simple", "a.txt"}, {"--simple"}, "нет файла", ',').ok());
}
