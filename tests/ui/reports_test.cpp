// The two reports through the window: the buttons of the page "Расчет", the documents they
// write, and those documents read back by a real word processor and by poppler's tools.

#include "designpage.h"
#include "documenttools.h"
#include "docxwriter.h"
#include "reporting.h"
#include "reportpdf.h"
#include "reportpictures.h"
#include "reports.h"
#include "schemedrawing.h"
#include "schemeinputs.h"
#include "uitest.h"

#include <QComboBox>
#include <QTabWidget>
#include <QtTest>

using namespace plankora;
using namespace plankora::ui;

namespace {

void chooseSection(UiWindow& ui, const char* width, const char* height) {
    ui.window->pages()->setCurrentIndex(2);
    auto* b = ui.find<QComboBox>("cbB");
    b->setCurrentIndex(b->findText(QString::fromUtf8(width)));
    auto* h = ui.find<QComboBox>("cbH");
    h->setCurrentIndex(h->findText(QString::fromUtf8(height)));
}

// The everyday beam checked on 100 x 300.
void checkTypical(UiWindow& ui) {
    ui.addSpan(QStringLiteral("6"));
    ui.addLoad("RBqF", {QStringLiteral("100")});
    chooseSection(ui, "100", "300");
    ui.click("BCalc");
}

// Two spans with all three kinds of load and a point load beyond its span's end.
void checkAllKinds(UiWindow& ui) {
    ui.addSpan(QStringLiteral("4"));
    ui.addSpan(QStringLiteral("3"));
    ui.chooseSpan(0);
    ui.addLoad("RBqF", {QStringLiteral("150")});
    ui.addLoad("RBq", {QStringLiteral("300"), QStringLiteral("0,5"), QStringLiteral("2")});
    ui.chooseSpan(1);
    ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1,75")});
    ui.addLoad("RBF", {QStringLiteral("200"), QStringLiteral("4")});
    chooseSection(ui, "100", "300");
    ui.click("BCalc");
}

// A rafter with the left cantilever on the simplified page, angle fixed, checked on 100 x 300
// with "Упрощенная схема" while the general page holds a beam of its own.
void checkRafter(UiWindow& ui) {
    ui.addSpan(QStringLiteral("4"));
    ui.addLoad("RBqF", {QStringLiteral("250")});
    ui.window->pages()->setCurrentIndex(1);
    ui.click("sb1l");
    ui.click("rbAngle");
    const std::pair<const char*, const char*> texts[] = {{"leConsoleLeft", "1"},
                                                         {"leProlet1", "6"},
                                                         {"leAngle", "30"},
                                                         {"leNagr", "100"},
                                                         {"leBeamStep", "1"}};
    for (const auto& [field, text] : texts)
        ui.type(field, QString::fromUtf8(text));
    chooseSection(ui, "100", "300");
    ui.click("rbCalc2");
    ui.click("BCalc");
}

// The rafter's inputs table: the scheme, its fields as typed, the height that followed the
// angle, and the lengths along the slope and the load across the axis (q b cos² 30°).
const QList<QStringList> kRafterRows = {
    {"Параметр", "Значение"},
    {"Схема", "2 (один пролет, консоль слева)"},
    {"Консоль А, м", "1"},
    {"Пролет L1, м", "6"},
    {"Угол наклона, град", "30"},
    {"Перепад высот по крайним опорам, H, м (по углу наклона)", "3,464"},
    {"Нагрузка на 1 м2 проекции, q, кг/м2", "100"},
    {"Шаг балок, м", "1"},
    {"Длина консоли А по уклону, м", "1,155"},
    {"Длина пролета L1 по уклону, м", "6,928"},
    {"Нагрузка на 1 м балки поперек ее оси, qn, кг/мп", "75,00"},
};

const QStringList kHeader = {QStringLiteral("№"),
                             QStringLiteral("Участок"),
                             QStringLiteral("Тип нагрузки"),
                             QStringLiteral("Значение, кг (кг/мп)"),
                             QStringLiteral("Привязка, м"),
                             QStringLiteral("Длина приложения, м")};

// The texts a reader must find, in order: title, headings, every table cell (row by row),
// the first and the last line of the calculation text.
const QStringList kBefore = {
    QString::fromUtf8(kReportTitle), QString::fromUtf8(kReportSchemeHeading),
    QString::fromUtf8(kReportDiagramCaption), QString::fromUtf8(kReportLoadsHeading)};
const QStringList kAfter = {
    QStringLiteral("Исходные данные."),
    QStringLiteral("[2] СТО 36554501-002-2010 ''Деревянные клееные и цельнодеревянные "
                   "конструкции. Методы проектирования и расчета.''")};

void expectInOrder(const QString& pdf, const QStringList& texts, qsizetype& at) {
    const QString compact = pdfTextCompact(pdf);
    QVERIFY2(!compact.isEmpty(), qPrintable(pdf));
    for (const QString& t : texts) {
        const qsizetype next = findAfter(compact, t, at);
        QVERIFY2(next >= 0, qPrintable(QStringLiteral("\"%1\" missing or out of order").arg(t)));
        at = next;
    }
}

void expectInOrder(const QString& pdf, const QStringList& texts) {
    qsizetype at = 0;
    expectInOrder(pdf, texts, at);
}

// A table's text comes line by line across the cells of a row: every word of a cell follows
// the cell's previous word, and a row starts behind the first line of the row before it.
void expectTable(const QString& pdf, const QList<QStringList>& rows, qsizetype& at) {
    const QString compact = pdfTextCompact(pdf);
    for (const QStringList& row : rows) {
        qsizetype nextRow = at;
        for (const QString& cell : row) {
            qsizetype from = at;
            const QStringList words = cell.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int w = 0; w < words.size(); ++w) {
                from = findAfter(compact, words[w], from);
                QVERIFY2(from >= 0, qPrintable(QStringLiteral("cell \"%1\" missing").arg(cell)));
                if (w == 0)
                    nextRow = std::max(nextRow, from);
            }
        }
        at = nextRow;
    }
}

// Title, headings, every table cell, the first and the last line of the calculation text.
void expectCalculationReport(const QString& pdf, QList<QStringList> rows) {
    rows.prepend(kHeader);
    qsizetype at = 0;
    expectInOrder(pdf, kBefore, at);
    expectTable(pdf, rows, at);
    expectInOrder(pdf, kAfter, at);
}

// The report of the rafter: title, heading, picture, "Таблица исходных данных." with the inputs
// table, then the calculation text; no diagram caption and no load table.
void expectRafterReport(const QString& pdf) {
    qsizetype at = 0;
    expectInOrder(pdf,
                  {QString::fromUtf8(kReportTitle), QString::fromUtf8(kReportSchemeHeading),
                   QString::fromUtf8(kReportInputsHeading)},
                  at);
    expectTable(pdf, kRafterRows, at);
    expectInOrder(pdf, kAfter, at);
    const QString compact = pdfTextCompact(pdf);
    for (const char* absent : {kReportDiagramCaption, kReportLoadsHeading, "Тип нагрузки"})
        QVERIFY2(findAfter(compact, QString::fromUtf8(absent), 0) < 0, absent);
    QVERIFY(pdfImageSizes(pdf).contains(QStringLiteral("583 256")));
}

QString scratchDir() {
    static QTemporaryDir dir;
    return dir.path();
}

// Writes bytes into a file of the scratch folder and returns its path.
QString scratchFile(const QString& name, const std::string& bytes) {
    const QString path = scratchDir() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(bytes.data(), static_cast<qint64>(bytes.size())) != qint64(bytes.size()))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// pdftotext's option for the text in the order it was written into the pages.
const QString kWritingOrder = QStringLiteral("-raw");

// One 6 m span under 100 kg/m with 200 kg at 2,5 m and a load beyond the span, checked on
// 100 x 300: a report of two pages.
void checkPageBreakBeam(UiWindow& ui) {
    ui.addSpan(QStringLiteral("6"));
    ui.addLoad("RBqF", {QStringLiteral("100")});
    ui.addLoad("RBF", {QStringLiteral("200"), QStringLiteral("2,5")});
    ui.addLoad("RBF", {QStringLiteral("300"), QStringLiteral("7")});
    chooseSection(ui, "100", "300");
    ui.click("BCalc");
}

// The text area of an A4 page of the program's PDF, pt: margins of 30 mm left, 15 mm right
// and 20 mm top and bottom.
constexpr double kPtPerMm = 72 / 25.4;
const QRectF kTextArea(30 * kPtPerMm, 20 * kPtPerMm, 165 * kPtPerMm, 257 * kPtPerMm);

// Saves the calculation report as the program's own PDF in the scratch folder; its path, or
// an empty string when that failed.
QString ownCalculationPdf(UiWindow& ui, const QString& name) {
    const QString path = scratchDir() + name;
    ui.dialogs->fileAnswers << path;
    ui.click("bReportPdf");
    return ui.dialogs->shown.empty() && QFileInfo::exists(path) ? path : QString();
}

int pdfPageCount(const QString& pdf) {
    int pages = 0;
    for (const PdfWord& w : pdfWords(pdf))
        pages = std::max(pages, w.page);
    return pages;
}

// Every text of a .docx in document order, without white space.
QString docxTextCompact(const QString& docx) {
    const QString xml = QString::fromUtf8(zipEntry(docx, "word/document.xml"));
    static const QRegularExpression run(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
    QString text;
    for (auto it = run.globalMatch(xml); it.hasNext();)
        text += it.next().captured(1);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

class ReportsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void theCalculationReportNeedsACompletedCheck() {
        UiWindow ui;
        ui.addSpan(QStringLiteral("6"));
        ui.addLoad("RBqF", {QStringLiteral("100")});
        chooseSection(ui, "100", "300");
        const QString refused = QStringLiteral("Задайте сечение и выполните расчет.");
        for (const char* button : {"Button1", "bReportPdf"}) {
            ui.dialogs->clear();
            ui.click(button);
            QCOMPARE(ui.dialogs->only(), refused);
        }
        ui.click("BCalc");
        ui.click("bPodbor");
        ui.dialogs->clear();
        ui.click("Button1");
        QCOMPARE(ui.dialogs->only(), refused); // a selection clears the check
        QVERIFY(ui.dialogs->opened.isEmpty());
        QVERIFY(ui.dialogs->fileAsks.empty());
        QVERIFY(ui.window->reporting().documentFolder().isEmpty());
    }

    void eachReportIsANewDocumentOpenedOnTheDesktop() {
        UiWindow ui;
        checkTypical(ui);
        ui.click("bPodbor");
        ui.click("BCalc"); // both reports describe the inputs on screen
        ui.click("Button1");
        ui.click("Button1");
        ui.click("bReportPict");
        QVERIFY(ui.dialogs->shown.empty());
        const QString folder = ui.window->reporting().documentFolder();
        QVERIFY(folder.startsWith(QDir::tempPath()));
        QCOMPARE(ui.dialogs->opened,
                 QStringList({folder + QStringLiteral("/Отчет по расчету 1.docx"),
                              folder + QStringLiteral("/Отчет по расчету 2.docx"),
                              folder + QStringLiteral("/Отчет по подбору 1.docx")}));
        const QString xml = QString::fromUtf8(zipEntry(ui.dialogs->opened[0], "word/document.xml"));
        QVERIFY(xml.contains(QStringLiteral(">Расчет балки из материала Plankora.</w:t>")));
        QVERIFY(xml.contains(QStringLiteral(">Размеры сечения bxh - 100x300 мм.</w:t>")));
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    // A pixel exactly white, or of the background, is white; every other one turns black;
    // 20 px off each side.
    void theSchemePictureIsBlackAndWhite() {
        UiWindow ui;
        checkAllKinds(ui);
        ui.click("Button1");
        QCOMPARE(ui.dialogs->opened.size(), 1);
        QImage png;
        QVERIFY(png.loadFromData(zipEntry(ui.dialogs->opened[0], "word/media/image1.png"), "PNG"));
        // the report draws the window's picture without the reactions under the supports
        // (the report has their table)
        const GeneralPage* page = ui.window->generalPage();
        const QImage scheme = GeneralPicture(page->solvedScheme(), page->solution(), {0, -1, ','});
        QCOMPARE(png.size(), QSize(scheme.width() - 40, scheme.height()));
        QCOMPARE(png.depth(), 1);
        int black = 0, colouredBlack = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const QRgb source = scheme.pixel(x + 20, y) & 0xFFFFFF;
                const QRgb shown = png.pixel(x, y) & 0xFFFFFF;
                const bool paper = source == 0xFFFFFF || source == (kFaceColour.rgb() & 0xFFFFFF);
                QCOMPARE(shown, paper ? 0xFFFFFFu : 0u);
                black += shown == 0;
                const QColor c(source);
                colouredBlack += shown == 0 && c.saturation() > 100;
            }
        QVERIFY(black > 0 && black < png.width() * png.height() / 4);
        QVERIFY(colouredBlack > 0); // the coloured hatching stays visible
    }

    void theSelectionReportTakesTheChartAsItIs() {
        UiWindow ui;
        ui.click("bReportPict"); // before any selection: no blank picture, a message
        QCOMPARE(ui.dialogs->only(), QStringLiteral("Выполните подбор сечений."));
        QVERIFY(ui.dialogs->opened.isEmpty());
        ui.dialogs->clear();
        QImage white(609, 361, QImage::Format_RGB32);
        white.fill(Qt::white);

        ui.addSpan(QStringLiteral("6"));
        ui.addLoad("RBqF", {QStringLiteral("100")});
        chooseSection(ui, "100", "300");
        ui.click("bPodbor");
        ui.click("BCalc"); // hides the chart, keeps it
        ui.click("bReportPict");
        QVERIFY(ui.dialogs->shown.empty());
        QImage chart;
        QVERIFY(chart.loadFromData(zipEntry(ui.dialogs->opened.value(0), "word/media/image1.png")));
        const QImage shown = ui.window->findChild<DesignPage*>()->chart();
        QCOMPARE(chart.convertToFormat(QImage::Format_RGB32),
                 shown.convertToFormat(QImage::Format_RGB32));
        QVERIFY(chart != white.convertToFormat(chart.format()));
    }

    // No application for the document, or one that was found but failed: told apart, both
    // naming the written document.
    void openerFailuresNameTheFile_data() {
        QTest::addColumn<bool>("noApplication");
        QTest::addColumn<QString>("said"); // %1: the written document
        QTest::newRow("no application")
            << true
            << QStringLiteral("Не найдено приложение, открывающее документ. Документ сохранен в "
                              "файле \"%1\".");
        QTest::newRow("opener fails")
            << false
            << QStringLiteral("Не удалось открыть документ. Документ сохранен в файле \"%1\".");
    }

    void openerFailuresNameTheFile() {
        QFETCH(bool, noApplication);
        QFETCH(QString, said);
        UiWindow ui;
        ui.dialogs->documentsOpen = !noApplication;
        ui.dialogs->openerFails = !noApplication;
        checkTypical(ui);
        ui.click("Button1");
        const QString path = ui.dialogs->opened.value(0);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(ui.dialogs->only(), said.arg(path));
    }

    // A cleaner of temporary files may take the documents' folder away during a run: the
    // next report makes a new one instead of failing until the program is started again.
    void aRemovedFolderIsMadeAgain() {
        UiWindow ui;
        checkTypical(ui);
        ui.click("Button1");
        const QString first = ui.window->reporting().documentFolder();
        QVERIFY(!first.isEmpty());
        QVERIFY(QDir(first).removeRecursively());
        ui.click("Button1");
        QVERIFY2(ui.dialogs->shown.empty(), qPrintable(ui.dialogs->only()));
        const QString second = ui.window->reporting().documentFolder();
        QVERIFY(QFileInfo(second).isDir());
        QCOMPARE(ui.dialogs->opened.size(), 2);
        QCOMPARE(QFileInfo(ui.dialogs->opened[1]).absolutePath(), second);
        QVERIFY(QFileInfo::exists(ui.dialogs->opened[1]));
        QVERIFY(QDir(second).removeRecursively());
    }

    void pdfIsSavedWhereTheUserChooses() {
        UiWindow ui;
        checkTypical(ui);
        ui.click("bPodbor");
        ui.click("BCalc"); // both reports describe the inputs on screen
        const QString target = scratchDir() + QStringLiteral("/calc.pdf");
        ui.dialogs->fileAnswers << target;
        ui.click("bReportPdf");
        QVERIFY(ui.dialogs->shown.empty());
        QCOMPARE(ui.dialogs->fileAsks.size(), std::size_t(1));
        QCOMPARE(ui.dialogs->fileAsks[0].proposedName, QStringLiteral("Отчет по расчету.pdf"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");

        ui.dialogs->fileAnswers << QString(); // cancelled: nothing happens
        ui.click("bReportPictPdf");
        QCOMPARE(ui.dialogs->fileAsks.back().proposedName, QStringLiteral("Отчет по подбору.pdf"));
        QVERIFY(ui.dialogs->shown.empty());

        // a folder that does not exist: a message, and no file anywhere
        const QString missing = scratchDir() + QStringLiteral("/none/calc.pdf");
        ui.dialogs->fileAnswers << missing;
        ui.click("bReportPdf");
        QCOMPARE(ui.dialogs->shown.size(), std::size_t(1));
        QCOMPARE(ui.dialogs->shown[0].kind, RecordingDialogs::Error);
        QVERIFY(!QFileInfo::exists(QFileInfo(missing).path()));
    }

    // The written documents as a word processor and poppler read them.
    void readByAWordProcessorAndAsPdf() {
        PLANKORA_NEED_OFFICE("the documents are not read back by a word processor");
        UiWindow ui;
        checkAllKinds(ui);
        ui.click("Button1");
        QVERIFY(ui.dialogs->shown.empty());
        const QList<QStringList> rows = {
            {"1", "Участок 1", "Равномерно-распределенная нагрузка", "150", "0", "4"},
            {"2", "Участок 1", "Равномерно-распределенная нагрузка", "300", "0,5", "2"},
            {"3", "Участок 2", "Сосредоточеная сила", "800", "1,75", ""},
            {"4", "не учтена", "Сосредоточеная сила", "200", "4", ""},
        };
        const QString pdf = convertWithOffice(ui.dialogs->opened.value(0), scratchDir());
        QVERIFY2(!pdf.isEmpty(), "the word processor did not convert the document");
        expectCalculationReport(pdf, rows);
        QVERIFY(pdfImageSizes(pdf).contains(QStringLiteral("583 503")));

        const QString own = scratchDir() + QStringLiteral("/own.pdf");
        ui.dialogs->fileAnswers << own;
        ui.click("bReportPdf");
        QVERIFY(ui.dialogs->shown.empty());
        expectCalculationReport(own, rows);
        QVERIFY(pdfImageSizes(own).contains(QStringLiteral("583 503")));
    }

    // A check on "Упрощенная схема" reports the rafter: its picture and its inputs, read back
    // by a word processor and from the program's own PDF; the next check on the general
    // scheme reports the general page again.
    void aSimplifiedCheckReportsTheRafter() {
        UiWindow ui;
        checkRafter(ui);
        QVERIFY(ui.state().Calculated);
        ui.click("Button1");
        QVERIFY(ui.dialogs->shown.empty());
        QCOMPARE(ui.dialogs->opened.size(), 1);
        QImage picture;
        QVERIFY(picture.loadFromData(zipEntry(ui.dialogs->opened[0], "word/media/image1.png")));
        QCOMPARE(picture.size(), QSize(583, 256));
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        int black = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                black += (rgb.pixel(x, y) & 0xFFFFFF) == 0;
        QVERIFY2(black > 500 && black < rgb.width() * rgb.height() / 4,
                 qPrintable(QString::number(black)));
        const QString xml = QString::fromUtf8(zipEntry(ui.dialogs->opened[0], "word/document.xml"));
        QVERIFY(!xml.contains(QStringLiteral("Таблица нагрузок.")));

        ui.click("rbCalc1");
        ui.click("BCalc");
        ui.click("Button1");
        const QString general =
            QString::fromUtf8(zipEntry(ui.dialogs->opened.value(1), "word/document.xml"));
        QVERIFY(general.contains(QStringLiteral(">Таблица нагрузок.</w:t>")));
        QVERIFY(general.contains(QStringLiteral(">250</w:t>")));
        QVERIFY(!general.contains(QStringLiteral(">Параметр</w:t>")));

        PLANKORA_NEED_OFFICE("the documents are not read back by a word processor");
        const QString pdf = convertWithOffice(ui.dialogs->opened[0], scratchDir());
        QVERIFY2(!pdf.isEmpty(), "the word processor did not convert the document");
        expectRafterReport(pdf);
        ui.click("rbCalc2");
        ui.click("BCalc");
        const QString own = scratchDir() + QStringLiteral("/rafter.pdf");
        ui.dialogs->fileAnswers << own;
        ui.click("bReportPdf");
        QVERIFY(ui.dialogs->shown.empty());
        expectRafterReport(own);
    }

    // Markup characters and control characters in the texts of a report reach the reader as
    // text, the same in the .docx and in the program's own PDF: no control character is
    // printed as a glyph, whatever fonts the machine has.
    void markupInTextsSurvivesEscaped() {
        PLANKORA_NEED_OFFICE("the escaped texts are not read back by a word processor");
        QImage blank(140, 40, QImage::Format_RGB32);
        blank.fill(Qt::white);
        CalculationReportInput in;
        in.picture = SchemeReportPicture(blank);
        in.loads = {{"0", "F", "x < y", std::string("\x1b&q\x7f"), "", "не\xC2\x85 учтена"}};
        in.text = {{StyledLine::Style::plain, std::string("a <b> & c\x01"
                                                          "d </w:t> &amp;\x1f")}};
        auto doc = BuildCalculationReport(in);
        QVERIFY(doc.ok());
        auto bytes = DocxBytes(*doc);
        QVERIFY(bytes.ok());
        const QString docx = scratchFile(QStringLiteral("markup.docx"), *bytes);
        const QString pdf = convertWithOffice(docx, scratchDir());
        QVERIFY2(!pdf.isEmpty(), "the word processor refused the document");
        const QStringList texts = {QStringLiteral("не учтена"), QStringLiteral("x < y"),
                                   QStringLiteral("&q"), QStringLiteral("a <b> & cd </w:t> &amp;")};
        expectInOrder(pdf, texts);
        auto own = PdfBytes(*doc);
        QVERIFY(own.ok());
        const QString ownPdf = scratchFile(QStringLiteral("markup-own.pdf"), *own);
        expectInOrder(ownPdf, texts);
        QCOMPARE(pdfTextCompact(ownPdf, kWritingOrder), pdfTextCompact(pdf, kWritingOrder));
    }

    // A report of two pages (here "Статический момент сечения, S = 1125,0 см3." opens the
    // second, right at the foot of the first): the PDF holds every text of the report exactly
    // once and in order (the same texts as the .docx of the same report), and every word lies
    // inside the text area of its page, none at a foot clipped away.
    void eachLineOfThePdfIsOnOnePageInsideTheTextArea() {
        UiWindow ui;
        checkPageBreakBeam(ui);
        ui.click("Button1");
        const QString own = ownCalculationPdf(ui, QStringLiteral("/page-break.pdf"));
        QVERIFY(!own.isEmpty());
        QVERIFY(pdfPageCount(own) > 1);
        QCOMPARE(pdfTextCompact(own, kWritingOrder), docxTextCompact(ui.dialogs->opened.value(0)));
        const QList<PdfWord> words = pdfWords(own);
        QVERIFY(words.size() > 100);
        const QRectF area = kTextArea.adjusted(-1, -1, 1, 1); // poppler's glyph boxes
        for (const PdfWord& w : words)
            QVERIFY2(area.contains(w.box),
                     qPrintable(QStringLiteral("\"%1\" on page %2 at %3, %4 - %5, %6 pt")
                                    .arg(w.text)
                                    .arg(w.page)
                                    .arg(w.box.left())
                                    .arg(w.box.top())
                                    .arg(w.box.right())
                                    .arg(w.box.bottom())));
    }

    // The load table's outer borders are drawn, and inside the text area: the table's
    // 470 pt do not fit the 467.7 pt between the margins, and the right border and the right
    // end of the last column used to be cut off.
    void theLoadTableLiesInsideTheTextArea() {
        UiWindow ui;
        checkAllKinds(ui);
        const QString own = ownCalculationPdf(ui, QStringLiteral("/table.pdf"));
        QVERIFY(!own.isEmpty());
        constexpr int kDpi = 144; // 2 px per pt
        const QImage page = pdfPageImage(own, 1, kDpi);
        QVERIFY(!page.isNull());
        // the header row's first line of text: "№", "Участок", … "Длина"
        const QList<PdfWord> words = pdfWords(own);
        const auto number = std::find_if(words.begin(), words.end(), [](const PdfWord& w) {
            return w.page == 1 && w.text == QStringLiteral("№");
        });
        QVERIFY(number != words.end());
        const QRectF band(0, number->box.top(), 1000, number->box.height());
        double textLeft = number->box.left(), textRight = 0;
        for (const PdfWord& w : words)
            if (w.page == 1 && w.box.intersects(band))
                textRight = std::max(textRight, w.box.right());
        // the outermost vertical lines through that band
        const double px = kDpi / 72.0;
        std::vector<int> lines;
        for (int x = 0; x < page.width(); ++x) {
            bool dark = true;
            for (int y = int(band.top() * px); y <= int(band.bottom() * px) && dark; ++y)
                dark = qGray(page.pixel(x, y)) < 128;
            if (dark)
                lines.push_back(x);
        }
        QVERIFY(lines.size() >= 2);
        QVERIFY2(lines.front() / px < textLeft && lines.back() / px > textRight,
                 "the table's outer borders are missing");
        QVERIFY(lines.front() / px >= kTextArea.left() - 1);
        QVERIFY2(lines.back() / px <= kTextArea.right() + 1,
                 qPrintable(QString::number(lines.back() / px)));
    }

    // The black and white scheme picture is stored without loss: the image in the PDF is the
    // picture of the .docx pixel for pixel, only black and white, no grey fringes.
    void thePdfKeepsTheSchemePictureLossless() {
        UiWindow ui;
        checkAllKinds(ui);
        ui.click("Button1");
        QImage picture;
        QVERIFY(picture.loadFromData(zipEntry(ui.dialogs->opened.value(0), "word/media/image1.png"),
                                     "PNG"));
        const QString own = ownCalculationPdf(ui, QStringLiteral("/picture.pdf"));
        QVERIFY(!own.isEmpty());
        const QList<QImage> images = pdfImages(own);
        QCOMPARE(images.size(), 2);
        QCOMPARE(images[0].convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));
        QImage line; // the bending line after the results text
        QVERIFY(line.loadFromData(zipEntry(ui.dialogs->opened.value(0), "word/media/image2.png")));
        QCOMPARE(images[1].convertToFormat(QImage::Format_RGB32),
                 line.convertToFormat(QImage::Format_RGB32));
    }

    // The calculation report ends with the checked section's bending line, for the general
    // scheme and for a rafter: a black and white picture after the last line of the results
    // text, with the band's caption and the line's largest value labelled.
    void theBendingLineFollowsTheResultsText() {
        for (const bool rafter : {false, true}) {
            UiWindow ui;
            if (rafter)
                checkRafter(ui);
            else
                checkAllKinds(ui);
            ui.click("Button1");
            QVERIFY(ui.dialogs->shown.empty());
            QCOMPARE(ui.dialogs->opened.size(), 1);
            const QString docx = ui.dialogs->opened[0];
            QImage line;
            QVERIFY(line.loadFromData(zipEntry(docx, "word/media/image2.png"), "PNG"));
            QCOMPARE(line.size(), QSize(kBendingLineReportWidth, kBendingLineReportHeight));
            QCOMPARE(line.depth(), 1);
            const QImage rgb = line.convertToFormat(QImage::Format_RGB32);
            auto black = [&rgb](int top, int bottom) {
                int n = 0;
                for (int y = top; y < bottom; ++y)
                    for (int x = 0; x < rgb.width(); ++x)
                        n += (rgb.pixel(x, y) & 0xFFFFFF) == 0;
                return n;
            };
            QVERIFY(black(0, 20) > 50);                       // the caption
            QVERIFY(black(58, 63) > kBendingLineReportWidth); // the axis
            QVERIFY(black(0, rgb.height()) < rgb.width() * rgb.height() / 4);

            const QString xml = QString::fromUtf8(zipEntry(docx, "word/document.xml"));
            QCOMPARE(xml.count(QStringLiteral("<w:drawing")), 2);
            const qsizetype lastLine = xml.lastIndexOf(QStringLiteral("<w:t"));
            QVERIFY(xml.lastIndexOf(QStringLiteral("<w:drawing")) > lastLine);
            const QString last = ui.state().ReportText.back().text.empty()
                                     ? QString()
                                     : QString::fromStdString(ui.state().ReportText.back().text);
            QVERIFY(xml.mid(lastLine).contains(last.left(20)));
        }
    }
};

QTEST_MAIN(ReportsTest)
#include "reports_test.moc"
