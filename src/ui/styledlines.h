#pragma once
/// \file styledlines.h
/// Styled lines of the core shown in a rich-text box.

#include "styledtext.h"

class QString;
class QTextCharFormat;
class QTextEdit;

namespace plankora::ui {

/// Replaces the content of a rich-text box with styled lines, one paragraph each.
void writeStyledLines(QTextEdit* box, const StyledText& lines);

/// Inserts `text` as a new first paragraph of the box in `format`; the lines already there
/// keep theirs.
void prependLine(QTextEdit* box, const QString& text, const QTextCharFormat& format);

} // namespace plankora::ui
