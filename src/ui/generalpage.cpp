/*
 * Turns each edit of the beam into a complete new page state, has it solved and shows the outcome.
 * An editing handler copies currentView(), changes the copy and passes it to commit(); a failed
 * solve leaves the document as it was, a successful one reaches take(), which replaces m_scheme
 * and m_solution together and rewrites the controls from them. Changed beams get there through the
 * undo stack, whose steps keep both states with their solutions, so undo and redo need no new
 * solve. Selections are the exception to this one-way flow: they live in the controls and are read
 * back by currentSelection().
 */
#include "generalpage.h"

#include "diagramsamples.h"
#include "dialogs.h"
#include "generalfile.h"
#include "keyfilter.h"
#include "loadeditor.h"
#include "numtext.h"
#include "picturebox.h"
#include "radiogroup.h"
#include "schemedrawing.h"
#include "schemefiles.h"
#include "schemestate.h"
#include "styledlines.h"
#include "textfile.h"
#include "widgethelpers.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUndoStack>

#include <algorithm>
#include <iterator>
#include <optional>

namespace plankora::ui {

const QString GeneralPage::kProposedName = QStringLiteral("Балка.txt");

namespace {

const QString kSpanNotPositive = QStringLiteral("Длина пролета должна быть больше нуля.");

// Columns of the load table.
enum LoadColumn { colSpan, colType, colValue, colX, colS, colNote, loadColumnCount };

// The keys of the page's undo steps. They win over a text field's own undo of its text.
const QKeyCombination kUndoKeys[] = {Qt::CTRL | Qt::Key_Z};
const QKeyCombination kRedoKeys[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y};

// Key and modifiers are compared as one value, so Ctrl+Shift+Z matches the redo keys and not
// Ctrl+Z, and a further modifier such as Alt matches neither list.
bool isUndoOrRedoKey(const QKeyEvent* event) {
    const QKeyCombination pressed = event->keyCombination();
    return std::find(std::begin(kUndoKeys), std::end(kUndoKeys), pressed) != std::end(kUndoKeys) ||
           std::find(std::begin(kRedoKeys), std::end(kRedoKeys), pressed) != std::end(kRedoKeys);
}

std::string ss(const QString& text) {
    return text.toStdString();
}

// Draws the cells of the load table with grid lines.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The base class paints first so that the lines lie over its background and selection
        // colour. Each cell draws just its bottom and right edges; its neighbours supply the other
        // two.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QColor(208, 208, 208));
        const QRect r = option.rect;
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

} // namespace

/// One change of the scheme: the page before and after it, selections and solutions
/// included, so that undoing it shows exactly what was shown before, down to the pixel.
class GeneralPage::SchemeStep : public QUndoCommand {
public:
    struct Side {
        PageView view;
        GeneralSolution solution;
    };
    SchemeStep(GeneralPage& page, Side before, Side after)
        : m_page(page), m_before(std::move(before)), m_after(std::move(after)) {}
    void undo() override { m_page.take(m_before.view, m_before.solution); }
    // QUndoStack::push() calls this at once, which is how a new edit first reaches the page, not
    // only a repeated one.
    void redo() override { m_page.take(m_after.view, m_after.solution); }

private:
    // The stack that owns the steps is a child of this page, so the page exists whenever a step is
    // undone or redone.
    GeneralPage& m_page;
    Side m_before;
    Side m_after;
};

GeneralPage::GeneralPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
                         QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {
    setupUi(this);
    // Nothing is solved before the first edit: the page shows no diagrams and no maxima.
    m_solution.refused = true;
    // Has to exist before setUpUndo() and the key filter loop below, since both walk its fields().
    m_loadEditor = new LoadEditor(LoadEditorControls{CBProlet, RBqF, RBq, RBF, Panel8, Panel3,
                                                     Panel4, Image8, Image2, Image1, LEValqF,
                                                     LEValq, LEXq, LESq, LEValF, LEXF},
                                  dialogs, this);
    iInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    lMechanism->setText(QString::fromUtf8(kMechanismNote));
    setUpLoadTable();
    setUpUndo();
    setUpDiagramMenu();
    // the picture follows the screen's pixel ratio
    Image3->setDrawing([this](Canvas& canvas) { drawSchemePicture(canvas); });

    keyFilter.install(LEAddProlet, [this] { BAddProletClick(); });
    for (QLineEdit* field : m_loadEditor->fields())
        keyFilter.install(field, [this] { bSaveLightClick(); });
    connectHandlers();
    pressedByEnter({BAddProlet, BEditProlet, BDeleteProlet, BDeleteAllProlet, BLoad, BSave, bAdd,
                    bEdit, bDelete, bClear});
}

GeneralPage::~GeneralPage() = default;

void GeneralPage::setUpLoadTable() {
    LVLoad->setItemDelegate(new GridDelegate(LVLoad));
    LVLoad->setColumnWidth(colSpan, 0);
    LVLoad->setColumnHidden(colSpan, true); // the span column is for the program only
    LVLoad->setColumnWidth(colType, 30);
    LVLoad->setColumnWidth(colValue, 70); // a 7-digit value with decimals is shown whole
    LVLoad->setColumnWidth(colX, 44);
    LVLoad->setColumnWidth(colS, 44);
    // The arrow keys move the selection without an itemClicked signal; eventFilter() catches their
    // release so that the load editor follows the keyboard too.
    LVLoad->installEventFilter(this);
}

void GeneralPage::setUpUndo() {
    m_undo = new QUndoStack(this);
    // A generic lambda, because the two key arrays have different lengths, one key and two, and
    // therefore different types.
    const auto addKeys = [this](const auto& keys, void (GeneralPage::*handler)()) {
        for (const QKeyCombination key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), this);
            // The shortcut works while the focus is on this page or on a control inside it, so the
            // keys stay free for the rest of the window.
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            connect(shortcut, &QShortcut::activated, this, handler);
        }
    };
    addKeys(kUndoKeys, &GeneralPage::undo);
    addKeys(kRedoKeys, &GeneralPage::redo);
    // The text fields would take these keys for their own text (eventFilter lets them by).
    LEAddProlet->installEventFilter(this);
    for (QLineEdit* field : m_loadEditor->fields())
        field->installEventFilter(this);
}

void GeneralPage::setUpDiagramMenu() {
    // the picture's context menu: its one entry, enabled while the diagrams are solved
    m_copyDiagramValues = new QAction(QStringLiteral("Копировать значения эпюр"), Image3);
    m_copyDiagramValues->setObjectName(QStringLiteral("copyDiagramValues"));
    m_copyDiagramValues->setEnabled(false);
    Image3->addAction(m_copyDiagramValues);
    Image3->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_copyDiagramValues, &QAction::triggered, this, &GeneralPage::copyDiagramValues);
}

void GeneralPage::copyDiagramValues() {
    // Repeats the condition under which writeSolution() enables the menu entry, so that a call
    // from elsewhere leaves the clipboard alone when there is nothing to sample.
    if (m_solution.refused || !HasDiagramSamples(m_solution.prolets))
        return;
    const NumberTable table = DiagramSampleTable(DiagramSamples(m_solution.prolets));
    // Tabs between the fields let a spreadsheet paste the values into separate columns, and the
    // user's decimal separator lets it read them as numbers.
    const std::string text = TableText(table, userDecimalSeparator(), '\t');
    QGuiApplication::clipboard()->setText(qs(text));
}

void GeneralPage::connectHandlers() {
    // Span editor
    connect(BAddProlet, &QPushButton::clicked, this, &GeneralPage::BAddProletClick);
    connect(BEditProlet, &QPushButton::clicked, this, &GeneralPage::BEditProletClick);
    connect(BDeleteProlet, &QPushButton::clicked, this, &GeneralPage::BDeleteProletClick);
    connect(BDeleteAllProlet, &QPushButton::clicked, this, &GeneralPage::BDeleteAllProletClick);
    connect(LBProlet, &QListWidget::currentRowChanged, this, [this] {
        if (!m_updating)
            LBProletClick();
    });
    // A click on the row that is already current raises no currentRowChanged. This second
    // connection copies the span's length into the field in that case as well, for instance after
    // the field was overtyped.
    connect(LBProlet, &QListWidget::itemClicked, this, &GeneralPage::LBProletClick);
    connect(RGLeft, &RadioGroup::itemClicked, this,
            [this](int index) { supportClicked(true, index); });
    connect(RGRight, &RadioGroup::itemClicked, this,
            [this](int index) { supportClicked(false, index); });
    // Load editor
    connect(m_loadEditor, &LoadEditor::spanChosen, this, &GeneralPage::CBProletChange);
    connect(bAdd, &QPushButton::clicked, this, &GeneralPage::bSaveLightClick);
    connect(bEdit, &QPushButton::clicked, this, &GeneralPage::bEditClick);
    connect(bDelete, &QPushButton::clicked, this, &GeneralPage::bDeleteClick);
    connect(bClear, &QPushButton::clicked, this, &GeneralPage::bClearClick);
    connect(LVLoad, &QTreeWidget::itemClicked, this, &GeneralPage::LVLoadClick);
    // Scheme files
    connect(BSave, &QPushButton::clicked, this, &GeneralPage::BSaveClick);
    connect(BLoad, &QPushButton::clicked, this, &GeneralPage::BLoadClick);
}

const QImage& GeneralPage::schemeImage() const {
    return Image3->image();
}

GeneralSchemeInput GeneralPage::solvedScheme() const {
    // Converted from the document's texts on each call by the same function tryCommit() uses, so
    // there is no second copy of the scheme to keep in step with m_scheme.
    return SolverInput(m_scheme, userDecimalSeparator());
}

void GeneralPage::showReport(const StyledText& text) {
    QFont font(QStringLiteral("Times New Roman"));
    // A size in pixels keeps the text from growing or shrinking with the screen's logical DPI, as
    // a size in points would.
    font.setPixelSize(13);
    Report->document()->setDefaultFont(font);
    writeStyledLines(Report, text);
}

// ---------------------------------------------------------------------------------------
// The document, its undo steps, and the one way it goes into the controls.

GeneralPage::Selection GeneralPage::currentSelection() const {
    // Asks for selected items and not for the current one, because Qt lets an item be current
    // without being selected. The table has one row per entry of m_scheme.loads in the same order,
    // so the row number serves as an index into it; -1 stands for no selection.
    Selection selection;
    const QList<QListWidgetItem*> spans = LBProlet->selectedItems();
    selection.span = spans.isEmpty() ? -1 : LBProlet->row(spans.first());
    const QList<QTreeWidgetItem*> loads = LVLoad->selectedItems();
    selection.load = loads.isEmpty() ? -1 : LVLoad->indexOfTopLevelItem(loads.first());
    selection.chosenSpan = m_loadEditor->chosenSpan();
    return selection;
}

GeneralPage::PageView GeneralPage::currentView() const {
    return PageView{m_scheme, currentSelection()};
}

bool GeneralPage::commit(const PageView& next, SpanChoice spanChoice) {
    // The handlers' usual way in: it adds the error box to tryCommit(). On false neither the
    // document nor the undo stack has changed.
    const Status committed = tryCommit(next, spanChoice);
    if (!committed)
        m_dialogs.error(qs(committed.error().message));
    return committed.ok();
}

Status GeneralPage::tryCommit(PageView next, SpanChoice spanChoice) {
    // `next` is taken by value because the notes and the chosen span are still filled in below.
    // The solve comes before any change to the page, so an error can simply be returned.
    const Result<GeneralSolution> solved =
        SolveGeneralScheme(SolverInput(next.scheme, userDecimalSeparator()));
    if (!solved)
        return solved.error();
    // A refused configuration leaves the notes as the editor wrote them.
    const std::vector<std::string> notes = NoteTexts(*solved, next.scheme.loads);
    for (std::size_t i = 0; i < notes.size(); ++i)
        next.scheme.loads[i].note = notes[i];
    // Edits of the spans can leave the old choice without a span: with three spans and index 2
    // chosen, deleting one leaves 0 and 1. The choice therefore returns to 0, or to -1 without
    // spans. Load edits pass `keep`, as their spans stay.
    if (spanChoice == SpanChoice::first)
        next.selection.chosenSpan = next.scheme.spanTexts.empty() ? -1 : 0;
    // An action that changes nothing, such as a click on the support already set, must not fill
    // the undo stack or announce an edit. The view is still taken, since its selection may differ.
    if (SameBeam(m_scheme, next.scheme)) {
        take(next, *solved);
        return Done{};
    }
    // The step shows `next` as it is pushed.
    m_undo->push(new SchemeStep(*this, {currentView(), m_solution}, {next, *solved}));
    // Emitted after the push, when the page already holds the new scheme and solution, so a
    // receiver that asks for solvedScheme() gets the edited beam.
    emit schemeEdited();
    return Done{};
}

void GeneralPage::take(const PageView& view, const GeneralSolution& solution) {
    // Both members are replaced before anything is shown, because the picture and the notices are
    // made from them. Scheme and solution must belong together: the drawing combines the spans of
    // one with the results of the other.
    m_scheme = view.scheme;
    m_solution = solution;
    showDocument(view.selection);
}

void GeneralPage::undo() {
    // With an empty stack nothing changes, so the return also keeps schemeEdited() from being
    // emitted for a key press without effect.
    if (!m_undo->canUndo())
        return;
    m_undo->undo();
    emit schemeEdited();
}

void GeneralPage::redo() {
    if (!m_undo->canRedo())
        return;
    m_undo->redo();
    emit schemeEdited();
}

void GeneralPage::showDocument(const Selection& selection) {
    // While this is set, the span list's currentRowChanged does not copy the row's length into the
    // input field. Selecting rows from here would otherwise overwrite what the user has typed.
    m_updating = true;
    writeSpanList(selection.span);
    RGLeft->setItemIndex(m_scheme.leftSupport);
    RGRight->setItemIndex(m_scheme.rightSupport);
    writeLoadTable(selection.load);
    m_loadEditor->showSpans(static_cast<int>(m_scheme.spanTexts.size()), selection.chosenSpan);
    m_updating = false;
    // Comes after the list, the table and the combo are written, because drawSchemePicture() reads
    // the selection back from them; drawn earlier, it would mark the previous choice.
    DrawScheme();
    writeSolution();
}

void GeneralPage::writeSpanList(int selected) {
    // The list is rebuilt only for other texts: its scrolling stays.
    if (m_listedSpans != m_scheme.spanTexts) {
        LBProlet->clear();
        for (const std::string& text : m_scheme.spanTexts)
            LBProlet->addItem(qs(text));
        // Remembers what the list shows, so that the next call can tell whether a rebuild is
        // needed.
        m_listedSpans = m_scheme.spanTexts;
    }
    if (selected >= 0 && selected < LBProlet->count()) {
        LBProlet->setCurrentRow(selected);
    } else {
        // Reached for -1 and for an index past the end. Clearing the selection matters as well as
        // the current row, since currentSelection() looks at selected items.
        LBProlet->setCurrentRow(-1);
        LBProlet->clearSelection();
    }
}

void GeneralPage::writeLoadTable(int selected) {
    // Unlike the span list, the table is refilled each time, as a solve can change the notes of
    // rows that were not edited. clear() loses the scroll position, so it is kept here and put
    // back once the rows exist.
    const int scrolled = LVLoad->verticalScrollBar()->value();
    LVLoad->clear();
    QList<QTreeWidgetItem*> items;
    for (const LoadRow& row : m_scheme.loads) {
        items << new QTreeWidgetItem(QStringList{qs(row.caption), qs(row.type), qs(row.value),
                                                 qs(row.x), qs(row.s), qs(row.note)});
    }
    LVLoad->addTopLevelItems(items);
    LVLoad->verticalScrollBar()->setValue(scrolled);
    if (selected >= 0 && selected < LVLoad->topLevelItemCount()) {
        QTreeWidgetItem* item = LVLoad->topLevelItem(selected);
        LVLoad->setCurrentItem(item, colType); // the span column is hidden
        // Follows the restored scrolling and moves the view only when the selected row would be
        // out of sight.
        LVLoad->scrollToItem(item);
    } else {
        LVLoad->clearSelection();
        LVLoad->setCurrentItem(nullptr);
    }
}

void GeneralPage::writeSolution() {
    const GeneralSolution& solution = m_solution;
    // Handed on for refused configurations too, so that the shared state does not keep the
    // solution of an earlier beam.
    m_state.storeGeneralSolution(solution);
    // The hint speaks of the solve just made: a configuration that cannot be solved has no
    // calculation for it to speak of, so it goes with the diagrams and the maxima.
    iInfo->setVisible(solution.someLoadsIgnored && !solution.refused);
    lInfo->setVisible(solution.someLoadsIgnored && !solution.refused);
    // A mechanism is said where its diagrams would be, instead of an empty area.
    lMechanism->setVisible(IsGeometricallyChangeable(solution.prolets));
    m_copyDiagramValues->setEnabled(!solution.refused && HasDiagramSamples(solution.prolets));
    Image3->update();
}

void GeneralPage::DrawScheme() {
    Image3->redraw();
}

void GeneralPage::drawSchemePicture(Canvas& canvas) const {
    // The choice is taken from the controls at drawing time, so selecting a load or another span
    // needs just a redraw, without a solve or an undo step.
    const Selection selection = currentSelection();
    // the window shows the reactions with the diagrams (the report has its own table) and,
    // while a check stands, the checked section's bending line
    GeneralPictureView view{selection.chosenSpan, selection.load, userDecimalSeparator()};
    view.reactions = true;
    view.line = m_state.currentLine(CheckedScheme::general);
    DrawGeneralPicture(canvas, solvedScheme(), m_solution, view);
}

void GeneralPage::showCheckedLine() {
    // No argument is needed: drawSchemePicture() fetches the line from m_state itself, so a redraw
    // both shows a new line and removes one that no longer stands.
    DrawScheme();
}

// ---------------------------------------------------------------------------------------
// Span editor

void GeneralPage::refuse(const QString& text, QWidget* focus, RefusalBox box) {
    if (box == RefusalBox::errorInfo)
        m_dialogs.errorInfo(text);
    else
        m_dialogs.message(text);
    focus->setFocus();
}

bool GeneralPage::checkSpanText(const QString& text, RefusalBox box) {
    // The number serves for the check alone. The callers store the text as typed, so the list
    // shows the user's own spelling.
    const Result<double> length = parseNumber(ss(text), userDecimalSeparator());
    if (!length) {
        refuse(qs(length.error().message), LEAddProlet, box);
        return false;
    }
    // Written as a negated comparison so that NaN is refused too; `*length <= 0` would be false
    // for it and let it through.
    if (!(*length > 0)) {
        refuse(kSpanNotPositive, LEAddProlet, box);
        return false;
    }
    return true;
}

void GeneralPage::BAddProletClick() {
    const QString text = LEAddProlet->text();
    // An empty field is caught before the number check so that the user is asked for a length
    // instead of being told of a malformed number.
    if (text.isEmpty()) {
        refuse(QStringLiteral("Укажите длину добавляемого пролета."), LEAddProlet,
               RefusalBox::errorInfo);
        return;
    }
    if (!checkSpanText(text, RefusalBox::errorInfo))
        return;
    PageView next = currentView();
    next.scheme.spanTexts.push_back(ss(text));
    commit(next, SpanChoice::first);
}

void GeneralPage::BEditProletClick() {
    PageView next = currentView();
    const int k = next.selection.span;
    if (k < 0)
        return;
    const QString text = LEAddProlet->text();
    if (text.isEmpty()) {
        refuse(QStringLiteral("Укажите новую длину изменяемого пролета."), LEAddProlet);
        return;
    }
    std::vector<std::string>& spans = next.scheme.spanTexts;
    // The comparison is with the exact text. Another spelling of zero, such as "00", goes to
    // checkSpanText() like any other input and does not delete the span.
    if (text == QLatin1String("0")) {
        // "0" deletes the span; the list is left without a selection
        spans.erase(spans.begin() + k);
        next.selection.span = -1;
    } else {
        if (!checkSpanText(text, RefusalBox::message))
            return;
        spans[static_cast<std::size_t>(k)] = ss(text);
    }
    commit(next, SpanChoice::first);
}

void GeneralPage::BDeleteProletClick() {
    PageView next = currentView();
    const int k = next.selection.span;
    if (k < 0)
        return;
    std::vector<std::string>& spans = next.scheme.spanTexts;
    spans.erase(spans.begin() + k);
    const int count = static_cast<int>(spans.size());
    // The selection stays at the same place, so repeated presses delete onward. Of three spans,
    // deleting index 1 leaves two and selects 1, the former third; deleting index 2 selects 1;
    // deleting the last remaining span gives -1.
    if (k < count)
        next.selection.span = k;
    else
        next.selection.span = count == 0 ? -1 : k - 1;
    commit(next, SpanChoice::first);
}

void GeneralPage::BDeleteAllProletClick() {
    PageView next = currentView();
    next.scheme.spanTexts.clear();
    next.selection.span = -1;
    commit(next, SpanChoice::first);
}

void GeneralPage::LBProletClick() {
    const int row = LBProlet->currentRow();
    const QListWidgetItem* item = LBProlet->currentItem();
    // A current item implies a row of at least 0, so only the upper bound is checked before
    // indexing. An item that is current but not selected leaves the field alone.
    if (item && item->isSelected() && row < static_cast<int>(m_scheme.spanTexts.size()))
        LEAddProlet->setText(qs(m_scheme.spanTexts[static_cast<std::size_t>(row)]));
}

void GeneralPage::supportClicked(bool left, int index) {
    PageView next = currentView();
    (left ? next.scheme.leftSupport : next.scheme.rightSupport) = index;
    // The click has already moved the radio button before the solve, so here, unlike in the other
    // handlers, a failure leaves a control that disagrees with the document.
    if (!commit(next, SpanChoice::first)) {
        // The solve failed: the supports go back to what was solved last.
        m_updating = true;
        RGLeft->setItemIndex(m_scheme.leftSupport);
        RGRight->setItemIndex(m_scheme.rightSupport);
        m_updating = false;
    }
}

void GeneralPage::CBProletChange() {
    // The scheme draws the chosen span in red when it has two spans or more.
    if (m_scheme.spanTexts.size() >= 2)
        DrawScheme();
}

// ---------------------------------------------------------------------------------------
// Load table

void GeneralPage::bSaveLightClick() {
    if (m_scheme.spanTexts.empty()) {
        refuse(QStringLiteral("Задайте хотя бы один пролет балки."), LEAddProlet);
        return;
    }
    PageView next = currentView();
    // The editor returns no row when its input cannot be used, and the handler ends with the page
    // unchanged.
    const std::optional<LoadRow> row = m_loadEditor->read(next.scheme);
    if (!row)
        return;
    std::vector<LoadRow>& loads = next.scheme.loads;
    const std::size_t at = LoadRowPosition(loads, row->caption);
    loads.insert(loads.begin() + static_cast<std::ptrdiff_t>(at), *row);
    // Keeps the same load selected when the new row goes in at or above it: with row 2 selected,
    // an insertion at 1 makes it row 3, one at 3 leaves it. Without a selection, -1 is below any
    // position and stays.
    if (next.selection.load >= static_cast<int>(at))
        ++next.selection.load;
    commit(next, SpanChoice::keep);
}

void GeneralPage::bEditClick() {
    PageView next = currentView();
    if (next.scheme.spanTexts.empty() || next.selection.load < 0)
        return;
    const std::optional<LoadRow> row = m_loadEditor->read(next.scheme);
    if (!row)
        return;
    std::vector<LoadRow>& loads = next.scheme.loads;
    const auto selected = static_cast<std::size_t>(next.selection.load);
    if (loads[selected].caption == row->caption) {
        loads[selected] = *row;
    } else {
        // Another span: the row moves to its place in caption order and stays selected.
        loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(selected));
        // Looked up after the erase, so that the position fits the shortened list. Looked up
        // before, it would be one too high for a row that moves down, because the erased row would
        // still be counted.
        const std::size_t at = LoadRowPosition(loads, row->caption);
        loads.insert(loads.begin() + static_cast<std::ptrdiff_t>(at), *row);
        next.selection.load = static_cast<int>(at);
    }
    commit(next, SpanChoice::keep);
}

void GeneralPage::bDeleteClick() {
    PageView next = currentView();
    std::vector<LoadRow>& loads = next.scheme.loads;
    if (loads.empty())
        return;
    const int k = next.selection.load;
    if (k >= 0)
        loads.erase(loads.begin() + k);
    const int count = static_cast<int>(loads.size());
    // Of four rows, deleting index 1 leaves three and keeps 1; deleting index 3 gives 2; deleting
    // the only row gives -1. With nothing selected no row is erased, and -1 stays as it is.
    if (k < count)
        next.selection.load = k;
    else
        next.selection.load = count > 0 ? k - 1 : -1;
    // The row that moves into the selection is what "Изменить" overwrites next: the editor
    // shows it, not the deleted load's values, and its span is the chosen one.
    const bool showRow = k >= 0 && next.selection.load >= 0;
    if (showRow) {
        const int span =
            LoadEditor::spanOf(loads[static_cast<std::size_t>(next.selection.load)], next.scheme);
        if (span >= 0)
            next.selection.chosenSpan = span;
    }
    // The order matters: showSelectedLoad() reads the table's selection and m_scheme, which
    // describe the remaining rows only after the commit. After a failed commit the editor keeps
    // its values.
    if (commit(next, SpanChoice::keep) && showRow)
        showSelectedLoad();
}

void GeneralPage::bClearClick() {
    PageView next = currentView();
    if (next.scheme.loads.empty())
        return;
    next.scheme.loads.clear();
    next.selection.load = -1;
    commit(next, SpanChoice::keep);
}

void GeneralPage::LVLoadClick() {
    showSelectedLoad();
}

bool GeneralPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LVLoad && event->type() == QEvent::KeyRelease) {
        // Handled on release, when the press has already moved the selection. The event is not
        // consumed and goes on to the base class below.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            showSelectedLoad();
    }
    // A text field lets the page's undo keys by, to its shortcuts.
    if (event->type() == QEvent::ShortcutOverride &&
        isUndoOrRedoKey(static_cast<QKeyEvent*>(event))) {
        // A field that accepts this event gets the key press for itself. Left ignored and withheld
        // from the field, the key goes on to Qt's shortcut handling, and the page's QShortcut
        // fires.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GeneralPage::showSelectedLoad() {
    const int selected = currentSelection().load;
    if (selected < 0)
        return;
    m_updating = true;
    m_loadEditor->show(m_scheme.loads[static_cast<std::size_t>(selected)], m_scheme);
    m_updating = false;
    // Needed although the beam is the same: the selected row and the span chosen by the editor
    // both go into the picture.
    DrawScheme();
}

// ---------------------------------------------------------------------------------------
// Scheme files

void GeneralPage::BSaveClick() {
    GeneralSchemeFile file;
    file.loads = m_scheme.loads;
    file.spanTexts = m_scheme.spanTexts;
    file.leftSupport = m_scheme.leftSupport;
    file.rightSupport = m_scheme.rightSupport;
    // The bytes are made before the path is asked for, so the file holds the scheme as it was when
    // the button was pressed.
    const std::string bytes = WriteGeneralScheme(file);

    const QString path = askSchemeFileToSave(m_dialogs, kProposedName);
    if (path.isEmpty())
        return;
    const Status saved = SaveFileAtomically(QFile::encodeName(path).toStdString(), bytes);
    if (!saved)
        m_dialogs.error(qs(saved.error().message));
}

void GeneralPage::BLoadClick() {
    const QString path = askSchemeFileToOpen(m_dialogs);
    if (!path.isEmpty())
        loadSchemeFile(path);
}

void GeneralPage::loadSchemeFile(const QString& path) {
    const QString failed = loadFailedText();
    const Result<GeneralSchemeFile> file =
        LoadGeneralSchemeFile(QFile::encodeName(path).toStdString(), userDecimalSeparator());
    if (!file) {
        m_dialogs.message(failed);
        return;
    }
    // Starts from a new view instead of currentView(), so that rows selected in the old beam are
    // not carried over to the loads of another. The load goes through tryCommit() and not
    // commit(), which would show the solver's error in a box of its own before the message below.
    // A successful load that changes the beam is one undo step, so the previous beam can be
    // brought back.
    PageView next;
    next.scheme.spanTexts = file->spanTexts;
    next.scheme.leftSupport = file->leftSupport;
    next.scheme.rightSupport = file->rightSupport;
    next.scheme.loads = file->loads;
    // A file the solver cannot take is refused as a whole, like a broken one.
    if (!tryCommit(next, SpanChoice::first))
        m_dialogs.message(failed);
}

} // namespace plankora::ui
