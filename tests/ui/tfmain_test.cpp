// The main window as it starts: caption, size, pages, start values.

#include "makerinfo.h"
#include "qtdialogs.h"
#include "svgpicture.h"
#include "uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

using namespace plankora;
using namespace plankora::ui;

// Checks the main window from outside, the way a user meets it: by captions, geometry, widget
// states, keys and clicks. Apart from the message box and maker data tests, each test builds its
// own UiWindow, which shows a real TFMain and hands it a recorder for dialogs, so files asked for,
// addresses opened and messages shown can be read back afterwards. Widgets are looked up by object
// name, so renaming one in the window breaks the tests that use it. The default locale belongs to
// the whole process and outlives a test, so tests that depend on the decimal separator set it
// themselves, before the window is built.
class TFMainTest : public QObject {
    Q_OBJECT
private slots:
    void captionSizeAndPages();
    void generalPageStartsEmpty();
    // Qt Test pairs a slot ending in _data with the slot of the same name without the suffix and
    // runs the latter once per row. Renaming one of the pair means renaming the other.
    void startValuesFollowTheNumberFormat_data();
    void startValuesFollowTheNumberFormat();
    void designPageWarnsInRed();
    void messageBoxesShowTheirTextAsWritten();
    void everyNumericFieldIsFiltered_data();
    void everyNumericFieldIsFiltered();
    void keyboardShortcuts();
    void enterPressesEveryPushButton();
    void tabOrderFollowsThePage_data();
    void tabOrderFollowsThePage();
    void stripShowsTheMakerAndItsWebAddress();
    void clickOnTheWebAddressOpensItInTheBrowser();
    void aWebAddressTheBrowserDoesNotOpenIsSaid();
    void makerDataIsReadFromItsFile();
    void windowIconInEverySize();
};

void TFMainTest::captionSizeAndPages() {
    UiWindow ui;
    TFMain& w = *ui.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Plankora 1.5"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Plankora 1.5"));
    // The size is that of the central widget, without the title bar and frame, whose thickness
    // depends on the platform.
    QCOMPARE(w.centralWidget()->size(), QSize(985, 631));
    // fixed: the window cannot be resized or maximised
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    QTabWidget* pages = w.pages();
    // The right column is 8 + 969 - 1 = 976, the same number stripShowsTheMakerAndItsWebAddress
    // expects for the right edge of the logo. Moving one edge means moving the other.
    QCOMPARE(pages->geometry(), QRect(8, 6, 969, 547));
    const QStringList captions = {
        QStringLiteral("Расчетная схема (общая)"), QStringLiteral("Расчетная схема (упрощенная)"),
        QStringLiteral("Расчет"), QStringLiteral("Справочная информация")};
    // A failed QCOMPARE returns from the test, so the loop below cannot index past the end of
    // captions when a page is added.
    QCOMPARE(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i)
        QCOMPARE(pages->tabText(i), captions.at(i));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(ui.find<QWidget>("Image3")->size(), QSize(623, 503));
    QCOMPARE(ui.picture().size(), QSize(623, 503));
}

void TFMainTest::generalPageStartsEmpty() {
    UiWindow ui;
    QCOMPARE(ui.edit("LEAddProlet")->text(), QStringLiteral("3"));
    QCOMPARE(ui.edit("LEAddProlet")->toolTip(), QStringLiteral("Добавляемая длина участка"));
    QCOMPARE(ui.spanList()->toolTip(), QStringLiteral("Список участков"));
    QCOMPARE(ui.spanList()->count(), 0);
    QCOMPARE(ui.spanCombo()->count(), 0);
    for (const char* group : {"RGLeft", "RGRight"}) {
        // A radio button is named after its group plus its index, so "RGLeft" and '0' give
        // "RGLeft0"; UiWindow::setSupport builds names the same way. The temporary byte array
        // lives until the end of the full expression, long enough for find() to read the pointer.
        QVERIFY(ui.find<QRadioButton>(QByteArray(group).append('0').constData())->isChecked());
        QCOMPARE(ui.find<QRadioButton>(QByteArray(group).append('2').constData())->text(),
                 QStringLiteral("Консоль"));
    }
    QCOMPARE(ui.find<QGroupBox>("RGLeft")->title(), QStringLiteral(" Слева "));
    QCOMPARE(ui.find<QGroupBox>("RGRight")->title(), QStringLiteral(" Справа "));
    QCOMPARE(ui.find<QGroupBox>("GroupBox8")->title(), QStringLiteral(" Нагрузки "));
    QVERIFY(ui.find<QRadioButton>("RBqF")->isChecked());
    // isVisible() is true only when every ancestor is visible too, so these checks need the window
    // shown and the first page current. With RBqF checked, Panel8 is the one of the three panels
    // that shows.
    QVERIFY(ui.find<QWidget>("Panel8")->isVisible());
    QVERIFY(!ui.find<QWidget>("Panel3")->isVisible());
    QVERIFY(!ui.find<QWidget>("Panel4")->isVisible());
    QVERIFY(!ui.find<QWidget>("iInfo")->isVisible());
    QVERIFY(!ui.find<QWidget>("lInfo")->isVisible());
    QVERIFY(!ui.find<QWidget>("Report")->isVisible());
    // The label is hidden at this point, but its text is already set and can be read regardless of
    // visibility.
    QCOMPARE(ui.find<QLabel>("lInfo")->text(),
             QStringLiteral("некоторые нагрузки не учтены в расчете"));
    QCOMPARE(ui.find<QPushButton>("BSave")->toolTip(),
             QStringLiteral("Сохранить расчетную схему в текстовый файл"));
    QCOMPARE(ui.find<QPushButton>("BLoad")->toolTip(),
             QStringLiteral("Загрузить расчетную схему из текстового файла"));

    QTreeWidget* table = ui.loadTable();
    QCOMPARE(table->columnCount(), 6);
    const QStringList headers = {QStringLiteral("Пр"),    QStringLiteral("Тип"),
                                 QStringLiteral("Знач."), QStringLiteral("Х"),
                                 QStringLiteral("S"),     QStringLiteral("Примечание")};
    for (int c = 0; c < 6; ++c)
        QCOMPARE(table->headerItem()->text(c), headers.at(c));
    // The first column has zero width, so the user does not see it, yet it still exists and counts
    // among the six. UiWindow::loads() returns its text as cell 0 of each row.
    QCOMPARE(table->header()->sectionSize(0), 0);
    QCOMPARE(table->topLevelItemCount(), 0);
    // nothing is computed at start: the picture is empty
    QVERIFY(!anyDrawn(ui.picture(), ui.picture().rect()));
}

void TFMainTest::startValuesFollowTheNumberFormat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("yf");
    QTest::addColumn<QString>("shpon");
    QTest::newRow("comma") << QLocale(QLocale::Russian, QLocale::Russia) << "0,9"
                           << "3,2";
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.9"
                           << "3.2";
}

void TFMainTest::startValuesFollowTheNumberFormat() {
    QFETCH(QLocale, locale);
    // The locale has to be set before the window is built, because the fields get their texts
    // while it starts. Setting it after the constructor would leave both rows with the separator
    // of whatever locale was in force before.
    QLocale::setDefault(locale);
    QFETCH(QString, yf);
    QFETCH(QString, shpon);
    UiWindow ui;
    QCOMPARE(ui.edit("leYf")->text(), yf);
    QCOMPARE(ui.edit("leShpon")->text(), shpon);
}

void TFMainTest::designPageWarnsInRed() {
    UiWindow ui;
    auto* warning = ui.find<QLabel>("Label23");
    QCOMPARE(warning->text(),
             QStringLiteral(
                 "ВНИМАНИЕ! Рассчитанные параметры сечения имеют рекомендательный характер."));
    QVERIFY(warning->font().bold());
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void TFMainTest::messageBoxesShowTheirTextAsWritten() {
    // a file name that looks like markup is shown as it is
    const QString text = QStringLiteral("Не удалось сохранить файл \"<b>x</b>.txt\": нет доступа.");
    // This test uses the real dialogs instead of the recorder, so actual modal boxes open and have
    // to be closed from within.
    QtDialogs dialogs;
    // The three members must share one signature, otherwise the braced list has no common type and
    // the loop does not compile.
    for (auto show : {&QtDialogs::message, &QtDialogs::errorInfo, &QtDialogs::error}) {
        // the timer only records and closes whatever is modal: a check failing inside it
        // would leave the box open and the test waiting for it
        bool boxShown = false;
        // Starts at a value other than the expected one, so the format check cannot pass unless
        // the timer really read it from a box.
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        // The timer is queued before the box opens. The call that shows the box blocks in an event
        // loop of its own, and that loop fires the timer; queued after the call, it would come too
        // late to close anything.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxShown = true;
                format = box->textFormat();
                shown = box->text();
            }
            // Closes any modal widget, even one that is not a QMessageBox. The call under test
            // then still returns and boxShown reports the failure.
            if (modal)
                modal->close();
        });
        (dialogs.*show)(text);
        QVERIFY(boxShown);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }
}

void TFMainTest::everyNumericFieldIsFiltered_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("show"); // a button that shows the field first, or none
    QTest::addColumn<QString>("field");
    // Some fields can be used only after a choice elsewhere on the page, so show names the button
    // to click first. An empty string means the field is ready as the page opens.
    const struct {
        int page;
        const char* show;
        const char* field;
    } fields[] = {
        {0, "", "LEAddProlet"},
        {0, "RBqF", "LEValqF"},
        {0, "RBq", "LEValq"},
        {0, "RBq", "LEXq"},
        {0, "RBq", "LESq"},
        {0, "RBF", "LEValF"},
        {0, "RBF", "LEXF"},
        {1, "sb3lr", "leConsoleLeft"},
        {1, "sb3lr", "leProlet1"},
        {1, "sb3lr", "leProlet2"},
        {1, "sb3lr", "leProlet3"},
        {1, "sb3lr", "leConsoleRight"},
        {1, "rbAngle", "leHeight"},
        {1, "rbH", "leAngle"},
        {1, "", "leNagr"},
        {1, "", "leBeamStep"},
        {2, "", "cbB"},
        {2, "", "cbH"},
        {2, "", "leYf"},
        {2, "", "leShpon"},
        {2, "", "leLp"},
    };
    // Each row is named after its field, so a failure names the field at once.
    for (const auto& f : fields)
        QTest::newRow(f.field) << f.page << QString::fromLatin1(f.show)
                               << QString::fromLatin1(f.field);
}

// One key sequence, typed and pasted, into every numeric field of the three pages, the
// editable width and height combos included: only digits and one separator stay.
void TFMainTest::everyNumericFieldIsFiltered() {
    QFETCH(int, page);
    QFETCH(QString, show);
    QFETCH(QString, field);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Traced through the filter: 3, 0 and 1 stay while a, b and the minus go; the point becomes
    // the comma of the Russian locale; 5 stays; the later comma is refused as a second separator;
    // 2 stays; the space and e go. The result is "301,52". Had the point been dropped instead, it
    // would read "3015,2".
    const QString keys = QStringLiteral("3a0b-1.5,2 e");
    UiWindow ui;
    ui.window->pages()->setCurrentIndex(page);
    if (!show.isEmpty())
        ui.click(show.toLatin1().constData());
    // Uses findChild directly because UiWindow::find() ends the whole program on a missing widget.
    // Here only the row of that field fails.
    auto* target = ui.window->findChild<QWidget*>(field);
    QVERIFY(target);
    auto* edit = qobject_cast<QLineEdit*>(target);
    // The width and height fields are combos, so the text is read from the line edit inside them.
    // lineEdit() is null for a combo that is not editable, which the next check catches.
    if (!edit)
        edit = qobject_cast<QComboBox*>(target)->lineEdit();
    QVERIFY(edit && target->isEnabled());
    // Empties the field before each way of input, so the pasted result cannot be a leftover of the
    // typed one. Focus goes to the target itself, which for a combo passes the keys on to its line
    // edit.
    auto clear = [&] {
        edit->clear();
        target->setFocus();
    };

    clear();
    QTest::keyClicks(target, keys);
    QCOMPARE(edit->text(), QStringLiteral("301,52"));

    clear();
    // Pasting delivers the whole text at once instead of key by key, so a filter that looked only
    // at key presses would let it through.
    QApplication::clipboard()->setText(keys);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("301,52"));
}

// Enter presses the focused button; Ctrl+O and Ctrl+S take the file of the page shown;
// Ctrl+Tab and Ctrl+Shift+Tab walk the pages; F1 opens the reference page.
void TFMainTest::keyboardShortcuts() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    UiWindow ui;
    QTabWidget* pages = ui.window->pages();
    // After a page change nothing may have the focus, and keyClick needs a receiver, so the window
    // takes the key in that case.
    auto focused = [&]() -> QWidget* {
        QWidget* w = QApplication::focusWidget();
        return w ? w : ui.window.get();
    };
    auto* add = ui.find<QPushButton>("BAddProlet");
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Return);
    // The add field starts at "3", so pressing the button without typing gives one span "3". The
    // keypad Enter below adds the same length again: equal spans are kept as separate entries.
    QCOMPARE(ui.spans(), QStringList{QStringLiteral("3")});
    QTest::keyClick(add, Qt::Key_Enter);
    QCOMPARE(ui.spans().size(), 2);
    // Enter in a span field keeps its own meaning: it adds the typed span
    ui.type("LEAddProlet", QStringLiteral("4"));
    QTest::keyClick(ui.edit("LEAddProlet"), Qt::Key_Return);
    QCOMPARE(ui.spans().size(), 3);

    struct FileKey {
        int page;
        Qt::Key key;
        bool save;
        const char* proposed; // nothing asked when null
    } fileKeys[] = {
        {0, Qt::Key_S, true, "Балка.txt"},
        {0, Qt::Key_O, false, ""},
        {1, Qt::Key_S, true, "Балка упрощенная.txt"},
        {1, Qt::Key_O, false, ""},
        {2, Qt::Key_S, true, nullptr},
        {2, Qt::Key_O, false, nullptr},
    };
    for (const FileKey& k : fileKeys) {
        pages->setCurrentIndex(k.page);
        // The recorder keeps adding to its list, so it is emptied before each key; the size check
        // then counts only this shortcut.
        ui.dialogs->fileAsks.clear();
        QTest::keyClick(focused(), k.key, Qt::ControlModifier);
        // Null and "" mean different things: null expects no file question at all, as on the third
        // page, while "" expects a question that proposes no name, as when opening.
        if (!k.proposed) {
            QVERIFY(ui.dialogs->fileAsks.empty());
            continue;
        }
        QCOMPARE(ui.dialogs->fileAsks.size(), std::size_t(1));
        QCOMPARE(ui.dialogs->fileAsks[0].save, k.save);
        QCOMPARE(ui.dialogs->fileAsks[0].proposedName, QString::fromUtf8(k.proposed));
    }

    pages->setCurrentIndex(0);
    ui.edit("LEAddProlet")->setFocus();
    // The key is sent to a line edit on purpose: page switching has to work while the user is
    // typing in a field.
    QTest::keyClick(ui.edit("LEAddProlet"), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 1);
    // Qt reports Shift+Tab as Key_Backtab, so that key is sent, not Key_Tab with Shift.
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 0);
    // Going back from page 0 wraps round to the last page, index 3.
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 3);
    pages->setCurrentIndex(2);
    QTest::keyClick(focused(), Qt::Key_F1);
    QCOMPARE(pages->currentIndex(), 3);
    QVERIFY(ui.dialogs->shown.empty());
}

// Every push button of every page takes Enter as a press while it has the focus. The
// buttons stay silent here: the press itself is the point, not what each one does.
void TFMainTest::enterPressesEveryPushButton() {
    UiWindow ui;
    const QList<QPushButton*> buttons = ui.window->findChildren<QPushButton*>();
    // A lower bound on the buttons found, since a loop over an empty list would pass without
    // testing anything. findChildren searches recursively, so buttons on pages not shown are
    // included.
    QVERIFY(buttons.size() >= 16);
    for (QPushButton* button : buttons) {
        // Blocks clicked() and the other signals until the end of this pass. Otherwise each press
        // would run its action, and two presses per button would change the scheme under test.
        const QSignalBlocker silent(button);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &press);
            QVERIFY2(press.isAccepted(), qPrintable(button->objectName()));
        }
        // any other key is left to the button's parents
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // Qt offers an unaccepted key press to the parents in turn, so the event ends up
        // unaccepted only if neither the button nor any ancestor took it.
        QCoreApplication::sendEvent(button, &other);
        QVERIFY(!other.isAccepted());
    }
    QVERIFY(ui.dialogs->shown.empty());
}

void TFMainTest::tabOrderFollowsThePage_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("general") << 0;
    QTest::newRow("simplified") << 1;
    QTest::newRow("design") << 2;
}

// Tab visits every control of a page once, top to bottom and left to right: the next
// control is never higher up on the page unless it stands in a column further right.
void TFMainTest::tabOrderFollowsThePage() {
    QFETCH(int, page);
    UiWindow ui;
    ui.window->pages()->setCurrentIndex(page);
    QWidget* shown = ui.window->pages()->widget(page);
    if (page == 1)
        ui.click("sb3lr"); // every field enabled
    QList<QWidget*> controls;
    for (QWidget* w : shown->findChildren<QWidget*>()) {
        // Keeps what Tab can really stop at: widgets with the TabFocus bit that are not hidden on
        // the page. Widgets that hand focus to a proxy, and the line edit inside an editable
        // combo, are left out because they would count one control twice.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(shown) && !w->focusProxy() &&
            !qobject_cast<QComboBox*>(w->parentWidget()))
            controls << w;
    }
    QVERIFY(controls.size() > 5);
    QList<QWidget*> chain;
    // the chain runs from the page itself through its controls
    for (QWidget* w = shown->nextInFocusChain(); chain.size() < controls.size();
         w = w->nextInFocusChain()) {
        // The focus chain is a ring through the whole window, so it also passes labels, containers
        // and widgets of other pages; these are skipped.
        if (controls.contains(w)) {
            // Meeting a control again before all are collected means the ring has closed without
            // reaching some of them. Failing here also ends the loop, which would otherwise go
            // round forever.
            QVERIFY2(!chain.contains(w), qPrintable(w->objectName() + " twice"));
            chain << w;
        }
    }
    // Controls sit in different group boxes, so their positions are mapped to the page before they
    // are compared.
    auto place = [&](QWidget* w) { return QRect(w->mapTo(shown, QPoint(0, 0)), w->size()); };
    for (int i = 1; i < chain.size(); ++i) {
        const QRect a = place(chain[i - 1]), b = place(chain[i]);
        // Four pixels of slack let controls of one row differ slightly in height. After a control
        // with its top at 100, one at 96 still counts as the same row, while one at 95 passes only
        // if it starts at or beyond the right edge of the previous one.
        const bool below = b.top() >= a.top() - 4;
        const bool columnToTheRight = b.left() >= a.right();
        QVERIFY2(below || columnToTheRight,
                 qPrintable(chain[i - 1]->objectName() + " -> " + chain[i]->objectName()));
    }
}

void TFMainTest::stripShowsTheMakerAndItsWebAddress() {
    UiWindow ui;
    auto* tagline = ui.find<QLabel>("Label9");
    QCOMPARE(tagline->text(), QStringLiteral("Расчет балок из клееного шпона"));
    const QString address = ui.find<QLabel>("Label10")->text();
    QVERIFY(address.contains(QStringLiteral("Тел.")));
    QVERIFY(address.contains(QStringLiteral("факс")));
    auto* web = ui.find<QLabel>("Label11");
    QCOMPARE(web->text(), QStringLiteral("https://plankora.example"));
    QVERIFY(web->font().underline());
    QCOMPARE(web->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
    for (const char* name : {"Label9", "Label10", "Label11"}) {
        auto* label = ui.find<QLabel>(name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->isVisible());
        // all three fit beside the logo and above the window's bottom edge
        QVERIFY(label->geometry().right() < ui.find<QLabel>("Image4")->x());
        // The central widget is 631 pixels high, so its last row is 630.
        QVERIFY(label->geometry().bottom() < 631);
    }

    // the logo at the right: drawn, in the window's colours around a wood-coloured section
    auto* logo = ui.find<QLabel>("Image4");
    QCOMPARE(logo->geometry().right(), 976);
    const QImage shot = logo->grab().toImage();
    int drawn = 0;
    const QColor face = logo->palette().color(QPalette::Window);
    // Each comparison adds 0 or 1, so drawn counts the pixels that differ from the window
    // background. More than an eighth must differ: a shot of 120 by 70 has 8400 pixels and would
    // need over 1050. This catches an empty logo without fixing its design.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            drawn += shot.pixelColor(x, y) != face;
    QVERIFY2(drawn > shot.width() * shot.height() / 8, qPrintable(QString::number(drawn)));
}

void TFMainTest::clickOnTheWebAddressOpensItInTheBrowser() {
    UiWindow ui;
    QTest::mouseClick(ui.find<QLabel>("Label11"), Qt::LeftButton);
    // The count is checked before front(), which is undefined on an empty list.
    QCOMPARE(ui.dialogs->openedUrls.size(), std::size_t(1));
    QCOMPARE(ui.dialogs->openedUrls.front(), QUrl(QStringLiteral("https://plankora.example")));
    // the other labels of the strip are no links; a right click opens nothing
    QTest::mouseClick(ui.find<QLabel>("Label10"), Qt::LeftButton);
    QTest::mouseClick(ui.find<QLabel>("Label11"), Qt::RightButton);
    // The list is not cleared after the first click, so a count still at one shows that neither of
    // the two later clicks opened anything.
    QCOMPARE(ui.dialogs->openedUrls.size(), std::size_t(1));
    QVERIFY(ui.dialogs->shown.empty());
}

void TFMainTest::aWebAddressTheBrowserDoesNotOpenIsSaid() {
    UiWindow ui;
    // Makes the recorder report that the address did not open. It must be set before the click
    // that asks.
    ui.dialogs->urlsOpen = false;
    QTest::mouseClick(ui.find<QLabel>("Label11"), Qt::LeftButton);
    QCOMPARE(ui.dialogs->only(),
             QStringLiteral("Не удалось открыть адрес https://plankora.example в браузере."));
}

void TFMainTest::makerDataIsReadFromItsFile() {
    const MakerInfo built = BuiltInMakerInfo();
    // The built-in logo has to render as well, since an SVG that does not parse would leave the
    // strip without a picture.
    QVERIFY(!SvgPicture(built.logoSvg, QSize(120, 70)).isNull());

    // a rebranded file: texts taken as they are written (markup stays text), the logo cut out
    // whole with its namespace, unknown entries skipped
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<maker>
  <tagline>  Балки   &lt;b&gt;из шпона&lt;/b&gt; </tagline>
  <slogan>ignored</slogan>
  <address>г. Образцовск,
      тел. 0</address>
  <web> https://beams.example/ru </web>
  <logo><!-- a square --><svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg></logo>
</maker>)";
    const MakerInfo info = ParseMakerInfo(xml);
    // Outer spaces are cut and inner runs shrink to one space, while the escaped tags come back as
    // literal text. In the address below, the line break with its indent likewise becomes a single
    // space.
    QCOMPARE(info.tagline, QStringLiteral("Балки <b>из шпона</b>"));
    QCOMPARE(info.address, QStringLiteral("г. Образцовск, тел. 0"));
    QCOMPARE(info.web, QStringLiteral("https://beams.example/ru"));
    const QImage red = SvgPicture(info.logoSvg, QSize(20, 20));
    QVERIFY(!red.isNull());
    // The 10 by 10 square is drawn into 20 by 20 and sampled in the middle, away from edges that
    // smoothing could blend.
    QCOMPARE(red.pixelColor(10, 10), QColor(Qt::red));

    // a broken file gives empty entries, not a crash or half a logo
    const MakerInfo broken = ParseMakerInfo("<maker><web>x</web><logo><svg><rect></logo>");
    // Here rect and svg are never closed before the end tag of logo, so the logo is dropped whole
    // instead of being kept up to the error. The next line covers well-formed XML with a different
    // root element.
    QVERIFY(broken.logoSvg.isEmpty());
    QVERIFY(ParseMakerInfo("<other/>").web.isEmpty());
}

void TFMainTest::windowIconInEverySize() {
    UiWindow ui;
    const QIcon icon = ui.window->windowIcon();
    QVERIFY(!icon.isNull());
    // Each size must be present in the icon itself. Asking the icon for a pixmap would not show a
    // gap, because Qt scales a larger one down.
    for (int size : kIconSizes)
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("Plankora 1.5"));
}

// Creates the application object that widgets need, then runs the slots in the order they are
// declared. As the class with Q_OBJECT is defined in a .cpp, its moc output has to be included
// after it, or the program does not link.
QTEST_MAIN(TFMainTest)
#include "tfmain_test.moc"
