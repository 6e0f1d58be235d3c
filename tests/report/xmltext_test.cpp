/*
 * Checks that XmlText escapes the five markup characters, drops malformed UTF-8 and characters
 * that XML 1.0 forbids, and turns tabs and line breaks into spaces.
 */
#include "docxwriter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace plankora;

TEST(XmlText, EscapesMarkupAndDropsWhatXmlForbids) {
    // The length 3 keeps the zero byte in its string; the split literals stop a hex escape from
    // taking in the b after it.
    const std::pair<std::string, std::string> cases[] = {
        {"Участок 1", "Участок 1"},
        {"a<b & c>d", "a&lt;b &amp; c&gt;d"},
        {"\"q\" 'x'", "&quot;q&quot; &apos;x&apos;"},
        {"</w:t><w:t>", "&lt;/w:t&gt;&lt;w:t&gt;"},
        {std::string("a\x01\x1f\x7f"
                     "b",
                     5),
         "a\x7f"
         "b"}, // DEL is allowed in XML 1.0
        {std::string("a\0b", 3), "ab"},
        {"tab\tline\nret\r", "tab line ret "},
        {"\xEF\xBF\xBE\xEF\xBF\xBF!", "!"},       // U+FFFE, U+FFFF
        {"\xED\xA0\x80x", "x"},                   // a surrogate
        {"\xC3\x28 \xC0\xAF \xFF", "(  "},        // malformed and overlong
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, // beyond the basic plane: kept
        {"\xD0", ""},                             // cut short
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(XmlText(in), out) << in;
}
