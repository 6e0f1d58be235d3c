#pragma once
/// \file textfile.h
/// Whole-file reading with a size bound, and saving that never leaves a half-written file.

#include "result.h"

#include <cstddef>
#include <string>
#include <vector>

namespace plankora {

/// Largest scheme file we read, bytes.
inline constexpr std::size_t kMaxSchemeFileSize = 4 * 1024 * 1024;

/// Reads a whole file of at most maxBytes bytes.
Result<std::string> ReadFileBounded(const std::string& path,
                                    std::size_t maxBytes = kMaxSchemeFileSize);

/// Writes `bytes` to a temporary file beside `path`, then renames it over `path`; with
/// `replace` false an existing `path` is an error instead. On failure the target is
/// untouched and the temporary file removed.
Status SaveFileAtomically(const std::string& path, const std::string& bytes, bool replace = true);

/// Saves `bytes` as a new file "<stem> <n><extension>" in `folder` with the smallest n from 1
/// whose file does not exist yet; never replaces a file. Returns the file's path.
Result<std::string> SaveUnderNewName(const std::string& folder, const std::string& stem,
                                     const std::string& extension, const std::string& bytes);

/// Splits text into lines at CR LF (a lone LF also ends a line); a final line ending
/// does not start another line.
std::vector<std::string> SplitLines(const std::string& text);

/// Joins lines, each ended by CR LF, the last one included.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

} // namespace plankora
