/*
 * Checks saving, bounded reading and line splitting against real files in a temporary folder. Each
 * disk test makes a TempDir, prepares files with the standard library or system calls, calls the
 * function under test and then looks at contents, metadata and the number of folder entries. That
 * count is how a leftover temporary file shows up. Tests that change the creation mask, folder
 * permissions or mounts put them back before an assertion can leave the function, because the
 * state would otherwise outlast the test or block the cleanup. Where the system or user cannot set
 * up a condition, the test is skipped or compiled out.
 */
#include "textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#ifndef __EMSCRIPTEN__
#include <sys/mount.h>
#endif
#endif

using namespace plankora;
namespace fs = std::filesystem;

namespace {
// Owns one folder for the length of a test; the destructor removes it even when an ASSERT returns
// early.
struct TempDir {
    fs::path path;
    TempDir() {
        // The process number keeps parallel test programs apart. Within one process the name is
        // the same each time, so two of these must not be alive together.
        path = fs::temp_directory_path() / ("plankora_io_" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// A path as the file functions take it: UTF-8 on every system.
std::string utf8(const fs::path& p) {
    // u8string gives char8_t units, which are copied one by one into char without changing the
    // bytes.
    const std::u8string text = p.u8string();
    return std::string(text.begin(), text.end());
}
} // namespace

TEST(TextFile, SavingReplacesTheTargetWholeAndLeavesNoTemporary) {
    TempDir dir;
    const std::string target = utf8(dir.path / u8"Балка.txt");
    ASSERT_TRUE(SaveFileAtomically(target, "old contents\r\n").ok());
    // The second text is shorter than the first, so writing over the old bytes without truncating
    // would leave a tail that the next check catches.
    ASSERT_TRUE(SaveFileAtomically(target, "new\r\n").ok());
    EXPECT_EQ(*ReadFileBounded(target), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(TextFile, AFailedSaveLeavesTheTargetAlone) {
    TempDir dir;
    const std::string target = utf8(dir.path / "keep.txt");
    ASSERT_TRUE(SaveFileAtomically(target, "keep\r\n").ok());
    // The parent folder does not exist, so there is nowhere to create the file.
    auto r = SaveFileAtomically(utf8(dir.path / "missing" / "x.txt"), "data");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("Не удалось сохранить файл"), std::string::npos);
    // a directory in the way of the rename
    fs::create_directories(dir.path / "adir" / "inner");
    // A file cannot be renamed over a folder, and `inner` keeps that folder from being empty. By
    // this point the data may already be written to a temporary, which the count of two entries
    // below (keep.txt and adir) shows to be gone.
    EXPECT_FALSE(SaveFileAtomically(utf8(dir.path / "adir"), "data").ok());
    EXPECT_EQ(*ReadFileBounded(target), "keep\r\n");
    EXPECT_TRUE(fs::is_directory(dir.path / "adir"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2);
}

namespace {

#ifndef _WIN32
// Follows symbolic links, as stat does, and keeps the set-id and sticky bits along with the nine
// permission bits.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}
#endif

// Counts direct children only; files inside subfolders do not add to it.
std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// True when this user may create files in a folder without write permission: root may.
bool permissionsAreBypassed(const fs::path& dir) {
    fs::create_directories(dir / "probe");
    // Read and execute without write lets an ordinary user enter the folder but not create a file
    // in it.
    fs::permissions(dir / "probe", fs::perms::owner_read | fs::perms::owner_exec);
    const bool bypassed = std::ofstream(dir / "probe" / "x").good();
    // Write access has to return first, or remove_all could not delete the `x` that a successful
    // probe leaves.
    fs::permissions(dir / "probe", fs::perms::owner_all);
    fs::remove_all(dir / "probe");
    return bypassed;
}

} // namespace

#ifndef _WIN32
TEST(TextFile, SavingKeepsThePermissionBitsOfTheFileItReplaces) {
    TempDir dir;
    for (mode_t mode : {0600, 0640, 0664, 0755}) {
        // to_string prints decimal, so mode 0600 gives mode384.txt; the name only has to differ
        // per round.
        const fs::path target = dir.path / ("mode" + std::to_string(mode) + ".txt");
        std::ofstream(target, std::ios::binary) << "old\r\n";
        // chmod sets the exact bits, whereas the mode of a newly created file is cut by the
        // creation mask.
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(SaveFileAtomically(utf8(target), "new\r\n").ok());
        EXPECT_EQ(modeOf(target), mode) << std::oct << mode;
        EXPECT_EQ(*ReadFileBounded(utf8(target)), "new\r\n");
    }
    // a new file gets what the user's file creation mask leaves
    const mode_t mask = ::umask(027);
    const fs::path created = dir.path / "new.txt";
    // EXPECT rather than ASSERT: an early return here would leave the changed mask in force for
    // the rest of the process.
    EXPECT_TRUE(SaveFileAtomically(utf8(created), "x").ok());
    ::umask(mask);
    // The usual 0666 for new files without the bits of 027 is 0640.
    EXPECT_EQ(modeOf(created), 0640u);
}

// Covers one link, a link to a link, a link whose target is missing and a loop. In the first three
// the links must stay links while the data lands in the file at the end.
TEST(TextFile, SavingThroughASymbolicLinkReplacesItsTarget) {
    TempDir dir;
    const fs::path real = dir.path / "real.txt";
    std::ofstream(real, std::ios::binary) << "old\r\n";
    ::chmod(real.c_str(), 0600);
    fs::create_directories(dir.path / "links");
    // A relative target is resolved from the link's own folder, so "../real.txt" means real.txt
    // beside `links`. Resolving it from the working directory would miss the file.
    fs::create_symlink("../real.txt", dir.path / "links" / "relative.txt");
    fs::create_symlink(dir.path / "links" / "relative.txt", dir.path / "chain.txt");
    for (const fs::path& link : {dir.path / "links" / "relative.txt", dir.path / "chain.txt"}) {
        // The text differs per link, so the second round cannot pass on what the first one wrote.
        const std::string text = "through " + utf8(link.filename());
        ASSERT_TRUE(SaveFileAtomically(utf8(link), text).ok()) << link;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(*ReadFileBounded(utf8(real)), text);
        // The mode must be that of the real file, not that of the link.
        EXPECT_EQ(modeOf(real), 0600u);
    }
    EXPECT_TRUE(fs::is_symlink(dir.path / "links" / "relative.txt"));
    EXPECT_EQ(entries(dir.path), 3u); // real.txt, links, chain.txt: no temporary left

    // a link to a file not there yet creates that file
    fs::create_symlink("later.txt", dir.path / "dangling.txt");
    // The target name is again relative to the link's folder, so later.txt appears beside
    // dangling.txt.
    ASSERT_TRUE(SaveFileAtomically(utf8(dir.path / "dangling.txt"), "x").ok());
    EXPECT_TRUE(fs::is_symlink(dir.path / "dangling.txt"));
    EXPECT_EQ(*ReadFileBounded(utf8(dir.path / "later.txt")), "x");

    // a loop of links is refused by name
    fs::create_symlink("loop2.txt", dir.path / "loop1.txt");
    // Each link points to the other, so following them never reaches a file and the save has to
    // give up with an error.
    fs::create_symlink("loop1.txt", dir.path / "loop2.txt");
    auto loop = SaveFileAtomically(utf8(dir.path / "loop1.txt"), "x");
    ASSERT_FALSE(loop.ok());
    EXPECT_TRUE(contains(loop.error().message, "слишком много символических ссылок"))
        << loop.error().message;
}

#endif

// There is no skip for a superuser here, although the system would let root write: the refusal has
// to come from the file's permission bits, not from a failed write.
TEST(TextFile, AReadOnlyFileIsRefusedAndKept) {
    TempDir dir;
    const fs::path target = dir.path / "locked.txt";
    std::ofstream(target, std::ios::binary) << "keep\r\n";
    // on Windows this sets the file's read-only attribute
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::vector<fs::path> names{target};
#ifndef _WIN32
    fs::create_symlink("locked.txt", dir.path / "link.txt");
    names.push_back(dir.path / "link.txt");
#endif
    for (const fs::path& p : names) {
        auto r = SaveFileAtomically(utf8(p), "new\r\n");
        ASSERT_FALSE(r.ok()) << p;
        // The message carries the path the caller passed, so for link.txt it names the link and
        // not locked.txt.
        EXPECT_EQ(r.error().message, "Не удалось сохранить файл \"" + utf8(p) +
                                         "\": файл доступен только для чтения.");
    }
    EXPECT_EQ(*ReadFileBounded(utf8(target)), "keep\r\n");
    // `names` lists exactly what the test put into the folder, so the counts match on both systems
    // only if no temporary is left.
    EXPECT_EQ(entries(dir.path), names.size());
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

#ifdef _WIN32
TEST(TextFile, SavingKeepsTheAttributesOfTheFileItReplaces) {
    TempDir dir;
    const fs::path target = dir.path / u8"Скрытая балка.txt";
    std::ofstream(target, std::ios::binary) << "old";
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(::SetFileAttributesW(target.c_str(), kept));
    ASSERT_TRUE(SaveFileAtomically(utf8(target), "new").ok());
    // Masking with `kept` compares just these two attributes; others may be set by the system.
    EXPECT_EQ(::GetFileAttributesW(target.c_str()) & kept, kept);
    EXPECT_EQ(*ReadFileBounded(utf8(target)), "new");
    EXPECT_EQ(entries(dir.path), 1u);
}
#endif

TEST(TextFile, LongNamesSaveAndTooLongOnesAreNamed) {
    TempDir dir;
    // 250 bytes of name, within the file system's 255 (the temporary name is short)
    const fs::path longName = dir.path / (std::string(246, 'a') + ".txt");
    // The first save creates the file and the second replaces it, so both ways must cope with the
    // long name.
    ASSERT_TRUE(SaveFileAtomically(utf8(longName), "one").ok());
    ASSERT_TRUE(SaveFileAtomically(utf8(longName), "two").ok());
    EXPECT_EQ(*ReadFileBounded(utf8(longName)), "two");
    // This name has 304 bytes, above the limit of 255.
    auto r = SaveFileAtomically((dir.path / (std::string(300, 'b') + ".txt")).string(), "x");
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(contains(r.error().message, ": слишком длинное имя файла.")) << r.error().message;
    EXPECT_EQ(entries(dir.path), 1u);
}

TEST(TextFile, AFolderWithoutWriteAccessIsNamed) {
    TempDir dir;
    // For such a user both saves below would succeed and the expected errors would not appear.
    if (permissionsAreBypassed(dir.path))
        GTEST_SKIP() << "this user writes into any folder";
    fs::create_directories(dir.path / "shut");
    std::ofstream(dir.path / "shut" / "old.txt", std::ios::binary) << "keep";
    fs::permissions(dir.path / "shut", fs::perms::owner_read | fs::perms::owner_exec);
    auto created = SaveFileAtomically(utf8(dir.path / "shut" / "new.txt"), "x");
    // old.txt itself is writable; it is the folder that refuses, and the message must say so.
    auto replaced = SaveFileAtomically(utf8(dir.path / "shut" / "old.txt"), "x");
    // Access is restored before the assertions, because a failing ASSERT would return and leave
    // TempDir unable to empty the folder.
    fs::permissions(dir.path / "shut", fs::perms::owner_all);
    ASSERT_FALSE(created.ok());
    ASSERT_FALSE(replaced.ok());
    EXPECT_TRUE(contains(created.error().message, ": нет доступа к папке."))
        << created.error().message;
    EXPECT_TRUE(contains(replaced.error().message, ": нет доступа к папке."));
    EXPECT_EQ(*ReadFileBounded(utf8(dir.path / "shut" / "old.txt")), "keep");
}

#ifndef _WIN32
// A file newly created by the saving user would belong to that user, so the old owner and group
// must be carried over to the replacement.
TEST(TextFile, ReplacingKeepsTheOwner) {
    TempDir dir;
    const fs::path target = dir.path / "theirs.txt";
    std::ofstream(target, std::ios::binary) << "old";
    // only the superuser can give a file away; 65534 is the usual unprivileged account
    const unsigned other = ::geteuid() == 65534 ? 65533 : 65534;
    if (::chown(target.c_str(), other, other) != 0)
        GTEST_SKIP() << "this user cannot give a file to another owner";
    ASSERT_TRUE(SaveFileAtomically(utf8(target), "new").ok());
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, other);
    EXPECT_EQ(st.st_gid, other);
    EXPECT_EQ(*ReadFileBounded(utf8(target)), "new");
}

#endif

// no file system can be mounted from a WebAssembly program
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
TEST(TextFile, AFullDiskIsNamedAndTheFileKept) {
    TempDir dir;
    const fs::path disk = dir.path / "disk";
    fs::create_directories(disk);
    // Mounting normally needs superuser rights, so an ordinary run ends in the skip.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    const fs::path target = disk / u8"Балка.txt";
    std::ofstream(target, std::ios::binary) << "keep";
    // 256 KiB cannot fit on the 64 KiB disk, so the write fails after the file system has started
    // to fill.
    auto r = SaveFileAtomically(utf8(target), std::string(256 * 1024, 'x'));
    // Contents and entry count are taken while the disk is mounted; they cannot be reached through
    // this path afterwards.
    const std::string contents = *ReadFileBounded(utf8(target));
    const std::size_t left = entries(disk);
    ::umount2(disk.c_str(), MNT_DETACH);
    // Assertions wait until the disk is unmounted, so a failure does not leave a mount inside the
    // folder TempDir removes.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message,
              "Не удалось сохранить файл \"" + utf8(target) + "\": нет места на диске.");
    EXPECT_EQ(contents, "keep");
    // The one entry is the target itself: the partly written data has been cleared away.
    EXPECT_EQ(left, 1u);
}

#endif

TEST(TextFile, ReadingIsBounded) {
    TempDir dir;
    const std::string big = utf8(dir.path / "big.txt");
    std::ofstream(big, std::ios::binary) << std::string(2000, 'x');
    // The limit is inclusive: 2000 bytes pass at 2000. At 1999 the read fails instead of returning
    // a shortened text.
    EXPECT_TRUE(ReadFileBounded(big, 2000).ok());
    EXPECT_FALSE(ReadFileBounded(big, 1999).ok());
    EXPECT_FALSE(ReadFileBounded(utf8(dir.path / "none.txt")).ok());
    EXPECT_FALSE(ReadFileBounded(utf8(dir.path)).ok()); // a directory is no file
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    // a named pipe nobody writes to is no file either, and reading it does not wait
    const std::string pipe = utf8(dir.path / "pipe.txt");
    // Opening a pipe for plain reading blocks until a writer appears, so a reader that did not
    // check the file type would hang the test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(ReadFileBounded(pipe).ok());
#endif
}

TEST(TextFile, LinesSplitAtCrLfAndJoinWithIt) {
    // An empty line in the middle is kept, and a last line without a line end still counts.
    EXPECT_EQ(SplitLines("a\r\nb\r\n\r\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    // A line end closes its line and does not open another, so "a\nb\n" is two lines, not three.
    EXPECT_EQ(SplitLines("a\nb\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
    // A line feed inside an item becomes a space; otherwise "b\nc" would read back as two lines
    // and shift all that follow.
    EXPECT_EQ(JoinLinesCrLf({"a", "", "b\nc"}), "a\r\n\r\nb c\r\n");
}

// The third argument turns replacing off: the first save creates the file, the second must fail
// and leave "first" in place.
TEST(TextFile, SavingWithoutReplaceRefusesAnExistingFile) {
    TempDir dir;
    const std::string target = utf8(dir.path / "report.docx");
    ASSERT_TRUE(SaveFileAtomically(target, "first", false).ok());
    auto again = SaveFileAtomically(target, "second", false);
    ASSERT_FALSE(again.ok());
    EXPECT_NE(again.error().message.find("файл уже существует"), std::string::npos);
    EXPECT_EQ(*ReadFileBounded(target), "first");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(TextFile, NewNamesCountUpFromOneAndNeverReplace) {
    TempDir dir;
    const std::string folder = utf8(dir.path);
    // Number 2 is taken beforehand, so the two saves must return 1 and then 3, stepping over the
    // gap-filler without touching it.
    std::ofstream(dir.path / u8"Отчет 2.docx", std::ios::binary) << "someone else's";
    EXPECT_EQ(*SaveUnderNewName(folder, "Отчет", ".docx", "a"), folder + "/Отчет 1.docx");
    EXPECT_EQ(*SaveUnderNewName(folder, "Отчет", ".docx", "b"), folder + "/Отчет 3.docx");
    EXPECT_EQ(*ReadFileBounded(folder + "/Отчет 2.docx"), "someone else's");
    EXPECT_EQ(*ReadFileBounded(folder + "/Отчет 3.docx"), "b");
    // A missing folder is an error for every number, so the search must stop with a failure
    // instead of counting on.
    auto missing = SaveUnderNewName(folder + "/none", "Отчет", ".docx", "c");
    EXPECT_FALSE(missing.ok());
}
