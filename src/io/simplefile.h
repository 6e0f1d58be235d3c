#pragma once
/// \file simplefile.h
/// The text file of the simplified page: sixteen lines of the page's states and texts.

#include "generalfile.h"
#include "result.h"
#include "simplescheme.h"

#include <string>

namespace plankora {

/// The name the save dialog proposes for a simplified scheme.
inline const char* const kSimpleSchemeFileName = "Балка упрощенная.txt";

/// Number of lines the file holds; a reader ignores anything after them.
inline constexpr int kSimpleSchemeLines = 16;

/// File bytes (Windows-1251, sixteen lines each ended by CR LF) of the page. Texts are
/// written exactly as shown, also those of disabled fields.
std::string WriteSimpleScheme(const SimplePageTexts& page);

/// Parses and checks the file (Windows-1251 bytes) before anything is applied: it must have
/// the shape of a simplified scheme (LooksLikeSimpleScheme: at least sixteen lines, lines 2
/// to 6 and 14 each "0" or "1") and a number (with `decimalSeparator`) in line 1, else the
/// error is kLoadFailedMessage; so a general scheme file is refused. The scheme is the
/// number of line 1 truncated toward zero when that is 1..9 and 0 otherwise (the page then
/// keeps its scheme). An enabled state is on for "1"; H is fixed for "0" in line 14. The
/// texts of lines 7 to 16 are not checked.
/// The result's decimal separator is `decimalSeparator`.
Result<SimplePageTexts> ReadSimpleScheme(const std::string& bytes, char decimalSeparator);

/// Reads the file at `path` (size-bounded) and parses it; every failure but an unreadable
/// file is kLoadFailedMessage.
Result<SimplePageTexts>
LoadSimpleSchemeFile(const std::string& path, char decimalSeparator,
                     UnreadableFile unreadable = UnreadableFile::asLoadFailure);

/// Writes the page to `path` through a temporary file renamed over it.
Status SaveSimpleSchemeFile(const std::string& path, const SimplePageTexts& page);

} // namespace plankora
