#include "generalpage.h"

#include "dialogs.h"
#include "generalfile.h"
#include "keyfilter.h"
#include "loadpictures.h"
#include "numtext.h"
#include "picturebox.h"
#include "radiogroup.h"
#include "schemedrawing.h"
#include "schemefiles.h"
#include "schemestate.h"
#include "styledlines.h"
#include "textfile.h"
#include "widgethelpers.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace plankora::ui {

const QString GeneralPage::kProposedName = QStringLiteral("Балка.txt");

namespace {

const QString kSpanNotPositive = QStringLiteral("Длина пролета должна быть больше нуля.");

// Columns of the load table.
enum LoadColumn { colSpan, colType, colValue, colX, colS, colNote, loadColumnCount };

std::string ss(const QString& text) {
    return text.toStdString();
}

// Shows a load-type picture in the area its box takes on the form, centred at the top and
// scaled down when it does not fit.
void placePicture(PictureBox* picture, QImage image) {
    const QRect area = picture->geometry();
    if (image.width() > area.width() || image.height() > area.height())
        image = image.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture->setImage(image);
    picture->move(area.x() + (area.width() - image.width()) / 2, area.y());
}

// Draws the cells of the load table with grid lines.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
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

GeneralPage::GeneralPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
                         QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {
    setupUi(this);
    // Each load editor panel shows its load-type picture at the top right.
    placePicture(Image8, FullSpanLoadPicture());
    placePicture(Image2, PartialLoadPicture());
    placePicture(Image1, PointLoadPicture());
    iInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    lMechanism->setText(QString::fromUtf8(kMechanismNote));
    setUpLoadTable();
    // The three editor panels lie on top of each other; the checked type shows its own.
    showLoadPanel(Panel8);

    keyFilter.install(LEAddProlet, [this] { BAddProletClick(); });
    for (QLineEdit* field : {LEValqF, LEValq, LEXq, LESq, LEValF, LEXF})
        keyFilter.install(field, [this] { bSaveLightClick(); });
    connectHandlers();
    pressedByEnter({BAddProlet, BEditProlet, BDeleteProlet, BDeleteAllProlet, BLoad, BSave, bAdd,
                    bEdit, bDelete, bClear});
}

void GeneralPage::setUpLoadTable() {
    LVLoad->setItemDelegate(new GridDelegate(LVLoad));
    LVLoad->setColumnWidth(colSpan, 0);
    LVLoad->setColumnHidden(colSpan, true); // the span column is for the program only
    LVLoad->setColumnWidth(colType, 30);
    LVLoad->setColumnWidth(colValue, 70); // a 7-digit value with decimals is shown whole
    LVLoad->setColumnWidth(colX, 44);
    LVLoad->setColumnWidth(colS, 44);
    LVLoad->installEventFilter(this);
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
    connect(LBProlet, &QListWidget::itemClicked, this, &GeneralPage::LBProletClick);
    connect(RGLeft, &RadioGroup::itemClicked, this, &GeneralPage::RGLeftClick);
    connect(RGRight, &RadioGroup::itemClicked, this, &GeneralPage::RGLeftClick);
    // Load editor
    connect(CBProlet, &QComboBox::activated, this, &GeneralPage::CBProletChange);
    const std::pair<QRadioButton*, QWidget*> panels[] = {
        {RBqF, Panel8}, {RBq, Panel3}, {RBF, Panel4}};
    for (auto [type, panel] : panels) {
        connect(type, &QRadioButton::toggled, this, [this, panel = panel](bool on) {
            if (on)
                showLoadPanel(panel);
        });
    }
    connect(bAdd, &QPushButton::clicked, this, &GeneralPage::bSaveLightClick);
    connect(bEdit, &QPushButton::clicked, this, &GeneralPage::bEditClick);
    connect(bDelete, &QPushButton::clicked, this, &GeneralPage::bDeleteClick);
    connect(bClear, &QPushButton::clicked, this, &GeneralPage::bClearClick);
    connect(LVLoad, &QTreeWidget::itemClicked, this, &GeneralPage::LVLoadClick);
    // Scheme files
    connect(BSave, &QPushButton::clicked, this, &GeneralPage::BSaveClick);
    connect(BLoad, &QPushButton::clicked, this, &GeneralPage::BLoadClick);
}

void GeneralPage::showLoadPanel(QWidget* panel) {
    for (QWidget* p : {Panel8, Panel3, Panel4})
        p->setVisible(p == panel);
}

const QImage& GeneralPage::schemeImage() const {
    return Image3->image();
}

void GeneralPage::showReport(const StyledText& text) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    Report->document()->setDefaultFont(font);
    writeStyledLines(Report, text);
}

// ---------------------------------------------------------------------------------------
// The scheme as data, and the one way it goes back into the controls.

GeneralPage::PageScheme GeneralPage::currentScheme() const {
    PageScheme scheme;
    for (int i = 0; i < LBProlet->count(); ++i)
        scheme.spans << LBProlet->item(i)->text();
    scheme.left = RGLeft->itemIndex();
    scheme.right = RGRight->itemIndex();
    for (int i = 0; i < LVLoad->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = LVLoad->topLevelItem(i);
        scheme.loads.push_back(LoadRow{ss(item->text(colSpan)), ss(item->text(colType)),
                                       ss(item->text(colValue)), ss(item->text(colX)),
                                       ss(item->text(colS)), ss(item->text(colNote))});
        if (item->isSelected())
            scheme.selectedLoad = i;
    }
    const QList<QListWidgetItem*> selected = LBProlet->selectedItems();
    scheme.selectedSpan = selected.isEmpty() ? -1 : LBProlet->row(selected.first());
    return scheme;
}

bool GeneralPage::sameBeam(const PageScheme& a, const PageScheme& b) {
    const auto sameLoad = [](const LoadRow& p, const LoadRow& q) {
        return p.caption == q.caption && p.type == q.type && p.value == q.value && p.x == q.x &&
               p.s == q.s;
    };
    return a.spans == b.spans && a.left == b.left && a.right == b.right &&
           std::equal(a.loads.begin(), a.loads.end(), b.loads.begin(), b.loads.end(), sameLoad);
}

GeneralSchemeInput GeneralPage::solverInput(const PageScheme& scheme) const {
    GeneralSchemeInput input;
    for (const QString& text : scheme.spans)
        input.spanTexts.push_back(ss(text));
    input.leftSupport = scheme.left;
    input.rightSupport = scheme.right;
    input.loads = scheme.loads;
    input.decimalSeparator = userDecimalSeparator();
    return input;
}

bool GeneralPage::commit(const PageScheme& next, SpanCombo spanCombo) {
    const Status committed = tryCommit(next, spanCombo);
    if (!committed)
        m_dialogs.error(qs(committed.error().message));
    return committed.ok();
}

Status GeneralPage::tryCommit(const PageScheme& next, SpanCombo spanCombo) {
    const GeneralSchemeInput input = solverInput(next);
    const Result<GeneralSolution> solved = plankora::SolveGeneralScheme(input);
    if (!solved)
        return solved.error();
    const GeneralSolution& solution = *solved;
    // The scheme the page last took: the support groups move before their handler runs.
    PageScheme before = currentScheme();
    before.left = m_lastLeft;
    before.right = m_lastRight;
    const bool edited = !sameBeam(before, next);

    // A refused configuration leaves the notes as the editor wrote them.
    writeControls(next, NoteTexts(solution, next.loads));
    if (spanCombo == SpanCombo::refresh)
        RefreshSpanCombo();
    m_solvedScheme = input;
    m_solution = solution;
    DrawScheme();

    m_state.Prolets = solution.prolets;
    m_state.NodeKinds = solution.nodeKinds;
    // A configuration that cannot be solved has no maxima: none of the last beam stay.
    m_state.MaxM = solution.refused ? 0 : solution.MaxM;
    m_state.MaxMPos = solution.refused ? 0 : solution.MaxMPos;
    m_state.MaxMNeg = solution.refused ? 0 : solution.MaxMNeg;
    m_state.MaxQ = solution.refused ? 0 : solution.MaxQ;
    // The hint speaks of the solve just made: a configuration that cannot be solved has no
    // calculation for it to speak of, so it goes with the diagrams and the maxima.
    iInfo->setVisible(solution.someLoadsIgnored && !solution.refused);
    lInfo->setVisible(solution.someLoadsIgnored && !solution.refused);
    // A mechanism is said where its diagrams would be, instead of an empty area.
    lMechanism->setVisible(IsGeometricallyChangeable(solution.prolets));
    Image3->update();
    if (edited)
        emit schemeEdited();
    return Done{};
}

void GeneralPage::writeControls(const PageScheme& scheme, const std::vector<std::string>& notes) {
    m_updating = true;

    QStringList shown;
    for (int i = 0; i < LBProlet->count(); ++i)
        shown << LBProlet->item(i)->text();
    if (shown != scheme.spans) {
        LBProlet->clear();
        LBProlet->addItems(scheme.spans);
    }
    if (scheme.selectedSpan >= 0 && scheme.selectedSpan < LBProlet->count()) {
        LBProlet->setCurrentRow(scheme.selectedSpan);
    } else {
        LBProlet->setCurrentRow(-1);
        LBProlet->clearSelection();
    }

    RGLeft->setItemIndex(scheme.left);
    RGRight->setItemIndex(scheme.right);
    m_lastLeft = scheme.left;
    m_lastRight = scheme.right;

    const int scrolled = LVLoad->verticalScrollBar()->value();
    LVLoad->clear();
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < scheme.loads.size(); ++i) {
        const LoadRow& row = scheme.loads[i];
        items << new QTreeWidgetItem(QStringList{qs(row.caption), qs(row.type), qs(row.value),
                                                 qs(row.x), qs(row.s), qs(notes[i])});
    }
    LVLoad->addTopLevelItems(items);
    LVLoad->verticalScrollBar()->setValue(scrolled);
    if (scheme.selectedLoad >= 0 && scheme.selectedLoad < LVLoad->topLevelItemCount()) {
        QTreeWidgetItem* item = LVLoad->topLevelItem(scheme.selectedLoad);
        LVLoad->setCurrentItem(item, colType); // the span column is hidden
        LVLoad->scrollToItem(item);
    } else {
        LVLoad->clearSelection();
        LVLoad->setCurrentItem(nullptr);
    }

    m_updating = false;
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
    const Result<double> length = parseNumber(ss(text), userDecimalSeparator());
    if (!length) {
        refuse(qs(length.error().message), LEAddProlet, box);
        return false;
    }
    if (!(*length > 0)) {
        refuse(kSpanNotPositive, LEAddProlet, box);
        return false;
    }
    return true;
}

void GeneralPage::BAddProletClick() {
    const QString text = LEAddProlet->text();
    if (text.isEmpty()) {
        refuse(QStringLiteral("Укажите длину добавляемого пролета."), LEAddProlet,
               RefusalBox::errorInfo);
        return;
    }
    if (!checkSpanText(text, RefusalBox::errorInfo))
        return;
    PageScheme next = currentScheme();
    next.spans << text;
    commit(next, SpanCombo::refresh);
}

void GeneralPage::BEditProletClick() {
    PageScheme next = currentScheme();
    const int k = next.selectedSpan;
    if (k < 0)
        return;
    const QString text = LEAddProlet->text();
    if (text.isEmpty()) {
        refuse(QStringLiteral("Укажите новую длину изменяемого пролета."), LEAddProlet);
        return;
    }
    if (text == QLatin1String("0")) {
        // "0" deletes the span; the list is left without a selection
        next.spans.removeAt(k);
        next.selectedSpan = -1;
    } else {
        if (!checkSpanText(text, RefusalBox::message))
            return;
        next.spans[k] = text;
    }
    commit(next, SpanCombo::refresh);
}

void GeneralPage::BDeleteProletClick() {
    PageScheme next = currentScheme();
    const int k = next.selectedSpan;
    if (k < 0)
        return;
    next.spans.removeAt(k);
    if (k < next.spans.size())
        next.selectedSpan = k;
    else
        next.selectedSpan = next.spans.isEmpty() ? -1 : k - 1;
    commit(next, SpanCombo::refresh);
}

void GeneralPage::BDeleteAllProletClick() {
    PageScheme next = currentScheme();
    next.spans.clear();
    next.selectedSpan = -1;
    commit(next, SpanCombo::refresh);
}

void GeneralPage::LBProletClick() {
    if (QListWidgetItem* item = LBProlet->currentItem(); item && item->isSelected())
        LEAddProlet->setText(item->text());
}

void GeneralPage::RGLeftClick() {
    PageScheme next = currentScheme();
    if (!commit(next, SpanCombo::refresh)) {
        // The solve failed: the supports go back to what was solved last.
        m_updating = true;
        RGLeft->setItemIndex(m_lastLeft);
        RGRight->setItemIndex(m_lastRight);
        m_updating = false;
    }
}

void GeneralPage::RefreshSpanCombo() {
    const bool wasUpdating = m_updating;
    m_updating = true;
    CBProlet->clear();
    for (int i = 1; i <= LBProlet->count(); ++i)
        CBProlet->addItem(QStringLiteral("Участок ") + QString::number(i));
    CBProlet->setCurrentIndex(CBProlet->count() > 0 ? 0 : -1);
    m_updating = wasUpdating;
}

void GeneralPage::DrawScheme() {
    const GeneralPictureView view{CBProlet->currentIndex(), currentScheme().selectedLoad,
                                  userDecimalSeparator()};
    Canvas canvas(Image3->image());
    if (const std::optional<float> scale =
            DrawGeneralPicture(canvas, m_solvedScheme, m_solution, view))
        m_state.SchemeScale = *scale;
    Image3->update();
}

void GeneralPage::HighlightSpan() {
    // The scheme draws the chosen span in red when it has two spans or more.
    if (LBProlet->count() < 2)
        return;
    DrawScheme();
}

void GeneralPage::CBProletChange() {
    HighlightSpan();
}

// ---------------------------------------------------------------------------------------
// Load editor

bool GeneralPage::loadFromEditor(const PageScheme& scheme, LoadRow& row) {
    const QString noValue = QStringLiteral("Укажите величину нагрузки.");
    const QString noX = QStringLiteral("Укажите привязку нагрузки.");
    const QString noS = QStringLiteral("Укажите длину нагрузки.");

    // Empty fields first, in the editor's order, then texts that are not numbers.
    std::vector<std::pair<QLineEdit*, QString>> fields;
    if (RBq->isChecked())
        fields = {{LEValq, noValue}, {LEXq, noX}, {LESq, noS}};
    else if (RBF->isChecked())
        fields = {{LEValF, noValue}, {LEXF, noX}};
    else
        fields = {{LEValqF, noValue}};
    for (const auto& [field, message] : fields) {
        if (field->text().isEmpty()) {
            refuse(message, field);
            return false;
        }
    }
    const char sep = userDecimalSeparator();
    for (const auto& field : fields) {
        const Result<float> number = parseFloat(ss(field.first->text()), sep);
        if (!number) {
            refuse(qs(number.error().message), field.first);
            return false;
        }
    }

    const int k = std::max(CBProlet->currentIndex(), 0);
    const QString spanText = scheme.spans.value(k);
    row.caption = std::to_string(k);
    const std::string force = TypeTextOf(LoadKind::force);
    const std::string distributed = TypeTextOf(LoadKind::distributed);
    if (RBq->isChecked())
        row = LoadRow{row.caption,      distributed,      ss(LEValq->text()),
                      ss(LEXq->text()), ss(LESq->text()), ""};
    else if (RBF->isChecked())
        row = LoadRow{row.caption, force, ss(LEValF->text()), ss(LEXF->text()), "", ""};
    else
        row = LoadRow{row.caption, distributed, ss(LEValqF->text()), "0", ss(spanText), ""};

    // The note is provisional: the solve that follows judges every row again, the same way.
    std::vector<float> lengths;
    for (const QString& text : scheme.spans) {
        const Result<float> L = parseFloat(ss(text), sep);
        lengths.push_back(L ? *L : 0.0f);
    }
    const Result<LoadPlacement> placement =
        PlaceLoad(row, SpanBoundsOf(lengths, scheme.left, scheme.right), sep);
    row.note = placement && placement->placed ? ss(CBProlet->currentText()) : kIgnoredNote;
    return true;
}

void GeneralPage::bSaveLightClick() {
    if (LBProlet->count() == 0) {
        refuse(QStringLiteral("Задайте хотя бы один пролет балки."), LEAddProlet);
        return;
    }
    PageScheme next = currentScheme();
    LoadRow row;
    if (!loadFromEditor(next, row))
        return;
    const std::size_t at = LoadRowPosition(next.loads, row.caption);
    next.loads.insert(next.loads.begin() + static_cast<std::ptrdiff_t>(at), row);
    if (next.selectedLoad >= static_cast<int>(at))
        ++next.selectedLoad;
    commit(next, SpanCombo::keep);
}

void GeneralPage::bEditClick() {
    PageScheme next = currentScheme();
    if (next.spans.isEmpty() || next.selectedLoad < 0)
        return;
    LoadRow row;
    if (!loadFromEditor(next, row))
        return;
    const auto selected = static_cast<std::size_t>(next.selectedLoad);
    if (next.loads[selected].caption == row.caption) {
        next.loads[selected] = row;
    } else {
        // Another span: the row moves to its place in caption order and stays selected.
        next.loads.erase(next.loads.begin() + static_cast<std::ptrdiff_t>(selected));
        const std::size_t at = LoadRowPosition(next.loads, row.caption);
        next.loads.insert(next.loads.begin() + static_cast<std::ptrdiff_t>(at), row);
        next.selectedLoad = static_cast<int>(at);
    }
    commit(next, SpanCombo::keep);
}

void GeneralPage::bDeleteClick() {
    PageScheme next = currentScheme();
    if (next.loads.empty())
        return;
    const int k = next.selectedLoad;
    if (k >= 0)
        next.loads.erase(next.loads.begin() + k);
    const int count = static_cast<int>(next.loads.size());
    if (k < count)
        next.selectedLoad = k;
    else
        next.selectedLoad = count > 0 ? k - 1 : -1;
    // The row that moves into the selection is what "Изменить" overwrites next: the editor
    // shows it, not the deleted load's values.
    if (commit(next, SpanCombo::keep) && k >= 0)
        ShowLoadInEditor();
}

void GeneralPage::bClearClick() {
    PageScheme next = currentScheme();
    if (next.loads.empty())
        return;
    next.loads.clear();
    next.selectedLoad = -1;
    commit(next, SpanCombo::keep);
}

void GeneralPage::LVLoadClick() {
    ShowLoadInEditor();
}

bool GeneralPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LVLoad && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            ShowLoadInEditor();
    }
    return QWidget::eventFilter(watched, event);
}

void GeneralPage::ShowLoadInEditor() {
    const PageScheme scheme = currentScheme();
    if (scheme.selectedLoad < 0)
        return;
    const LoadRow& row = scheme.loads[static_cast<std::size_t>(scheme.selectedLoad)];
    const Result<int> index =
        SpanOfCaption(row.caption, static_cast<std::size_t>(scheme.spans.size()));
    const bool validSpan = index && *index >= 0;
    const int k = validSpan ? *index : -1;
    if (validSpan) {
        m_updating = true;
        CBProlet->setCurrentIndex(k);
        m_updating = false;
    }
    DrawScheme();

    const LoadKind kind = LoadKindOf(row.type);
    if (kind == LoadKind::force) {
        RBF->setChecked(true);
        LEValF->setText(qs(row.value));
        LEXF->setText(qs(row.x));
    } else if (kind == LoadKind::distributed) {
        const char sep = userDecimalSeparator();
        const Result<double> x = parseNumber(row.x, sep);
        const Result<double> s = parseNumber(row.s, sep);
        bool fullSpan = false;
        if (validSpan && x && s) {
            const Result<double> L = parseNumber(ss(scheme.spans[k]), sep);
            fullSpan = L && IsFullSpanLoad(*x, *s, *L);
        }
        if (fullSpan) {
            RBqF->setChecked(true);
            LEValqF->setText(qs(row.value));
        } else {
            RBq->setChecked(true);
            LEValq->setText(qs(row.value));
            LEXq->setText(qs(row.x));
            LESq->setText(qs(row.s));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Scheme files

void GeneralPage::BSaveClick() {
    const PageScheme scheme = currentScheme();
    GeneralSchemeFile file;
    file.loads = scheme.loads;
    for (const QString& text : scheme.spans)
        file.spanTexts.push_back(ss(text));
    file.leftSupport = scheme.left;
    file.rightSupport = scheme.right;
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
    PageScheme next;
    for (const std::string& text : file->spanTexts)
        next.spans << qs(text);
    next.left = file->leftSupport;
    next.right = file->rightSupport;
    next.loads = file->loads;
    // A file the solver cannot take is refused as a whole, like a broken one.
    if (!tryCommit(next, SpanCombo::refresh))
        m_dialogs.message(failed);
}

} // namespace plankora::ui
