// The document laid out by Qt's rich-text engine and printed on A4 with the same margins
// as the .docx (3 cm left, 1.5 cm right, 2 cm top and bottom).

#include "reportpdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace plankora::ui {

namespace {

QTextCharFormat charFormat(const QString& font, const CharFormat& f) {
    QTextCharFormat c;
    c.setFontFamilies({font});
    c.setFontPointSize(f.size);
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontUnderline(f.underline);
    c.setForeground(f.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    return c;
}

QTextBlockFormat blockFormat(Alignment a) {
    QTextBlockFormat b;
    b.setAlignment(a == Alignment::centre ? Qt::AlignHCenter : Qt::AlignLeft);
    return b;
}

class Composer {
public:
    explicit Composer(const ReportDocument& doc)
        : m_font(QString::fromStdString(doc.font)), m_cursor(&m_doc) {
        m_doc.setDocumentMargin(0);
        QFont base(m_font);
        base.setPointSizeF(12);
        m_doc.setDefaultFont(base);
    }

    void paragraph(const Paragraph& p) {
        startBlock(p.alignment, p.mark);
        for (const Run& r : p.runs)
            m_cursor.insertText(QString::fromStdString(r.text), charFormat(m_font, r.format));
    }

    // At 96 dpi, as the layout scales images from the screen's resolution to the page's.
    void picture(const Picture& p) {
        startBlock(p.alignment, p.mark);
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(p.png.data()),
                           static_cast<int>(p.png.size()), "PNG");
        const QUrl name(QStringLiteral("report:image%1").arg(++m_pictures));
        m_doc.addResource(QTextDocument::ImageResource, name, image);
        QTextImageFormat f;
        f.setName(name.toString());
        f.setWidth(p.width);
        f.setHeight(p.height);
        m_cursor.insertImage(f);
    }

    void table(const Table& t) {
        if (t.rows.empty() || t.columnWidths.empty())
            return;
        QTextTableFormat f;
        f.setBorder(1);
        f.setBorderBrush(QColor(0, 0, 0));
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setBorderCollapse(true);
        f.setCellSpacing(0);
        f.setCellPadding(2);
        f.setAlignment(Qt::AlignLeft);
        QList<QTextLength> widths;
        for (float w : t.columnWidths)
            widths << QTextLength(QTextLength::FixedLength, w * 96.0 / 72.0); // pt to px
        f.setColumnWidthConstraints(widths);
        // the table goes behind the paragraph at the cursor, which stays as it is
        m_cursor.insertBlock();
        QTextTable* table = m_cursor.insertTable(static_cast<int>(t.rows.size()),
                                                 static_cast<int>(t.columnWidths.size()), f);
        const QTextCharFormat text = charFormat(m_font, t.format);
        for (std::size_t r = 0; r < t.rows.size(); ++r)
            for (std::size_t c = 0; c < t.rows[r].size() && c < t.columnWidths.size(); ++c) {
                QTextCursor cell =
                    table->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
                QTextTableCellFormat borders;
                borders.setBorder(1);
                borders.setBorderBrush(QColor(0, 0, 0));
                borders.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                table->cellAt(static_cast<int>(r), static_cast<int>(c)).setFormat(borders);
                cell.setBlockFormat(blockFormat(t.rows[r][c].alignment));
                cell.setBlockCharFormat(text);
                cell.insertText(QString::fromStdString(t.rows[r][c].text), text);
            }
        // typing goes on behind the table; the block right behind a table's frame takes no
        // height of its own, so the next paragraph starts a block of its own
        m_cursor.movePosition(QTextCursor::End);
        m_fresh = false;
    }

    QTextDocument& document() { return m_doc; }

private:
    void startBlock(Alignment a, const CharFormat& mark) {
        if (m_fresh) {
            m_cursor.setBlockFormat(blockFormat(a));
            m_cursor.setBlockCharFormat(charFormat(m_font, mark));
            m_fresh = false;
        } else {
            m_cursor.insertBlock(blockFormat(a), charFormat(m_font, mark));
        }
    }

    QString m_font;
    QTextDocument m_doc;
    QTextCursor m_cursor;
    bool m_fresh = true; ///< the block at the cursor is empty and no paragraph's yet
    int m_pictures = 0;
};

} // namespace

Result<std::string> PdfBytes(const ReportDocument& document) {
    Composer composer(document);
    for (const Block& block : document.blocks) {
        if (const auto* p = std::get_if<Paragraph>(&block))
            composer.paragraph(*p);
        else if (const auto* pic = std::get_if<Picture>(&block))
            composer.picture(*pic);
        else
            composer.table(std::get<Table>(block));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return Error{ErrorKind::file, "Не удалось сформировать документ PDF."};
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Plankora 1.5"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(30, 20, 15, 20), QPageLayout::Millimeter));
        // Pages of the paint area's size at 96 dpi make the document paginated, so printing
        // adds no page numbers of its own.
        const QRectF area = pdf.pageLayout().paintRect(QPageLayout::Point);
        composer.document().setPageSize(area.size() * (96.0 / 72.0));
        composer.document().print(&pdf);
    }
    if (bytes.isEmpty())
        return Error{ErrorKind::file, "Не удалось сформировать документ PDF."};
    return bytes.toStdString();
}

} // namespace plankora::ui
