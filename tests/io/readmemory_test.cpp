// Peak heap use while a scheme file is read, counted by replacing the global allocation
// functions of this test program.
#include "generalfile.h"
#include "simplefile.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLANKORA_OWN_ALLOCATOR 0
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// Clang reports the sanitizer through __has_feature, GCC through this macro, so both are asked.
#define PLANKORA_OWN_ALLOCATOR 0
#endif
#ifndef PLANKORA_OWN_ALLOCATOR
#define PLANKORA_OWN_ALLOCATOR 1
#endif

namespace {
// Both counters are atomic because operator new may run on more than one thread.
std::atomic<std::size_t> g_live{0}, g_peak{0};
} // namespace

#if PLANKORA_OWN_ALLOCATOR
namespace {
// Bytes the C library really holds for a block it handed out.
std::size_t usableSize(void* p) {
#ifdef _WIN32
    return _msize(p);
#else
    return malloc_usable_size(p);
#endif
}
} // namespace

void* operator new(std::size_t n) {
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    void* p = std::malloc(n == 0 ? 1 : n);
    if (!p)
        throw std::bad_alloc();
    const std::size_t live = g_live += usableSize(p);
    std::size_t peak = g_peak;
    // A failed exchange reloads `peak`, so the loop ends once this thread has stored its value or
    // another has stored one at least as large.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}
void operator delete(void* p) noexcept {
    // The size must be asked before the block is freed.
    if (p)
        g_live -= usableSize(p);
    std::free(p);
}
// The passed size is ignored: operator new added the usable size, and subtracting a different
// figure would make g_live drift.
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
#endif

using namespace plankora;
namespace fs = std::filesystem;

namespace {

// Largest heap use above what was live when `read` started, bytes.
template <typename F> std::size_t peakOf(F read) {
    // The peak is reset to the current live count, so earlier allocations do not count and the
    // difference below cannot wrap under zero.
    const std::size_t before = g_live;
    g_peak = before;
    read();
    return g_peak - before;
}

} // namespace

TEST(ReadMemory, AFileIsReadInLittleMoreThanItsOwnSize) {
    if (!PLANKORA_OWN_ALLOCATOR)
        GTEST_SKIP() << "the sanitizer owns the allocation functions";
    const fs::path path =
        fs::temp_directory_path() / ("plankora_mem_" + std::to_string(::getpid()) + ".txt");
    constexpr std::size_t size = 4 * 1024 * 1024;
    const std::string blankLines = [] {
        std::string s;
        for (std::size_t i = 0; i < size / 2; ++i)
            s += "\r\n";
        return s;
    }();
    // The cases are built before measuring starts. Each holds 4 MiB; in the second, substr(3)
    // makes room for the three bytes of "1\r\n".
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty lines", blankLines},
        {"one row, then empty lines", "1\r\n" + blankLines.substr(3)},
        {"one long line", std::string(size, '7')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before reading.
        std::ofstream(path, std::ios::binary) << c.bytes;
        const std::size_t general = peakOf([&] {
            auto bytes = ReadFileBounded(path.string());
            ASSERT_TRUE(bytes.ok());
            EXPECT_FALSE(ReadGeneralScheme(*bytes, ',').ok());
        });
        const std::size_t simple = peakOf([&] { (void)LoadSimpleSchemeFile(path.string(), ','); });
        // The bound is 2 * 4194304 + 65536 = 8454144 bytes, so storing a separate string object
        // for each of two million lines would exceed it.
        EXPECT_LT(general, 2 * size + 65536);
        EXPECT_LT(simple, 2 * size + 65536);
    }
    fs::remove(path);
}
