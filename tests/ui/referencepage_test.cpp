// The reference page: five read-only documents one below the other in a scroll box, with
// the figures an engineer looks up, and a box that scrolls as a whole.

#include "uitest.h"

#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextTable>

using namespace plankora;
using namespace plankora::ui;

namespace {

using Rows = QList<QStringList>;

// The scheme for `number` is 1 to 5, counted from the top of the page. The built name stays in a
// local variable so that the pointer given to find is valid during the call.
QTextEdit* document(const UiWindow& ui, int number) {
    const QByteArray name = "OleContainer" + QByteArray::number(number);
    return ui.find<QTextEdit>(name.constData());
}

// Every table of a document, each as its rows of cell texts.
QList<Rows> tables(QTextEdit* edit) {
    QList<Rows> found;
    // Only direct children of the root frame are visited, so a table nested in a cell of another
    // is not listed apart. A child frame that is no table fails the cast and is skipped.
    for (QTextFrame* frame : edit->document()->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        Rows rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                // A cell's text is read by selecting from its first to its last position. The
                // selection marks paragraph breaks with a separator character, not a newline;
                // simplified() turns these and runs of spaces into single spaces, so a cell of
                // several lines compares as one. A merged cell is returned for each position it
                // covers, so its text repeats and every row has columns() entries.
                QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
                cursor.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText().simplified();
            }
            rows << cells;
        }
        found << rows;
    }
    return found;
}

// The last `columns` cells of every row below the header row.
Rows figures(const Rows& table, int columns) {
    Rows out;
    // Row 0 is the header. Counting from the right leaves out the describing columns: of four
    // cells with `columns` 2, mid(2) keeps the third and fourth. A table of a header alone gives
    // an empty result.
    for (qsizetype r = 1; r < table.size(); ++r)
        out << table.at(r).mid(table.at(r).size() - columns);
    return out;
}

QString headline(QTextEdit* edit) {
    return edit->document()->firstBlock().text().trimmed();
}

// Tests call this before they measure or click anything. The events posted by the page change are
// delivered here, so that positions and scroll ranges are read after them.
void showReferencePage(const UiWindow& ui) {
    ui.window->pages()->setCurrentIndex(3);
    QCoreApplication::processEvents();
}

QScrollArea* scrollBox(const UiWindow& ui) {
    return ui.find<QScrollArea>("ScrollBox1");
}

} // namespace

// Each test makes its own UiWindow, so scroll position, focus and selection do not pass from one
// test to the next, and the tests do not depend on their order.
class ReferencePageTest : public QObject {
    Q_OBJECT
private slots:
    void eachDocumentScrolledIntoViewWithItsHeadline();
    void figuresOfTheFloorLoadSnowAndDeflectionTables();
    void documentsAreSelectableButNeverEdited();
    void scrollsWhileTheThumbIsDragged();
    void wheelOverADocumentScrollsTheBox();
    void keysScrollTheBoxWhereverTheFocusIs();
    void tabNeverJumpsTheViewIntoADocument();
    void caretMovedByKeysStaysInView();
};

void ReferencePageTest::eachDocumentScrolledIntoViewWithItsHeadline() {
    UiWindow ui;
    showReferencePage(ui);
    QScrollArea* box = scrollBox(ui);
    QCOMPARE(box->size(), QSize(945, 505));
    const QStringList headlines = {
        QStringLiteral("Нагрузки и воздействия: классификация нагрузок"),
        QStringLiteral("Равномерно распределенные нагрузки на перекрытия"),
        QStringLiteral("Балконы и лоджии. Снеговые нагрузки"),
        QStringLiteral("Группы предельных состояний и исходные данные расчета"),
        QStringLiteral("Предельные прогибы (окончание таблицы)")};
    // The bottom edge of the document before, exclusive. It starts at 0, so the first document
    // must begin at the very top of the box's content.
    int previousBottom = 0;
    for (int n = 1; n <= 5; ++n) {
        QTextEdit* edit = document(ui, n);
        QCOMPARE(headline(edit), headlines.at(n - 1));
        // one below the other, each as tall as its text: nothing scrolls inside a document
        QCOMPARE(edit->y(), previousBottom);
        // QRect::bottom() is the last row inside the rectangle, hence the 1: a document at y 0 and
        // 100 high has bottom 99, and the next must start at 100.
        previousBottom = edit->geometry().bottom() + 1;
        QCOMPARE(edit->verticalScrollBar()->maximum(), 0);
        // The text's height is a fractional number and the widget's a whole number of pixels, so a
        // difference of up to one pixel is allowed for rounding.
        QVERIFY(qAbs(edit->height() - edit->document()->size().height()) <= 1.0);
        QVERIFY(edit->width() >= 905 && edit->width() <= 913);

        box->ensureWidgetVisible(edit, 0, 0);
        // Mapped after the scrolling, so this is where the document's top edge now stands in the
        // visible part. Only the top edge has to be inside; a document may be taller than the
        // viewport.
        const QPoint top = edit->mapTo(box->viewport(), QPoint(0, 0));
        QVERIFY2(top.y() >= 0 && top.y() < box->viewport()->height(),
                 qPrintable(QStringLiteral("document %1 at %2").arg(n).arg(top.y())));
        QVERIFY(edit->isVisible());
        // the text is on screen, not an empty stretch of the box
        const QImage shown = box->viewport()->grab().toImage();
        // Counts the pixels darker than middle grey in the first 60 rows from the document's top,
        // or fewer where the viewport ends sooner. Each comparison adds 0 or 1.
        int ink = 0;
        for (int y = top.y(); y < qMin(shown.height(), top.y() + 60); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ink += qGray(shown.pixel(x, y)) < 128;
        QVERIFY2(ink > 200,
                 qPrintable(QStringLiteral("document %1: %2 dark pixels").arg(n).arg(ink)));
    }
    // After the loop this is the bottom of the fifth document: the content ends there, with no
    // empty stretch below it.
    QCOMPARE(box->widget()->height(), previousBottom);
}

void ReferencePageTest::figuresOfTheFloorLoadSnowAndDeflectionTables() {
    UiWindow ui;
    showReferencePage(ui);

    // full and reduced value, кг/м2, row by row (composite rows of the code one per line)
    const Rows floorLoads = {{"150", "30"},    {"200", "70"},  {"≥ 200", "100"}, {"200", "70"},
                             {"300", "100"},   {"400", "140"}, {"≥ 400", "140"}, {"≥ 500", "500"},
                             {"≥ 500", "180"}, {"400", "140"}, {"500", "180"},   {"70", "–"},
                             {"400", "140"},   {"150", "50"},  {"50", "–"},      {"≥ 150", "–"},
                             {"300", "100"},   {"400", "140"}, {"500", "180"},   {"400", "140"}};
    const QList<Rows> floor = tables(document(ui, 2));
    QCOMPARE(floor.size(), 1);
    // The row width is checked first because figures() counts from the right: with four columns,
    // the last two are the full and the reduced value.
    QCOMPARE(floor.at(0).at(0).size(), 4);
    // The whole lists are compared, so a missing, added or reordered row fails as well as a wrong
    // figure.
    QCOMPARE(figures(floor.at(0), 2), floorLoads);

    const Rows snow = {{"I", "80"},  {"II", "120"}, {"III", "180"}, {"IV", "240"},
                       {"V", "320"}, {"VI", "400"}, {"VII", "480"}, {"VIII", "560"}};
    const QList<Rows> snowTables = tables(document(ui, 3));
    QCOMPARE(snowTables.size(), 1);
    QCOMPARE(figures(snowTables.at(0), 2), snow);
    // These figures may stand anywhere in the document, in running text or in a table.
    // toPlainText() gives non-breaking spaces as ordinary ones, so either kind between a number
    // and its unit matches.
    const QString snowText = document(ui, 3)->toPlainText();
    for (const char* figure : {"0,8 м", "400 кг/м2", "140 кг/м2", "200 кг/м2", "70 кг/м2",
                               "S = Sg · μ", "25°", "60°", "0,7"})
        QVERIFY2(snowText.contains(QString::fromUtf8(figure)), figure);

    // the deflection table starts at the end of the fourth document and ends in the fifth
    const QList<Rows> start = tables(document(ui, 4));
    const QList<Rows> end = tables(document(ui, 5));
    QCOMPARE(start.size(), 1);
    QCOMPARE(end.size(), 1);
    const Rows deflections = {{"l ≤ 1", "l/120"},
                              {"3", "l/150"},
                              {"6", "l/200"},
                              {"24 (12)", "l/250"},
                              {"≥ 36 (24)", "l/300"}};
    // figures() drops the first row of each part, so the continued table needs a header row of its
    // own, or its first figures would be lost. Where the table is divided is not fixed: a row may
    // move from one part to the other as long as the joined order holds.
    QCOMPARE(figures(start.at(0), 2) + figures(end.at(0), 2), deflections);

    // the worked examples keep their figures
    const QString limits = document(ui, 4)->toPlainText();
    for (const char* figure : {"(45,5 + 126) / (50 + 180)", "≈ 0,75", "(100 + 39) / (100 + 195)",
                               "≈ 47 %", "80 %", "Lp"})
        QVERIFY2(limits.contains(QString::fromUtf8(figure)), figure);
    const QString floorText = document(ui, 2)->toPlainText();
    for (const char* factor : {"= 1,3", "= 1,2", "= 1,1"})
        QVERIFY2(floorText.contains(QString::fromUtf8(factor)), factor);
}

void ReferencePageTest::documentsAreSelectableButNeverEdited() {
    UiWindow ui;
    showReferencePage(ui);
    QTextEdit* edit = document(ui, 2);
    scrollBox(ui)->ensureWidgetVisible(edit, 0, 0);
    QVERIFY(edit->isEnabled());
    QVERIFY(edit->isReadOnly());
    const QString before = edit->toPlainText();
    // The click gives the document the focus and a caret, so the keys that follow are tried where
    // typing would take effect. Keys sent to the viewport pass on to the text edit, its parent.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
    QTest::keyClicks(edit->viewport(), QStringLiteral("abc"));
    QTest::keyClick(edit->viewport(), Qt::Key_Delete);
    QTest::keyClick(edit->viewport(), Qt::Key_Backspace);
    QCOMPARE(edit->toPlainText(), before);

    // the text can be selected and copied
    QTest::keyClick(edit->viewport(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit->viewport(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Читальные залы")));
}

void ReferencePageTest::scrollsWhileTheThumbIsDragged() {
    UiWindow ui;
    showReferencePage(ui);
    QScrollBar* bar = scrollBox(ui)->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->maximum() > 0);
    // The bar's own initStyleOption() is protected, so the option is filled by hand. The style
    // works out the thumb's place and length from the range, the page step and the slider
    // position; with any of these left out the rectangle could miss the real thumb.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, bar);
    // The press must land on the thumb itself, since a press on the groove beside it does not
    // start a drag.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    QTest::mouseMove(bar, thumb.center() + QPoint(0, 120));
    const int whileDragging = bar->value();
    QVERIFY(whileDragging > 0); // the box follows the thumb before the button is released
    // The content moves up by as much as the bar's value, so its y is the negative of it.
    QCOMPARE(scrollBox(ui)->widget()->y(), -whileDragging);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(0, 120));
    QCOMPARE(bar->value(), whileDragging);
}

void ReferencePageTest::wheelOverADocumentScrollsTheBox() {
    UiWindow ui;
    showReferencePage(ui);
    QScrollBar* bar = scrollBox(ui)->verticalScrollBar();
    QTextEdit* edit = document(ui, 1);
    const QPoint at(100, 100);
    // An angle delta of 120 is one notch of a common wheel, and a negative one scrolls down. The
    // event goes to the document's viewport, where the pointer would be, and has to reach the box
    // from there.
    QWheelEvent down(at, edit->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(edit->viewport(), &down);
    QVERIFY(bar->value() > 0);
    QCOMPARE(edit->verticalScrollBar()->value(), 0);
    const int afterOne = bar->value();
    QWheelEvent up(at, edit->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(edit->viewport(), &up);
    // Only a move back up is asked for, not a return to exactly 0.
    QVERIFY(bar->value() < afterOne);
}

// The arrows, PageUp/PageDown and Ctrl+Home/End scroll the whole box and the view follows,
// with the focus on the box (reached by Tab) or in a document the user clicked into.
void ReferencePageTest::keysScrollTheBoxWhereverTheFocusIs() {
    // A new window for each case, so both start with the bar at 0, which the expected values below
    // count from.
    for (const bool inDocument : {false, true}) {
        UiWindow ui;
        showReferencePage(ui);
        QScrollArea* box = scrollBox(ui);
        QScrollBar* bar = box->verticalScrollBar();
        if (inDocument) {
            QTest::mouseClick(document(ui, 1)->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
            QVERIFY(document(ui, 1)->hasFocus());
        } else {
            ui.window->pages()->tabBar()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), box);
        }
        const int line = bar->singleStep();
        const int page = bar->pageStep();
        // The range must be longer than the farthest step before Ctrl+End, or the bar would stop
        // at its maximum and the sums below would not hold.
        QVERIFY(line > 0 && bar->maximum() > 3 * page);
        // The steps build on each other, so their order matters. With a line of 20 and a page of
        // 500 the values run 20, 40, 540, 520, 20, then the maximum twice and 0 twice: PageDown at
        // the end and Up at the start must change nothing.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int value; // of the scroll bar after the key, -1 for its maximum
        } steps[] = {
            {Qt::Key_Down, Qt::NoModifier, line},
            {Qt::Key_Down, Qt::NoModifier, 2 * line},
            {Qt::Key_PageDown, Qt::NoModifier, 2 * line + page},
            {Qt::Key_Up, Qt::NoModifier, line + page},
            {Qt::Key_PageUp, Qt::NoModifier, line},
            {Qt::Key_End, Qt::ControlModifier, -1},
            {Qt::Key_PageDown, Qt::NoModifier, -1},
            {Qt::Key_Home, Qt::ControlModifier, 0},
            {Qt::Key_Up, Qt::NoModifier, 0},
        };
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            const int expected = step.value < 0 ? bar->maximum() : step.value;
            QCOMPARE(bar->value(), expected);
            QCOMPARE(box->widget()->y(), -expected);
        }
        // the texts were only scrolled, never moved inside a document
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(document(ui, n)->verticalScrollBar()->value(), 0);
    }
}

// The page is one Tab stop: Tab leaves it from the box without visiting the documents, so
// the view stays where the user scrolled it.
void ReferencePageTest::tabNeverJumpsTheViewIntoADocument() {
    UiWindow ui;
    showReferencePage(ui);
    QScrollArea* box = scrollBox(ui);
    box->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_PageDown);
    const int scrolled = box->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    QStringList visited;
    // The limit of 40 ends the loop if the focus never comes back to the box; the comparison after
    // the loop then fails. The names collected on the way show in the message where Tab went
    // wrong.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
        QVERIFY2(!qobject_cast<QTextEdit*>(focus), qPrintable(visited.join(',')));
        // Checked after every Tab, because a jump that a later Tab undid would not show at the
        // end.
        QCOMPARE(box->verticalScrollBar()->value(), scrolled);
        if (focus == box)
            break;
    }
    QCOMPARE(QApplication::focusWidget(), box); // round the window and back
}

// Selecting with Shift and the arrows moves the caret: the box scrolls to keep it in view.
void ReferencePageTest::caretMovedByKeysStaysInView() {
    UiWindow ui;
    showReferencePage(ui);
    QScrollArea* box = scrollBox(ui);
    QTextEdit* edit = document(ui, 1);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier); // the view goes to the end
    QCOMPARE(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
    // The click left the caret near the top of the first document, and Ctrl+End moved only the
    // view. The caret is therefore far out of sight when Shift+Down moves it, and the box has to
    // scroll back up to show it.
    QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(edit->textCursor().hasSelection());
    const QRect caret = edit->cursorRect();
    // cursorRect() is in the coordinates of the document's viewport, so it is mapped to the box's
    // viewport, the part the user sees.
    const QPoint shown = edit->viewport()->mapTo(box->viewport(), caret.center());
    QVERIFY2(box->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("caret at %1").arg(shown.y())));
}

QTEST_MAIN(ReferencePageTest)
#include "referencepage_test.moc"
