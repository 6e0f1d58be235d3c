// The texts of a report document, cleaned once when the report is built so that the .docx
// and the PDF print the same characters: nothing a page cannot show, nothing XML forbids.

#include "document.h"
#include "utf8.h"

namespace plankora {

std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // overlong forms and code points beyond Unicode
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return len;
}

namespace {

bool printable(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) // C0 controls, DEL, C1 controls
        return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) // surrogates, never a character on their own
        return false;
    return cp != 0xFFFE && cp != 0xFFFF;
}

} // namespace

std::string DocumentText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&out](char32_t cp, std::string_view bytes) {
        if (cp == '\t' || cp == '\n' || cp == '\r')
            out += ' '; // a paragraph is one line of text: a break in a text only parts words
        else if (printable(cp))
            out.append(bytes);
    });
    return out;
}

void CleanDocumentTexts(ReportDocument& document) {
    document.font = DocumentText(document.font);
    for (Block& block : document.blocks) {
        if (auto* p = std::get_if<Paragraph>(&block)) {
            for (Run& r : p->runs)
                r.text = DocumentText(r.text);
        } else if (auto* t = std::get_if<Table>(&block)) {
            for (auto& row : t->rows)
                for (TableCell& cell : row)
                    cell.text = DocumentText(cell.text);
        }
    }
}

} // namespace plankora
