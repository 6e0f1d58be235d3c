// The document laid out by Qt's rich-text engine and printed on A4 with the same margins
// as the .docx (3 cm left, 1.5 cm right, 2 cm top and bottom).

#include "reportpdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace plankora::ui {

namespace {

// Room the layout's rounding may take beside a table's columns, px.
constexpr double kTableSlack = 1;

// Room at the foot of a page, px: a line that starts there belongs to the next page.
constexpr double kPageFoot = 0.5;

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
    // `page`: the text area of one page, px at 96 dpi.
    Composer(const ReportDocument& doc, const QSizeF& page)
        : m_font(QString::fromStdString(doc.font)), m_cursor(&m_doc) {
        m_doc.setDocumentMargin(0);
        // pages of the text area's size make the document paginated
        m_doc.setPageSize(page);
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
        f.setColumnWidthConstraints(columnWidths(t.columnWidths, f.border()));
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
    // The columns' widths in px, padding included. A table wider than the text area (the load
    // table's 470 pt against 467.7 pt on A4 with these margins) has its columns narrowed in
    // proportion, so that its outer border lies inside the page and nothing is cut off.
    QList<QTextLength> columnWidths(const std::vector<float>& pt, double border) const {
        double total = 0;
        for (float w : pt)
            total += w * 96.0 / 72.0; // pt to px
        const double room = m_doc.pageSize().width() - 2 * border - kTableSlack;
        const double scale = total > room && total > 0 ? room / total : 1.0;
        QList<QTextLength> widths;
        for (float w : pt)
            widths << QTextLength(QTextLength::FixedLength, w * 96.0 / 72.0 * scale);
        return widths;
    }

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

// Prints the paginated document page by page. Pictures are stored losslessly (the PDF
// engine would store them as JPEG, with grey fringes round the black lines of a 1-bit
// picture). A page draws only what starts above its foot: the layout draws every line that
// touches the clip, so the first line of the next page, which starts right at the foot, would
// also be written, clipped away, on this page and found twice by a search.
bool printPages(const QTextDocument& doc, QPdfWriter& pdf) {
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QSizeF page = doc.pageSize();
    painter.scale(pdf.width() / page.width(), pdf.height() / page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0 && !pdf.newPage())
            return false;
        const QRectF view(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        context.clip = view.adjusted(0, 0, 0, -kPageFoot);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

void compose(Composer& composer, const ReportDocument& document) {
    for (const Block& block : document.blocks) {
        if (const auto* p = std::get_if<Paragraph>(&block))
            composer.paragraph(*p);
        else if (const auto* pic = std::get_if<Picture>(&block))
            composer.picture(*pic);
        else
            composer.table(std::get<Table>(block));
    }
}

} // namespace

Result<std::string> PdfBytes(const ReportDocument& document) {
    const Error failed{ErrorKind::file, "Не удалось сформировать документ PDF."};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return failed;
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Plankora 1.5"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(30, 20, 15, 20), QPageLayout::Millimeter));
        const QRectF area = pdf.pageLayout().paintRect(QPageLayout::Point);
        Composer composer(document, area.size() * (96.0 / 72.0));
        compose(composer, document);
        if (!printPages(composer.document(), pdf))
            return failed;
    }
    if (bytes.isEmpty())
        return failed;
    return bytes.toStdString();
}

} // namespace plankora::ui
