#include "textfile.h"
#include "textfile_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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
    case EDQUOT:
        return "исчерпана дисковая квота";
    case EROFS:
        return "диск доступен только для чтения";
    case EISDIR:
        return "это папка";
    case ENOTDIR:
        return "неверный путь";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case ELOOP:
        return "слишком много символических ссылок";
    case EFBIG:
        return "файл слишком велик";
    case EIO:
        return "ошибка ввода-вывода";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case ENOMEM:
        return "недостаточно памяти";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    case EEXIST:
        return "файл уже существует";
    default:
        return "непредвиденная ошибка системы (код " + std::to_string(err) + ")";
    }
}

} // namespace

Result<std::string> ReadFileBounded(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so a named pipe without a writer is refused below instead of waiting;
    // reading a regular file is not affected.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Error{ErrorKind::file,
                     "Не удалось открыть файл \"" + path + "\": " + reason(errno) + "."};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Error{ErrorKind::file, "\"" + path + "\" не является обычным файлом."};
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
            return Error{ErrorKind::file,
                         "Не удалось прочитать файл \"" + path + "\": " + reason(err) + "."};
        }
        if (n == 0)
            break;
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return Error{ErrorKind::file, "Файл \"" + path + "\" слишком велик."};
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

namespace {

// The folder part of a path with its final slash; empty for a bare name (the current folder).
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows symbolic links from `path` to the file they lead to, which need not exist yet, so
// a save through a link keeps the link and replaces what it points to. 0 or an errno value.
int followLinks(std::string& path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0)
            return errno;
        if (n == 0 || static_cast<std::size_t>(n) >= link.size())
            return ENAMETOOLONG;
        link.resize(static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : folderOf(path) + link;
    }
    return ELOOP;
}

// Why the existing file `st` at `path` may not be replaced; empty when it may. A file
// without any write permission is refused even for a user whom the system would let write.
std::string refusal(const std::string& path, const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        return reason(EISDIR);
    if (!S_ISREG(st.st_mode))
        return "это не обычный файл";
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return "файл доступен только для чтения";
    if (::access(path.c_str(), W_OK) != 0)
        return reason(errno);
    return {};
}

// Gives the new file the owner and permission bits of the one it replaces (the owner only
// where the system allows it), or those of a newly created file. 0 or an errno value.
int takeOverAttributes(int fd, const struct stat* old) {
    if (!old) {
        mode_t mask = ::umask(0);
        ::umask(mask);
#ifdef __EMSCRIPTEN__
        // WebAssembly's stand-in for a user's mask starts as every bit, which would make the
        // file unreadable: until a program sets one, the usual one
        if (mask == 0777)
            mask = 022;
#endif
        return ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    }
    if (::fchown(fd, old->st_uid, old->st_gid) != 0)
        (void)!::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    return ::fchmod(fd, old->st_mode & 0777) == 0 ? 0 : errno;
}

// Writes all bytes and flushes them to the disk. 0 or an errno value.
int writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Puts the written temporary file under the new name `target` unless something has that name
// already. A hard link does it in one step; where the file system has none, the name is
// claimed by creating the file exclusively and the temporary file renamed over it.
// 0 or an errno value.
int linkNew(const std::string& tmp, const std::string& target) {
    if (::link(tmp.c_str(), target.c_str()) == 0) {
        ::unlink(tmp.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS)
        return errno;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(target.c_str());
        return err;
    }
    return 0;
}

// Flushes a folder's entries, so a rename in it survives a power cut. 0 or an errno value;
// a file system that cannot flush folders is not a failure.
int syncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0; // nothing to flush through, the rename itself has succeeded
    const int err = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return err;
}

} // namespace

Status SaveFileAtomically(const std::string& path, const std::string& bytes, bool replace) {
    auto failed = [&path](const std::string& cause) -> Status {
        return Error{ErrorKind::file, "Не удалось сохранить файл \"" + path + "\": " + cause + "."};
    };
    std::string target = path;
    if (const int err = followLinks(target))
        return failed(reason(err));
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT)
        return failed(reason(errno));
    if (replacing && !replace)
        return failed(reason(EEXIST));
    if (replacing)
        if (const std::string why = refusal(target, old); !why.empty())
            return failed(why);

    // A short temporary name in the target's own folder, so a long file name still fits and
    // the rename stays within one file system.
    const std::string folder = folderOf(target);
    std::string tmp = folder + ".plk-XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(errno == EACCES || errno == EPERM ? "нет доступа к папке" : reason(errno));
    int err = takeOverAttributes(fd, replacing ? &old : nullptr);
    if (!err)
        err = writeAll(fd, bytes);
    if (::close(fd) != 0 && !err)
        err = errno;
    // A new file is linked under its name, which fails when someone made it meanwhile.
    if (!err && replace && ::rename(tmp.c_str(), target.c_str()) != 0)
        err = errno;
    else if (!err && !replace)
        err = linkNew(tmp, target);
    if (err) {
        ::unlink(tmp.c_str());
        return failed(reason(err));
    }
    if (const int synced = syncFolder(folder))
        return failed(reason(synced));
    return Done{};
}

bool PathIsTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace plankora
