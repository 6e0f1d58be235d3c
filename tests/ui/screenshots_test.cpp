// Pictures of the window for review: the typical use and a three-span beam with a left
// cantilever and all three kinds of load, every page saved as a PNG in the build tree.

#include "uitest.h"

#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace plankora;
using namespace plankora::ui;

namespace {

const char* const kPageNames[] = {"general", "simple", "design", "reference"};

void savePage(const UiWindow& ui, const QString& scenario, int index) {
    const QDir dir(QStringLiteral(PLANKORA_SCREENSHOT_DIR));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    QTabWidget* pages = ui.window->pages();
    const int shown = pages->currentIndex();
    pages->setCurrentIndex(index);
    const QImage shot = ui.window->grab().toImage();
    QCOMPARE(shot.size(), QSize(985, 631));
    const QString path = dir.filePath(
        QStringLiteral("%1-%2-%3.png").arg(scenario).arg(index + 1).arg(kPageNames[index]));
    QVERIFY2(shot.save(path), qPrintable(path));
    pages->setCurrentIndex(shown);
}

void savePages(const UiWindow& ui, const QString& scenario) {
    for (int i = 0; i < ui.window->pages()->count(); ++i)
        savePage(ui, scenario, i);
}

} // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void typicalUse();
    void threeSpansWithACantilever();
    void designCheckAndSelection();
    void referencePageAndStrip();
};

void ScreenshotsTest::typicalUse() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    ui.type("LEValqF", QStringLiteral("100"));
    ui.enter("LEValqF");
    QCOMPARE(ui.state().MaxM, 450.0f);
    savePages(ui, QStringLiteral("typical"));
}

void ScreenshotsTest::threeSpansWithACantilever() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("1,5"));
    ui.addSpan(QStringLiteral("4"));
    ui.addSpan(QStringLiteral("3,5"));
    ui.setSupport("RGLeft", supConsole);
    ui.addLoad("RBqF", {QStringLiteral("150")});
    ui.chooseSpan(1);
    ui.addLoad("RBqF", {QStringLiteral("150")});
    ui.addLoad("RBq", {QStringLiteral("300"), QStringLiteral("0,5"), QStringLiteral("2")});
    ui.chooseSpan(2);
    ui.addLoad("RBqF", {QStringLiteral("150")});
    ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1,75")});
    ui.addLoad("RBF", {QStringLiteral("200"), QStringLiteral("4")}); // not taken into account
    ui.selectLoad(4);
    QVERIFY(ui.dialogs->shown.empty());
    QVERIFY(ui.find<QWidget>("lInfo")->isVisible());
    savePages(ui, QStringLiteral("three-spans"));
}

// The design page after "Расчет" on 100 x 300, then after "Подбор".
void ScreenshotsTest::designCheckAndSelection() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    ui.type("LEValqF", QStringLiteral("100"));
    ui.enter("LEValqF");
    ui.window->pages()->setCurrentIndex(2);
    auto* width = ui.find<QComboBox>("cbB");
    width->setCurrentIndex(width->findText(QStringLiteral("100")));
    auto* height = ui.find<QComboBox>("cbH");
    height->setCurrentIndex(height->findText(QStringLiteral("300")));
    ui.click("BCalc");
    QVERIFY(ui.dialogs->shown.empty());
    QVERIFY(ui.state().Calculated);
    savePage(ui, QStringLiteral("design-check"), 2);
    ui.click("bPodbor");
    QVERIFY(ui.dialogs->shown.empty());
    savePage(ui, QStringLiteral("design-selection"), 2);
}

// The reference page at its top, in the middle and at its end, and the maker's strip.
void ScreenshotsTest::referencePageAndStrip() {
    UiWindow ui;
    QTabWidget* pages = ui.window->pages();
    pages->setCurrentIndex(3);
    QScrollBar* bar = ui.find<QScrollArea>("ScrollBox1")->verticalScrollBar();
    const QDir dir(QStringLiteral(PLANKORA_SCREENSHOT_DIR));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const struct {
        const char* name;
        int value;
    } positions[] = {{"top", 0}, {"middle", bar->maximum() / 2}, {"end", bar->maximum()}};
    for (const auto& position : positions) {
        bar->setValue(position.value);
        const QString path = dir.filePath(QStringLiteral("reference-%1.png").arg(position.name));
        QVERIFY2(ui.window->grab().toImage().save(path), qPrintable(path));
    }
    const QImage strip = ui.window->grab(QRect(0, 553, 985, 78)).toImage();
    QVERIFY(strip.save(dir.filePath(QStringLiteral("strip.png"))));
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
