#pragma once
/// \file docxwriter.h
/// Writes a report document as an Office Open XML word-processing file (.docx).

#include "document.h"
#include "result.h"

#include <string>
#include <string_view>

namespace plankora {

/// The .docx bytes of `document`: a zip of [Content_Types].xml, the relationships,
/// word/document.xml, word/styles.xml and one word/media/imageN.png per picture. Every entry
/// carries the same fixed time stamp, so one document always gives the same bytes.
Result<std::string> DocxBytes(const ReportDocument& document);

/// UTF-8 text made safe for XML character data and attribute values: markup characters
/// escaped; control characters other than tab, line feed and carriage return, the
/// non-characters U+FFFE and U+FFFF, surrogates and malformed UTF-8 dropped; tab, line feed
/// and carriage return turned into blanks.
std::string XmlText(std::string_view text);

} // namespace plankora
