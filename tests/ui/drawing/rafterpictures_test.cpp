#include "pixels.h"
#include "rafterpictures.h"
#include "reportpictures.h"

#include <gtest/gtest.h>

namespace plankora::ui {
namespace {

using namespace test;

constexpr int W = kRafterPictureWidth;
constexpr int H = kRafterPictureHeight;

// Columns of the supports: the centres of the 17 px ground lines under the beam.
std::vector<int> supportColumns(const QImage& image) {
    std::vector<int> columns;
    for (int y = 30; y < 106; ++y) {
        int run = 0;
        for (int x = 0; x <= W; ++x) {
            if (x < W && at(image, x, y) == kBlack) {
                ++run;
                continue;
            }
            if (run == 17)
                columns.push_back(x - 9);
            run = 0;
        }
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

// True when every pixel of `text`, centred in `box` as the picture writes its letters, is
// black in `image`.
bool centredTextAt(const QImage& image, const QRect& box, const QString& text) {
    QImage reference = blankImage(W, H);
    Canvas canvas(reference);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    canvas.setFont(font);
    canvas.textCentred(box, text);
    int glyph = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (at(reference, x, y) == kBlack) {
                ++glyph;
                if (at(image, x, y) != kBlack)
                    return false;
            }
    return glyph > 0;
}

struct SchemeCase {
    const char* name;
    RafterPictureInput input;
    std::vector<int> supports; // columns, hand-laid: cantilevers 24 px, spans share 40..172
    std::vector<const char*> labels;
};
void PrintTo(const SchemeCase& c, std::ostream* os) {
    *os << c.name;
}

class RafterScheme : public testing::TestWithParam<SchemeCase> {};

// A support under every end that is not free, the members' names under the projections.
TEST_P(RafterScheme, SupportsAndProjections) {
    const SchemeCase& c = GetParam();
    const QImage image = RafterPicture(c.input);
    ASSERT_EQ(image.size(), QSize(W, H));
    EXPECT_EQ(supportColumns(image), c.supports);

    // the ticks of the projection line stand at every member end
    int ticks = 0;
    for (int x = 0; x < W; ++x)
        ticks += at(image, x, 107) == kBlack;
    EXPECT_EQ(ticks, static_cast<int>(c.input.members.size()) + 1);
    for (int x : {40, 172}) {
        EXPECT_EQ(at(image, x, 107), kBlack) << x;
        EXPECT_EQ(at(image, x, 115), kBlack) << x;
    }
    int left = 40;
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
        int right = left + 1;
        while (at(image, right, 107) != kBlack)
            ++right;
        EXPECT_TRUE(centredTextAt(image, QRect(left, 112, right - left, H - 112),
                                  QString::fromLatin1(c.labels[i])))
            << c.labels[i];
        left = right;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RafterPictures, RafterScheme,
    testing::Values(SchemeCase{"one_span", {{slProlet1}, {nkHinge, nkHinge}}, {40, 172}, {"L1"}},
                    SchemeCase{"left_cantilever",
                               {{slConsoleLeft, slProlet1}, {nkFree, nkInner, nkHinge}},
                               {64, 172},
                               {"A", "L1"}},
                    SchemeCase{
                        "three_spans",
                        {{slProlet1, slProlet2, slProlet3}, {nkHinge, nkInner, nkInner, nkHinge}},
                        {40, 84, 128, 172},
                        {"L1", "L2", "L3"}},
                    SchemeCase{"three_spans_both_cantilevers",
                               {{slConsoleLeft, slProlet1, slProlet2, slProlet3, slConsoleRight},
                                {nkFree, nkInner, nkInner, nkInner, nkInner, nkFree}},
                               {64, 92, 120, 148},
                               {"A", "L1", "L2", "L3", "B"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The load over the whole beam with "q" above it; the beam rises to the right, 44 px over
// its length; H between the outer supports' levels at the left.
TEST(RafterPictures, LoadBeamAndHeight) {
    const QImage image = RafterPicture({{slProlet1}, {nkHinge, nkHinge}});
    for (int x : {40, 100, 172})
        EXPECT_EQ(at(image, x, 16), kBlack) << x; // the arrows' tails
    EXPECT_EQ(at(image, 39, 16), kWhite);
    EXPECT_EQ(at(image, 173, 16), kWhite);
    EXPECT_TRUE(centredTextAt(image, QRect(40, 0, 132, 15), QStringLiteral("q")));
    EXPECT_TRUE(hasColourIn(image, kBlack, 40, 88, 44, 92));   // the beam at the left support
    EXPECT_TRUE(hasColourIn(image, kBlack, 168, 44, 173, 48)); // and 44 px higher at the right
    EXPECT_FALSE(hasColourIn(image, kBlack, 100, 75, 110, 100));
    // H: the dimension line at x = 16 between rows 46 and 90, the upper level dotted
    EXPECT_EQ(at(image, 16, 70), kBlack);
    EXPECT_EQ(at(image, 16, 40), kWhite);
    EXPECT_EQ(at(image, 24, 46), kBlack);
    EXPECT_EQ(at(image, 25, 46), kWhite);
    EXPECT_EQ(at(image, 26, 46), kWhite);
    EXPECT_EQ(at(image, 27, 46), kBlack);
    EXPECT_TRUE(centredTextAt(image, QRect(0, 46, 13, 44), QStringLiteral("H")));
}

// Inputs that make no scheme leave a white picture instead of reading past their lists.
TEST(RafterPictures, NoSchemeLeavesThePictureWhite) {
    const RafterPictureInput cases[] = {
        {},
        {{slProlet1}, {nkHinge}},
        {{slConsoleLeft, slConsoleRight}, {nkFree, nkInner, nkFree}},
    };
    for (const RafterPictureInput& in : cases) {
        const QImage image = RafterPicture(in);
        EXPECT_EQ(image, blankImage(W, H, kWhite).convertToFormat(image.format()));
    }
}

// The report's picture of a checked rafter: the button's drawing of the chosen scheme twice as
// large at the left, one line per figure beside it, one bit per pixel.
TEST(RafterPictures, TheReportPictureIsTheSchemeDoubledWithItsFigures) {
    SimplePageTexts page;
    page.scheme = 2; // one span with the left cantilever
    page.enabled = SimpleEnabledFields(2);
    page.lengths = {"1", "6", "", "", ""};
    page.height = "0,577";
    page.angle = "5,5";
    page.load = "150";
    page.beamStep = "0,6";
    const Picture picture = SimpleSchemeReportPicture(page);
    QImage png;
    ASSERT_TRUE(png.loadFromData(reinterpret_cast<const uchar*>(picture.png.data()),
                                 static_cast<int>(picture.png.size()), "PNG"));
    ASSERT_EQ(png.size(), QSize(kRafterReportWidth, kRafterReportHeight));
    EXPECT_EQ(picture.width, png.width());
    EXPECT_EQ(picture.height, png.height());
    EXPECT_EQ(png.depth(), 1);
    const QImage image = png.convertToFormat(QImage::Format_RGB32);

    // the drawing: every pixel of the button's picture as a 2 x 2 block, white stays white
    const QImage button = RafterPicture(RafterPictureOf(2));
    for (int y = 0; y < 2 * H; ++y)
        for (int x = 0; x < 2 * W; ++x)
            ASSERT_EQ(at(image, x, y), at(button, x / 2, y / 2) == kWhite ? kWhite : kBlack)
                << x << "," << y;
    // the supports under x = 64 and 172 of the button, the beam from the cantilever's end
    const std::vector<int> supports = supportColumns(button);
    EXPECT_EQ(supports, (std::vector<int>{64, 172}));
    EXPECT_TRUE(hasColourIn(image, kBlack, 80, 176, 84, 184));
    EXPECT_FALSE(hasColourIn(image, kBlack, 200, 150, 220, 200));

    // the figures: seven lines beside the drawing, nothing between or below
    EXPECT_FALSE(hasColourIn(image, kBlack, 2 * W, 0, kRafterFiguresLeft, png.height()));
    for (int line = 0; line < 7; ++line) {
        const int top = kRafterFiguresTop + line * kRafterFigureLine;
        EXPECT_TRUE(hasColourIn(image, kBlack, kRafterFiguresLeft, top, png.width(),
                                top + kRafterFigureLine))
            << line;
    }
    EXPECT_FALSE(hasColourIn(image, kBlack, kRafterFiguresLeft,
                             kRafterFiguresTop + 7 * kRafterFigureLine, png.width(), png.height()));
}

} // namespace
} // namespace plankora::ui
