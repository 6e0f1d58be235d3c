#pragma once
/// \file generalfile.h
/// The text file of the general scheme: load rows, span texts, the two end supports.

#include "beam.h"
#include "result.h"

#include <cstdint>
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

/// What a loader says of a file it cannot read (missing, no regular file, too large, no
/// access): the window shows the one load-failure message for every failure; the command
/// line says why the file did not open.
enum class UnreadableFile : std::uint8_t {
    asLoadFailure, ///< kLoadFailedMessage, as for a file of the wrong structure
    withCause,     ///< the reading's own message: the file and the cause
};

/// The bytes of a scheme file at `path`, size-bounded; a failure as `unreadable` says.
Result<std::string> ReadSchemeFileBytes(const std::string& path, UnreadableFile unreadable);

/// Reads the file at `path` and parses it (ReadGeneralScheme); the load rows come in the
/// table's order (SortLoadRows). Every failure but an unreadable file is kLoadFailedMessage.
Result<GeneralSchemeFile>
LoadGeneralSchemeFile(const std::string& path, char decimalSeparator,
                      UnreadableFile unreadable = UnreadableFile::asLoadFailure);

} // namespace plankora
