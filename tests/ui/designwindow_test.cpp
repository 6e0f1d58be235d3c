// The everyday use through the whole window: a span, a full-span load, the section
// on the page "Расчет", and the check.

#include "uitest.h"

#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace plankora::ui;

// Drives the design window through its named widgets and compares what the user would read: short
// results, long report text, message dialogs and the window's state. Each test builds a UiWindow
// of its own, enters a span and a load, turns to page 2 and picks a section before pressing the
// check button, so the tests share nothing but the default locale.
class DesignWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts use a decimal comma ("0,9"), so the locale has to be set before the first
    // window is built.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void typicalUseEndToEnd() {
        UiWindow ui;
        ui.addSpan(QStringLiteral("6"));
        ui.addLoad("RBqF", {QStringLiteral("100")});
        QCOMPARE(ui.state().Prolets.size(), std::size_t(1));

        ui.window->pages()->setCurrentIndex(2);
        QCOMPARE(ui.edit("leYf")->text(), QStringLiteral("0,9"));
        QCOMPARE(ui.edit("leShpon")->text(), QStringLiteral("3,2"));
        auto* width = ui.find<QComboBox>("cbB");
        // findText gives -1 for a size not in the list, which would clear the choice; the report's
        // section line below would then differ.
        width->setCurrentIndex(width->findText(QStringLiteral("100")));
        auto* height = ui.find<QComboBox>("cbH");
        height->setCurrentIndex(height->findText(QStringLiteral("300")));
        ui.click("BCalc");

        QCOMPARE(ui.dialogs->shown.size(), std::size_t(0));
        QVERIFY(ui.state().Calculated);
        QTextDocument* shortText = ui.find<QTextEdit>("reResults")->document();
        // Blocks count from 0. The load effects can be checked by hand: 100 * 6 * 6 / 8 = 450 for
        // the moment and 100 * 6 / 2 = 300 for the shear force.
        QCOMPARE(shortText->findBlockByNumber(2).text(),
                 QStringLiteral(
                     "Mmax = 450 кг*м < M = 4422 кг*м. По моменту сечение проходит. (1 ГПС)."));
        QCOMPARE(shortText->findBlockByNumber(3).text(),
                 QStringLiteral(
                     "Qmax = 300 кг < Q = 5720 кг. По поперечной силе сечение проходит. (1 ГПС)."));
        QCOMPARE(shortText->findBlockByNumber(4).text(),
                 QStringLiteral("fmax = 6 мм < f = 30 мм. По прогибам сечение проходит. (2 ГПС)."));

        // the long text goes into the one hidden box of the general page
        const auto reports = ui.window->findChildren<QTextEdit*>(QStringLiteral("Report"));
        // QCOMPARE leaves the test on a mismatch, so first() is never called on an empty list.
        QCOMPARE(reports.size(), 1);
        QTextDocument* longText = reports.first()->document();
        QCOMPARE(longText->defaultFont().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(longText->defaultFont().pixelSize(), 13);
        QCOMPARE(longText->findBlockByNumber(3).text(),
                 QStringLiteral("Размеры сечения bxh - 100x300 мм."));

        // a selection afterwards clears the flag the calculation report needs
        ui.click("bPodbor");
        QVERIFY(!ui.state().Calculated);
        // isVisible() also needs every parent to be shown, so this holds only while the picture's
        // page is the current one.
        QVERIFY(ui.find<QWidget>("Image6")->isVisible());
    }

    // The hidden box keeps the long text of the last completed check: a selection and a
    // stopped check leave it, the next completed check rewrites it.
    void reportBoxFollowsTheCompletedChecks() {
        UiWindow ui;
        ui.addSpan(QStringLiteral("6"));
        ui.addLoad("RBqF", {QStringLiteral("100")});
        ui.window->pages()->setCurrentIndex(2);
        auto* width = ui.find<QComboBox>("cbB");
        auto* height = ui.find<QComboBox>("cbH");
        auto choose = [&](const char* w, const char* h) {
            width->setCurrentIndex(width->findText(QString::fromLatin1(w)));
            height->setCurrentIndex(height->findText(QString::fromLatin1(h)));
        };
        QTextDocument* box = ui.find<QTextEdit>("Report")->document();
        const QString section = QStringLiteral("Размеры сечения bxh - %1 мм.");
        choose("100", "300");
        ui.click("BCalc");
        QCOMPARE(box->findBlockByNumber(3).text(), section.arg(QStringLiteral("100x300")));
        const QString first = box->toPlainText();

        ui.click("bPodbor");
        QCOMPARE(box->toPlainText(), first);
        // Another height makes a wrongly rewritten report differ from the saved text; the emptied
        // thickness then stops the check.
        choose("100", "400");
        ui.edit("leShpon")->clear();
        ui.click("BCalc");
        QCOMPARE(ui.dialogs->only(), QStringLiteral("Укажите толщину шпона."));
        QCOMPARE(box->toPlainText(), first);

        ui.edit("leShpon")->setText(QStringLiteral("3,2"));
        ui.click("BCalc");
        QVERIFY(ui.state().Calculated);
        QCOMPARE(box->findBlockByNumber(3).text(), section.arg(QStringLiteral("100x400")));
        // Equal counts show that the new report replaced the old one instead of being appended to
        // it.
        QCOMPARE(box->blockCount(), int(ui.state().ReportText.size()));
        QCOMPARE(box->defaultFont().pixelSize(), 13);
    }
};

QTEST_MAIN(DesignWindowTest)
#include "designwindow_test.moc"
