// Pictures of the window for review: the typical use and a three-span beam with a left
// cantilever and all three kinds of load, every page saved as a PNG in the build tree; the
// reference page scrolled by keys and a beam whose diagram labels crowd; the general and the
// simplified page on a screen of device pixel ratio 2.

#include "documenttools.h"
#include "qtdialogs.h"
#include "schemefiles.h"
#include "screens.h"
#include "translation.h"
#include "uitest.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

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

void saveImage(const QImage& shot, const QString& name) {
    const QDir dir(QStringLiteral(PLANKORA_SCREENSHOT_DIR));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    QVERIFY2(shot.save(dir.filePath(name)), qPrintable(name));
}

// Every header of a list view is shown whole: its section is wider than its text.
void headersShownWhole(const QHeaderView* header) {
    const QFontMetrics metrics(header->font());
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        QVERIFY2(header->sectionSize(i) >= metrics.horizontalAdvance(text) + 8, qPrintable(text));
    }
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
public:
    static void initMain() { useScreensOfTwoRatios(); }

private slots:
    void initTestCase() { QVERIFY(installQtTranslation()); }
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void typicalUse();
    void threeSpansWithACantilever();
    void designCheckAndSelection();
    void sevenDigitLoadValue();
    void saveDialogInRussian();
    void referencePageAndStrip();
    void referencePageScrolledByKeys();
    void crowdedDiagramLabels();
    void reactionsOnTheGeneralPage();
    void reactionsOnTheSimplePage();
    void reports();
    void simpleReports();
    void outdatedResults();
    void bendingLines();
    void pixelRatioTwo();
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
    // the service classes and the options lie inside their frames, clear of the caption
    for (const char* name : {"GroupBox1", "GroupBox4"}) {
        auto* box = ui.find<QGroupBox>(name);
        const QRect inside = box->contentsRect();
        for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(inside.contains(w->geometry()),
                     qPrintable(QStringLiteral("%1 in %2").arg(w->objectName(), name)));
        }
    }
    savePage(ui, QStringLiteral("design-check"), 2);
    ui.click("bPodbor");
    QVERIFY(ui.dialogs->shown.empty());
    savePage(ui, QStringLiteral("design-selection"), 2);
}

// A force of 1234567,5 кг: the value column of the load table shows it whole.
void ScreenshotsTest::sevenDigitLoadValue() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    const QString value = QStringLiteral("1234567,5");
    ui.addLoad("RBF", {value, QStringLiteral("3")});
    QTreeWidget* table = ui.loadTable();
    QCOMPARE(table->topLevelItem(0)->text(2), value);
    QVERIFY(table->header()->sectionSize(2) >= table->fontMetrics().horizontalAdvance(value) + 8);
    headersShownWhole(table->header());
    savePage(ui, QStringLiteral("seven-digits"), 0);
}

// The save dialog speaks Russian and shows its columns whole.
void ScreenshotsTest::saveDialogInRussian() {
    UiWindow ui;
    auto dialog =
        makeFileDialog(ui.window.get(), FileDialogKind::save, kSchemeFileFilter, kSchemeFileSuffix);
    dialog->setDirectory(QStringLiteral(PLANKORA_SOURCE_DIR "/resources/examples"));
    dialog->selectFile(GeneralPage::kProposedName);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QStringList buttons;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
        buttons << b->text().remove(QLatin1Char('&'));
    QVERIFY2(buttons.contains(QStringLiteral("Сохранить")), qPrintable(buttons.join('|')));
    QVERIFY2(buttons.contains(QStringLiteral("Отмена")), qPrintable(buttons.join('|')));
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view && view->isVisible());
    QStringList headers;
    for (int i = 0; i < view->header()->count(); ++i)
        headers << view->model()->headerData(i, Qt::Horizontal).toString();
    QVERIFY2(headers.contains(QStringLiteral("Размер")) && headers.contains(QStringLiteral("Тип")),
             qPrintable(headers.join('|')));
    // the name column takes the room the others leave
    QCOMPARE(view->header()->sectionResizeMode(0), QHeaderView::Stretch);
    QVERIFY(!view->header()->stretchLastSection());
    headersShownWhole(view->header());
    saveImage(dialog->grab().toImage(), QStringLiteral("save-dialog.png"));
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

// The reference page after a click into the first document and PageDown, PageDown, Down.
void ScreenshotsTest::referencePageScrolledByKeys() {
    UiWindow ui;
    ui.window->pages()->setCurrentIndex(3);
    auto* first = ui.find<QTextEdit>("OleContainer1");
    QTest::mouseClick(first->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), key);
    QVERIFY(ui.find<QScrollArea>("ScrollBox1")->verticalScrollBar()->value() > 0);
    savePage(ui, QStringLiteral("reference-keys"), 3);
}

// Spans of 6 and 0,5 m, hinged and fixed, 12345 кг/мп on both: the labels of the short span
// crowd; the larger of two that would overlap is shown.
void ScreenshotsTest::crowdedDiagramLabels() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    ui.addSpan(QStringLiteral("0,5"));
    ui.setSupport("RGRight", supFixed);
    ui.chooseSpan(0);
    ui.addLoad("RBqF", {QStringLiteral("12345")});
    ui.chooseSpan(1);
    ui.addLoad("RBqF", {QStringLiteral("12345")});
    QVERIFY(ui.dialogs->shown.empty());
    savePage(ui, QStringLiteral("crowded-labels"), 0);
}

// The reactions under the supports: three spans with a fixed end, twelve spans, a force
// right on the inner support, a cantilever at each end.
void ScreenshotsTest::reactionsOnTheGeneralPage() {
    const struct {
        const char* name;
        QStringList spans;
        int left, right;
    } beams[] = {
        {"fixed-end", {"4", "5", "3"}, supHinge, supFixed},
        {"twelve-spans", QStringList(12, QStringLiteral("1,5")), supFixed, supHinge},
        {"force-on-support", {"3", "3"}, supHinge, supHinge},
        {"cantilevers", {"1,5", "6", "1"}, supConsole, supConsole},
    };
    for (const auto& beam : beams) {
        UiWindow ui;
        for (const QString& span : beam.spans)
            ui.addSpan(span);
        ui.setSupport("RGLeft", beam.left);
        ui.setSupport("RGRight", beam.right);
        for (int k = 0; k < beam.spans.size(); ++k) {
            ui.chooseSpan(k);
            ui.addLoad("RBqF", {QString::number(100 + 50 * k)});
        }
        if (QByteArray(beam.name) == "force-on-support") {
            ui.chooseSpan(1);
            ui.addLoad("RBF", {QStringLiteral("1000"), QStringLiteral("0")});
        }
        QVERIFY(ui.dialogs->shown.empty());
        savePage(ui, QStringLiteral("reactions-%1").arg(QLatin1String(beam.name)), 0);
    }
}

// The rafter's reactions across the axis and vertical: one span, and three spans with both
// cantilevers.
void ScreenshotsTest::reactionsOnTheSimplePage() {
    const struct {
        const char* name;
        const char* scheme;
        std::vector<std::pair<const char*, const char*>> texts;
    } rafters[] = {
        {"one-span", "sb1", {{"leProlet1", "6"}, {"leAngle", "30"}}},
        {"three-spans-cantilevers",
         "sb3lr",
         {{"leConsoleLeft", "0,8"},
          {"leProlet1", "4"},
          {"leProlet2", "3,5"},
          {"leProlet3", "4,2"},
          {"leConsoleRight", "0,6"},
          {"leHeight", "3"}}},
    };
    for (const auto& rafter : rafters) {
        UiWindow ui;
        ui.window->pages()->setCurrentIndex(1);
        ui.click(rafter.scheme);
        if (QByteArray(rafter.name) == "one-span")
            ui.click("rbAngle");
        for (const auto& [field, text] : rafter.texts)
            ui.type(field, QString::fromUtf8(text));
        ui.type("leNagr", QStringLiteral("180"));
        ui.type("leBeamStep", QStringLiteral("0,6"));
        savePage(ui, QStringLiteral("reactions-%1").arg(QLatin1String(rafter.name)), 1);
    }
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
    PLANKORA_NEED_OFFICE("no pages of the .docx");
    const QString calculation = convertWithOffice(ui.dialogs->opened[0], scratch.path());
    const QString selection = convertWithOffice(ui.dialogs->opened[1], scratch.path());
    QVERIFY(!calculation.isEmpty() && !selection.isEmpty());
    savePdfPages(calculation, QStringLiteral("report-calculation-docx"));
    savePdfPages(selection, QStringLiteral("report-selection-docx"));
}

// The calculation report of a rafter with both cantilevers checked on "Упрощенная схема":
// the document as the word processor prints it, and the program's own PDF.
void ScreenshotsTest::simpleReports() {
    UiWindow ui;
    ui.window->pages()->setCurrentIndex(1);
    ui.click("sb1lr");
    const std::pair<const char*, const char*> texts[] = {
        {"leConsoleLeft", "0,8"}, {"leProlet1", "5"}, {"leConsoleRight", "0,5"},
        {"leHeight", "2,5"},      {"leNagr", "180"},  {"leBeamStep", "0,6"}};
    for (const auto& [field, text] : texts)
        ui.type(field, QString::fromUtf8(text));
    savePage(ui, QStringLiteral("simple-report"), 1);
    typicalBeamOnTheDesignPage(ui);
    ui.click("rbCalc2");
    ui.click("BCalc");
    ui.click("Button1");
    QTemporaryDir scratch;
    const QString own = scratch.filePath(QStringLiteral("simple.pdf"));
    ui.dialogs->fileAnswers << own;
    ui.click("bReportPdf");
    QVERIFY(ui.dialogs->shown.empty());
    QCOMPARE(ui.dialogs->opened.size(), 1);
    savePdfPages(own, QStringLiteral("report-simple-pdf"));
    PLANKORA_NEED_OFFICE("no pages of the .docx");
    const QString docx = convertWithOffice(ui.dialogs->opened[0], scratch.path());
    QVERIFY(!docx.isEmpty());
    savePdfPages(docx, QStringLiteral("report-simple-docx"));
}

// The typical beam checked and then edited: the design page with the results of the earlier
// load under its red first line, the message that refuses the report as the window shows it,
// and the chart of a selection edited after it.
void ScreenshotsTest::outdatedResults() {
    UiWindow ui;
    typicalBeamOnTheDesignPage(ui);
    ui.click("BCalc");
    ui.window->pages()->setCurrentIndex(0);
    ui.selectLoad(0);
    ui.type("LEValqF", QStringLiteral("500"));
    ui.click("bEdit");
    QCOMPARE(ui.find<QTextEdit>("reResults")->document()->firstBlock().text(),
             QStringLiteral("Исходные данные изменены после расчета: результаты ниже относятся к "
                            "прежним данным."));
    savePage(ui, QStringLiteral("stale-results"), 2);

    ui.window->pages()->setCurrentIndex(2);
    ui.click("Button1");
    const QString refusal = ui.dialogs->only();
    QCOMPARE(refusal,
             QStringLiteral("Исходные данные изменились после расчета. Выполните расчет заново."));
    QtDialogs shown(ui.window.get());
    QImage box;
    QTimer::singleShot(0, [&box] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = b->grab().toImage();
            b->accept();
        }
    });
    shown.message(refusal);
    QVERIFY(!box.isNull());
    saveImage(box, QStringLiteral("stale-report-refused.png"));

    ui.click("bPodbor");
    ui.type("leShpon", QStringLiteral("4"));
    savePage(ui, QStringLiteral("stale-selection"), 2);
}

// The bending line after "Расчет": a beam with a left cantilever and three loaded spans on
// the general page, then a rafter with both cantilevers on the simplified page.
void ScreenshotsTest::bendingLines() {
    UiWindow ui;
    for (const char* span : {"1,5", "4", "3,5"})
        ui.addSpan(QString::fromLatin1(span));
    ui.setSupport("RGLeft", supConsole);
    ui.addLoad("RBqF", {QStringLiteral("150")});
    ui.chooseSpan(1);
    ui.addLoad("RBq", {QStringLiteral("300"), QStringLiteral("0,5"), QStringLiteral("2")});
    ui.chooseSpan(2);
    ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1,75")});
    typicalBeamOnTheDesignPage(ui);
    ui.click("BCalc");
    QVERIFY(ui.dialogs->shown.empty());
    savePage(ui, QStringLiteral("bending-line"), 0);

    ui.window->pages()->setCurrentIndex(1);
    ui.click("sb1lr");
    const std::pair<const char*, const char*> texts[] = {
        {"leConsoleLeft", "0,8"}, {"leProlet1", "5"}, {"leConsoleRight", "1,2"},
        {"leHeight", "2,5"},      {"leNagr", "180"},  {"leBeamStep", "0,6"}};
    for (const auto& [field, text] : texts)
        ui.type(field, QString::fromUtf8(text));
    ui.window->pages()->setCurrentIndex(2);
    ui.click("rbCalc2");
    ui.click("BCalc");
    QVERIFY(ui.dialogs->shown.empty());
    savePage(ui, QStringLiteral("bending-line"), 1);
}

// The three-span beam on a screen of device pixel ratio 2: the general page, the simplified
// page with its nine scheme buttons, and one button alone.
void ScreenshotsTest::pixelRatioTwo() {
    QScreen* fine = screenOfRatio(2);
    if (!fine)
        QSKIP("needs the offscreen platform's screen of ratio 2");
    UiWindow ui;
    ui.addSpan(QStringLiteral("1,5"));
    ui.addSpan(QStringLiteral("4"));
    ui.setSupport("RGLeft", supConsole);
    ui.addLoad("RBqF", {QStringLiteral("150")});
    ui.chooseSpan(1);
    ui.addLoad("RBqF", {QStringLiteral("150")});
    ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1,75")});
    QVERIFY(moveToScreen(ui.window.get(), fine));
    for (int page : {0, 1}) {
        ui.window->pages()->setCurrentIndex(page);
        const QImage shot = ui.window->grab().toImage();
        QCOMPARE(shot.size(), QSize(2 * 985, 2 * 631));
        saveImage(shot, QStringLiteral("ratio-2-%1-%2.png").arg(page + 1).arg(kPageNames[page]));
    }
    const QImage button = ui.find<QToolButton>("sb3l")->grab().toImage();
    QCOMPARE(button.size(), QSize(2 * 190, 2 * 132));
    saveImage(button, QStringLiteral("ratio-2-scheme-button.png"));
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
