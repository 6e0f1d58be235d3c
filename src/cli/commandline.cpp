#include "commandline.h"

#ifdef _WIN32
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
// shellapi.h needs windows.h first
#include <windows.h>

#include <shellapi.h>
#endif

namespace plankora::cli {

#ifdef _WIN32

namespace {

std::string utf8Of(const wchar_t* word) {
    // the size includes the terminating zero; an unpaired surrogate becomes U+FFFD
    const int size = WideCharToMultiByte(CP_UTF8, 0, word, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, word, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();
    return text;
}

UINT consoleCodePage = 0;

void restoreConsoleCodePage() {
    SetConsoleOutputCP(consoleCodePage);
}

void passStreamsUnchanged() {
    // no CR before each '\n'
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // a console shows the Russian messages as UTF-8 while the program runs
    consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != 0 && consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(restoreConsoleCodePage);
}

} // namespace

std::vector<std::string> commandLineWords(int argc, char** argv) {
    passStreamsUnchanged();
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> words;
    for (int i = 1; i < count; ++i)
        words.push_back(utf8Of(wide[i]));
    LocalFree(wide);
    return words;
}

#else

std::vector<std::string> commandLineWords(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

#endif

} // namespace plankora::cli
