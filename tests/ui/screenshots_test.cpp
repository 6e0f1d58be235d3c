// Pictures of the window for review: the typical use and a three-span beam with a left
// cantilever and all three kinds of load, every page saved as a PNG in the build tree.

#include "documenttools.h"
#include "uitest.h"

#include <QComboBox>
#include <QDir>
#include <QLocale>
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

// Pages of a PDF as PNG files "<name>-<page>.png" beside the window's pictures.
void savePdfPages(const QString& pdf, const QString& name) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QDir dir(QStringLiteral(PLANKORA_SCREENSHOT_DIR));
    QVERIFY(!runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"),
                                                  QStringLiteral("-png"), pdf, dir.filePath(name)})
                 .isNull());
    QVERIFY(QFileInfo::exists(dir.filePath(name + QStringLiteral("-1.png"))));
}

// The typical beam with the section 100 x 300 chosen on the page "Расчет".
void typicalBeamOnTheDesignPage(UiWindow& ui) {
    ui.addSpan(QStringLiteral("6"));
    ui.type("LEValqF", QStringLiteral("100"));
    ui.enter("LEValqF");
    ui.window->pages()->setCurrentIndex(2);
    auto* width = ui.find<QComboBox>("cbB");
    width->setCurrentIndex(width->findText(QStringLiteral("100")));
    auto* height = ui.find<QComboBox>("cbH");
    height->setCurrentIndex(height->findText(QStringLiteral("300")));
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
    void reports();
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
    typicalBeamOnTheDesignPage(ui);
    ui.click("BCalc");
    QVERIFY(ui.dialogs->shown.empty());
    QVERIFY(ui.state().Calculated);
    savePage(ui, QStringLiteral("design-check"), 2);
    ui.click("bPodbor");
    QVERIFY(ui.dialogs->shown.empty());
    savePage(ui, QStringLiteral("design-selection"), 2);
}

// Both reports of the typical beam: the documents as the word processor prints them, and the
// program's own PDF.
void ScreenshotsTest::reports() {
    UiWindow ui;
    typicalBeamOnTheDesignPage(ui);
    ui.click("bPodbor");
    ui.click("BCalc");
    ui.click("Button1");
    ui.click("bReportPict");
    QTemporaryDir scratch;
    const QString ownCalculation = scratch.filePath(QStringLiteral("calculation.pdf"));
    const QString ownSelection = scratch.filePath(QStringLiteral("selection.pdf"));
    ui.dialogs->fileAnswers << ownCalculation << ownSelection;
    ui.click("bReportPdf");
    ui.click("bReportPictPdf");
    QVERIFY(ui.dialogs->shown.empty());
    QCOMPARE(ui.dialogs->opened.size(), 2);
    savePdfPages(ownCalculation, QStringLiteral("report-calculation-pdf"));
    savePdfPages(ownSelection, QStringLiteral("report-selection-pdf"));
    if (officeProgram().isEmpty())
        QSKIP("soffice (libreoffice-writer-nogui) is not installed: no pages of the .docx");
    const QString calculation = convertWithOffice(ui.dialogs->opened[0], scratch.path());
    const QString selection = convertWithOffice(ui.dialogs->opened[1], scratch.path());
    QVERIFY(!calculation.isEmpty() && !selection.isEmpty());
    savePdfPages(calculation, QStringLiteral("report-calculation-docx"));
    savePdfPages(selection, QStringLiteral("report-selection-docx"));
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
