// The numeric key filter on plain line edits, under a comma and a point locale.

#include "keyfilter.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace plankora;
using namespace plankora::ui;

namespace {

// Each locale is passed as a value through the data tables and made the process-wide default
// inside the test, before the fields are created.
const QLocale kComma(QLocale::Russian, QLocale::Russia);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

// Two filtered fields in a window; Enter in the first one counts.
struct Fields {
    // Members are destroyed in reverse order, so the filter goes first and the window last. The
    // window is the parent of both line edits and deletes them, so nothing here deletes them by
    // hand.
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    NumericKeyFilter filter;
    int enterCount = 0;

    Fields() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        // The action captures this, so it is valid only as long as this object. The second field
        // gets no action, to cover Enter without one.
        filter.install(first, [this] { ++enterCount; });
        filter.install(second);
        window.show();
        window.activateWindow();
        // Focus takes effect only in an active window, and the Tab check reads the application's
        // focus widget, so activation has to finish before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }
};

} // namespace

// Qt Test runs each private slot as a test, except cleanup and the slots ending in _data. Those
// fill a table, and the test of the same name then runs once per row, reading the columns with
// QFETCH.
class KeyFilterTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also when a check ended it early, so a point locale
    // can't leak into the next one.
    void cleanup() { QLocale::setDefault(kComma); }
    void typedCharacters_data();
    void typedCharacters();
    void separatorOfTheLocale_data();
    void separatorOfTheLocale();
    void separatorReplacesASelectionHoldingOne();
    void editingKeysKeepWorking();
    void enterRunsTheFieldsAction();
    void fieldDestroyedDuringItsAction();
    void pastedTextIsFiltered_data();
    void pastedTextIsFiltered();
    void contextMenuPasteIsFiltered();
    void inputMethodTextIsFiltered();
};

void KeyFilterTest::typedCharacters_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("point becomes comma") << kComma << "1.5"
                                         << "1,5";
    QTest::newRow("comma stays comma") << kComma << "1,5"
                                       << "1,5";
    QTest::newRow("comma becomes point") << kPoint << "1,5"
                                         << "1.5";
    QTest::newRow("point stays point") << kPoint << "1.5"
                                       << "1.5";
    // Only the first separator survives, whichever mark it was: of "1.5,2." the point turns into a
    // comma, the later comma and point are dropped, and the digits close up to "1,52".
    QTest::newRow("second separator dropped, comma") << kComma << "1.5,2."
                                                     << "1,52";
    QTest::newRow("second separator dropped, point") << kPoint << "1,5.2,"
                                                     << "1.52";
    QTest::newRow("minus dropped") << kComma << "-12"
                                   << "12";
    QTest::newRow("letters and blanks dropped") << kPoint << "a1 b2e3+"
                                                << "123";
    // A separator needs no digit before it, so a field may hold a text that is not yet a number.
    QTest::newRow("lone separator") << kComma << "."
                                    << ",";
}

void KeyFilterTest::typedCharacters() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    Fields f;
    QTest::keyClicks(f.first, typed);
    QCOMPARE(f.first->text(), shown);
}

void KeyFilterTest::separatorOfTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("ownMark"); // the locale's decimal point is a comma or a full stop
    QTest::addColumn<QString>("shown");
    QTest::newRow("Russian") << kComma << true << "1,5";
    QTest::newRow("English") << kPoint << true << "1.5";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true << "1,5";
    QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland) << true
                                  << "1.5";
    // The decimal mark of this locale and the next is neither a comma nor a full stop, so these
    // two rows exercise the fallback.
    QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << false << "1.5";
    QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran) << false << "1.5";
}

// The window follows the default locale; a mark other than a comma or a full stop gives
// the full stop.
void KeyFilterTest::separatorOfTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(bool, ownMark);
    QFETCH(QString, shown);
    const QString point = locale.decimalPoint();
    // Checks the row against Qt's own locale data first. If that data changed, the row would fail
    // here instead of silently testing the wrong branch.
    QCOMPARE(point == QStringLiteral(",") || point == QStringLiteral("."), ownMark);
    QLocale::setDefault(locale);
    // The second character of the expected text is the separator, so "1,5" gives "," and one
    // column serves both this check and the typing below.
    QCOMPARE(QString(QLatin1Char(userDecimalSeparator())), shown.mid(1, 1));
    Fields f;
    QTest::keyClicks(f.first, "1,5");
    QCOMPARE(f.first->text(), shown);
}

void KeyFilterTest::separatorReplacesASelectionHoldingOne() {
    QLocale::setDefault(kComma);
    Fields f;
    QTest::keyClicks(f.first, "12,5");
    // select ",5" and type a full stop: the selection goes, the separator comes back
    f.first->setSelection(2, 2);
    // The field's only comma lies inside the selection, so it must not count as already present.
    // The point replaces ",5" with a comma, and 7 follows: "12,7".
    QTest::keyClicks(f.first, ".7");
    QCOMPARE(f.first->text(), QStringLiteral("12,7"));
}

void KeyFilterTest::editingKeysKeepWorking() {
    QLocale::setDefault(kComma);
    Fields f;
    // Backspace leaves "123", Home and Delete leave "23", Right puts the cursor after the 2, and
    // the 9 goes in there: "293".
    QTest::keyClicks(f.first, "1234");
    QTest::keyClick(f.first, Qt::Key_Backspace);
    QTest::keyClick(f.first, Qt::Key_Home);
    QTest::keyClick(f.first, Qt::Key_Delete);
    QTest::keyClick(f.first, Qt::Key_Right);
    QTest::keyClicks(f.first, "9");
    QCOMPARE(f.first->text(), QStringLiteral("293"));

    QTest::keyClick(f.first, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.first->selectedText(), QStringLiteral("293"));
    // Emptied first, so that the text found below can only come from Ctrl+C.
    QApplication::clipboard()->clear();
    QTest::keyClick(f.first, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("293"));
    QTest::keyClicks(f.first, "5");
    QCOMPARE(f.first->text(), QStringLiteral("5"));

    QTest::keyClick(f.first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.second);
}

void KeyFilterTest::enterRunsTheFieldsAction() {
    Fields f;
    QTest::keyClicks(f.first, "7");
    // Return and the keypad's Enter are different key codes, and both have to run the action.
    QTest::keyClick(f.first, Qt::Key_Return);
    QTest::keyClick(f.first, Qt::Key_Enter);
    QCOMPARE(f.enterCount, 2);
    QCOMPARE(f.first->text(), QStringLiteral("7"));
    // a field without an action ignores Enter
    QTest::keyClicks(f.second, "8");
    QTest::keyClick(f.second, Qt::Key_Return);
    QCOMPARE(f.enterCount, 2);
    QCOMPARE(f.second->text(), QStringLiteral("8"));
    // installing again gives the field its new action instead of the old one
    int newCount = 0;
    f.filter.install(f.first, [&newCount] { ++newCount; });
    QTest::keyClick(f.first, Qt::Key_Return);
    QCOMPARE(f.enterCount, 2);
    QCOMPARE(newCount, 1);
}

// The action may run a nested event loop (a message box) during which its field goes away.
void KeyFilterTest::fieldDestroyedDuringItsAction() {
    QLocale::setDefault(kComma);
    Fields f;
    QLineEdit* doomed = f.second;
    bool finished = false;
    f.filter.install(doomed, [doomed, &finished] {
        QEventLoop loop;
        // The zero timer can fire only once the nested loop runs, so the field is deleted while
        // its own key press is still being handled. The captured loop stays alive because exec has
        // not returned yet.
        QTimer::singleShot(0, &loop, [doomed, &loop] {
            delete doomed;
            loop.quit();
        });
        loop.exec();
        // Reached only if the action survives the deletion and runs to its end.
        finished = true;
    });
    // Turns null when the field is destroyed, which the plain pointer can't show.
    QPointer<QLineEdit> watch(doomed);
    doomed->setFocus();
    // Only a press: keyClick would go on to send the release to a field that no longer exists.
    QTest::keyPress(doomed, Qt::Key_Return);
    QVERIFY(finished);
    QVERIFY(watch.isNull());
    // the other field keeps its filter and its action
    QTest::keyClicks(f.first, "1.5");
    QTest::keyClick(f.first, Qt::Key_Return);
    QCOMPARE(f.first->text(), QStringLiteral("1,5"));
    QCOMPARE(f.enterCount, 1);
}

void KeyFilterTest::pastedTextIsFiltered_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    // The minus, the blanks and the letters go, the first point becomes a comma and the second is
    // dropped, leaving "1234,56".
    QTest::newRow("comma locale") << kComma << ""
                                  << "-1 234.5.6 kg"
                                  << "1234,56";
    QTest::newRow("point locale") << kPoint << ""
                                  << "1,5;2"
                                  << "1.52";
    // The separator already in the field counts too: "3.1" pasted after "2,5" loses its point and
    // adds just "31".
    QTest::newRow("field holds a separator") << kComma << "2,5"
                                             << "3.1"
                                             << "2,531";
    QTest::newRow("nothing numeric") << kComma << "4"
                                     << "abc"
                                     << "4";
}

void KeyFilterTest::pastedTextIsFiltered() {
    QFETCH(QLocale, locale);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QLocale::setDefault(locale);
    // Both paste shortcuts are tried, each on fresh fields, since the first paste changes the
    // text.
    for (const auto& paste : {QKeyCombination(Qt::ControlModifier, Qt::Key_V),
                              QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)}) {
        Fields f;
        QTest::keyClicks(f.first, before);
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(f.first, paste.key(), paste.keyboardModifiers());
        QCOMPARE(f.first->text(), after);
    }
}

void KeyFilterTest::contextMenuPasteIsFiltered() {
    QLocale::setDefault(kComma);
    Fields f;
    QApplication::clipboard()->setText(QStringLiteral("-7.5x"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            f.first->mapToGlobal(QPoint(2, 2)));
    // The call returns with the menu still open, so it can be picked up as the active popup.
    QApplication::sendEvent(f.first, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    // Matched by its beginning, because the label may carry the shortcut after the name. The text
    // is looked up in QLineEdit's own translation context, as the menu does.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(f.first->text(), QStringLiteral("7,5"));
}

void KeyFilterTest::inputMethodTextIsFiltered() {
    QLocale::setDefault(kComma);
    Fields f;
    QTest::keyClicks(f.first, "2");
    // The text arrives as whole strings without key presses. After the typed 2, "-1.5a" adds
    // "1,5", and "7,3" then loses its comma because the field has one: "21,573".
    for (const char* committed : {"-1.5a", "7,3"}) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromLatin1(committed));
        QApplication::sendEvent(f.first, &event);
    }
    QCOMPARE(f.first->text(), QStringLiteral("21,573"));
}

QTEST_MAIN(KeyFilterTest)
#include "keyfilter_test.moc"
