// The calculation report follows the way the text is typed into a new document, step by
// step: formatting is switched on and off at the insertion point, each paragraph end keeps
// the formatting in force, two paragraph ends after a line leave one empty paragraph.

#include "reports.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

namespace plankora {

std::string Paragraph::text() const {
    std::string all;
    for (const Run& r : runs)
        all += r.text;
    return all;
}

namespace {

// Times New Roman at 13 px, the results text's own face, in the word processor's half points.
constexpr float kResultsTextSize = 10;
// A new document's default font size.
constexpr float kDefaultSize = 12;

// An insertion point in a document being typed.
class Typist {
public:
    CharFormat format{kDefaultSize};
    Alignment alignment = Alignment::left;

    void type(const std::string& text) {
        m_current.runs.push_back({text, format});
        m_current.alignment = alignment;
    }
    void paragraphEnd() {
        m_current.alignment = alignment;
        flush(format);
    }
    void paste(Picture picture) { m_picture = std::move(picture); }
    // A table takes the place of the empty paragraph at the insertion point; the paragraph
    // behind it is where typing goes on.
    void table(Table table) {
        table.format = format;
        m_document.blocks.emplace_back(std::move(table));
        m_current = Paragraph{};
    }
    // Rich text arrives with its own formatting; its last line stays open.
    void paste(const StyledText& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const CharFormat f = lineFormat(text[i].style);
            if (!text[i].text.empty())
                m_current.runs.push_back({text[i].text, f});
            m_current.alignment = Alignment::left;
            if (i + 1 < text.size())
                flush(f);
            else
                m_current.mark = f;
        }
    }
    // Every text of the finished document, the typed and the pasted ones alike, as a
    // document may carry it.
    ReportDocument finish() {
        if (m_picture)
            flush(format);
        else
            m_document.blocks.emplace_back(std::move(m_current));
        CleanDocumentTexts(m_document);
        return std::move(m_document);
    }

private:
    static CharFormat lineFormat(StyledLine::Style style) {
        CharFormat f{kResultsTextSize};
        f.bold = style == StyledLine::Style::heading || style == StyledLine::Style::bold;
        f.underline = style == StyledLine::Style::heading;
        f.red = style == StyledLine::Style::red;
        return f;
    }
    void flush(const CharFormat& mark) {
        if (m_picture) {
            m_picture->alignment = m_current.alignment;
            m_picture->mark = mark;
            m_document.blocks.emplace_back(std::move(*m_picture));
            m_picture.reset();
        } else {
            m_current.mark = mark;
            m_document.blocks.emplace_back(std::move(m_current));
        }
        m_current = Paragraph{};
    }

    ReportDocument m_document;
    Paragraph m_current;
    std::optional<Picture> m_picture;
};

bool allFinite(const SectionCheck& c) {
    for (float v : {c.b,
                    c.h,
                    c.W,
                    c.I,
                    c.S,
                    c.mB,
                    c.R,
                    c.Rsh,
                    c.MaxM,
                    c.MaxQ,
                    c.deflection.f,
                    c.deflection.x,
                    c.f,
                    c.fLimit,
                    c.Mcap,
                    c.Qcap,
                    c.Lp,
                    c.fi,
                    c.sigma,
                    c.mass})
        if (!std::isfinite(v))
            return false;
    return true;
}

Table loadTable(const std::vector<LoadRow>& loads) {
    Table t = HeadedTable(kReportColumnWidths, kReportTableHeader);
    int k = 0;
    for (const LoadRow& row : loads) {
        ++k;
        t.rows.push_back({{std::to_string(k), Alignment::centre},
                          {row.note, Alignment::left},
                          {LoadTypeText(row.type), Alignment::left},
                          {row.value, Alignment::centre},
                          {row.x, Alignment::centre},
                          {row.s, Alignment::centre}});
    }
    return t;
}

Table inputsTable(const std::vector<InputRow>& inputs) {
    Table t = HeadedTable(kInputsColumnWidths, kInputsTableHeader);
    for (const InputRow& row : inputs)
        t.rows.push_back({{row.parameter, Alignment::left}, {row.value, Alignment::centre}});
    return t;
}

// A line of its own followed by one empty paragraph.
void typeLine(Typist& t, const char* text) {
    t.type(text);
    t.paragraphEnd();
    t.paragraphEnd();
}

// A table under its bold underlined heading, an empty paragraph after it.
void typeTable(Typist& t, const char* heading, Table table) {
    t.format.underline = true;
    t.format.bold = true;
    typeLine(t, heading);
    t.format.bold = false;
    t.format.underline = false;
    t.table(std::move(table));
    t.paragraphEnd();
}

} // namespace

const char* LoadTypeText(const std::string& type) {
    switch (LoadKindOf(type)) {
    case LoadKind::force:
        return "Сосредоточеная сила";
    case LoadKind::distributed:
        return "Равномерно-распределенная нагрузка";
    case LoadKind::none:
        break;
    }
    return "";
}

Result<ReportDocument> BuildCalculationReport(const CalculationReportInput& in) {
    if (!allFinite(in.check))
        return Error{ErrorKind::range, kOutOfRangeMessage};
    Typist t;
    t.alignment = Alignment::centre;
    t.format.size = 14;
    t.format.bold = true;
    typeLine(t, kReportTitle);

    t.alignment = Alignment::left;
    t.format.size = 10;
    t.format.underline = true;
    typeLine(t, kReportSchemeHeading);
    t.format.bold = false;
    t.format.underline = false;

    t.paste(in.picture);
    t.paragraphEnd();
    t.paragraphEnd();
    // a rafter's picture carries no diagrams
    if (!in.simpleInputs)
        typeLine(t, kReportDiagramCaption);

    typeTable(t, in.simpleInputs ? kReportInputsHeading : kReportLoadsHeading,
              in.simpleInputs ? inputsTable(*in.simpleInputs) : loadTable(in.loads));
    if (in.reactions)
        typeTable(t, kReportReactionsHeading, *in.reactions);
    t.paste(in.text);
    if (in.bendingLine) {
        t.paragraphEnd();
        t.paragraphEnd();
        t.paste(*in.bendingLine);
    }
    return t.finish();
}

ReportDocument BuildSelectionReport(Picture chart) {
    Typist t;
    t.paste(std::move(chart));
    return t.finish();
}

} // namespace plankora
