#pragma once
/// \file designpage.h
/// The page "Расчет": section inputs, service conditions, the check and selection buttons,
/// the results box and the assortment chart, and the red warning line.

#include "assortment.h"
#include "designvalues.h"
#include "schemestate.h"
#include "sectioncheck.h"
#include "styledtext.h"
#include "ui_designpage.h"

#include <QWidget>

class QAction;
class QTextEdit;

namespace plankora::ui {

class Dialogs;
class NumericKeyFilter;

/// The fixed controls are the form designpage.ui, reached by their names as members; the
/// lists come from the design tables. Handlers are public, named after their controls, and
/// connected in connectHandlers().
class DesignPage : public QWidget, private Ui::DesignPage {
    Q_OBJECT
public:
    DesignPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
               QWidget* parent = nullptr);

    /// The page's inputs exactly as the controls hold them.
    DesignPageInput input() const;

    /// The selection chart as last drawn (the picture `Image6`).
    const QImage& chart() const;

    /// Writes the page's start values, every input as DefaultDesignPageInput gives it with
    /// the user's decimal separator.
    void FormCreate();

    // Handlers, named after their controls.
    void BCalcClick();
    void bPodborClick();
    void cbBChange();
    void rbTemp1Click();
    void rbTemp2Click();
    void Label12Click();
    void Label22Click();
    void Label14Click();

    /// The general or the simplified scheme changed: a check or a selection made on it no
    /// longer describes the inputs (the window links the pages' edits here).
    void schemeEdited(CheckedScheme scheme);

signals:
    /// A completed check rewrote the long results text (the window's `ReportText`).
    void reportTextWritten(const StyledText& text);
    /// The last check began or ceased to describe the inputs (`CheckCurrent` changed): the
    /// pages draw its bending line or take it away.
    void checkChanged();
    /// "Отчет по расчету" was pressed.
    void calculationReportRequested();
    /// "Отчет по подбору" was pressed.
    void selectionReportRequested();
    /// One of the reports is to be saved as PDF.
    void calculationPdfRequested();
    void selectionPdfRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPdfMenu();
    void connectHandlers();
    /// Every input whose change ends the validity of the last check or selection.
    void connectInputEdits();
    const std::vector<TProlet>& chosenSpans() const;
    /// The node kinds and the inclination of the chosen scheme.
    SchemeSupports chosenSupports() const;
    /// With "Упрощенная схема" chosen and that scheme refused, says why; true then.
    bool simpleSchemeRefused();
    /// The inputs of a run: a restraint step the program filled in is handed over empty, so
    /// the run takes the longest span of the scheme it is made on afresh.
    DesignPageInput runInput() const;
    /// The last check, or the last selection, no longer describes the inputs: the report is
    /// refused and the results box, or the chart, says so.
    void endCheck();
    void endSelection();
    /// Keeps what a run leaves in the window even when it stops; false when it stopped.
    bool takeRead(const DesignRead& read, const std::optional<Error>& failure);
    /// The control of a design input; null for none.
    QWidget* control(InputField field) const;
    /// Puts `in` into the controls as the user would set them.
    void showInput(const DesignPageInput& in);

    SchemeState& m_state;
    Dialogs& m_dialogs;

    QAction* bReportPdf = nullptr;     ///< in the menu of the "PDF" button
    QAction* bReportPictPdf = nullptr; ///< in the menu of the "PDF" button
    bool m_stepFilled = false; ///< leLp holds the longest span the program wrote, not a user's text
};

} // namespace plankora::ui
