#include "json.h"

#include <gtest/gtest.h>

#include <limits>

using namespace plankora::cli;

// Strings: what JSON must escape is escaped, UTF-8 passes as it is, and a byte that is no
// UTF-8 (a path in another encoding) cannot make the answer invalid JSON.
TEST(CliJson, StringsAreValidJson) {
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"Участок 1", "Участок 1"},
        {"a \"b\" \\c", "a \\\"b\\\" \\\\c"},
        {"line\nnext\ttab\r", "line\\nnext\\ttab\\r"},
        {std::string("\x01\x1f", 2), "\\u0001\\u001f"},
        {std::string("\0", 1), "\\u0000"},
        {"/tmp/\xcf\xf0\xee\xe5\xea\xf2.docx", "/tmp/\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.docx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeJson(c.text), c.escaped) << c.text;
}

// Numbers: the shortest text that reads back as the stored value, a whole number without a
// fraction, a float as the float it is; what is not finite never prints as a number.
TEST(CliJson, NumbersAreTheShortestTextOfTheStoredValue) {
    JsonWriter json;
    json.beginObject();
    json.key("values");
    json.beginArray();
    json.value(450.0f);
    json.value(0.1f);
    json.value(-6.69f);
    json.value(1e8f);
    json.value(0.1);
    json.value(3);
    json.value(std::numeric_limits<float>::infinity());
    json.value(std::numeric_limits<double>::quiet_NaN());
    json.endArray();
    json.key("ok");
    json.value(true);
    json.key("note");
    json.value("не учтена");
    json.endObject();
    EXPECT_EQ(
        json.text(),
        "{\"values\":[450,0.1,-6.69,1e+08,0.1,3,null,null],\"ok\":true,\"note\":\"не учтена\"}");
}
