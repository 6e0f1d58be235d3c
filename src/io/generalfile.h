#pragma once
/// \file generalfile.h
/// The text file of the general scheme: load rows, span texts, the two end supports.

#include "beam.h"
#include "result.h"

#include <string>
#include <vector>

namespace plankora {

/// The general scheme as the file stores it: the page's texts, kept as typed (UTF-8).
struct GeneralSchemeFile {
    std::vector<LoadRow> loads;         ///< in load-table order
    std::vector<std::string> spanTexts; ///< span lengths as typed
    int leftSupport = 0;                ///< 0 hinge, 1 fixed, 2 cantilever
    int rightSupport = 0;
};

/// The message every failed load shows.
inline const char* const kLoadFailedMessage =
    "Возникли ошибки. Вероятно неподходящая структура загружаемого файла.";

/// File bytes (Windows-1251, every line ended by CR LF) of a scheme.
std::string WriteGeneralScheme(const GeneralSchemeFile& scheme);

/// Parses and checks the whole file (Windows-1251 bytes) before it returns a scheme.
/// Span lengths must convert with `decimalSeparator`; counts and support indices must be
/// whole numbers in range. Any failure yields kLoadFailedMessage.
Result<GeneralSchemeFile> ReadGeneralScheme(const std::string& bytes, char decimalSeparator);

} // namespace plankora
