/*
 * Checks that UTF-8 text survives conversion to single-byte Windows-1251 and back, and that input
 * with no such byte turns into a question mark.
 */
#include "cp1251.h"

#include <gtest/gtest.h>

using namespace plankora;

TEST(Cp1251, RoundTripsRussianTexts) {
    const std::string texts[] = {"Участок 1", "не учтена", "Балка упрощенная", "Ёё №", "abc 1,2"};
    for (const auto& t : texts) {
        std::string bytes = utf8ToCp1251(t);
        EXPECT_EQ(cp1251ToUtf8(bytes), t);
    }
    // Fixed bytes catch two wrong tables that would cancel out in the round trip above.
    EXPECT_EQ(utf8ToCp1251("не"), std::string("\xED\xE5"));
    EXPECT_EQ(utf8ToCp1251("Участок"), std::string("\xD3\xF7\xE0\xF1\xF2\xEE\xEA"));
}

TEST(Cp1251, UnmappableAndBrokenInputBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1251("漢"), "?");
    EXPECT_EQ(utf8ToCp1251(std::string("\xD0", 1)), "?"); // truncated sequence
    // The literal is split because the hex escape would otherwise take "a" as another digit.
    EXPECT_EQ(utf8ToCp1251(std::string("\xFF"
                                       "a",
                                       2)),
              "?a"); // invalid lead byte
}
