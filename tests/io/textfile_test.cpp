#include "textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
