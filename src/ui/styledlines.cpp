/*
 * Writes text into a rich-text box through a cursor on its document, setting each paragraph's own
 * character format along with the text's, so that an empty line carries its style too.
 */
#include "styledlines.h"

#include "widgethelpers.h"

#include <QTextCursor>
#include <QTextEdit>

namespace plankora::ui {

void writeStyledLines(QTextEdit* box, const StyledText& lines) {
    box->clear();
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::Start);
    bool first = true;
    for (const StyledLine& line : lines) {
        QTextCharFormat format;
        switch (line.style) {
        case StyledLine::Style::heading:
            format.setFontWeight(QFont::Bold);
            format.setFontUnderline(true);
            break;
        case StyledLine::Style::bold:
            format.setFontWeight(QFont::Bold);
            break;
        case StyledLine::Style::red:
            format.setForeground(QColor(255, 0, 0));
            break;
        case StyledLine::Style::plain:
            break;
        }
        // A cleared document still holds one empty paragraph, which the first line fills; a break
        // before it would leave a blank row on top. Three lines take two breaks.
        if (!first)
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.setBlockCharFormat(format);
        cursor.insertText(qs(line.text), format);
        first = false;
    }
}

void prependLine(QTextEdit* box, const QString& text, const QTextCharFormat& format) {
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertBlock(); // the first line moves down with its own format
    // The break left the cursor in the second paragraph, so it returns to the empty one on top.
    cursor.movePosition(QTextCursor::Start);
    cursor.setBlockCharFormat(format);
    cursor.insertText(text, format);
}

} // namespace plankora::ui
