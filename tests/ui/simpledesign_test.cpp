// The design page over the simplified scheme, through the whole window: a rafter typed on
// the simplified page is checked and selected with "Упрощенная схема", while the general
// page holds a different beam that must not be used.

#include "simplescheme.h"
#include "uitest.h"

#include <QLabel>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace plankora::ui;

namespace {

// The general page's everyday beam: 6 m, 100 kg/m over the whole span (450 kg*m, 300 kg).
void typeGeneralBeam(const UiWindow& ui) {
    ui.addSpan(QStringLiteral("6"));
    ui.addLoad("RBqF", {QStringLiteral("100")});
    QCOMPARE(ui.state().MaxM, 450.0f);
}

// A rafter on the simplified page: the scheme button, then the texts in turn.
void typeRafter(const UiWindow& ui, const char* scheme,
                const QList<std::pair<const char*, QString>>& texts) {
    ui.window->pages()->setCurrentIndex(1);
    ui.click(scheme);
    for (const auto& [field, text] : texts)
        ui.type(field, text);
}

// Section 100 x 300 and the check with the simplified scheme chosen.
void checkSimplified(const UiWindow& ui) {
    ui.window->pages()->setCurrentIndex(2);
    auto* width = ui.find<QComboBox>("cbB");
    width->setCurrentIndex(width->findText(QStringLiteral("100")));
    auto* height = ui.find<QComboBox>("cbH");
    height->setCurrentIndex(height->findText(QStringLiteral("300")));
    ui.click("rbCalc2");
    ui.click("BCalc");
}

QString resultLine(const UiWindow& ui, int line) {
    return ui.find<QTextEdit>("reResults")->document()->findBlockByNumber(line).text();
}

QString reportLine(const UiWindow& ui, const QString& start) {
    QTextDocument* doc = ui.window->findChild<QTextEdit*>(QStringLiteral("Report"))->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.text().startsWith(start))
            return b.text();
    }
    return {};
}

} // namespace

class SimpleDesignTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // One span of 6.05 m under 10000 kg/m: the largest sampled moment is at x = 3.0,
    // 10000 * 3 * 3.05 / 2 = 45750 kg*m, while the zero-shear point at 3.025 m would give
    // 45753 kg*m; the check takes the sampled value, as the label does. Shear 30250 kg.
    void checkAndSelectionUseTheRafter() {
        UiWindow ui;
        typeGeneralBeam(ui);
        typeRafter(ui, "sb1",
                   {{"leProlet1", QStringLiteral("6,05")},
                    {"leAngle", QStringLiteral("0")},
                    {"leNagr", QStringLiteral("10000")},
                    {"leBeamStep", QStringLiteral("1")}});
        QCOMPARE(ui.find<QLabel>("labM")->text(),
                 QStringLiteral("Максимальный момент = 45750 кг*м."));
        QCOMPARE(ui.find<QLabel>("labQ")->text(),
                 QStringLiteral("Максимальная поперечная сила = 30250 кг."));

        checkSimplified(ui);
        QCOMPARE(ui.dialogs->only(), QStringLiteral("<0 messages>"));
        QVERIFY(ui.state().Calculated);
        QVERIFY(resultLine(ui, 2).startsWith(QStringLiteral("Mmax = 45750 кг*м > M = ")));
        QVERIFY(resultLine(ui, 3).startsWith(QStringLiteral("Qmax = 30250 кг > Q = ")));
        // the restraint step is filled with the rafter's longest member, not the 6 m span
        QCOMPARE(ui.edit("leLp")->text(), QStringLiteral("6,05"));

        // The selection takes the same list and the same two rules.
        ui.state().MaxM = 0;
        ui.state().MaxQ = 0;
        ui.click("bPodbor");
        QCOMPARE(ui.dialogs->only(), QStringLiteral("<0 messages>"));
        QVERIFY(ui.find<QWidget>("Image6")->isVisible());
        QVERIFY(qAbs(ui.state().MaxM - 45750.0f) < 0.5f);
        QVERIFY(qAbs(ui.state().MaxQ - 30250.0f) < 0.5f);

        // Back to "Общая схема": the general beam again.
        ui.click("rbCalc1");
        ui.click("BCalc");
        QVERIFY(resultLine(ui, 2).startsWith(QStringLiteral("Mmax = 450 кг*м < M = ")));
    }

    // An angle out of range is refused by the check and the selection in its own words,
    // not as a scheme that is missing.
    void angleOutOfRangeIsRefusedByTheCheck() {
        UiWindow ui;
        typeGeneralBeam(ui);
        typeRafter(ui, "sb1",
                   {{"leProlet1", QStringLiteral("6")},
                    {"leAngle", QStringLiteral("100")},
                    {"leNagr", QStringLiteral("100")},
                    {"leBeamStep", QStringLiteral("1")}});
        checkSimplified(ui);
        QCOMPARE(ui.dialogs->only(), QString::fromUtf8(plankora::kAngleRangeText));
        QVERIFY(!ui.state().Calculated);
        ui.dialogs->clear();
        ui.click("bPodbor");
        QCOMPARE(ui.dialogs->only(), QString::fromUtf8(plankora::kAngleRangeText));
        // the general scheme is still checked as before
        ui.dialogs->clear();
        ui.click("rbCalc1");
        ui.click("BCalc");
        QVERIFY(ui.dialogs->shown.empty());
        QVERIFY(ui.state().Calculated);
    }

    // A rafter whose inputs became incomplete after a valid result is not checked: the
    // check asks for a scheme instead of using the earlier rafter.
    void incompleteRafterIsNotChecked() {
        UiWindow ui;
        typeRafter(ui, "sb1",
                   {{"leProlet1", QStringLiteral("6")},
                    {"leAngle", QStringLiteral("0")},
                    {"leNagr", QStringLiteral("100")},
                    {"leBeamStep", QStringLiteral("1")}});
        QVERIFY(!ui.find<QLabel>("labM")->text().isEmpty());
        ui.edit("leBeamStep")->clear();
        QCOMPARE(ui.find<QLabel>("labM")->text(), QString());
        checkSimplified(ui);
        QCOMPARE(ui.dialogs->only(), QStringLiteral("Задайте расчетную схему."));
        QVERIFY(!ui.state().Calculated);
    }

    // A 4 m span with cantilevers of 1 m and 2 m under 1000 kg/m, the general page's right
    // support a hinge. With EJ y'' = M, the slope over the right support is
    // (qL^3/24 + Ma L/6 + Mb L/3) / EJ = (2666.7 - 333.3 - 2666.7) / EJ = -333.3 / EJ, so the
    // tip of the 2 m cantilever lies 333.3 * 2 + 1000 * 2^4 / 8 = 2666.7 kg*m^3 / EJ low:
    // 2666.7e6 / (11200 * 22500) = 10.58 mm, times the load factor 0.9 = 9.5 mm. Nowhere else
    // does the rafter sag as much (mid-span 833.3, left tip 541.7 kg*m^3 / EJ).
    void rightCantileverTipWhateverTheGeneralSupports() {
        UiWindow ui;
        typeGeneralBeam(ui);
        typeRafter(ui, "sb1lr",
                   {{"leConsoleLeft", QStringLiteral("1")},
                    {"leProlet1", QStringLiteral("4")},
                    {"leConsoleRight", QStringLiteral("2")},
                    {"leAngle", QStringLiteral("0")},
                    {"leNagr", QStringLiteral("1000")},
                    {"leBeamStep", QStringLiteral("1")}});
        // support moment q B^2 / 2 = 2000; shear beside it q L / 2 + 1500 / 4 = 2375
        QCOMPARE(ui.find<QLabel>("labM")->text(),
                 QStringLiteral("Максимальный момент = 2000 кг*м."));
        QCOMPARE(ui.find<QLabel>("labQ")->text(),
                 QStringLiteral("Максимальная поперечная сила = 2375 кг."));

        checkSimplified(ui);
        QCOMPARE(ui.dialogs->only(), QStringLiteral("<0 messages>"));
        QVERIFY(resultLine(ui, 2).startsWith(QStringLiteral("Mmax = 2000 кг*м < M = ")));
        QVERIFY(resultLine(ui, 3).startsWith(QStringLiteral("Qmax = 2375 кг < Q = ")));
        QVERIFY(resultLine(ui, 4).startsWith(QStringLiteral("fmax = 10 мм ")));
        QCOMPARE(reportLine(ui, QStringLiteral("Максимальный прогиб")),
                 QStringLiteral("Максимальный прогиб - 10 мм (участок № 3 при х = 2,000 м)."));
    }
};

QTEST_MAIN(SimpleDesignTest)
#include "simpledesign_test.moc"
