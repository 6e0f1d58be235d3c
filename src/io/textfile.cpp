#include "textfile.h"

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
    case EEXIST:
        return "файл уже существует";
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

Status SaveFileAtomically(const std::string& path, const std::string& bytes, bool replace) {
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
    if (replace) {
        if (::rename(tmp.c_str(), path.c_str()) != 0)
            return fail("замена", errno);
        return Done{};
    }
    // A new name for the same file fails when the target exists, whoever made it meanwhile.
    if (::link(tmp.c_str(), path.c_str()) != 0)
        return fail("создание", errno);
    ::unlink(tmp.c_str());
    return Done{};
}

Result<std::string> SaveUnderNewName(const std::string& folder, const std::string& stem,
                                     const std::string& extension, const std::string& bytes) {
    for (int n = 1; n <= 100000; ++n) {
        const std::string path = folder + "/" + stem + " " + std::to_string(n) + extension;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0)
            continue;
        Status saved = SaveFileAtomically(path, bytes, false);
        if (saved)
            return path;
        if (::lstat(path.c_str(), &st) != 0)
            return saved.error();
        // taken by someone else meanwhile: the next number
    }
    return Error{"Не удалось подобрать новое имя файла в папке \"" + folder + "\"."};
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.emplace_back(text, start, stop - start);
        start = end + 1;
    }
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
