// The window's pictures on a screen of device pixel ratio 2, a high-density screen: drawn in
// device pixels with the geometry they have in logical pixels, a line of a 1-pixel pen one
// device pixel wide (not scaled up to two), and drawn anew when the window moves between
// screens of different ratios.

#include "screens.h"
#include "simplepage.h"
#include "uitest.h"

#include <QLocale>
#include <QTabWidget>
#include <QToolButton>

using namespace plankora::ui;

namespace {

const QRgb kBlackLine = 0x000000;
const QRgb kBlueLine = 0x0000FF;

bool hasColour(const QImage& image, QPoint p, QRgb colour) {
    return image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == colour;
}

// A line in a picture: its colour and the step across it, (0, 1) for a line along the rows,
// (1, 0) for one along the columns.
struct Line {
    QRgb colour;
    QPoint across;
};

// The pixels of a ratio-1 picture lying on lines one pixel wide: of the line's colour, with
// none of it within three pixels across the line (no crossing dotted line, no parallel line),
// and at least six such pixels from where the line ends or widens into another figure (an
// arrowhead; no letter has so long a stroke).
QList<QPoint> thinLinePixels(const QImage& picture, const Line& line) {
    const QPoint along(line.across.y(), line.across.x());
    auto thin = [&](QPoint p) {
        bool alone = hasColour(picture, p, line.colour);
        for (int k = 1; k <= 3 && alone; ++k)
            alone = !hasColour(picture, p - k * line.across, line.colour) &&
                    !hasColour(picture, p + k * line.across, line.colour);
        return alone;
    };
    QList<QPoint> found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p(x, y);
            bool inside = thin(p);
            for (int step = 1; step <= 6 && inside; ++step)
                inside = thin(p - step * along) && thin(p + step * along);
            if (inside)
                found << p;
        }
    }
    return found;
}

// Every pixel of `pixels` (logical, found at ratio 1) shows in `shot`, grabbed at ratio 2
// with the picture `offset` logical pixels from its corner, in the first device pixel of
// the logical one and in neither device pixel beside it across the line.
void oneDevicePixelWide(const QImage& shot, QPoint offset, const QList<QPoint>& pixels,
                        const Line& line) {
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QVERIFY2(pixels.size() >= 12, "too few pixels on thin lines");
    for (const QPoint p : pixels) {
        const QPoint d = 2 * (p + offset);
        const QByteArray where = QByteArray::number(p.x()) + ',' + QByteArray::number(p.y());
        QVERIFY2(hasColour(shot, d, line.colour), where.constData());
        QVERIFY2(!hasColour(shot, d + line.across, line.colour), where.constData());
        QVERIFY2(!hasColour(shot, d - line.across, line.colour), where.constData());
    }
}

// What `button` shows in `rect`, as RGB.
QImage shownBy(QWidget* button, const QRect& rect) {
    return button->grab().toImage().copy(rect).convertToFormat(QImage::Format_RGB32);
}

QWidget* schemePicture(const UiWindow& ui) {
    return ui.find<QWidget>("Image3");
}

} // namespace

class PixelRatioTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { useScreensOfTwoRatios(); }

private slots:
    void initTestCase() {
        if (!screenOfRatio(1) || !screenOfRatio(2))
            QSKIP("needs the offscreen platform's screens of ratios 1 and 2");
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    // The dimension lines of the spans and the moment diagram's ordinates at ratio 2.
    void generalPictureLinesAreOneDevicePixelWide_data() {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QPoint>("across");
        QTest::newRow("black along the rows") << kBlackLine << QPoint(0, 1);
        QTest::newRow("blue along the columns") << kBlueLine << QPoint(1, 0);
    }
    void generalPictureLinesAreOneDevicePixelWide() {
        QFETCH(QRgb, colour);
        QFETCH(QPoint, across);
        UiWindow ui;
        ui.addSpan(QStringLiteral("4"));
        ui.addSpan(QStringLiteral("2"));
        ui.addLoad("RBqF", {QStringLiteral("150")});
        ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1")});
        const QImage logical = ui.picture().copy();
        QCOMPARE(logical.devicePixelRatio(), 1.0);
        const QList<QPoint> pixels = thinLinePixels(logical, {colour, across});
        QVERIFY(moveToScreen(ui.window.get(), screenOfRatio(2)));
        const QImage shot = schemePicture(ui)->grab().toImage();
        QCOMPARE(shot.size(), 2 * logical.size());
        oneDevicePixelWide(shot, {}, pixels, {colour, across});
    }

    // Moved to ratio 2 and back, edited on the way: the picture at ratio 1 is the one of a
    // window that stayed, to the pixel.
    void generalPictureFollowsTheScreen() {
        QImage stayed;
        {
            UiWindow ui;
            ui.addSpan(QStringLiteral("4"));
            ui.addLoad("RBqF", {QStringLiteral("150")});
            ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1")});
            stayed = ui.picture().copy();
        }
        UiWindow ui;
        ui.addSpan(QStringLiteral("4"));
        ui.addLoad("RBqF", {QStringLiteral("150")});
        QVERIFY(moveToScreen(ui.window.get(), screenOfRatio(2)));
        QCOMPARE(ui.picture().devicePixelRatio(), 2.0);
        QCOMPARE(ui.picture().size(), QSize(2 * 623, 2 * 503));
        QCOMPARE(schemePicture(ui)->size(), QSize(623, 503));
        ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1")});
        QVERIFY(moveToScreen(ui.window.get(), screenOfRatio(1)));
        QCOMPARE(ui.picture().devicePixelRatio(), 1.0);
        QCOMPARE(ui.picture(), stayed);
    }

    // The nine buttons' pictures: at ratio 1 the scheme's picture itself, at ratio 2 its
    // lines one device pixel wide; back at ratio 1 the picture again.
    void schemeButtonsFollowTheScreen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("scheme");
        QTest::newRow("one span") << QStringLiteral("sb1") << 1;
        QTest::newRow("two spans, left cantilever") << QStringLiteral("sb2l") << 5;
        QTest::newRow("three spans, both cantilevers") << QStringLiteral("sb3lr") << 9;
    }
    void schemeButtonsFollowTheScreen() {
        QFETCH(QString, button);
        QFETCH(int, scheme);
        UiWindow ui;
        ui.window->pages()->setCurrentIndex(1);
        auto* b = ui.find<QToolButton>(button.toLatin1().constData());
        const QImage picture = SimplePage::schemePicture(scheme);
        const QPoint offset((b->width() - picture.width()) / 2,
                            (b->height() - picture.height()) / 2);
        const QRect shown(offset, picture.size());
        QCOMPARE(shownBy(b, shown), picture);

        QVERIFY(moveToScreen(ui.window.get(), screenOfRatio(2)));
        const QImage shot = b->grab().toImage();
        for (const Line& line : {Line{kBlackLine, {0, 1}}, Line{kBlackLine, {1, 0}}})
            oneDevicePixelWide(shot, offset, thinLinePixels(picture, line), line);

        QVERIFY(moveToScreen(ui.window.get(), screenOfRatio(1)));
        QCOMPARE(shownBy(b, shown), picture);
    }
};

QTEST_MAIN(PixelRatioTest)
#include "pixelratio_test.moc"
