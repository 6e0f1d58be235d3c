#include "textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace plankora {

namespace {

// The cause of a failed file operation in the user's words.
std::string reason(int err) {
    switch (err) {
    case ENOENT:
        return "файл или папка не найдены";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case ENOSPC:
        return "нет места на диске";
    case EROFS:
        return "диск доступен только для чтения";
    case EISDIR:
        return "это папка";
    case ENOTDIR:
        return "неверный путь";
    default:
        return "системная ошибка " + std::to_string(err);
    }
}

} // namespace

Result<std::string> ReadFileBounded(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so a named pipe without a writer is refused below instead of waiting;
    // reading a regular file is not affected.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Error{"Не удалось открыть файл \"" + path + "\": " + reason(errno) + "."};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Error{"\"" + path + "\" не является обычным файлом."};
    }
    std::string data;
    // one allocation for the usual file whose size does not change while it is read
    if (st.st_size > 0)
        data.reserve(std::min(static_cast<std::size_t>(st.st_size), maxBytes));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            return Error{"Не удалось прочитать файл \"" + path + "\": " + reason(err) + "."};
        }
        if (n == 0)
            break;
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return Error{"Файл \"" + path + "\" слишком велик."};
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

Status SaveFileAtomically(const std::string& path, const std::string& bytes) {
    std::random_device rd;
    const std::string tmp = path + ".tmp" + std::to_string(rd() % 1000000u);
    auto fail = [&](const char* what, int err) -> Status {
        ::unlink(tmp.c_str());
        return Error{std::string("Не удалось сохранить файл \"") + path + "\" (" + what + ": " +
                     reason(err) + ")."};
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Error{"Не удалось сохранить файл \"" + path + "\": " + reason(errno) + "."};
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            return fail("запись", err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("запись", err);
    }
    if (::close(fd) != 0)
        return fail("запись", errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0)
        return fail("замена", errno);
    return Done{};
}

std::optional<std::string_view> LineReader::next() {
    if (m_pos >= m_text.size())
        return std::nullopt;
    std::size_t end = m_text.find('\n', m_pos);
    if (end == std::string_view::npos)
        end = m_text.size();
    std::size_t stop = end;
    if (stop > m_pos && m_text[stop - 1] == '\r')
        --stop;
    const std::string_view line = m_text.substr(m_pos, stop - m_pos);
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
