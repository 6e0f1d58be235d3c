/*
 * Picks a free numbered name for a new file and converts between a text and its lines. Line ends
 * are recognised only in LineReader, which SplitLines drains, copying each view into a string of
 * its own.
 */
#include "textfile.h"
#include "textfile_system.h"

namespace plankora {

Result<std::string> SaveUnderNewName(const std::string& folder, const std::string& stem,
                                     const std::string& extension, const std::string& bytes) {
    for (int n = 1; n <= 100000; ++n) {
        const std::string path = folder + "/" + stem + " " + std::to_string(n) + extension;
        if (PathIsTaken(path))
            continue;
        // Passing false turns a file created since the check above into an error rather than
        // overwriting it.
        Status saved = SaveFileAtomically(path, bytes, false);
        if (saved)
            return path;
        // A name still free means another cause, such as a full disk, so further numbers are not
        // tried.
        if (!PathIsTaken(path))
            return saved.error();
        // taken by someone else meanwhile: the next number
    }
    return Error{ErrorKind::file,
                 "Не удалось подобрать новое имя файла в папке \"" + folder + "\"."};
}

std::optional<std::string_view> LineReader::next() {
    if (m_pos >= m_text.size())
        return std::nullopt;
    std::size_t end = m_text.find('\n', m_pos);
    if (end == std::string_view::npos)
        end = m_text.size();
    std::size_t stop = end;
    // On an empty line, stop - 1 would fall outside the line.
    if (stop > m_pos && m_text[stop - 1] == '\r')
        --stop;
    const std::string_view line = m_text.substr(m_pos, stop - m_pos);
    // For "a\r\nb" the position goes 0, 3, 5: past the size of 4, hence the >= test above.
    m_pos = end + 1;
    return line;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    LineReader reader(text);
    while (auto line = reader.next())
        lines.emplace_back(*line);
    return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        // a line break inside a value would shift every line after it
        for (char c : line)
            out += (c == '\r' || c == '\n') ? ' ' : c;
        out += "\r\n";
    }
    return out;
}

} // namespace plankora
