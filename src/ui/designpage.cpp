/*
 * Runs the design page: it gathers the fields into a DesignPageInput, starts a check or a
 * selection on the chosen scheme, and shows the outcome in one shared place, as text or as a
 * chart. Both runs go through simpleSchemeRefused, the calculation and takeRead, and only then
 * replace the display and record the result in SchemeState. Edits work the other way: field
 * signals and schemeEdited call endCheck and endSelection, which mark a shown result as outdated.
 * A run may itself write the restraint step, so m_stepFilled remembers whether the value there
 * came from a run.
 */
#include "designpage.h"

#include "canvas.h"
#include "dialogs.h"
#include "keyfilter.h"
#include "numtext.h"
#include "picturebox.h"
#include "schemestate.h"
#include "sectioncheck.h"
#include "sectionsketch.h"
#include "selection.h"
#include "selectionchart.h"
#include "styledlines.h"
#include "widgethelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace plankora::ui {

namespace {

QStringList toList(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items)
        list << qs(item);
    return list;
}

template <std::size_t N> QStringList toList(const std::array<const char*, N>& items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

// The first line of a results box whose inputs changed after the check, red and bold.
const QString kOutdatedResults = QStringLiteral(
    "Исходные данные изменены после расчета: результаты ниже относятся к прежним данным.");

} // namespace

DesignPage::DesignPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
                       QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {
    setupUi(this);
    // The lists are the tables of the design rules and of the assortment.
    cbType->addItems(toList(kGradeCodes));
    cbB->addItems(toList(WidthItems()));
    cbH->addItems(toList(InitialHeightItems()));
    cbProgib->addItems(toList(kDeflectionLimitItems));
    cbKlOtv->addItems(toList(kResponsibilityItems));
    ImageSection->setImage(SectionSketchPicture());
    // The results box and the selection chart share one place; the check shows the first.
    Image6->image().fill(Qt::white); // blank until the first selection

    for (QWidget* field : std::initializer_list<QWidget*>{cbB, cbH, leYf, leShpon, leLp, leRsm})
        keyFilter.install(field);
    // a click on the caption of an option toggles its box
    for (QLabel* caption : {Label12, Label22, Label14})
        caption->installEventFilter(this);
    // The menu comes before the connections because it creates the two actions that
    // connectHandlers connects. The lists above are filled earlier still, so filling them does not
    // run the handlers connected there.
    buildPdfMenu();
    connectHandlers();
    pressedByEnter({BCalc, Button1, bPodbor, bReportPict});
}

void DesignPage::buildPdfMenu() {
    // At the end of the warning line under the results: one "PDF" button whose menu saves
    // either report as PDF, no word processor needed.
    auto* menu = new QMenu(bPdf);
    bReportPdf = menu->addAction(QStringLiteral("Сохранить отчет в PDF…"));
    bReportPdf->setObjectName(QStringLiteral("bReportPdf"));
    bReportPictPdf = menu->addAction(QStringLiteral("Сохранить подбор в PDF…"));
    bReportPictPdf->setObjectName(QStringLiteral("bReportPictPdf"));
    // setMenu does not take ownership; the menu is deleted with bPdf because bPdf was given as its
    // parent.
    bPdf->setMenu(menu);
}

void DesignPage::connectHandlers() {
    // The height list follows a width of the assortment, picked or typed; the start list
    // stays until then.
    connect(cbB, &QComboBox::editTextChanged, this, &DesignPage::cbBChange);
    // rbTemp1 and rbTemp3 share one handler
    connect(rbTemp1, &QRadioButton::clicked, this, &DesignPage::rbTemp1Click);
    connect(rbTemp3, &QRadioButton::clicked, this, &DesignPage::rbTemp1Click);
    connect(rbTemp2, &QRadioButton::clicked, this, &DesignPage::rbTemp2Click);
    connect(BCalc, &QPushButton::clicked, this, &DesignPage::BCalcClick);
    connect(bPodbor, &QPushButton::clicked, this, &DesignPage::bPodborClick);
    connect(Button1, &QPushButton::clicked, this, &DesignPage::calculationReportRequested);
    connect(bReportPict, &QPushButton::clicked, this, &DesignPage::selectionReportRequested);
    connect(bReportPdf, &QAction::triggered, this, &DesignPage::calculationPdfRequested);
    connect(bReportPictPdf, &QAction::triggered, this, &DesignPage::selectionPdfRequested);
    connectInputEdits();
}

void DesignPage::connectInputEdits() {
    // the width and the height outdate the check only: the selection does not read them
    const auto sectionEdited = [this] { endCheck(); };
    // Runs on every keystroke, which is cheap: both calls return at once when their result is no
    // longer current.
    const auto edited = [this] {
        endCheck();
        endSelection();
    };
    for (QComboBox* size : {cbB, cbH})
        connect(size, &QComboBox::editTextChanged, this, sectionEdited);
    for (QComboBox* list : {cbType, cbProgib, cbKlOtv})
        connect(list, &QComboBox::currentIndexChanged, this, edited);
    for (QLineEdit* field : {leShpon, leYf, leLp, let, leRsm})
        connect(field, &QLineEdit::textChanged, this, edited);
    // toggled, unlike clicked, also reports changes made by setChecked, so a click on a caption
    // label counts as an edit too. Choosing another radio button fires it twice, for the old and
    // the new one; the second call finds nothing left to end.
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             rbKlas1, rbKlas2, rbKlas3, rbTemp1, rbTemp2, rbTemp3, cbPress, cbPress2, cbAntipiren,
             rbCalc1, rbCalc2, cbSelfWeight})
        connect(option, &QAbstractButton::toggled, this, edited);
    // Whatever the user does to the restraint step makes it the user's own.
    connect(leLp, &QLineEdit::textEdited, this, [this] { m_stepFilled = false; });
}

bool DesignPage::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since only then is the event known to be a QMouseEvent.
    // The release is watched, not consumed: the base filter returns false and the label still gets
    // it.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label12)
            Label12Click();
        else if (watched == Label22)
            Label22Click();
        else if (watched == Label14)
            Label14Click();
    }
    return QWidget::eventFilter(watched, event);
}

DesignPageInput DesignPage::input() const {
    DesignPageInput in;
    in.grade = cbType->currentIndex();
    in.width = cbB->currentText().toStdString();
    in.height = cbH->currentText().toStdString();
    in.veneer = leShpon->text().toStdString();
    in.deflectionLimit = cbProgib->currentIndex();
    in.loadFactor = leYf->text().toStdString();
    in.restraintStep = leLp->text().toStdString();
    in.responsibility = cbKlOtv->currentIndex();
    // The second and third buttons give 1 and 2 and anything else gives 0, so the first needs no
    // test. showInput uses the same numbers as positions in its button arrays.
    in.serviceClass = rbKlas2->isChecked() ? 1 : rbKlas3->isChecked() ? 2 : 0;
    in.temperatureBand = rbTemp2->isChecked() ? 1 : rbTemp3->isChecked() ? 2 : 0;
    in.temperature = let->text().toStdString();
    in.longShare1 = cbPress->isChecked();
    in.longShare2 = cbPress2->isChecked();
    in.retardant = cbAntipiren->isChecked();
    in.bearingResistance = leRsm->text().toStdString();
    in.selfWeight = cbSelfWeight->isChecked();
    in.decimalSeparator = userDecimalSeparator();
    return in;
}

void DesignPage::FormCreate() {
    showInput(DefaultDesignPageInput(userDecimalSeparator()));
    // showInput fills leLp with setText, which emits no textEdited, so the flag has to be cleared
    // by hand.
    m_stepFilled = false;
}

void DesignPage::showInput(const DesignPageInput& in) {
    // A list item when the text is one, else the typed text; a new width refills the heights.
    const auto setText = [](QComboBox* combo, const std::string& text) {
        const int at = combo->findText(qs(text), Qt::MatchExactly);
        if (at >= 0)
            combo->setCurrentIndex(at);
        else
            combo->setEditText(qs(text));
    };
    cbType->setCurrentIndex(in.grade);
    // Width goes before height: a new width makes cbBChange rebuild the height list, which could
    // replace a height that was set earlier.
    setText(cbB, in.width);
    setText(cbH, in.height);
    leShpon->setText(qs(in.veneer));
    cbProgib->setCurrentIndex(in.deflectionLimit);
    leYf->setText(qs(in.loadFactor));
    leLp->setText(qs(in.restraintStep));
    cbKlOtv->setCurrentIndex(in.responsibility);
    const std::array<QRadioButton*, 3> classes = {rbKlas1, rbKlas2, rbKlas3};
    // The code must be 0, 1 or 2; at() throws for anything else, a negative number included, as
    // the cast turns it into a huge one.
    classes.at(static_cast<std::size_t>(in.serviceClass))->setChecked(true);
    const std::array<QRadioButton*, 3> bands = {rbTemp1, rbTemp2, rbTemp3};
    bands.at(static_cast<std::size_t>(in.temperatureBand))->setChecked(true);
    let->setText(qs(in.temperature));
    // setChecked emits no clicked, so the band handlers do not run here and the field's state must
    // be set directly.
    let->setEnabled(in.temperatureBand == 1); // as the band's click leaves it
    cbPress->setChecked(in.longShare1);
    cbPress2->setChecked(in.longShare2);
    cbAntipiren->setChecked(in.retardant);
    leRsm->setText(qs(in.bearingResistance));
    cbSelfWeight->setChecked(in.selfWeight);
}

// A reference to the live image: the next selection or the outdated mark changes what the caller
// sees, so a caller that needs a fixed picture must copy it.
const QImage& DesignPage::chart() const {
    return Image6->image();
}

const std::vector<TProlet>& DesignPage::chosenSpans() const {
    return rbCalc1->isChecked() ? m_state.Prolets : m_state.ProletsSimple;
}

SchemeSupports DesignPage::chosenSupports() const {
    // The general scheme has no slope to pass on, so its cosine is 1.0; the simplified one brings
    // the cosine stored with it.
    if (rbCalc1->isChecked())
        return {m_state.NodeKinds, 1.0};
    return {m_state.NodeKindsSimple, m_state.CosAlphaSimple};
}

// A step written by an earlier run is handed over as empty, so that the next run can fill it anew
// instead of taking the old value for the user's choice.
DesignPageInput DesignPage::runInput() const {
    DesignPageInput in = input();
    if (m_stepFilled)
        in.restraintStep.clear();
    return in;
}

// Takes over what a run worked out before looking at its failure: a run that computed the forces
// and then failed still stores the maxima and the filled step. Returns true when the caller may go
// on to show the results.
bool DesignPage::takeRead(const DesignRead& read, const std::optional<Error>& failure) {
    if (read.forcesComputed)
        m_state.storeMaxima(read.MaxM, read.MaxQ);
    if (read.filledRestraintStep) {
        // A changed text emits textChanged, which outdates any current check or selection, but not
        // textEdited, so the step is not mistaken for the user's own.
        leLp->setText(qs(*read.filledRestraintStep));
        m_stepFilled = true;
    }
    if (!failure)
        return true;
    if (failure->kind != ErrorKind::input) {
        m_dialogs.error(qs(failure->message));
        return false;
    }
    m_dialogs.message(qs(failure->message));
    // A failure without a field, InputField::none, gives no widget, and no focus is set.
    if (QWidget* w = control(failure->field))
        w->setFocus();
    return false;
}

QWidget* DesignPage::control(InputField field) const {
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // out a new field that has no control here.
    switch (field) {
    case InputField::width:
        return cbB;
    case InputField::height:
        return cbH;
    case InputField::veneer:
        return leShpon;
    case InputField::loadFactor:
        return leYf;
    case InputField::restraintStep:
        return leLp;
    case InputField::temperature:
        return let;
    case InputField::bearing:
        return leRsm;
    case InputField::none:
        break;
    }
    return nullptr;
}

bool DesignPage::simpleSchemeRefused() {
    if (rbCalc1->isChecked() || m_state.SimpleRefusal.empty())
        return false;
    m_dialogs.message(qs(m_state.SimpleRefusal));
    return true;
}

void DesignPage::BCalcClick() {
    // Cleared before the first possible return, so a refused or failed run leaves it false.
    m_state.Calculated = false;
    if (simpleSchemeRefused())
        return;
    const bool simplified = !rbCalc1->isChecked();
    CheckOutcome out = RunCheck(runInput(), chosenSpans(), simplified, chosenSupports());
    if (!takeRead(out.read, out.failure))
        return;

    // The display changes only after the run has succeeded; until then the previous text or chart
    // stays in view.
    Image6->setVisible(false);
    reResults->setVisible(true);
    writeStyledLines(reResults, out.shortText);

    m_state.ReportText = std::move(out.longText);
    m_state.ReportCheck = out.check;
    m_state.ReportScheme = simplified ? CheckedScheme::simple : CheckedScheme::general;
    m_state.ReportLine = std::move(out.line);
    m_state.Calculated = true;
    m_state.CheckCurrent = true; // after the run's own write of the restraint step
    // The signals go out last, so a slot that reads m_state finds the text, scheme and flags of
    // this run together.
    emit reportTextWritten(m_state.ReportText);
    emit checkChanged();
}

void DesignPage::bPodborClick() {
    // Stays false after a successful selection as well, since the selection empties the results
    // box.
    m_state.Calculated = false;
    if (simpleSchemeRefused())
        return;
    const bool simplified = !rbCalc1->isChecked();
    SelectionOutcome out =
        RunSelection(runInput(), chosenSpans(), simplified, chosenSupports().cosAlpha);
    if (!takeRead(out.read, out.failure))
        return;

    reResults->clear();
    reResults->setVisible(false);
    Image6->setVisible(true);
    Canvas canvas(Image6->image());
    DrawSelectionChart(canvas, {std::move(out.assortment)});
    Image6->update();
    // after the run's own write of the restraint step
    m_state.Selected = true;
    m_state.SelectionScheme = simplified ? CheckedScheme::simple : CheckedScheme::general;
    m_state.SelectionCurrent = true;
    // The flag is dropped here and not through endCheck, which would put the warning line into the
    // box just cleared. If writing the restraint step has already ended the check, the signal is
    // not sent a second time.
    if (m_state.CheckCurrent) {
        m_state.CheckCurrent = false; // the results box is empty now
        emit checkChanged();
    }
}

// A result ends only when its own scheme was edited: a change to the simplified scheme leaves a
// check of the general one current.
void DesignPage::schemeEdited(CheckedScheme scheme) {
    if (m_state.ReportScheme == scheme)
        endCheck();
    if (m_state.SelectionScheme == scheme)
        endSelection();
}

void DesignPage::endCheck() {
    // This guard keeps the warning single: without it each further keystroke would put another
    // copy above the results.
    if (!m_state.CheckCurrent)
        return;
    m_state.CheckCurrent = false;
    emit checkChanged();
    QTextCharFormat warning;
    warning.setForeground(QColor(255, 0, 0));
    warning.setFontWeight(QFont::Bold);
    prependLine(reResults, kOutdatedResults, warning);
}

void DesignPage::endSelection() {
    if (!m_state.SelectionCurrent)
        return;
    m_state.SelectionCurrent = false;
    // The mark is painted into the chart's own image, so chart() returns the marked picture from
    // now on. The guard above keeps it from being painted again at every edit.
    Canvas canvas(Image6->image());
    MarkSelectionChartOutdated(canvas);
    Image6->update();
}

void DesignPage::cbBChange() {
    // Only a width of the assortment has a height list. A width on its way ("1" and "10" of a
    // typed "100") or outside the assortment leaves the heights as they are.
    const int p = cbB->findText(cbB->currentText(), Qt::MatchExactly);
    if (p < 0)
        return;
    // Read before clear(), which also empties the edit text. If the new list lacks this height,
    // findText gives -1 and max turns it into 0, the first item.
    const QString height = cbH->currentText();
    cbH->clear();
    // The position in cbB serves as the width's number for HeightItems, so cbB must keep the order
    // of WidthItems().
    cbH->addItems(toList(HeightItems(p)));
    // the chosen height stays where the new width offers it, else the first height
    cbH->setCurrentIndex(std::max(0, cbH->findText(height, Qt::MatchExactly)));
}

void DesignPage::rbTemp1Click() {
    // Disabling keeps the typed temperature, and input() still reads it; it is there again when
    // the second band is chosen.
    let->setEnabled(false);
}

void DesignPage::rbTemp2Click() {
    let->setEnabled(true);
}

void DesignPage::Label12Click() {
    cbPress->setChecked(!cbPress->isChecked());
}

void DesignPage::Label22Click() {
    cbPress2->setChecked(!cbPress2->isChecked());
}

void DesignPage::Label14Click() {
    cbAntipiren->setChecked(!cbAntipiren->isChecked());
}

} // namespace plankora::ui
