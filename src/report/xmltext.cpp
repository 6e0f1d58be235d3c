/*
 * Makes a UTF-8 text fit to stand in XML: markup characters become entities, tabs and line breaks
 * become spaces, and malformed bytes and forbidden code points are dropped. XmlText consults
 * allowedInXml only for characters its switch has no case for.
 */
#include "docxwriter.h"
#include "utf8.h"

namespace plankora {

namespace {

bool allowedInXml(char32_t cp) {
    if (cp < 0x20)
        return false; // tab, line feed and carriage return are handled before
    // DecodeUtf8 lets lone surrogates through, so they must be refused here.
    if (cp >= 0xD800 && cp <= 0xDFFF)
        return false;
    return cp != 0xFFFE && cp != 0xFFFF;
}

} // namespace

std::string XmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&out](char32_t cp, std::string_view bytes) {
        switch (cp) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '\t':
        case '\n':
        case '\r':
            out += ' ';
            break;
        default:
            if (allowedInXml(cp))
                out.append(bytes);
        }
    });
    return out;
}

} // namespace plankora
