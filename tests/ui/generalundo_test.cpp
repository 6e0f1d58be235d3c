// Undo and redo on the general page: a walk of every kind of edit and a file load undone
// back to the empty page and redone to its end, the picture and the texts compared at every
// step; the keys in a text field and on other pages; the last check ends with an undo.

#include "pagestate.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace plankora;
using namespace plankora::ui;

namespace {

const QLocale kComma(QLocale::Russian, QLocale::Russia);

// Presses a key combination where the user's focus is, as on a keyboard.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}
void undoKey() {
    press(Qt::Key_Z, Qt::ControlModifier);
}

bool samePage(const PageState& now, const PageState& expected) {
    if (now.scheme != expected.scheme) {
        qWarning("shown:\n%s\nexpected:\n%s", qPrintable(now.scheme.join(u'\n')),
                 qPrintable(expected.scheme.join(u'\n')));
        return false;
    }
    return now.picture == expected.picture;
}

} // namespace

class GeneralUndoTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(kComma); }
    void everyEditUndoneAndRedone();
    void keysInATextFieldUndoTheScheme();
    void keysOnOtherPagesLeaveTheScheme();
    void anUndoEndsTheLastCheck();
};

void GeneralUndoTest::everyEditUndoneAndRedone() {
    QTemporaryDir dir;
    UiWindow ui;
    GeneralPage* page = ui.window->generalPage();
    const std::vector<PageStep> walk = pageWalk(dir.filePath(QStringLiteral("scheme.txt")));
    std::vector<PageState> states{pageState(ui)};
    for (const PageStep& step : walk) {
        step.run(ui);
        ui.dialogs->clear();
        states.push_back(pageState(ui));
    }

    // Back to the empty page: each undo shows the page as it was just before that edit.
    QSignalSpy edited(page, &GeneralPage::schemeEdited);
    int edits = 0;
    for (std::size_t i = walk.size(); i-- > 0;) {
        if (!walk[i].changesScheme)
            continue;
        ++edits;
        undoKey();
        QVERIFY2(samePage(pageState(ui), states[i]), walk[i].name);
    }
    QCOMPARE(edited.count(), edits);
    undoKey(); // nothing left to undo
    QVERIFY(samePage(pageState(ui), states.front()));
    QCOMPARE(edited.count(), edits);
    QVERIFY(ui.dialogs->shown.empty());

    // And forward again with both redo keys: each redo shows the page as after its edit.
    bool shiftZ = true;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (!walk[i].changesScheme)
            continue;
        if (shiftZ)
            press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            press(Qt::Key_Y, Qt::ControlModifier);
        shiftZ = !shiftZ;
        QVERIFY2(samePage(pageState(ui), states[i + 1]), walk[i].name);
    }
    QCOMPARE(edited.count(), 2 * edits);
    press(Qt::Key_Y, Qt::ControlModifier); // nothing left to redo
    QVERIFY(samePage(pageState(ui), states.back()));
    QVERIFY(ui.dialogs->shown.empty());
}

// The span field keeps the focus after Enter: Ctrl+Z there takes the span back, not the
// field's typing, and a new edit after an undo drops what could be redone.
void GeneralUndoTest::keysInATextFieldUndoTheScheme() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    ui.addSpan(QStringLiteral("4,5"));
    QCOMPARE(ui.focused(), ui.edit("LEAddProlet"));
    undoKey();
    QCOMPARE(ui.spans(), QStringList{"6"});
    QCOMPARE(ui.edit("LEAddProlet")->text(), QStringLiteral("4,5"));
    ui.addSpan(QStringLiteral("3"));
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ui.spans(), (QStringList{"6", "3"}));

    // the same in a field of the load editor
    ui.addLoad("RBF", {QStringLiteral("200"), QStringLiteral("1")});
    QCOMPARE(ui.loads().size(), 1);
    ui.edit("LEXF")->setFocus();
    undoKey();
    QVERIFY(ui.loads().isEmpty());
    QCOMPARE(ui.edit("LEXF")->text(), QStringLiteral("1"));
}

void GeneralUndoTest::keysOnOtherPagesLeaveTheScheme() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    ui.window->pages()->setCurrentIndex(1);
    QLineEdit* load = ui.edit("leNagr");
    load->setFocus();
    QTest::keyClicks(load, QStringLiteral("12"));
    undoKey();
    QVERIFY(load->text() != QStringLiteral("12")); // the field's own undo of its typing
    ui.window->pages()->setCurrentIndex(0);
    QCOMPARE(ui.spans(), QStringList{"6"});
}

void GeneralUndoTest::anUndoEndsTheLastCheck() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    ui.addLoad("RBqF", {QStringLiteral("100")});
    ui.window->pages()->setCurrentIndex(2);
    auto* width = ui.find<QComboBox>("cbB");
    width->setCurrentIndex(width->findText(QStringLiteral("100")));
    auto* height = ui.find<QComboBox>("cbH");
    height->setCurrentIndex(height->findText(QStringLiteral("300")));
    ui.click("BCalc");
    QVERIFY(ui.dialogs->shown.empty());
    QVERIFY(ui.state().CheckCurrent);
    ui.window->pages()->setCurrentIndex(0);
    ui.edit("LEAddProlet")->setFocus();
    undoKey();
    QVERIFY(ui.loads().isEmpty());
    QVERIFY(!ui.state().CheckCurrent);
}

QTEST_MAIN(GeneralUndoTest)
#include "generalundo_test.moc"
