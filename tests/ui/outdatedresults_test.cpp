// A check, a selection and their reports always describe the inputs on screen: an edit of the
// checked scheme or of a design input refuses both entries of the report and marks the
// results box or the chart, until the next run. A restraint step the program filled in
// follows the scheme the run is made on; one the user typed stays.

#include "designpage.h"
#include "picturebox.h"
#include "simplepage.h"
#include "uitest.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace plankora;
using namespace plankora::ui;

namespace {

const QString kCheckChanged =
    QStringLiteral("Исходные данные изменились после расчета. Выполните расчет заново.");
const QString kSelectionChanged =
    QStringLiteral("Исходные данные изменились после подбора. Выполните подбор заново.");
const QString kNoSelection = QStringLiteral("Выполните подбор сечений.");
const QString kOutdatedLine = QStringLiteral(
    "Исходные данные изменены после расчета: результаты ниже относятся к прежним данным.");
const QString kStepNote =
    QStringLiteral("Шаг раскрепления Lp принят равным длине наибольшего пролета.");

QString scratchPath(const QString& name) {
    static QTemporaryDir dir;
    return dir.filePath(name);
}

// The two entries of a report: a new document and a PDF saved where the user says.
struct Entries {
    const char* document;
    const char* pdf;
};
const Entries kCalculation{"Button1", "bReportPdf"};
const Entries kSelection{"bReportPict", "bReportPictPdf"};

// Presses both entries. With a refusal: that message for each and nothing written; without:
// no message, a new document and the PDF. Returns what went otherwise, empty when nothing.
QString pressBoth(const UiWindow& ui, const Entries& entries, const QString& refusal) {
    static int pdfs = 0;
    QStringList problems;
    RecordingDialogs& d = *ui.dialogs;
    d.clear();
    const qsizetype opened = d.opened.size();
    ui.click(entries.document);
    const bool refused = !refusal.isEmpty();
    if (refused ? d.only() != refusal : !d.shown.empty())
        problems << QStringLiteral("document: %1").arg(d.only());
    if (d.opened.size() != opened + (refused ? 0 : 1))
        problems << QStringLiteral("document opened: %1").arg(d.opened.size() - opened);

    d.clear();
    const QString pdf = scratchPath(QStringLiteral("report%1.pdf").arg(++pdfs));
    d.fileAnswers = {pdf};
    const std::size_t asked = d.fileAsks.size();
    ui.click(entries.pdf);
    if (refused ? d.only() != refusal : !d.shown.empty())
        problems << QStringLiteral("pdf: %1").arg(d.only());
    if (QFileInfo::exists(pdf) == refused || (d.fileAsks.size() == asked) != refused)
        problems << QStringLiteral("pdf written or asked for when it must not, or the reverse");
    d.fileAnswers.clear();
    d.clear();
    return problems.join(QStringLiteral("; "));
}

void chooseSection(const UiWindow& ui, const char* width, const char* height) {
    ui.window->pages()->setCurrentIndex(2);
    auto* b = ui.find<QComboBox>("cbB");
    b->setCurrentIndex(b->findText(QString::fromLatin1(width)));
    auto* h = ui.find<QComboBox>("cbH");
    h->setCurrentIndex(h->findText(QString::fromLatin1(height)));
}

void choose(const UiWindow& ui, const char* combo, int index) {
    ui.find<QComboBox>(combo)->setCurrentIndex(index);
}

// Three spans 4 / 6 / 3 m: 200 kg/m over span 1, 300 kg/m from 1 m over 2,5 m on span 2,
// 500 kg at 1,2 m on span 3 (Mmax 523 kg*m).
void buildThreeSpans(const UiWindow& ui) {
    ui.window->pages()->setCurrentIndex(0);
    for (const char* span : {"4", "6", "3"})
        ui.addSpan(QString::fromLatin1(span));
    ui.chooseSpan(0);
    ui.addLoad("RBqF", {QStringLiteral("200")});
    ui.chooseSpan(1);
    ui.addLoad("RBq", {QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("2,5")});
    ui.chooseSpan(2);
    ui.addLoad("RBF", {QStringLiteral("500"), QStringLiteral("1,2")});
}

// A rafter on the simplified page: one span of `length` m, level, `load` kg/m2, step 1 m.
void buildRafter(const UiWindow& ui, const QString& length, const QString& load) {
    ui.window->pages()->setCurrentIndex(1);
    ui.click("sb1");
    ui.type("leProlet1", length);
    ui.type("leAngle", QStringLiteral("0"));
    ui.type("leNagr", load);
    ui.type("leBeamStep", QStringLiteral("1"));
}

QTextDocument* results(const UiWindow& ui) {
    return ui.find<QTextEdit>("reResults")->document();
}

QString resultLine(const UiWindow& ui, int line) {
    return results(ui)->findBlockByNumber(line).text();
}

// The line of the results box, or of the hidden report box, that follows the one starting
// with `start`; empty when there is none.
QString lineAfter(QTextDocument* doc, const QString& start) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(start))
            return b.next().isValid() ? b.next().text() : QString();
    return {};
}

QTextDocument* reportBox(const UiWindow& ui) {
    return ui.find<QTextEdit>("Report")->document();
}

// Presses "Расчет" (or "Подбор"); returns the messages it showed.
QString run(const UiWindow& ui, const char* button) {
    ui.dialogs->clear();
    ui.window->pages()->setCurrentIndex(2);
    ui.click(button);
    const QString shown = ui.dialogs->shown.empty() ? QString() : ui.dialogs->only();
    ui.dialogs->clear();
    return shown;
}

// An edit of the user's on a page (0 general, 1 simplified, 2 design), by name.
struct Edit {
    const char* name;
    int page;
    std::function<void(const UiWindow&)> apply;
};

void applyEdit(const UiWindow& ui, const Edit& edit) {
    ui.window->pages()->setCurrentIndex(edit.page);
    edit.apply(ui);
}

// Every edit of the general scheme and every design input, after a check of the three spans.
std::vector<Edit> generalSchemeAndDesignEdits() {
    return {
        {"load of span 1", 0,
         [](const UiWindow& ui) {
             ui.selectLoad(0);
             ui.type("LEValqF", QStringLiteral("5000"));
             ui.click("bEdit");
         }},
        {"length of span 2", 0,
         [](const UiWindow& ui) {
             ui.selectSpan(1);
             ui.type("LEAddProlet", QStringLiteral("5"));
             ui.click("BEditProlet");
         }},
        {"right support", 0, [](const UiWindow& ui) { ui.setSupport("RGRight", supFixed); }},
        {"loaded file", 0,
         [](const UiWindow& ui) {
             ui.dialogs->fileAnswers = {
                 QStringLiteral(PLANKORA_SOURCE_DIR "/resources/examples/balka.txt")};
             ui.click("BLoad");
         }},
        {"grade", 2, [](const UiWindow& ui) { choose(ui, "cbType", 1); }},
        {"width", 2, [](const UiWindow& ui) { chooseSection(ui, "90", "300"); }},
        {"height", 2, [](const UiWindow& ui) { chooseSection(ui, "90", "400"); }},
        {"veneer", 2, [](const UiWindow& ui) { ui.type("leShpon", QStringLiteral("4")); }},
        {"deflection limit", 2, [](const UiWindow& ui) { choose(ui, "cbProgib", 4); }},
        {"load factor", 2, [](const UiWindow& ui) { ui.type("leYf", QStringLiteral("0,8")); }},
        {"restraint step", 2, [](const UiWindow& ui) { ui.type("leLp", QStringLiteral("2")); }},
        {"responsibility class", 2, [](const UiWindow& ui) { choose(ui, "cbKlOtv", 0); }},
        {"service class", 2, [](const UiWindow& ui) { ui.click("rbKlas2"); }},
        {"temperature band", 2, [](const UiWindow& ui) { ui.click("rbTemp2"); }},
        {"temperature", 2, [](const UiWindow& ui) { ui.type("let", QStringLiteral("45")); }},
        {"long share 1", 2, [](const UiWindow& ui) { ui.click("cbPress"); }},
        {"long share 2", 2, [](const UiWindow& ui) { ui.click("cbPress2"); }},
        {"retardant", 2, [](const UiWindow& ui) { ui.click("cbAntipiren"); }},
        // last: the simplified scheme is empty, no check follows
        {"scheme choice", 2, [](const UiWindow& ui) { ui.click("rbCalc2"); }},
    };
}

// Applies each edit in turn and expects both entries of the report refused with `refusal`,
// with a fresh run of `button` (whose report is allowed) between the edits.
void walkEdits(const UiWindow& ui, const std::vector<Edit>& edits, const char* button,
               const Entries& entries, const QString& refusal) {
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const Edit& edit = edits[i];
        applyEdit(ui, edit);
        const QString refused = pressBoth(ui, entries, refusal);
        QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(edit.name, refused)));
        if (i + 1 == edits.size())
            break;
        const QString shown = run(ui, button);
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(edit.name, shown)));
        const QString allowed = pressBoth(ui, entries, {});
        QVERIFY2(allowed.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(edit.name, allowed)));
    }
}

// Red pixels in the chart's outer margins (2 px frame, 10 px above the grid).
int redInMargins(const QImage& chart) {
    int red = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const bool margin =
                y < 10 || x < 2 || x >= chart.width() - 2 || y >= chart.height() - 2;
            red += margin && chart.pixelColor(x, y) == QColor(255, 0, 0);
        }
    return red;
}

// The chart inside its margins.
QImage chartBody(const QImage& chart) {
    return chart.copy(2, 10, chart.width() - 4, chart.height() - 12)
        .convertToFormat(QImage::Format_RGB32);
}

const QImage& chart(const UiWindow& ui) {
    return ui.window->findChild<DesignPage*>()->chart();
}

// ---- the bending line of a check ----

const QColor kLineColour(0, 128, 0);

// Pixels of the bending line's colour in the rows [top, bottom) of a picture.
int linePixels(const QImage& image, int top, int bottom) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == kLineColour;
    return n;
}

// The results box's deflection verdict begins with the value the picture labels.
QString printedDeflection(const UiWindow& ui) {
    const QString text = results(ui)->toPlainText();
    const qsizetype at = text.indexOf(QStringLiteral("fmax = "));
    return at < 0 ? QString() : text.mid(at, text.indexOf(QStringLiteral(" мм"), at) + 3 - at);
}

// Height of `text` in the picture's font, pixels.
int textHeightOf(const QString& text) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    return Canvas(scratch).textHeight(text);
}

// The marked largest value of a line band whose beam runs from column `left` over `width`
// px and whose largest ordinate stands `ordinate` px below the axis at `axis`: the dot on
// the line and, right of it or left when there is no room, the label that starts with the
// results box's "fmax = N мм" and names the span and the position in it.
QString markedLargest(const UiWindow& ui, const QImage& image, int left, int width, int axis,
                      int ordinate) {
    const DeflectionLine& line = ui.state().ReportLine;
    double length = 0;
    const auto& spans = ui.state().ReportScheme == CheckedScheme::general
                            ? ui.state().Prolets
                            : ui.state().ProletsSimple;
    for (const TProlet& p : spans)
        length += p.L;
    const int c = left + static_cast<int>(line.largestX * width / length);
    const bool down = line.points[line.largestPoint].f > 0;
    const int r = axis + (down ? ordinate : -ordinate);
    if (image.pixelColor(c, r) != kLineColour)
        return QStringLiteral("no dot at %1, %2").arg(c).arg(r);
    const QString label = QStringLiteral("%1 (участок № %2, х = %3 м)")
                              .arg(printedDeflection(ui))
                              .arg(line.largest.span + 1)
                              .arg(QString::number(line.largest.x, 'f', 3).replace('.', ','));
    const int w = textWidth(label);
    const int x = c + 6 + w > image.width() ? c - 6 - w : c + 6;
    const int y = down ? r + 4 : r - 4 - textHeightOf(label);
    if (!textDrawn(image, x, y, label, kLineColour))
        return QStringLiteral("no label \"%1\" at %2, %3").arg(label).arg(x).arg(y);
    return {};
}

const QImage& linePicture(const UiWindow& ui) {
    return ui.window->findChild<SimplePage*>()->linePicture()->image();
}
bool lineShownOnSimplePage(const UiWindow& ui) {
    return ui.window->findChild<SimplePage*>()->linePicture()->isVisible();
}

} // namespace

class OutdatedResultsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // After a check of the general scheme every edit that alters what a check computes
    // refuses both entries of the calculation report until the next "Расчет".
    void generalCheckEndsWithEveryEdit() {
        UiWindow ui;
        buildThreeSpans(ui);
        chooseSection(ui, "100", "300");
        QCOMPARE(run(ui, "BCalc"), QString());
        QVERIFY(resultLine(ui, 2).startsWith(QStringLiteral("Mmax = 523 кг*м < M = 4422 кг*м.")));
        QCOMPARE(pressBoth(ui, kCalculation, {}), QString());
        walkEdits(ui, generalSchemeAndDesignEdits(), "BCalc", kCalculation, kCheckChanged);
    }

    // The same after a check of the simplified scheme: its fields, its scheme button and a
    // loaded file.
    void simplifiedCheckEndsWithEveryEdit() {
        UiWindow ui;
        buildRafter(ui, QStringLiteral("6"), QStringLiteral("100"));
        const QString saved = scratchPath(QStringLiteral("rafter.txt"));
        ui.dialogs->fileAnswers = {saved};
        ui.click("bSav");
        QVERIFY(QFileInfo::exists(saved));
        ui.type("leNagr", QStringLiteral("150"));
        chooseSection(ui, "100", "300");
        ui.click("rbCalc2");
        QCOMPARE(run(ui, "BCalc"), QString());
        QCOMPARE(pressBoth(ui, kCalculation, {}), QString());
        const std::vector<Edit> edits = {
            {"load", 1, [](const UiWindow& ui) { ui.type("leNagr", QStringLiteral("200")); }},
            {"beam step", 1,
             [](const UiWindow& ui) { ui.type("leBeamStep", QStringLiteral("1,2")); }},
            {"span", 1, [](const UiWindow& ui) { ui.type("leProlet1", QStringLiteral("5")); }},
            {"angle", 1, [](const UiWindow& ui) { ui.type("leAngle", QStringLiteral("10")); }},
            {"loaded file", 1,
             [saved](const UiWindow& ui) {
                 ui.dialogs->fileAnswers = {saved};
                 ui.click("Button3");
             }},
            {"scheme button", 1, [](const UiWindow& ui) { ui.click("sb2"); }},
        };
        walkEdits(ui, edits, "BCalc", kCalculation, kCheckChanged);
    }

    // An edit of the scheme the check was not made on leaves the report allowed, both ways.
    void editsOfTheOtherSchemeLeaveTheReport() {
        UiWindow ui;
        buildThreeSpans(ui);
        buildRafter(ui, QStringLiteral("6"), QStringLiteral("100"));
        chooseSection(ui, "100", "300");
        QCOMPARE(run(ui, "BCalc"), QString()); // the general scheme
        ui.window->pages()->setCurrentIndex(1);
        ui.type("leNagr", QStringLiteral("300"));
        ui.click("sb1l");
        QCOMPARE(pressBoth(ui, kCalculation, {}), QString());
        QCOMPARE(resultLine(ui, 0), QStringLiteral("Результаты"));

        ui.click("sb1");
        ui.window->pages()->setCurrentIndex(2);
        ui.click("rbCalc2");
        QCOMPARE(run(ui, "BCalc"), QString()); // the simplified scheme
        ui.window->pages()->setCurrentIndex(0);
        ui.addSpan(QStringLiteral("2"));
        ui.setSupport("RGLeft", supFixed);
        QCOMPARE(pressBoth(ui, kCalculation, {}), QString());
        QCOMPARE(resultLine(ui, 0), QStringLiteral("Результаты"));
    }

    // The results box says in its first line, red and bold, that its text belongs to the
    // inputs before the edit; the next "Расчет" writes the box afresh.
    void theResultsBoxSaysItIsOutdated() {
        UiWindow ui;
        buildThreeSpans(ui);
        chooseSection(ui, "100", "300");
        QCOMPARE(run(ui, "BCalc"), QString());
        const QString checked = results(ui)->toPlainText();

        applyEdit(ui, generalSchemeAndDesignEdits().front()); // the load of span 1
        QTextDocument* doc = results(ui);
        QCOMPARE(doc->toPlainText(), kOutdatedLine + QLatin1Char('\n') + checked);
        const QTextCharFormat first = doc->firstBlock().begin().fragment().charFormat();
        QCOMPARE(first.foreground().color(), QColor(255, 0, 0));
        QVERIFY(first.font().bold());
        QVERIFY(!first.fontUnderline());
        const QTextCharFormat heading = doc->firstBlock().next().begin().fragment().charFormat();
        QVERIFY(heading.font().bold() && heading.fontUnderline()); // "Результаты" as it was
        QVERIFY(heading.foreground().color() != QColor(255, 0, 0));

        ui.window->pages()->setCurrentIndex(2);
        ui.type("leShpon", QStringLiteral("4")); // a second edit: still one such line
        QCOMPARE(doc->toPlainText(), kOutdatedLine + QLatin1Char('\n') + checked);

        QCOMPARE(run(ui, "BCalc"), QString());
        QCOMPARE(resultLine(ui, 0), QStringLiteral("Результаты"));
        QVERIFY(!results(ui)->toPlainText().contains(kOutdatedLine));
    }

    // Before any "Подбор" the selection report has no chart to take.
    void theSelectionReportNeedsASelection() {
        UiWindow ui;
        buildThreeSpans(ui);
        chooseSection(ui, "100", "300");
        QCOMPARE(run(ui, "BCalc"), QString());
        QCOMPARE(pressBoth(ui, kSelection, kNoSelection), QString());
        QCOMPARE(run(ui, "bPodbor"), QString());
        QCOMPARE(pressBoth(ui, kSelection, {}), QString());
    }

    // After a selection its inputs (the scheme, the design inputs but the section) end its
    // validity: both entries refused, the chart marked in its margins and otherwise kept; the
    // section and the other scheme leave it.
    void selectionEndsWithItsInputs() {
        UiWindow ui;
        buildThreeSpans(ui);
        buildRafter(ui, QStringLiteral("6"), QStringLiteral("100"));
        chooseSection(ui, "100", "300");
        const struct {
            Edit edit;
            bool ends;
        } cases[] = {
            {generalSchemeAndDesignEdits().front(), true}, // the load of span 1
            {{"veneer", 2, [](const UiWindow& ui) { ui.type("leShpon", QStringLiteral("4")); }},
             true},
            {{"restraint step", 2,
              [](const UiWindow& ui) { ui.type("leLp", QStringLiteral("2")); }},
             true},
            {{"width", 2, [](const UiWindow& ui) { chooseSection(ui, "90", "300"); }}, false},
            {{"height", 2, [](const UiWindow& ui) { chooseSection(ui, "90", "400"); }}, false},
            {{"simplified scheme", 1,
              [](const UiWindow& ui) { ui.type("leNagr", QStringLiteral("300")); }},
             false},
            {{"scheme choice", 2, [](const UiWindow& ui) { ui.click("rbCalc2"); }}, true},
        };
        QCOMPARE(run(ui, "bPodbor"), QString());
        for (const auto& c : cases) {
            const QImage drawn = chart(ui).copy();
            QCOMPARE(redInMargins(drawn), 0);
            applyEdit(ui, c.edit);
            const QString name = QString::fromLatin1(c.edit.name);
            QVERIFY2(pressBoth(ui, kSelection, c.ends ? kSelectionChanged : QString()).isEmpty(),
                     qPrintable(name));
            QVERIFY2(chartBody(chart(ui)) == chartBody(drawn), qPrintable(name));
            QVERIFY2((redInMargins(chart(ui)) > 500) == c.ends, qPrintable(name));
            if (c.ends)
                QCOMPARE(run(ui, "bPodbor"), QString());
        }
        QCOMPARE(pressBoth(ui, kSelection, {}), QString()); // the rafter's own selection
    }

    // The restraint step the program filled in is the longest span of the scheme of each
    // run, and the texts say so: 3 m of the general beam, 8 m of the rafter, 5 m after the
    // general span grows, 3 m again for a selection of the general beam.
    void aFilledRestraintStepFollowsTheScheme() {
        UiWindow ui;
        ui.addSpan(QStringLiteral("3"));
        ui.addLoad("RBqF", {QStringLiteral("100")});
        QCOMPARE(run(ui, "BCalc"), QString());
        QCOMPARE(ui.edit("leLp")->text(), QStringLiteral("3"));

        buildRafter(ui, QStringLiteral("8"), QStringLiteral("100"));
        chooseSection(ui, "51", "300");
        ui.click("rbCalc2");
        QCOMPARE(run(ui, "BCalc"), QString());
        QCOMPARE(ui.edit("leLp")->text(), QStringLiteral("8"));
        const QString stability = QStringLiteral(
            "Gmax = 61,0 МПа > R = 29,5 МПа. По устойчивости сечение не проходит. (1 ГПС).");
        QCOMPARE(resultLine(ui, 5), stability);
        QCOMPARE(resultLine(ui, 6), kStepNote);
        QCOMPARE(lineAfter(reportBox(ui), QStringLiteral("Шаг раскрепления из плоскости - 8 м.")),
                 kStepNote);

        ui.window->pages()->setCurrentIndex(0);
        ui.selectSpan(0);
        ui.type("LEAddProlet", QStringLiteral("5"));
        ui.click("BEditProlet");
        ui.window->pages()->setCurrentIndex(2);
        ui.click("rbCalc1");
        QCOMPARE(run(ui, "BCalc"), QString());
        QCOMPARE(ui.edit("leLp")->text(), QStringLiteral("5"));
        QCOMPARE(resultLine(ui, 6), kStepNote);

        ui.window->pages()->setCurrentIndex(0);
        ui.selectSpan(0);
        ui.type("LEAddProlet", QStringLiteral("3"));
        ui.click("BEditProlet");
        QCOMPARE(run(ui, "bPodbor"), QString());
        QCOMPARE(ui.edit("leLp")->text(), QStringLiteral("3"));
    }

    // A restraint step the user typed stays whatever the scheme, even the very text the
    // program would fill in, and the texts add nothing.
    void aTypedRestraintStepStays() {
        for (const char* typed : {"2", "3"}) {
            UiWindow ui;
            ui.addSpan(QStringLiteral("3"));
            ui.addLoad("RBqF", {QStringLiteral("100")});
            QCOMPARE(run(ui, "BCalc"), QString());
            QCOMPARE(ui.edit("leLp")->text(), QStringLiteral("3"));
            ui.type("leLp", QString::fromLatin1(typed));
            buildRafter(ui, QStringLiteral("8"), QStringLiteral("100"));
            chooseSection(ui, "51", "300");
            ui.click("rbCalc2");
            QCOMPARE(run(ui, "BCalc"), QString());
            QCOMPARE(ui.edit("leLp")->text(), QString::fromLatin1(typed));
            QVERIFY(!results(ui)->toPlainText().contains(kStepNote));
            QVERIFY(!reportBox(ui)->toPlainText().contains(kStepNote));
            QVERIFY(reportBox(ui)->toPlainText().contains(
                QStringLiteral("Шаг раскрепления из плоскости - %1 м.").arg(typed)));
        }
    }
    // After "Расчет" the general picture shows the section's bending line as a third band,
    // its largest value marked with the results box's value; every edit that ends the check
    // takes it away, a new "Расчет" brings it back. Without a check the picture is the
    // two-band one, pixel for pixel.
    void theGeneralPictureShowsTheLineWhileTheCheckStands() {
        UiWindow ui;
        buildThreeSpans(ui);
        chooseSection(ui, "100", "300");
        const QImage unchecked = ui.picture().copy();
        QCOMPARE(linePixels(unchecked, 0, unchecked.height()), 0);
        QCOMPARE(run(ui, "BCalc"), QString());
        QCOMPARE(linePixels(ui.picture(), 0, 360), 0); // only in the third band
        QVERIFY(linePixels(ui.picture(), 360, ui.picture().height()) > 563);
        QCOMPARE(markedLargest(ui, ui.picture(), 30, 563, 436, 42), QString());

        ui.window->pages()->setCurrentIndex(2);
        ui.type("leShpon", QStringLiteral("4"));
        QVERIFY(ui.picture() == unchecked);
        QCOMPARE(run(ui, "BCalc"), QString());
        QCOMPARE(run(ui, "bPodbor"), QString()); // a selection ends the check too
        QVERIFY(ui.picture() == unchecked);

        const std::vector<Edit> edits = generalSchemeAndDesignEdits();
        for (std::size_t i = 0; i < edits.size(); ++i) {
            QCOMPARE(run(ui, "BCalc"), QString());
            QVERIFY2(linePixels(ui.picture(), 360, 503) > 0, edits[i].name);
            applyEdit(ui, edits[i]);
            QVERIFY2(linePixels(ui.picture(), 0, 503) == 0, edits[i].name);
        }
    }

    // A check of the rafter draws its line under the scheme buttons of the simplified page,
    // not on the general page, and an edit of the rafter hides it again.
    void theSimplifiedPageShowsTheRaftersLine() {
        UiWindow ui;
        buildThreeSpans(ui);
        buildRafter(ui, QStringLiteral("6"), QStringLiteral("100"));
        QVERIFY(!lineShownOnSimplePage(ui));
        chooseSection(ui, "100", "300");
        ui.click("rbCalc2");
        QCOMPARE(run(ui, "BCalc"), QString());
        ui.window->pages()->setCurrentIndex(1);
        QVERIFY(lineShownOnSimplePage(ui));
        const QImage& image = linePicture(ui);
        QCOMPARE(markedLargest(ui, image, 20, 532, 48, 28), QString());
        QCOMPARE(linePixels(ui.picture(), 0, ui.picture().height()), 0);
        const QRect buttons = ui.find<QWidget>("sb3lr")->geometry();
        QVERIFY(ui.window->findChild<SimplePage*>()->linePicture()->geometry().top() >
                buttons.bottom());

        ui.type("leNagr", QStringLiteral("120"));
        QVERIFY(!lineShownOnSimplePage(ui));
        QCOMPARE(run(ui, "BCalc"), QString());
        ui.window->pages()->setCurrentIndex(1);
        QVERIFY(lineShownOnSimplePage(ui));
        ui.window->pages()->setCurrentIndex(2);
        ui.click("rbCalc1"); // the scheme choice ends the check
        QVERIFY(!lineShownOnSimplePage(ui));
    }
};

QTEST_MAIN(OutdatedResultsTest)
#include "outdatedresults_test.moc"
