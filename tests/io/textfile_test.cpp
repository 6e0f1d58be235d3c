#include "textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace plankora;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("plankora_io_" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};
} // namespace

TEST(TextFile, SavingReplacesTheTargetWholeAndLeavesNoTemporary) {
    TempDir dir;
    const std::string target = (dir.path / "Балка.txt").string();
    ASSERT_TRUE(SaveFileAtomically(target, "old contents\r\n").ok());
    ASSERT_TRUE(SaveFileAtomically(target, "new\r\n").ok());
    EXPECT_EQ(*ReadFileBounded(target), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(TextFile, AFailedSaveLeavesTheTargetAlone) {
    TempDir dir;
    const std::string target = (dir.path / "keep.txt").string();
    ASSERT_TRUE(SaveFileAtomically(target, "keep\r\n").ok());
    auto r = SaveFileAtomically((dir.path / "missing" / "x.txt").string(), "data");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("Не удалось сохранить файл"), std::string::npos);
    // a directory in the way of the rename
    fs::create_directories(dir.path / "adir" / "inner");
    EXPECT_FALSE(SaveFileAtomically((dir.path / "adir").string(), "data").ok());
    EXPECT_EQ(*ReadFileBounded(target), "keep\r\n");
    EXPECT_TRUE(fs::is_directory(dir.path / "adir"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2);
}

namespace {

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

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
    fs::permissions(dir / "probe", fs::perms::owner_read | fs::perms::owner_exec);
    const bool bypassed = std::ofstream(dir / "probe" / "x").good();
    fs::permissions(dir / "probe", fs::perms::owner_all);
    fs::remove_all(dir / "probe");
    return bypassed;
}

} // namespace

TEST(TextFile, SavingKeepsThePermissionBitsOfTheFileItReplaces) {
    TempDir dir;
    for (mode_t mode : {0600, 0640, 0664, 0755}) {
        const fs::path target = dir.path / ("mode" + std::to_string(mode) + ".txt");
        std::ofstream(target) << "old\r\n";
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(SaveFileAtomically(target.string(), "new\r\n").ok());
        EXPECT_EQ(modeOf(target), mode) << std::oct << mode;
        EXPECT_EQ(*ReadFileBounded(target.string()), "new\r\n");
    }
    // a new file gets what the user's file creation mask leaves
    const mode_t mask = ::umask(027);
    const fs::path created = dir.path / "new.txt";
    EXPECT_TRUE(SaveFileAtomically(created.string(), "x").ok());
    ::umask(mask);
    EXPECT_EQ(modeOf(created), 0640u);
}

TEST(TextFile, SavingThroughASymbolicLinkReplacesItsTarget) {
    TempDir dir;
    const fs::path real = dir.path / "real.txt";
    std::ofstream(real) << "old\r\n";
    ::chmod(real.c_str(), 0600);
    fs::create_directories(dir.path / "links");
    fs::create_symlink("../real.txt", dir.path / "links" / "relative.txt");
    fs::create_symlink(dir.path / "links" / "relative.txt", dir.path / "chain.txt");
    for (const fs::path& link : {dir.path / "links" / "relative.txt", dir.path / "chain.txt"}) {
        const std::string text = "through " + link.filename().string();
        ASSERT_TRUE(SaveFileAtomically(link.string(), text).ok()) << link;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(*ReadFileBounded(real.string()), text);
        EXPECT_EQ(modeOf(real), 0600u);
    }
    EXPECT_TRUE(fs::is_symlink(dir.path / "links" / "relative.txt"));
    EXPECT_EQ(entries(dir.path), 3u); // real.txt, links, chain.txt: no temporary left

    // a link to a file not there yet creates that file
    fs::create_symlink("later.txt", dir.path / "dangling.txt");
    ASSERT_TRUE(SaveFileAtomically((dir.path / "dangling.txt").string(), "x").ok());
    EXPECT_TRUE(fs::is_symlink(dir.path / "dangling.txt"));
    EXPECT_EQ(*ReadFileBounded((dir.path / "later.txt").string()), "x");

    // a loop of links is refused by name
    fs::create_symlink("loop2.txt", dir.path / "loop1.txt");
    fs::create_symlink("loop1.txt", dir.path / "loop2.txt");
    auto loop = SaveFileAtomically((dir.path / "loop1.txt").string(), "x");
    ASSERT_FALSE(loop.ok());
    EXPECT_TRUE(contains(loop.error().message, "слишком много символических ссылок"))
        << loop.error().message;
}

TEST(TextFile, AReadOnlyFileIsRefusedAndKept) {
    TempDir dir;
    const fs::path target = dir.path / "locked.txt";
    std::ofstream(target) << "keep\r\n";
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    fs::create_symlink("locked.txt", dir.path / "link.txt");
    for (const fs::path& p : {target, dir.path / "link.txt"}) {
        auto r = SaveFileAtomically(p.string(), "new\r\n");
        ASSERT_FALSE(r.ok()) << p;
        EXPECT_EQ(r.error().message, "Не удалось сохранить файл \"" + p.string() +
                                         "\": файл доступен только для чтения.");
    }
    EXPECT_EQ(*ReadFileBounded(target.string()), "keep\r\n");
    EXPECT_EQ(entries(dir.path), 2u);
}

TEST(TextFile, LongNamesSaveAndTooLongOnesAreNamed) {
    TempDir dir;
    // 250 bytes of name, within the file system's 255 (the temporary name is short)
    const fs::path longName = dir.path / (std::string(246, 'a') + ".txt");
    ASSERT_TRUE(SaveFileAtomically(longName.string(), "one").ok());
    ASSERT_TRUE(SaveFileAtomically(longName.string(), "two").ok());
    EXPECT_EQ(*ReadFileBounded(longName.string()), "two");
    auto r = SaveFileAtomically((dir.path / (std::string(300, 'b') + ".txt")).string(), "x");
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(contains(r.error().message, ": слишком длинное имя файла.")) << r.error().message;
    EXPECT_EQ(entries(dir.path), 1u);
}

TEST(TextFile, AFolderWithoutWriteAccessIsNamed) {
    TempDir dir;
    if (permissionsAreBypassed(dir.path))
        GTEST_SKIP() << "this user writes into any folder";
    fs::create_directories(dir.path / "shut");
    std::ofstream(dir.path / "shut" / "old.txt") << "keep";
    fs::permissions(dir.path / "shut", fs::perms::owner_read | fs::perms::owner_exec);
    auto created = SaveFileAtomically((dir.path / "shut" / "new.txt").string(), "x");
    auto replaced = SaveFileAtomically((dir.path / "shut" / "old.txt").string(), "x");
    fs::permissions(dir.path / "shut", fs::perms::owner_all);
    ASSERT_FALSE(created.ok());
    ASSERT_FALSE(replaced.ok());
    EXPECT_TRUE(contains(created.error().message, ": нет доступа к папке."))
        << created.error().message;
    EXPECT_TRUE(contains(replaced.error().message, ": нет доступа к папке."));
    EXPECT_EQ(*ReadFileBounded((dir.path / "shut" / "old.txt").string()), "keep");
}

TEST(TextFile, ReplacingKeepsTheOwner) {
    TempDir dir;
    const fs::path target = dir.path / "theirs.txt";
    std::ofstream(target) << "old";
    // only the superuser can give a file away; 65534 is the usual unprivileged account
    const unsigned other = ::geteuid() == 65534 ? 65533 : 65534;
    if (::chown(target.c_str(), other, other) != 0)
        GTEST_SKIP() << "this user cannot give a file to another owner";
    ASSERT_TRUE(SaveFileAtomically(target.string(), "new").ok());
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, other);
    EXPECT_EQ(st.st_gid, other);
    EXPECT_EQ(*ReadFileBounded(target.string()), "new");
}

TEST(TextFile, AFullDiskIsNamedAndTheFileKept) {
    TempDir dir;
    const fs::path disk = dir.path / "disk";
    fs::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    const fs::path target = disk / "Балка.txt";
    std::ofstream(target) << "keep";
    auto r = SaveFileAtomically(target.string(), std::string(256 * 1024, 'x'));
    const std::string contents = *ReadFileBounded(target.string());
    const std::size_t left = entries(disk);
    ::umount2(disk.c_str(), MNT_DETACH);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message,
              "Не удалось сохранить файл \"" + target.string() + "\": нет места на диске.");
    EXPECT_EQ(contents, "keep");
    EXPECT_EQ(left, 1u);
}

TEST(TextFile, ReadingIsBounded) {
    TempDir dir;
    const std::string big = (dir.path / "big.txt").string();
    std::ofstream(big) << std::string(2000, 'x');
    EXPECT_TRUE(ReadFileBounded(big, 2000).ok());
    EXPECT_FALSE(ReadFileBounded(big, 1999).ok());
    EXPECT_FALSE(ReadFileBounded((dir.path / "none.txt").string()).ok());
    EXPECT_FALSE(ReadFileBounded(dir.path.string()).ok()); // a directory is no file
    // a named pipe nobody writes to is no file either, and reading it does not wait
    const std::string pipe = (dir.path / "pipe.txt").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(ReadFileBounded(pipe).ok());
}

TEST(TextFile, LinesSplitAtCrLfAndJoinWithIt) {
    EXPECT_EQ(SplitLines("a\r\nb\r\n\r\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(SplitLines("a\nb\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(JoinLinesCrLf({"a", "", "b\nc"}), "a\r\n\r\nb c\r\n");
}

TEST(TextFile, SavingWithoutReplaceRefusesAnExistingFile) {
    TempDir dir;
    const std::string target = (dir.path / "report.docx").string();
    ASSERT_TRUE(SaveFileAtomically(target, "first", false).ok());
    auto again = SaveFileAtomically(target, "second", false);
    ASSERT_FALSE(again.ok());
    EXPECT_NE(again.error().message.find("файл уже существует"), std::string::npos);
    EXPECT_EQ(*ReadFileBounded(target), "first");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(TextFile, NewNamesCountUpFromOneAndNeverReplace) {
    TempDir dir;
    const std::string folder = dir.path.string();
    std::ofstream(dir.path / "Отчет 2.docx") << "someone else's";
    EXPECT_EQ(*SaveUnderNewName(folder, "Отчет", ".docx", "a"), folder + "/Отчет 1.docx");
    EXPECT_EQ(*SaveUnderNewName(folder, "Отчет", ".docx", "b"), folder + "/Отчет 3.docx");
    EXPECT_EQ(*ReadFileBounded(folder + "/Отчет 2.docx"), "someone else's");
    EXPECT_EQ(*ReadFileBounded(folder + "/Отчет 3.docx"), "b");
    auto missing = SaveUnderNewName(folder + "/none", "Отчет", ".docx", "c");
    EXPECT_FALSE(missing.ok());
}
