#include "textfile.h"
#include "textfile_system.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace plankora {

namespace {

// The cause of a failed file operation in the user's words.
std::string reason(DWORD err) {
    switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return "файл или папка не найдены";
    case ERROR_ACCESS_DENIED:
        return "нет доступа";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "нет места на диске";
    case ERROR_WRITE_PROTECT:
        return "диск доступен только для чтения";
    case ERROR_DIRECTORY:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_NO_UNICODE_TRANSLATION:
        return "неверный путь";
    case ERROR_FILENAME_EXCED_RANGE:
        return "слишком длинное имя файла";
    case ERROR_CANT_RESOLVE_FILENAME:
        return "слишком много символических ссылок";
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
        return "ошибка ввода-вывода";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "открыто слишком много файлов";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return "недостаточно памяти";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return "файл занят";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return "файл уже существует";
    default:
        return "непредвиденная ошибка системы (код " + std::to_string(err) + ")";
    }
}

// A UTF-8 path as the system's UTF-16 one; empty for text that is no UTF-8 (or empty).
std::wstring wide(const std::string& utf8) {
    const int size = static_cast<int>(std::min<std::size_t>(utf8.size(), 1 << 20));
    const int n =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, out.data(), n);
    return out;
}

// The system's form of a UTF-8 path: UTF-16, made absolute, with the prefix that lifts the
// 260-character limit on a whole path. Empty for text that is no UTF-8 path.
std::wstring systemPath(const std::string& utf8) {
    const std::wstring given = wide(utf8);
    if (given.empty() || given.find(L'\0') != std::wstring::npos)
        return {};
    std::wstring full(32768, L'\0');
    const DWORD n =
        ::GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0 || n >= full.size())
        return given;
    full.resize(n);
    if (full.size() > 2 && full[1] == L':' && full[2] == L'\\')
        return L"\\\\?\\" + full;
    if (full.rfind(L"\\\\", 0) == 0 && full.rfind(L"\\\\?\\", 0) != 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return full;
}

// Closes a handle when it goes out of scope.
struct Handle {
    HANDLE h;
    explicit Handle(HANDLE handle) : h(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
    }
    bool ok() const { return h != INVALID_HANDLE_VALUE; }
};

} // namespace

Result<std::string> ReadFileBounded(const std::string& path, std::size_t maxBytes) {
    auto failed = [&path](const char* what, DWORD err) -> Error {
        return Error{ErrorKind::file, std::string("Не удалось ") + what + " файл \"" + path +
                                          "\": " + reason(err) + "."};
    };
    const std::wstring name = systemPath(path);
    if (name.empty())
        return failed("открыть", ERROR_INVALID_NAME);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Error{ErrorKind::file, "\"" + path + "\" не является обычным файлом."};
    Handle file(::CreateFileW(name.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.ok())
        return failed("открыть", ::GetLastError());
    if (::GetFileType(file.h) != FILE_TYPE_DISK)
        return Error{ErrorKind::file, "\"" + path + "\" не является обычным файлом."};
    std::string data;
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(file.h, buf, sizeof buf, &n, nullptr))
            return failed("прочитать", ::GetLastError());
        if (n == 0)
            break;
        if (data.size() + n > maxBytes)
            return Error{ErrorKind::file, "Файл \"" + path + "\" слишком велик."};
        data.append(buf, n);
    }
    return data;
}

namespace {

// The folder part of a path with its final separator; empty for a bare name.
std::wstring folderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// The file a symbolic link or junction at `path` finally leads to, so that a save through a
// link keeps the link and replaces what it points to. A link that leads nowhere (missing,
// a loop) is not followed blindly: its error is returned. 0 or a system error code.
DWORD followLinks(std::wstring& path, DWORD& attributes) {
    Handle file(::CreateFileW(path.c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.ok())
        return ::GetLastError();
    std::wstring final(32768, L'\0');
    const DWORD n =
        ::GetFinalPathNameByHandleW(file.h, final.data(), static_cast<DWORD>(final.size()), 0);
    if (n == 0 || n >= final.size())
        return n == 0 ? ::GetLastError() : ERROR_FILENAME_EXCED_RANGE;
    final.resize(n);
    path = final;
    attributes = ::GetFileAttributesW(path.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ? ::GetLastError() : 0;
}

// Whether a part of the path is longer than the 255 characters a file system takes for a name.
bool hasTooLongName(const std::wstring& path) {
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t to = path.find_first_of(L"\\/", from);
        if (to == std::wstring::npos)
            to = path.size();
        if (to - from > 255)
            return true;
        from = to + 1;
    }
    return false;
}

// Why the existing file with these attributes may not be replaced; empty when it may.
std::string refusal(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return "это папка";
    if (attributes & (FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT))
        return "это не обычный файл";
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return "файл доступен только для чтения";
    return {};
}

// Creates a new temporary file in `folder` for writing straight through to the disk.
Handle createTemporary(const std::wstring& folder, std::wstring& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[32];
        std::swprintf(suffix, 32, L".plk-%08lx%04x", ::GetCurrentProcessId() & 0xffffffffUL,
                      (counter++ + ::GetTickCount()) & 0xffffu);
        name = folder + suffix;
        HANDLE h = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (h != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return Handle(h);
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return Handle(INVALID_HANDLE_VALUE);
}

// Writes all bytes and flushes them to the disk. 0 or a system error code.
DWORD writeAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 24));
        DWORD n = 0;
        if (!::WriteFile(file, bytes.data() + done, chunk, &n, nullptr))
            return ::GetLastError();
        done += n;
    }
    return ::FlushFileBuffers(file) ? 0 : ::GetLastError();
}

// Puts the written temporary file in the target's place. Replacing keeps the old file's
// attributes, security and creation time; a new file fails when someone made it meanwhile.
DWORD moveIntoPlace(const std::wstring& tmp, const std::wstring& target, bool replacing) {
    if (!replacing)
        return ::MoveFileExW(tmp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)
                   ? 0
                   : ::GetLastError();
    if (::ReplaceFileW(target.c_str(), tmp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr))
        return 0;
    const DWORD err = ::GetLastError();
    // the old file is already out of the way (or could not be moved): put the new one there
    if (err == ERROR_UNABLE_TO_MOVE_REPLACEMENT || err == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        return ::MoveFileExW(tmp.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                   ? 0
                   : ::GetLastError();
    return err;
}

} // namespace

Status SaveFileAtomically(const std::string& path, const std::string& bytes, bool replace) {
    auto failed = [&path](const std::string& cause) -> Status {
        return Error{ErrorKind::file, "Не удалось сохранить файл \"" + path + "\": " + cause + "."};
    };
    std::wstring target = systemPath(path);
    if (target.empty())
        return failed(reason(ERROR_INVALID_NAME));
    if (hasTooLongName(target))
        return failed(reason(ERROR_FILENAME_EXCED_RANGE));
    DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        return failed(reason(::GetLastError()));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        if (const DWORD err = followLinks(target, attributes))
            return failed(reason(err));
    const bool replacing = attributes != INVALID_FILE_ATTRIBUTES;
    if (replacing && !replace)
        return failed(reason(ERROR_FILE_EXISTS));
    if (replacing)
        if (const std::string why = refusal(attributes); !why.empty())
            return failed(why);

    std::wstring tmp;
    DWORD err = 0;
    {
        Handle file = createTemporary(folderOf(target), tmp);
        if (!file.ok()) {
            err = ::GetLastError();
            return failed(err == ERROR_ACCESS_DENIED ? "нет доступа к папке" : reason(err));
        }
        err = writeAll(file.h, bytes);
    }
    // the attributes a user sets by hand go over to the new file
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (!err && replacing && (attributes & kept) &&
        !::SetFileAttributesW(tmp.c_str(), attributes & kept))
        err = ::GetLastError();
    if (!err)
        err = moveIntoPlace(tmp, target, replacing);
    if (err) {
        ::DeleteFileW(tmp.c_str());
        return failed(reason(err));
    }
    return Done{};
}

bool PathIsTaken(const std::string& path) {
    const std::wstring name = systemPath(path);
    return !name.empty() && ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace plankora
