/*
 * Samples the ready-made section picture for wood, outline, background and letters, then draws the
 * same sketch through a canvas of the caller's and expects an identical image, so that both ways
 * of drawing stay in step.
 */
#include "pixels.h"
#include "sectionsketch.h"

#include <gtest/gtest.h>

namespace plankora::ui {
namespace {

using namespace test;

// A wooden rectangle from (14, 4) to (38, 68) outlined in black on the face colour, "b"
// centred under it and "h" beside it.
TEST(SectionSketch, WoodenSectionWithItsLetters) {
    const QImage image = SectionSketchPicture();
    ASSERT_EQ(image.size(), QSize(60, 84));
    const QColor wood(222, 184, 135);
    EXPECT_EQ(at(image, 26, 36), wood);
    EXPECT_EQ(at(image, 15, 5), wood);
    EXPECT_EQ(at(image, 36, 66), wood);
    // The right and bottom edges are exclusive: the outline's last pixels are x = 37 and y = 67,
    // and 38 or 68 is face colour again.
    for (QPoint p : {QPoint(14, 4), QPoint(37, 4), QPoint(14, 67), QPoint(37, 67), QPoint(26, 4)})
        EXPECT_EQ(at(image, p.x(), p.y()), kBlack) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(0, 0), QPoint(59, 83), QPoint(38, 36), QPoint(26, 68), QPoint(5, 40)})
        EXPECT_EQ(at(image, p.x(), p.y()), kFaceColour) << p.x() << "," << p.y();

    QImage scratch = blankImage(10, 10);
    const Canvas measure(scratch);
    const QString b = QStringLiteral("b"), h = QStringLiteral("h");
    EXPECT_TRUE(textAt(image, 26 - measure.textWidth(b) / 2, 70, b, kBlack));
    EXPECT_TRUE(textAt(image, 42, 36 - measure.textHeight(h) / 2, h, kBlack));
    EXPECT_FALSE(hasColourIn(image, kBlack, 0, 0, 14, 84)); // nothing left of the section
}

TEST(SectionSketch, DrawsOverAWholeCanvas) {
    // Any pixel left unpainted would stay blue and break the comparison.
    QImage image = blankImage(60, 84, QColor(0, 0, 255));
    Canvas canvas(image);
    DrawSectionSketch(canvas);
    EXPECT_EQ(image, SectionSketchPicture().convertToFormat(image.format()));
}

} // namespace
} // namespace plankora::ui
