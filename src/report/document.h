#pragma once
/// \file document.h
/// A word-processor document as the reports build it: paragraphs of formatted runs, pictures
/// and tables, in order. Writers turn it into a .docx file or a PDF.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plankora {

enum class Alignment { left, centre };

/// Character formatting of a run or of a paragraph mark.
struct CharFormat {
    float size = 10; ///< pt
    bool bold = false;
    bool underline = false; ///< single line
    bool red = false;       ///< red text instead of the automatic colour

    bool operator==(const CharFormat&) const = default;
};

struct Run {
    std::string text; ///< UTF-8
    CharFormat format;

    bool operator==(const Run&) const = default;
};

/// One paragraph. An empty one still takes the height of its mark's font.
struct Paragraph {
    Alignment alignment = Alignment::left;
    std::vector<Run> runs;
    CharFormat mark; ///< formatting of the paragraph mark

    /// The paragraph's text, all runs joined.
    std::string text() const;
};

/// A picture in a paragraph of its own, shown at 96 dpi: 1 px = 0.75 pt.
struct Picture {
    std::string png; ///< encoded PNG bytes
    int width = 0;   ///< px
    int height = 0;  ///< px
    Alignment alignment = Alignment::left;
    CharFormat mark; ///< formatting of the paragraph mark behind the picture
};

struct TableCell {
    std::string text;
    Alignment alignment = Alignment::left;
};

/// A table with single inside and outside borders and fixed column widths.
struct Table {
    std::vector<float> columnWidths; ///< pt, left to right
    std::vector<std::vector<TableCell>> rows;
    CharFormat format; ///< of every cell's text
};

using Block = std::variant<Paragraph, Picture, Table>;

struct ReportDocument {
    std::string font = "Times New Roman"; ///< the document's default font
    std::vector<Block> blocks;
};

/// `text` as a document carries it, the same for every writer: tab, line feed and carriage
/// return become blanks (a paragraph is one line of text); the other control characters
/// (U+0000 to U+001F, DEL, U+0080 to U+009F), surrogates, the non-characters U+FFFE and U+FFFF
/// and malformed UTF-8 are dropped.
std::string DocumentText(std::string_view text);

/// Every text of `document` (runs, table cells, the font's name) through DocumentText.
void CleanDocumentTexts(ReportDocument& document);

} // namespace plankora
