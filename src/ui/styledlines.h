#pragma once
/// \file styledlines.h
/// Styled lines of the core shown in a rich-text box.

#include "styledtext.h"

class QTextEdit;

namespace plankora::ui {

/// Replaces the content of a rich-text box with styled lines, one paragraph each.
void writeStyledLines(QTextEdit* box, const StyledText& lines);

} // namespace plankora::ui
