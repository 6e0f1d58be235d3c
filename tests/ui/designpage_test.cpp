// The page "Расчет" driven through its real widgets on the offscreen platform.

#include "designpage.h"

#include "dialogs.h"
#include "generalscheme.h"
#include "keyfilter.h"
#include "schemestate.h"
#include "widgethelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QWidget>
#include <QtTest>

#include <memory>

using namespace plankora;
using namespace plankora::ui;

namespace {

// Answers every dialog and keeps every message.
class PageDialogs : public Dialogs {
public:
    QStringList messages;
    QStringList errors;
    void message(const QString& text) override { messages << text; }
    void errorInfo(const QString& text) override { errors << text; }
    void error(const QString& text) override { errors << text; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&) override { return {}; }
    void openUrl(const QUrl&, const OpenFailureTexts&) override {}
    void openDocument(const QString&, const OpenFailureTexts&) override {}
};

std::vector<TProlet> solve(std::vector<std::string> spans, std::vector<LoadRow> loads) {
    GeneralSchemeInput in;
    in.spanTexts = std::move(spans);
    in.loads = std::move(loads);
    in.decimalSeparator = ',';
    auto s = SolveGeneralScheme(in);
    return s.ok() ? s->prolets : std::vector<TProlet>{};
}

// One hinged span of 6 m under 100 kg/m: 450 kg*m and 300 kg.
std::vector<TProlet> typicalBeam() {
    return solve({"6"}, {{"0", "q", "100", "0", "6", ""}});
}

QColor at(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y) | 0xFF000000u);
}

bool hasColourInRow(const QImage& image, const QColor& colour, int y, int left, int right) {
    for (int x = left; x < right; ++x)
        if (at(image, x, y) == colour)
            return true;
    return false;
}

} // namespace

class DesignPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SchemeState> state;
    std::unique_ptr<PageDialogs> dialogs;
    std::unique_ptr<NumericKeyFilter> filter;
    std::unique_ptr<DesignPage> page;
    std::vector<StyledText> written; ///< every long text the page handed out

    template <typename T> T* child(const char* name) {
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QTextEdit* results() { return child<QTextEdit>("reResults"); }
    // on the indicator: a radio button takes clicks on its circle and caption only
    void clickRadio(const char* name) {
        auto* r = child<QRadioButton>(name);
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
    }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    void chooseSection(int widthIndex, const QString& height) {
        auto* b = child<QComboBox>("cbB");
        b->setEditText(b->itemText(widthIndex));
        child<QComboBox>("cbH")->setEditText(height);
    }
    // What the window has the page write at start-up.
    void formCreate() { page->FormCreate(); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void init() {
        state = std::make_unique<SchemeState>();
        dialogs = std::make_unique<PageDialogs>();
        filter = std::make_unique<NumericKeyFilter>();
        page = std::make_unique<DesignPage>(*state, *dialogs, *filter);
        written.clear();
        connect(page.get(), &DesignPage::reportTextWritten, this,
                [this](const StyledText& text) { written.push_back(text); });
        QFont font(QStringLiteral("Sans Serif")); // as the window lays its pages out
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(11);
        page->setFont(font);
        page->resize(965, 520);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        formCreate();
    }

    void cleanup() {
        page.reset();
        filter.reset();
    }

    // The page starts from the one set of start values that the command line and the core's
    // tests use too, numbers written with the user's separator, whatever the controls held.
    void startValuesAreTheCoreDefaults_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << QLocale(QLocale::Russian, QLocale::Russia) << ',';
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    }
    void startValuesAreTheCoreDefaults() {
        QFETCH(QLocale, locale);
        QFETCH(char, separator);
        QLocale::setDefault(locale);
        auto* b = child<QComboBox>("cbB");
        b->setCurrentIndex(5);
        child<QComboBox>("cbH")->setCurrentIndex(2);
        for (const char* combo : {"cbType", "cbProgib", "cbKlOtv"})
            child<QComboBox>(combo)->setCurrentIndex(0);
        for (const char* field : {"leShpon", "leYf", "leLp", "let"})
            child<QLineEdit>(field)->setText(QStringLiteral("7"));
        clickRadio("rbKlas3");
        clickRadio("rbTemp2");
        for (const char* box : {"cbPress", "cbPress2", "cbAntipiren"})
            child<QCheckBox>(box)->toggle();

        page->FormCreate();
        const DesignPageInput start = DefaultDesignPageInput(separator);
        const DesignPageInput shown = page->input();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(qs(shown.veneer), qs(start.veneer));
        QCOMPARE(qs(shown.loadFactor), qs(start.loadFactor));
        QCOMPARE(qs(shown.width), qs(start.width));
        QCOMPARE(qs(shown.height), qs(start.height));
        QCOMPARE(qs(shown.temperature), qs(start.temperature));
        QVERIFY(shown == start);
        QVERIFY(!child<QLineEdit>("let")->isEnabled()); // as the first band leaves it
    }

    void controlsStartAsTheyShould() {
        auto items = [](QComboBox* c) {
            QStringList l;
            for (int i = 0; i < c->count(); ++i)
                l << c->itemText(i);
            return l;
        };
        auto* type = child<QComboBox>("cbType");
        QCOMPARE(type->count(), 3);
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!type->isEditable());
        auto* b = child<QComboBox>("cbB");
        QVERIFY(b->isEditable());
        QCOMPARE(items(b), QStringList({"21", "27", "30", "33", "36", "39", "45", "51", "63", "75",
                                        "90", "100"}));
        QCOMPARE(b->currentText(), QStringLiteral("21"));
        auto* h = child<QComboBox>("cbH");
        QCOMPARE(items(h), QStringList({"200", "225", "260", "300"}));
        QCOMPARE(h->currentText(), QStringLiteral("200"));
        auto* progib = child<QComboBox>("cbProgib");
        QCOMPARE(items(progib), QStringList({"L/120", "L/150", "L/200", "L/250", "L/300", "L/350",
                                             "L/400", "L/500", "L/600"}));
        QCOMPARE(progib->currentText(), QStringLiteral("L/200"));
        QCOMPARE(items(child<QComboBox>("cbKlOtv")), QStringList({"1", "2", "3"}));
        QCOMPARE(child<QComboBox>("cbKlOtv")->currentText(), QStringLiteral("2"));
        QCOMPARE(child<QLineEdit>("leLp")->text(), QString());
        QVERIFY(child<QRadioButton>("rbKlas1")->isChecked());
        QCOMPARE(child<QRadioButton>("rbKlas3")->text(), QStringLiteral("3 класс"));
        QVERIFY(child<QRadioButton>("rbTemp1")->isChecked());
        QCOMPARE(child<QRadioButton>("rbTemp2")->text(), QStringLiteral("от 35 до 50 С"));
        QCOMPARE(child<QLineEdit>("let")->text(), QStringLiteral("40"));
        QVERIFY(!child<QLineEdit>("let")->isEnabled());
        QVERIFY(!child<QCheckBox>("cbPress")->isChecked());
        QVERIFY(child<QCheckBox>("cbPress2")->isChecked());
        QVERIFY(!child<QCheckBox>("cbAntipiren")->isChecked());
        QCOMPARE(child<QLabel>("Label14")->text(),
                 QStringLiteral("элемент подвержен глубокой пропитке антипиренами под давлением"));
        QVERIFY(child<QRadioButton>("rbCalc1")->isChecked());
        QCOMPARE(child<QRadioButton>("rbCalc2")->text(), QStringLiteral("Упрощенная схема"));
        QCOMPARE(child<QPushButton>("BCalc")->text(), QStringLiteral("Расчет"));
        QCOMPARE(child<QPushButton>("Button1")->text(), QStringLiteral("Отчет по расчету"));
        QCOMPARE(child<QPushButton>("bPodbor")->text(), QStringLiteral("Подбор"));
        QCOMPARE(child<QPushButton>("bReportPict")->text(), QStringLiteral("Отчет по подбору"));
        QVERIFY(results()->isReadOnly());
        QVERIFY(results()->isVisible());
        QVERIFY(!child<QWidget>("Image6")->isVisible());
        QCOMPARE(child<QWidget>("Image6")->size(), QSize(609, 361));
        QCOMPARE(child<QLabel>("Label23")->text(),
                 QStringLiteral(
                     "ВНИМАНИЕ! Рассчитанные параметры сечения имеют рекомендательный характер."));
    }

    void temperatureFieldFollowsTheMiddleBand() {
        auto* t = child<QLineEdit>("let");
        clickRadio("rbTemp2");
        QVERIFY(t->isEnabled());
        clickRadio("rbTemp3");
        QVERIFY(!t->isEnabled());
        clickRadio("rbTemp2");
        clickRadio("rbTemp1");
        QVERIFY(!t->isEnabled());
    }

    void captionLabelsToggleTheirBoxes() {
        const std::pair<const char*, const char*> pairs[] = {
            {"Label12", "cbPress"}, {"Label22", "cbPress2"}, {"Label14", "cbAntipiren"}};
        for (auto [label, box] : pairs) {
            const bool before = child<QCheckBox>(box)->isChecked();
            QTest::mouseClick(child<QLabel>(label), Qt::LeftButton);
            QCOMPARE(child<QCheckBox>(box)->isChecked(), !before);
            QTest::mouseClick(child<QLabel>(label), Qt::LeftButton);
            QCOMPARE(child<QCheckBox>(box)->isChecked(), before);
        }
    }

    void numericFieldsTakeDigitsAndOneSeparator() {
        for (const char* name : {"leLp", "leYf", "leShpon"}) {
            auto* e = child<QLineEdit>(name);
            e->clear();
            QTest::keyClicks(e, QStringLiteral("3a.5,7-"));
            QCOMPARE(e->text(), QStringLiteral("3,57"));
        }
        auto* h = child<QComboBox>("cbH");
        h->lineEdit()->selectAll();
        QTest::keyClicks(h->lineEdit(), QStringLiteral("2x50"));
        QCOMPARE(h->currentText(), QStringLiteral("250"));
    }

    void heightListFollowsTheWidth() {
        auto* b = child<QComboBox>("cbB");
        auto* h = child<QComboBox>("cbH");
        struct Step {
            int width;         // list position of cbB
            int count;         // items of cbH after the change
            const char* shown; // height shown after the change
            const char* pick;  // height chosen before the next width, or null
        } steps[] = {
            {4, 12, "200", "450"},     // 36 offers the start height "200"
            {1, 8, "120", "300"},      // 27 does not offer "450": the first height
            {7, 15, "300", "1250"},    // 51 keeps "300"
            {11, 15, "1250", nullptr}, // 100 keeps "1250"
            {6, 14, "120", "600"},     // 45 does not offer "1250"
        };
        for (const auto& s : steps) {
            b->setCurrentIndex(s.width);
            QCOMPARE(h->count(), s.count);
            QCOMPARE(h->currentText(), QString::fromLatin1(s.shown));
            if (s.pick)
                h->setCurrentIndex(h->findText(QString::fromLatin1(s.pick)));
        }

        // an empty height: the check asks for one and puts the focus there
        state->Prolets = typicalBeam();
        h->setEditText(QString());
        click("BCalc");
        QCOMPARE(dialogs->messages, QStringList({"Укажите высоту сечения."}));
        QVERIFY(h->hasFocus());
    }

    // A width typed key by key passes through texts that are no width ("1", "10" of "100"):
    // those keep the heights, the width it ends on refills them and keeps the chosen height.
    void typedWidthKeepsTheHeight() {
        auto* b = child<QComboBox>("cbB");
        auto* h = child<QComboBox>("cbH");
        b->setCurrentIndex(6); // 45
        h->setCurrentIndex(h->findText(QStringLiteral("600")));
        const struct {
            const char* typed; // the whole width text typed over the old one
            int count;         // items of cbH after the last key
        } cases[] = {{"100", 15}, {"40", 15}, {"27", 8}};
        for (const auto& c : cases) {
            b->lineEdit()->selectAll();
            QTest::keyClicks(b->lineEdit(), QString::fromLatin1(c.typed));
            QCOMPARE(b->currentText(), QString::fromLatin1(c.typed));
            QCOMPARE(h->count(), c.count);
        }
        // "600" lived through "1", "10", "100" and "40"; 27 does not offer it
        QCOMPARE(h->currentText(), QStringLiteral("120"));
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), QStringLiteral("100"));
        h->setCurrentIndex(h->findText(QStringLiteral("600")));
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), QStringLiteral("40"));
        QCOMPARE(h->currentText(), QStringLiteral("600"));

        // the check of a typed width outside the list runs with the kept height
        state->Prolets = typicalBeam();
        click("BCalc");
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(state->Calculated);
    }

    // The everyday use: 6 m, 100 kg/m, 100 x 300 with the start inputs.
    void checkOfTheTypicalBeam() {
        state->Prolets = typicalBeam();
        chooseSection(11, QStringLiteral("300"));
        click("BCalc");
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(state->Calculated);
        QCOMPARE(state->MaxM, 450.0f);
        QCOMPARE(state->MaxQ, 300.0f);
        QCOMPARE(child<QLineEdit>("leLp")->text(), QStringLiteral("6"));
        QTextDocument* doc = results()->document();
        QCOMPARE(doc->blockCount(), 33); // with the line on the restraint step
        QCOMPARE(doc->findBlockByNumber(4).text(),
                 QStringLiteral("fmax = 6 мм < f = 30 мм. По прогибам сечение проходит. (2 ГПС)."));
        QCOMPARE(doc->findBlockByNumber(2).text(),
                 QStringLiteral(
                     "Mmax = 450 кг*м < M = 4422 кг*м. По моменту сечение проходит. (1 ГПС)."));
        // heading bold and underlined, the mass bold, nothing red
        QTextCharFormat heading = doc->findBlockByNumber(0).begin().fragment().charFormat();
        QVERIFY(heading.font().bold());
        QVERIFY(heading.fontUnderline());
        QTextCharFormat mass = doc->findBlockByNumber(31).begin().fragment().charFormat();
        QVERIFY(mass.font().bold());
        QVERIFY(!mass.fontUnderline());
        QVERIFY(!results()->toPlainText().isEmpty());

        // the long text goes into the window's state, and out to whoever shows it
        const StyledText& longText = state->ReportText;
        QCOMPARE(qs(longText.at(7).text), QStringLiteral("Шаг раскрепления из плоскости - 6 м."));
        QCOMPARE(qs(longText.at(56).text),
                 QStringLiteral("Максимальный прогиб - 6 мм (участок № 1 при х = 3,000 м)."));
        QCOMPARE(state->ReportCheck.MaxM, 450.0f);
        QCOMPARE(written.size(), std::size_t(1));
        QCOMPARE(written.front().size(), longText.size());
        QCOMPARE(written.front().at(56).text, longText.at(56).text);
    }

    void onlyTheFailingLineIsRed() {
        // 100 x 160 under the typical beam fails in deflection alone (40 mm > 30 mm)
        state->Prolets = typicalBeam();
        chooseSection(11, QStringLiteral("160"));
        click("BCalc");
        QVERIFY(dialogs->messages.isEmpty());
        QTextDocument* doc = results()->document();
        int redLines = 0;
        for (int i = 0; i < doc->blockCount(); ++i) {
            QTextBlock block = doc->findBlockByNumber(i);
            if (block.text().isEmpty())
                continue;
            const bool red =
                block.begin().fragment().charFormat().foreground().color() == QColor(255, 0, 0);
            QCOMPARE(red, block.text().contains(QStringLiteral("не проходит")));
            redLines += red;
        }
        QCOMPARE(redLines, 1);
        QVERIFY(
            doc->findBlockByNumber(4).text().startsWith(QStringLiteral("fmax = 40 мм > f = 30")));
    }

    void messagesStopTheRunAndLeaveTheTexts() {
        // empty scheme first
        click("BCalc");
        QCOMPARE(dialogs->messages, QStringList({"Задайте расчетную схему."}));
        QVERIFY(!state->Calculated);

        state->Prolets = typicalBeam();
        chooseSection(11, QStringLiteral("300"));
        click("BCalc");
        QVERIFY(state->Calculated);
        // the edits below put a line above the last results, which stay
        const QString before = QStringLiteral("Исходные данные изменены после расчета: результаты "
                                              "ниже относятся к прежним данным.\n") +
                               results()->toPlainText();

        // a width of zero: a message, the focus on the width, nothing rewritten
        auto* b = child<QComboBox>("cbB");
        b->setEditText(QStringLiteral("0"));
        child<QComboBox>("cbH")->setEditText(QStringLiteral("300"));
        click("BCalc");
        QCOMPARE(dialogs->messages.last(),
                 QStringLiteral("Ширина сечения должна быть больше нуля."));
        QVERIFY(b->hasFocus());
        QVERIFY(!state->Calculated);
        QCOMPARE(results()->toPlainText(), before);

        // a load factor of zero: a message, the focus on the factor
        chooseSection(11, QStringLiteral("300"));
        auto* yf = child<QLineEdit>("leYf");
        yf->setText(QStringLiteral("0"));
        click("BCalc");
        QCOMPARE(dialogs->messages.last(),
                 QStringLiteral(
                     "Коэффициент перевода нагрузок из 1 ГПС во 2 ГПС должен быть больше нуля."));
        QVERIFY(yf->hasFocus());
        QVERIFY(!state->Calculated);
        QCOMPARE(results()->toPlainText(), before);
        yf->setText(QStringLiteral("0,9"));

        // an empty veneer field
        child<QLineEdit>("leShpon")->clear();
        click("BCalc");
        QCOMPARE(dialogs->messages.last(), QStringLiteral("Укажите толщину шпона."));
        QVERIFY(child<QLineEdit>("leShpon")->hasFocus());

        // a temperature out of range
        child<QLineEdit>("leShpon")->setText(QStringLiteral("3,2"));
        clickRadio("rbTemp2");
        child<QLineEdit>("let")->setText(QStringLiteral("51"));
        click("bPodbor");
        QCOMPARE(dialogs->messages.last(),
                 QStringLiteral("Задайте температуру в диапазоне от 35 до 50 градусов Цельсия."));
        QVERIFY(child<QLineEdit>("let")->hasFocus());
        QVERIFY(!child<QWidget>("Image6")->isVisible());
    }

    // A value to correct is a plain message with the focus on its control; a text that is not
    // a number, or a section the arithmetic cannot take, is the general error box.
    void eachFailureTakesItsBoxAndControl() {
        struct Case {
            const char* field;
            QString text;
            QString shown;
            bool errorBox;
        } cases[] = {
            {"leLp", QStringLiteral("0"),
             QStringLiteral("Шаг раскрепления из плоскости должен быть больше нуля."), false},
            {"leShpon", QStringLiteral("3.2"),
             QStringLiteral("\"3.2\" не является правильным числом."), true},
            {"leYf", QStringLiteral("1e38"), QString::fromUtf8(kOutOfRangeMessage), true},
            {"leRsm", QStringLiteral("0"),
             QStringLiteral("Расчетное сопротивление смятию поперек волокон Rсм.90 должно быть "
                            "больше нуля."),
             false},
        };
        state->Prolets = typicalBeam();
        chooseSection(11, QStringLiteral("300"));
        for (const auto& c : cases) {
            dialogs->messages.clear();
            dialogs->errors.clear();
            auto* edit = child<QLineEdit>(c.field);
            const QString kept = edit->text();
            edit->setText(c.text);
            child<QPushButton>("BCalc")->setFocus();
            click("BCalc");
            QCOMPARE(c.errorBox ? dialogs->errors : dialogs->messages, QStringList({c.shown}));
            QVERIFY((c.errorBox ? dialogs->messages : dialogs->errors).isEmpty());
            QCOMPARE(edit->hasFocus(), !c.errorBox);
            QVERIFY(!state->Calculated);
            edit->setText(kept);
        }
    }

    // With the supports of the scheme known, the check adds the bearing each one needs after
    // the four checks: 300 / (10 cm * 3.0 MPa) = 10 mm; an empty field adds nothing.
    void checkShowsTheBearingAtEachSupport() {
        state->Prolets = typicalBeam();
        state->NodeKinds = {nkHinge, nkHinge};
        chooseSection(11, QStringLiteral("300"));
        QCOMPARE(child<QLineEdit>("leRsm")->text(), QStringLiteral("3,0"));
        click("BCalc");
        QVERIFY(dialogs->messages.isEmpty());
        QTextDocument* doc = results()->document();
        QCOMPARE(doc->blockCount(), 35);
        for (int support : {1, 2})
            QCOMPARE(doc->findBlockByNumber(6 + support).text(),
                     QStringLiteral("Опора %1: R = 300 кг, требуемая длина опирания l ≥ 10 мм.")
                         .arg(support));
        child<QLineEdit>("leRsm")->clear();
        click("BCalc");
        QCOMPARE(results()->document()->blockCount(), 33);
    }

    // Off at start; on, the check carries the section's weight and says so: 1.1 * 420 kg/m3 *
    // 0.1 m * 0.3 m = 13.86 kg/m, 450 + 13.86 * 36 / 8 = 512 kg*m.
    void selfWeightIsAddedWhenChecked() {
        state->Prolets = typicalBeam();
        chooseSection(11, QStringLiteral("300"));
        auto* box = child<QCheckBox>("cbSelfWeight");
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), QStringLiteral("Учитывать собственный вес балки"));
        box->click();
        click("BCalc");
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(results()->toPlainText().contains(
            QStringLiteral("Собственный вес балки: q = 13,86 кг/мп, учтен в расчете.")));
        QVERIFY(results()->toPlainText().contains(QStringLiteral("Mmax = 512 кг*м")));
    }

    void simplifiedSchemeIsChosenByItsButton() {
        state->Prolets = typicalBeam();
        state->ProletsSimple = solve({"3"}, {{"0", "q", "100", "0", "3", ""}});
        clickRadio("rbCalc2");
        chooseSection(11, QStringLiteral("300"));
        click("BCalc");
        QCOMPARE(state->MaxM, 112.5f); // 100 * 3^2 / 8 from the samples
        QCOMPARE(child<QLineEdit>("leLp")->text(), QStringLiteral("3"));
    }

    // Rows 24 px high from y = 10, columns about 29.95 px from x = 35, legend at 323 and 341.
    void selectionChart() {
        state->Prolets = typicalBeam();
        click("BCalc");
        click("bPodbor");
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(!state->Calculated);
        QVERIFY(!results()->isVisible());
        QVERIFY(results()->toPlainText().isEmpty());
        auto* picture = child<QWidget>("Image6");
        QVERIFY(picture->isVisible());
        const QImage& img = page->chart();
        QCOMPARE(img.size(), QSize(609, 361));

        const QColor black(0, 0, 0), white(255, 255, 255), green(0, 128, 0), yellow(255, 255, 0),
            red(255, 0, 0);
        for (int k = 0; k <= 12; ++k)
            QCOMPARE(at(img, 20, 10 + 24 * k), black);
        QCOMPARE(at(img, 20, 9), white);
        QCOMPARE(at(img, 20, 299), white);
        for (int x : {35, 64, 604}) // columns k = 0, 1 and 19
            QCOMPARE(at(img, x, 200), black);
        QCOMPARE(at(img, 605, 200), white);
        QCOMPARE(at(img, 35, 315), black); // the column lines reach 18 px below the grid
        QCOMPARE(at(img, 35, 316), white);

        auto cell = [&](int row, int column) {
            return at(img, static_cast<int>(30 + 29.947368f / 2 + column * 29.947368f),
                      10 + 12 + 24 * row);
        };
        QCOMPARE(cell(0, 0), red);     // 21 x 120 fails in bending
        QCOMPARE(cell(11, 7), green);  // 100 x 300 passes
        QCOMPARE(cell(11, 0), yellow); // 100 x 120 fails in deflection only
        QCOMPARE(cell(0, 7), white);   // 21 x 300 is not made
        QCOMPARE(cell(6, 14), white);  // 45 x 700 is not made
        QVERIFY(cell(7, 18) != white); // 51 x 1250 is made
        // a cell is filled up to its grid lines and no further
        QCOMPARE(at(img, 36, 11), red);
        QCOMPARE(at(img, 63, 33), red);

        // labels: heights in the strip under the grid, widths left of it
        QVERIFY(hasColourInRow(img, black, 303 + 4, 36, 64));
        QVERIFY(hasColourInRow(img, black, 22, 11, 34));
        // legend boxes and their texts
        QCOMPARE(at(img, 45, 331), green);
        QCOMPARE(at(img, 45, 349), yellow);
        QCOMPARE(at(img, 390, 331), red);
        QCOMPARE(at(img, 390, 349), white);
        QCOMPARE(at(img, 35, 326), black);
        QVERIFY(hasColourInRow(img, black, 323 + 5, 60, 200));
        QVERIFY(hasColourInRow(img, black, 341 + 5, 60, 200));
        QVERIFY(hasColourInRow(img, black, 323 + 5, 405, 560));
        QVERIFY(hasColourInRow(img, black, 341 + 5, 405, 560));
        // the long left-hand legend texts end before the right-hand boxes, and the widest
        // height label keeps inside its column: no text background covers a grid line
        for (int y = 323; y < img.height(); ++y)
            QVERIFY2(!hasColourInRow(img, black, y, 376, 380), qPrintable(QString::number(y)));
        for (int y = 299; y <= 315; ++y) {
            QCOMPARE(at(img, static_cast<int>(35 + 18 * 29.947368f), y), black);
            QCOMPARE(at(img, 604, y), black);
        }

        // a check run shows the results again and hides the chart
        click("BCalc");
        QVERIFY(results()->isVisible());
        QVERIFY(!picture->isVisible());
    }

    // Point loads give pieces whose slope has no turning point; nothing is ever said about it.
    void selectionOverPointLoadsSaysNothing() {
        state->Prolets = solve({"3,3", "4"}, {{"0", "F", "500", "1,1", "", ""},
                                              {"0", "F", "500", "2,2", "", ""},
                                              {"1", "F", "700", "0,3", "", ""},
                                              {"1", "q", "150", "0", "4", ""}});
        click("bPodbor");
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(child<QWidget>("Image6")->isVisible());
    }
};

QTEST_MAIN(DesignPageTest)
#include "designpage_test.moc"
