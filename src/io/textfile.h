#pragma once
/// \file textfile.h
/// Whole-file reading with a size bound, line by line splitting, and saving that never leaves
/// a half-written file.

#include "result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plankora {

/// Largest scheme file we read, bytes.
inline constexpr std::size_t kMaxSchemeFileSize = 4 * 1024 * 1024;

/// Reads a whole file of at most maxBytes bytes.
Result<std::string> ReadFileBounded(const std::string& path,
                                    std::size_t maxBytes = kMaxSchemeFileSize);

/// Replaces the file at `path` with `bytes`: written to a temporary file in the same folder,
/// then renamed over it, and the folder flushed. A symbolic link stays a link and the file it
/// points to is replaced; the new file keeps the old one's permission bits (and owner where
/// the system allows). A file without write permission is refused. With `replace` false an
/// existing file is an error instead. On failure the target is untouched, the temporary file
/// removed, and the error names the cause in Russian.
Status SaveFileAtomically(const std::string& path, const std::string& bytes, bool replace = true);

/// Saves `bytes` as a new file "<stem> <n><extension>" in `folder` with the smallest n from 1
/// whose file does not exist yet; never replaces a file. Returns the file's path.
Result<std::string> SaveUnderNewName(const std::string& folder, const std::string& stem,
                                     const std::string& extension, const std::string& bytes);

/// Hands out the lines of a text one at a time, without copying the text: lines end at
/// CR LF (a lone LF also ends a line); a final line ending does not start another line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    /// The next line without its ending, or nothing once the text is used up.
    std::optional<std::string_view> next();

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

/// All lines of a text, split as LineReader splits them.
std::vector<std::string> SplitLines(const std::string& text);

/// Joins lines, each ended by CR LF, the last one included.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

} // namespace plankora
