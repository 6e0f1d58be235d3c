#include "generalfile.h"
#include "schemekind.h"
#include "simplefile.h"
#include "textfile.h"

#include <gtest/gtest.h>

using namespace plankora;

namespace {

std::string crlf(const std::vector<std::string>& lines) {
    return JoinLinesCrLf(lines);
}

GeneralSchemeFile generalWithLoads(int loads) {
    GeneralSchemeFile file;
    for (int i = 0; i < loads; ++i)
        file.loads.push_back(LoadRow{"0", "F", "500", "1,2", "", "Участок 1"});
    file.spanTexts = {"1", "0", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};
    return file;
}

} // namespace

// Files the program writes are told apart by their content, whatever the name.
TEST(SchemeKind, FilesTheProgramWritesAreRecognised) {
    SimplePageTexts page;
    EXPECT_TRUE(LooksLikeSimpleScheme(WriteSimpleScheme(page)));
    page.scheme = 9;
    page.enabled = {true, true, true, true, true};
    page.heightFixed = false;
    EXPECT_TRUE(LooksLikeSimpleScheme(WriteSimpleScheme(page)));

    // general files: with loads (line 3 is the load type), and without loads but with many
    // spans whose texts are "0" and "1"
    for (int loads : {0, 1, 3})
        EXPECT_FALSE(LooksLikeSimpleScheme(WriteGeneralScheme(generalWithLoads(loads))))
            << loads << " loads";
    EXPECT_FALSE(LooksLikeSimpleScheme(WriteGeneralScheme(GeneralSchemeFile{})));
}

TEST(SchemeKind, ShapesThatAreNotSimplified) {
    const std::string simple = crlf(
        {"5", "1", "1", "1", "0", "0", "1,2", "4", "3,5", "", "", "1", "7,6", "0", "180", "0,6"});
    ASSERT_TRUE(LooksLikeSimpleScheme(simple));
    // fifteen lines, a flag that is not 0/1, the fixed-value line not 0/1, no bytes at all
    EXPECT_FALSE(LooksLikeSimpleScheme(simple.substr(0, simple.rfind("0,6"))));
    EXPECT_FALSE(LooksLikeSimpleScheme(crlf(
        {"5", "1", "2", "1", "0", "0", "1,2", "4", "3,5", "", "", "1", "7,6", "0", "180", "0,6"})));
    EXPECT_FALSE(LooksLikeSimpleScheme(crlf(
        {"5", "1", "1", "1", "0", "0", "1,2", "4", "3,5", "", "", "1", "7,6", "", "180", "0,6"})));
    EXPECT_FALSE(LooksLikeSimpleScheme(""));
    // lone LF line ends count like CR LF
    EXPECT_TRUE(LooksLikeSimpleScheme("1\n0\n1\n0\n0\n0\n\n\n\n\n\n\n\n0\n1\n\n"));
}
