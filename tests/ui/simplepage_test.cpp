// The simplified page driven through its real widgets: clicks, typed keys, file dialogs
// answered by a recorder, labels and pictures read back.

#include "dialogs.h"
#include "keyfilter.h"
#include "schemestate.h"
#include "simplefile.h"
#include "simplepage.h"
#include "tfmain.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <array>
#include <memory>

using namespace plankora;
using namespace plankora::ui;

namespace {

class RecordingDialogs : public Dialogs {
public:
    QStringList messages;
    QStringList errors;
    QString proposedName;
    QString filter;
    QString savePath; // answer of the save dialog; empty cancels
    QString openPath; // answer of the open dialog; empty cancels

    void message(const QString& text) override { messages << text; }
    void errorInfo(const QString& text) override { errors << text; }
    void error(const QString& text) override { errors << text; }
    QString saveFileName(const QString& proposed, const QString& f, const QString&) override {
        proposedName = proposed;
        filter = f;
        return savePath;
    }
    QString openFileName(const QString& f, const QString&) override {
        filter = f;
        return openPath;
    }
    void openUrl(const QUrl&, const OpenFailureTexts&) override {}
    void openDocument(const QString&, const OpenFailureTexts&) override {}
};

const char* const kButtons[] = {"sb1",   "sb1l", "sb1lr", "sb2",  "sb2l",
                                "sb2lr", "sb3",  "sb3l",  "sb3lr"};
const char* const kFields[] = {"leConsoleLeft", "leProlet1",      "leProlet2",
                               "leProlet3",     "leConsoleRight", "leHeight",
                               "leAngle",       "leNagr",         "leBeamStep"};

// Everything the user sees on the page.
struct Snapshot {
    QString checkedButton;
    QStringList texts;
    QList<bool> enabled;
    bool heightFixed = true;
    QString labM, labQ, length;
    bool operator==(const Snapshot&) const = default;
};

} // namespace

class SimplePageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    SimplePage* m_page = nullptr;
    SchemeState m_state;
    RecordingDialogs m_dialogs;
    NumericKeyFilter* m_keys = nullptr;
    QTemporaryDir m_dir;

    QLineEdit* field(const char* name) { return m_page->findChild<QLineEdit*>(name); }
    QToolButton* button(const char* name) { return m_page->findChild<QToolButton*>(name); }
    QLabel* label(const char* name) { return m_page->findChild<QLabel*>(name); }
    QRadioButton* radio(const char* name) { return m_page->findChild<QRadioButton*>(name); }
    void type(const char* name, const QString& text) { QTest::keyClicks(field(name), text); }
    // Types over the whole text: the first key replaces it.
    void retype(const char* name, const QString& text) {
        QLineEdit* f = field(name);
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    void click(const char* name) {
        QAbstractButton* b = m_page->findChild<QAbstractButton*>(name);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    Snapshot snapshot() {
        Snapshot s;
        for (const char* b : kButtons) {
            if (button(b)->isChecked())
                s.checkedButton = b;
        }
        for (const char* f : kFields) {
            s.texts << field(f)->text();
            s.enabled << field(f)->isEnabled();
        }
        s.heightFixed = radio("rbH")->isChecked();
        s.labM = label("labM")->text();
        s.labQ = label("labQ")->text();
        s.length = label("Label24")->text();
        return s;
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }

    QByteArray readFile(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        m_state = SchemeState{};
        m_dialogs = RecordingDialogs{};
        m_window = std::make_unique<QWidget>();
        m_keys = new NumericKeyFilter(m_window.get());
        m_page = new SimplePage(m_state, m_dialogs, *m_keys, m_window.get());
        m_window->show();
    }
    void cleanup() { m_window.reset(); }

    void startUpState() {
        struct Expect {
            const char* name;
            const char* caption;
            bool enabled;
            const char* text;
        } fields[] = {
            {"leConsoleLeft", " Консоль А, м", false, ""},
            {"leProlet1", " Пролет L1, м", true, ""},
            {"leProlet2", " Пролет L2, м", false, ""},
            {"leProlet3", " Пролет L3, м", false, ""},
            {"leConsoleRight", " Консоль В, м", false, ""},
            {"leHeight", " Перепад высот по крайним опорам, H, м", true, ""},
            {"leAngle", " Угол наклона, град", true, ""},
            {"leNagr", " Нагрузка на 1 м2 проекции, q, кг/м2", true, "1"},
            {"leBeamStep", " Шаг балок, м", true, ""},
        };
        for (const Expect& e : fields) {
            QLineEdit* f = field(e.name);
            QVERIFY2(f, e.name);
            QCOMPARE(f->isEnabled(), e.enabled);
            QCOMPARE(f->text(), QString(e.text));
            QLabel* caption = label((QString(e.name) + "Label").toUtf8());
            QVERIFY2(caption, e.name);
            QCOMPARE(caption->text(), QString(e.caption));
            QCOMPARE(caption->buddy(), f);
        }
        QVERIFY(button("sb1")->isChecked());
        for (const char* b : kButtons) {
            QVERIFY2(button(b), b);
            QVERIFY(button(b)->isCheckable());
            QCOMPARE(button(b)->text(), QString());
        }
        QVERIFY(radio("rbH")->isChecked());
        QCOMPARE(radio("rbH")->text(), QString("Перепад высот"));
        QCOMPARE(radio("rbAngle")->text(), QString("Угол наклона"));
        QCOMPARE(m_page->findChild<QPushButton*>("bSav")->text(), QString("Сохранить"));
        QCOMPARE(m_page->findChild<QPushButton*>("Button3")->text(), QString("Загрузить"));
        QCOMPARE(label("labM")->text(), QString());
        QCOMPARE(label("labQ")->text(), QString());
        QCOMPARE(label("Label24")->text(), QString("Длина балки:"));
        QVERIFY(label("labM")->font().bold());
        QVERIFY(label("labQ")->font().bold());
        QVERIFY(label("Label24")->font().bold());
        QCOMPARE(label("labM")->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label("labQ")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(m_state.ProletsSimple.empty()); // nothing is solved at start
    }

    void schemeButtonsSetTheirFields() {
        struct Case {
            const char* button;
            bool a, l2, l3, b;
        } cases[] = {
            {"sb1", 0, 0, 0, 0}, {"sb1l", 1, 0, 0, 0}, {"sb1lr", 1, 0, 0, 1},
            {"sb2", 0, 1, 0, 0}, {"sb2l", 1, 1, 0, 0}, {"sb2lr", 1, 1, 0, 1},
            {"sb3", 0, 1, 1, 0}, {"sb3l", 1, 1, 1, 0}, {"sb3lr", 1, 1, 1, 1},
        };
        for (const Case& c : cases) {
            click(c.button);
            QVERIFY2(button(c.button)->isChecked(), c.button);
            int down = 0;
            for (const char* b : kButtons)
                down += button(b)->isChecked();
            QCOMPARE(down, 1);
            QCOMPARE(field("leConsoleLeft")->isEnabled(), c.a);
            QCOMPARE(field("leProlet1")->isEnabled(), true);
            QCOMPARE(field("leProlet2")->isEnabled(), c.l2);
            QCOMPARE(field("leProlet3")->isEnabled(), c.l3);
            QCOMPARE(field("leConsoleRight")->isEnabled(), c.b);
            QCOMPARE(label("leProlet2Label")->isEnabled(), c.l2);
        }
        // Clicking the button that is down keeps it down.
        click("sb3lr");
        QVERIFY(button("sb3lr")->isChecked());
        // A button going down from code runs nothing: the fields keep their states.
        button("sb1")->setChecked(true);
        QVERIFY(field("leProlet3")->isEnabled());
        QVERIFY(!button("sb3lr")->isChecked());
    }

    void pictures() {
        QList<QImage> images;
        for (const char* b : kButtons) {
            QImage img = button(b)->icon().pixmap(QSize(186, 128)).toImage();
            QCOMPARE(img.size(), QSize(186, 128));
            int dark = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    dark += qGray(img.pixel(x, y)) < 128;
            QVERIFY2(dark > 300, b);
            for (const QImage& other : images)
                QVERIFY2(other != img, b);
            images << img;
        }
        // The beam rises to the right: in the middle column, the beam is the lowest dark
        // pixel above the supports; further right it sits higher.
        QImage one = SimplePage::schemePicture(1);
        auto beamY = [&](int x) {
            for (int y = 30; y < 100; ++y) {
                if (qGray(one.pixel(x, y)) < 128 && qGray(one.pixel(x, y + 1)) < 128 &&
                    qGray(one.pixel(x + 1, y)) < 128)
                    return y;
            }
            return -1;
        };
        QVERIFY(beamY(65) > beamY(155));
        QVERIFY(beamY(155) > 0);
    }

    // H fixed: lengths and H set the angle, the angle's change refreshes everything.
    void heightFixedCascade() {
        click("sb2");
        type("leProlet1", "4");
        type("leProlet2", "2");
        QCOMPARE(field("leAngle")->text(), QString()); // H still empty: nothing follows
        type("leHeight", "1");
        QCOMPARE(field("leAngle")->text(), QString("9,5")); // atan(1/6) = 9.4623
        QCOMPARE(label("Label24")->text(), QString("Длина балки: 6,083 м."));
        QCOMPARE(label("labM")->text(), QString()); // the beam step is still empty
        type("leBeamStep", "1");
        type("leNagr", "00"); // q = 100
        QCOMPARE(field("leNagr")->text(), QString("100"));
        QVERIFY(label("labM")->text().startsWith("Максимальный момент = "));
        QCOMPARE(m_state.ProletsSimple.size(), std::size_t(2));
        QVERIFY(m_state.NodeKindsSimple == (std::vector<std::int32_t>{nkHinge, nkInner, nkHinge}));

        // A typed angle is used at once; H stays; the next length edit replaces the angle.
        retype("leAngle", "0");
        QCOMPARE(field("leHeight")->text(), QString("1"));
        QCOMPARE(label("Label24")->text(), QString("Длина балки: 6,000 м."));
        // support moment of spans 4 and 2 m: q(L1^3 + L2^3) / 8(L1 + L2) = 150 kg*m
        QCOMPARE(label("labM")->text(), QString("Максимальный момент = 150 кг*м."));
        retype("leProlet2", "4");
        QCOMPARE(field("leAngle")->text(), QString("7,1")); // atan(1/8) = 7.125
    }

    void angleFixedCascadeAndRadioClicks() {
        click("rbAngle");
        QCOMPARE(field("leHeight")->text(), QString()); // nothing to follow yet
        type("leProlet1", "6");
        type("leAngle", "30");
        QCOMPARE(field("leHeight")->text(), QString("3,464"));
        // H typed by hand only refreshes the length; the angle stays.
        retype("leHeight", "1");
        QCOMPARE(field("leAngle")->text(), QString("30"));
        // Clicking rbH recomputes the angle from H; clicking it again raises nothing.
        click("rbH");
        QCOMPARE(field("leAngle")->text(), QString("9,5"));
        field("leAngle")->setText("12");
        click("rbH");
        QCOMPARE(field("leAngle")->text(), QString("12"));
        click("rbAngle");
        QCOMPARE(field("leHeight")->text(), QString("1,275")); // tan12 * 6
    }

    void cantileversCountInTheBeamLength() {
        click("rbAngle");
        click("sb1lr");
        type("leConsoleLeft", "1");
        type("leProlet1", "6");
        type("leConsoleRight", "1");
        type("leAngle", "30");
        QCOMPARE(label("Label24")->text(), QString("Длина балки: 9,238 м."));
        QCOMPARE(field("leHeight")->text(), QString("3,464")); // over L1 alone
    }

    void schemeSwitchKeepsHeightAndAngle() {
        type("leProlet1", "6");
        type("leHeight", "1");
        type("leBeamStep", "1");
        QCOMPARE(field("leAngle")->text(), QString("9,5"));
        QVERIFY(!label("labM")->text().isEmpty());
        // A base of 0 gives no angle: the old text stays.
        retype("leProlet1", "0");
        QCOMPARE(field("leAngle")->text(), QString("9,5"));
        click("sb2");
        QCOMPARE(field("leHeight")->text(), QString("1"));
        QCOMPARE(field("leAngle")->text(), QString("9,5"));
        QCOMPARE(label("Label24")->text(), QString("Длина балки:"));
        QCOMPARE(label("labM")->text(), QString());
        QCOMPARE(label("labQ")->text(), QString());
    }

    // A write of the same text is no change; a different one is.
    void changeEventsFollowTheText() {
        QLineEdit* angle = field("leAngle");
        QSignalSpy spy(angle, &QLineEdit::textChanged);
        angle->setText("5");
        angle->setText("5");
        QCOMPARE(spy.count(), 1);
        // When the new angle rounds to the same text, the solution is not rerun.
        type("leProlet1", "6");
        type("leBeamStep", "1");
        type("leHeight", "1");
        QCOMPARE(angle->text(), QString("9,5"));
        const float before = m_state.MaxM;
        m_state.MaxM = -1; // marks a rerun of the solver
        retype("leHeight", "1,001");
        QCOMPARE(angle->text(), QString("9,5"));
        QCOMPARE(m_state.MaxM, -1.0f);
        m_state.MaxM = before;
    }

    // A run that ends without a solution leaves no number of the scheme before it: not in
    // the labels, not in the lists and maxima a design check would take.
    void noStaleNumbersAfterAbandonOrRefusal() {
        auto solved = [this] {
            click("sb1l");
            retype("leConsoleLeft", "1");
            retype("leProlet1", "6");
            retype("leBeamStep", "1");
            retype("leAngle", "0");
            retype("leNagr", "100");
            QVERIFY(label("labM")->text().startsWith("Максимальный момент = "));
            QVERIFY(label("labR")->text().startsWith("R поперек оси балки, кг: "));
            QCOMPARE(m_state.ProletsSimple.size(), std::size_t(2));
            QVERIFY(m_state.MaxM > 0);
        };
        auto nothingLeft = [this](const QString& labM) {
            QCOMPARE(label("labM")->text(), labM);
            QCOMPARE(label("labQ")->text(), QString());
            QCOMPARE(label("labR")->text(), QString());
            QVERIFY(m_state.ProletsSimple.empty() && m_state.NodeKindsSimple.empty());
            QCOMPARE(m_state.MaxM, 0.0f);
            QCOMPARE(m_state.MaxQ, 0.0f);
        };
        // "Консоль А" = 0: abandoned without a word
        solved();
        retype("leConsoleLeft", "0");
        nothingLeft(QString());
        QVERIFY(m_dialogs.messages.isEmpty() && m_dialogs.errors.isEmpty());
        // an enabled field emptied
        solved();
        field("leBeamStep")->clear();
        nothingLeft(QString());
        // 90 degrees: refused in plain words
        solved();
        retype("leAngle", "90");
        nothingLeft(QString::fromUtf8(kSimpleTooLongText));
    }

    // A rafter of 6 m at 30 degrees under 100 кг/м2 at a spacing of 1 m carries 600 кг: 300 кг
    // on each support vertically, 300 × cos 30° = 260 кг across the axis; an edit of the load
    // rewrites both lines, and they stand apart from the largest forces.
    void reactionsAcrossTheAxisAndVertical() {
        click("rbAngle");
        type("leProlet1", "6");
        type("leAngle", "30");
        type("leBeamStep", "1");
        retype("leNagr", "100");
        QCOMPARE(label("labR")->text(), QStringLiteral("R поперек оси балки, кг: 260; 260\n"
                                                       "R вертикальная (R / cos α), кг: 300; 300"));
        retype("leNagr", "200");
        QCOMPARE(label("labR")->text(), QStringLiteral("R поперек оси балки, кг: 520; 520\n"
                                                       "R вертикальная (R / cos α), кг: 600; 600"));
        QVERIFY(label("labR")->isVisible());
        QVERIFY(label("labR")->geometry().top() >= label("labQ")->geometry().bottom());
        // two spans and a cantilever: one value per support, three of them
        click("sb2l");
        type("leConsoleLeft", "1");
        type("leProlet2", "3");
        QCOMPARE(label("labR")->text().count(u';'), 4);
    }

    // An angle above 90 degrees gave "Длина балки: -12,000 м." and negative forces: the
    // length line says the angle's range instead, in red, and nothing is solved for it.
    void angleOutOfRangeIsSaidInRed() {
        const QColor normal = label("Label24")->palette().color(QPalette::WindowText);
        click("rbAngle");
        type("leProlet1", "6");
        type("leBeamStep", "1");
        for (const char* angle : {"100", "180", "90,5"}) {
            retype("leAngle", angle);
            QCOMPARE(label("Label24")->text(), QString::fromUtf8(kAngleRangeText));
            QCOMPARE(label("Label24")->palette().color(QPalette::WindowText), QColor(Qt::red));
            QCOMPARE(field("leHeight")->text(), QString());
            QCOMPARE(label("labQ")->text(), QString());
            QVERIFY(m_state.ProletsSimple.empty());
            QCOMPARE(m_state.SimpleRefusal, std::string(kAngleRangeText));
        }
        QVERIFY(m_dialogs.messages.isEmpty() && m_dialogs.errors.isEmpty()); // no box per key
        retype("leAngle", "30");
        QCOMPARE(label("Label24")->text(), QString("Длина балки: 6,928 м."));
        QCOMPARE(label("Label24")->palette().color(QPalette::WindowText), normal);
        QVERIFY(m_state.SimpleRefusal.empty());
        QCOMPARE(m_state.ProletsSimple.size(), std::size_t(1));
    }

    // At 90 degrees (or near it) the height follows as an empty field and the length label
    // says that the angle is too steep; no exponent text is shown or saved.
    void steepAngleLeavesNoExponentText() {
        click("rbAngle");
        type("leProlet1", "6");
        type("leAngle", "30");
        QCOMPARE(field("leHeight")->text(), QString("3,464"));
        for (const char* steep : {"90", "89,99999"}) {
            retype("leAngle", steep);
            QCOMPARE(field("leHeight")->text(), QString());
            QCOMPARE(label("Label24")->text(), QString::fromUtf8(kBeamTooSteepText));
        }
        m_dialogs.savePath = m_dir.filePath("steep.txt");
        click("bSav");
        QVERIFY(!readFile(m_dialogs.savePath).contains('E'));
    }

    void keyFilterOnEveryField() {
        click("sb3lr");
        click("rbAngle"); // H follows the angle, which is typed after it
        for (const char* f : kFields) {
            QLineEdit* e = field(f);
            const QString before = e->text();
            QTest::keyClicks(e, "-a");
            QCOMPARE(e->text(), before);
            QTest::keyClicks(e, "2.5");
            QVERIFY2(e->text().endsWith("2,5"), f);
        }
    }

    // Tab goes down the fields in the order they are filled in, the file buttons last, then
    // to the chosen scheme.
    void tabWalksDownTheFields() {
        click("sb3lr");
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        field("leConsoleLeft")->setFocus();
        QStringList order;
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"leProlet1", "leProlet2", "leProlet3", "leConsoleRight", "rbH",
                                     "leHeight", "leAngle", "leNagr", "leBeamStep", "bSav",
                                     "Button3", "sb3lr", "leConsoleLeft"}));
    }

    // The nine scheme buttons are one radio group for the keyboard: Shift+Tab from the first
    // field reaches the chosen scheme, the arrows choose the neighbour in the grid, Ctrl with
    // an arrow only moves the focus, Space and Enter choose the focused button; the fields
    // follow every choice as they follow a click.
    void schemeButtonsChosenByKeys() {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        field("leConsoleLeft")->setFocus();
        field("leProlet1")->setFocus(); // the first field of the first scheme
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), button("sb1"));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* focused;
            const char* chosen;
        } steps[] = {
            {Qt::Key_Right, Qt::NoModifier, "sb1l", "sb1l"},
            {Qt::Key_Right, Qt::NoModifier, "sb1lr", "sb1lr"},
            {Qt::Key_Right, Qt::NoModifier, "sb1lr", "sb1lr"}, // the grid's edge
            {Qt::Key_Down, Qt::NoModifier, "sb2lr", "sb2lr"},
            {Qt::Key_Down, Qt::ControlModifier, "sb3lr", "sb2lr"},
            {Qt::Key_Left, Qt::ControlModifier, "sb3l", "sb2lr"},
            {Qt::Key_Space, Qt::NoModifier, "sb3l", "sb3l"},
            {Qt::Key_Up, Qt::ControlModifier, "sb2l", "sb3l"},
            {Qt::Key_Return, Qt::NoModifier, "sb2l", "sb2l"},
            {Qt::Key_Up, Qt::NoModifier, "sb1l", "sb1l"},
            {Qt::Key_Left, Qt::NoModifier, "sb1", "sb1"},
            {Qt::Key_Up, Qt::NoModifier, "sb1", "sb1"}, // the grid's edge
        };
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            QCOMPARE(QApplication::focusWidget(), button(step.focused));
            QCOMPARE(snapshot().checkedButton, QString::fromLatin1(step.chosen));
            const int scheme = m_page->findChild<QButtonGroup*>()->checkedId();
            const std::array<bool, 5> on = SimpleEnabledFields(scheme);
            for (std::size_t i = 0; i < 5; ++i)
                QCOMPARE(field(kFields[i])->isEnabled(), on[i]);
        }
        // one Tab stop for the group: Tab goes on to the first field of the scheme
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field("leProlet1"));
    }

    void savesTheStartUpLines() {
        m_dialogs.savePath = m_dir.filePath("start.txt");
        click("bSav");
        QCOMPARE(m_dialogs.proposedName, QString("Балка упрощенная.txt"));
        QCOMPARE(m_dialogs.filter, QString("Текстовые файлы (*.txt)|*.txt"));
        QCOMPARE(
            readFile(m_dialogs.savePath),
            QByteArray("1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n1\r\n\r\n"));
        // Cancelling writes nothing.
        m_dialogs.savePath.clear();
        click("bSav");
        QVERIFY(!QFile::exists(m_dir.filePath("Балка упрощенная.txt")));
    }

    void saveAndLoadRestoreEveryText_data() {
        QTest::addColumn<bool>("heightFixed");
        QTest::newRow("H fixed") << true;
        QTest::newRow("angle fixed") << false;
    }
    void saveAndLoadRestoreEveryText() {
        QFETCH(bool, heightFixed);
        click("sb3l");
        if (!heightFixed)
            click("rbAngle");
        type("leConsoleLeft", "1,2");
        type("leProlet1", "4");
        type("leProlet2", "3,5");
        type("leProlet3", "2");
        if (heightFixed)
            type("leHeight", "1");
        else
            type("leAngle", "12,5");
        retype("leNagr", "180");
        type("leBeamStep", "0,6");
        field("leConsoleRight")->setText("0,7"); // disabled, but kept and saved
        const Snapshot saved = snapshot();
        m_dialogs.savePath = m_dir.filePath("round.txt");
        click("bSav");

        // Change every text and the scheme, keep the radio state on screen, then load.
        click("sb1lr");
        for (const char* f : kFields)
            field(f)->setText("9");
        m_dialogs.openPath = m_dialogs.savePath;
        click("Button3");
        QVERIFY(m_dialogs.messages.isEmpty());
        QCOMPARE(snapshot(), saved);
    }

    void loadAppliesLinesThroughTheControls() {
        // Line 1 "4,9" chooses sb2 without its click; the flags of the file are taken as
        // they are; line 14 "1" checks rbAngle, which recomputes H from the loaded angle.
        const QByteArray bytes = "4,9\r\n1\r\n1\r\n0\r\n0\r\n0\r\n2\r\n6\r\n0\r\n\r\n\r\n5\r\n"
                                 "30\r\n1\r\n100\r\n1\r\n";
        m_dialogs.openPath = writeFile("a.txt", bytes);
        click("Button3");
        QVERIFY(m_dialogs.messages.isEmpty());
        QVERIFY(button("sb2")->isChecked());
        QVERIFY(field("leConsoleLeft")->isEnabled());
        QVERIFY(!field("leProlet2")->isEnabled());
        QVERIFY(radio("rbAngle")->isChecked());
        QCOMPARE(field("leHeight")->text(), QString("3,464"));
        QCOMPARE(field("leAngle")->text(), QString("30"));
        // sb2 reads L2 although it is disabled; a span of 0 abandons the solution.
        QCOMPARE(label("labM")->text(), QString());

        // Line 1 of 0 or 10 keeps the button that is down.
        click("sb3");
        for (const char* first : {"0", "10"}) {
            QByteArray other = bytes;
            other.replace(0, 3, first);
            m_dialogs.openPath = writeFile("b.txt", other);
            click("Button3");
            QVERIFY(button("sb3")->isChecked());
        }
        // Line 14 "0" with rbAngle on screen: rbH is checked and the angle follows H.
        QByteArray hFixed = bytes;
        hFixed.replace("\r\n1\r\n100\r\n", "\r\n0\r\n100\r\n");
        m_dialogs.openPath = writeFile("c.txt", hFixed);
        click("Button3");
        QVERIFY(radio("rbH")->isChecked());
        QCOMPARE(field("leAngle")->text(), QString("39,8")); // atan(5/6)
    }

    void brokenFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("fifteen lines") << QByteArray(
            "5\r\n1\r\n1\r\n1\r\n0\r\n0\r\n1\r\n4\r\n3\r\n\r\n\r\n1\r\n7\r\n1\r\n50\r\n");
        QTest::newRow("letters in line 1") << QByteArray(
            "abc\r\n1\r\n1\r\n1\r\n0\r\n0\r\n1\r\n4\r\n3\r\n\r\n\r\n1\r\n7\r\n1\r\n50\r\n2\r\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("two separators in line 1") << QByteArray(
            "4.9,1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n1\r\n4\r\n3\r\n\r\n\r\n1\r\n7\r\n1\r\n50\r\n2\r\n");
        // the general page's file: three loads on spans of 3 and 4,5 m, fixed at the right;
        // it would put "Участок 1", "q" and "F" into the fields and disable every length
        QTest::newRow("a general scheme file")
            << QByteArray("3\r\n0\r\nF\r\n500\r\n1,2\r\n\r\n\xD3\xF7\xE0\xF1\xF2\xEE\xEA 1\r\n"
                          "0\r\nq\r\n100\r\n0\r\n3\r\n\xD3\xF7\xE0\xF1\xF2\xEE\xEA 1\r\n"
                          "1\r\nq\r\n150\r\n1\r\n2\r\n\xD3\xF7\xE0\xF1\xF2\xEE\xEA 2\r\n"
                          "2\r\n3\r\n4,5\r\n0\r\n1\r\n");
    }
    void brokenFilesChangeNothing() {
        QFETCH(QByteArray, bytes);
        click("sb2l");
        type("leConsoleLeft", "1");
        type("leProlet1", "6");
        type("leProlet2", "4");
        type("leHeight", "1");
        type("leBeamStep", "1");
        QVERIFY(!label("labM")->text().isEmpty());
        const Snapshot before = snapshot();
        m_dialogs.openPath = writeFile("broken.txt", bytes);
        click("Button3");
        QCOMPARE(
            m_dialogs.messages,
            QStringList{"Возникли ошибки. Вероятно неподходящая структура загружаемого файла."});
        QCOMPARE(snapshot(), before);
    }

    // The window's own page writes the window's state.
    void hostedByTheWindow() {
        TFMain window(std::make_unique<RecordingDialogs>());
        auto* page = window.findChild<SimplePage*>("TabSheet3");
        QVERIFY(page);
        QTest::keyClicks(page->findChild<QLineEdit*>("leProlet1"), "6");
        QTest::keyClicks(page->findChild<QLineEdit*>("leAngle"), "0");
        QTest::keyClicks(page->findChild<QLineEdit*>("leBeamStep"), "1");
        QTest::keyClicks(page->findChild<QLineEdit*>("leNagr"), "00");
        QCOMPARE(window.state().ProletsSimple.size(), std::size_t(1));
        QVERIFY(qAbs(window.state().MaxM - 450.0f) < 0.01f);
        QCOMPARE(page->findChild<QLabel*>("labQ")->text(),
                 QString("Максимальная поперечная сила = 300 кг."));
    }

    void missingFileAndCancelledDialog() {
        const Snapshot before = snapshot();
        click("Button3"); // cancelled
        QVERIFY(m_dialogs.messages.isEmpty());
        m_dialogs.openPath = m_dir.filePath("none.txt");
        click("Button3");
        QCOMPARE(m_dialogs.messages.size(), 1);
        QCOMPARE(snapshot(), before);
    }
};

QTEST_MAIN(SimplePageTest)
#include "simplepage_test.moc"
