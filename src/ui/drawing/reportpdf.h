#pragma once
/// \file reportpdf.h
/// A report document rendered as PDF on A4 pages through Qt's PDF writer.

#include "document.h"
#include "result.h"

#include <string>

namespace plankora::ui {

/// The PDF bytes of `document`: the same texts, formatting, table and pictures as the .docx.
Result<std::string> PdfBytes(const ReportDocument& document);

} // namespace plankora::ui
