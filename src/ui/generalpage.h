#pragma once
/// \file generalpage.h
/// The page "Расчетная схема (общая)": the span editor, the end supports, the load editor
/// with its table, the scheme files and the picture of the scheme with its diagrams.

#include "beam.h"
#include "generalscheme.h"
#include "schemedocument.h"
#include "styledtext.h"
#include "ui_generalpage.h"

#include <QString>
#include <QWidget>

#include <vector>

class QAction;
class QUndoStack;

namespace plankora::ui {

struct SchemeState;
class Canvas;
class Dialogs;
class LoadEditor;
class NumericKeyFilter;

/// The scheme the page shows is a `SchemeDocument` with its last solution; every change of
/// it is one step of the page's undo stack, and `showDocument` alone writes it into the
/// controls. The fixed controls are the form generalpage.ui, reached by their names as
/// members; among them the hidden rich-text box `Report`, which shows the long results text
/// of the last design check. Handlers are public, named after their controls or after what
/// they do, and connected in connectHandlers().
class GeneralPage : public QWidget, private Ui::GeneralPage {
    Q_OBJECT
public:
    GeneralPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
                QWidget* parent = nullptr);
    ~GeneralPage() override;

    /// The scheme and diagram picture (623 x 503 logical pixels) at the screen's device pixel
    /// ratio; at ratio 1 its pixels are the logical ones.
    const QImage& schemeImage() const;

    /// The scheme the page shows, as it was solved, and that solve: what the picture shows
    /// and the calculation report is made of.
    GeneralSchemeInput solvedScheme() const;
    const GeneralSolution& solution() const { return m_solution; }

    /// Writes the long results text of a completed design check into the hidden box
    /// `Report`, in the report's face.
    void showReport(const StyledText& text);

    /// Draws the picture again with the bending line of the design check while that check
    /// describes this page's scheme, without it otherwise.
    void showCheckedLine();

    /// The name the save dialog proposes.
    static const QString kProposedName;

    // Handlers, named after their controls or what they do.
    // Span editor
    void BAddProletClick();
    void BEditProletClick();
    void BDeleteProletClick();
    void BDeleteAllProletClick();
    void LBProletClick();
    /// A click on a support of either end (`RGLeft`, `RGRight`): `index` is the new one.
    void supportClicked(bool left, int index);
    // Load editor
    void bSaveLightClick();
    void bEditClick();
    void bDeleteClick();
    void bClearClick();
    void LVLoadClick();
    void CBProletChange();
    // Scheme files
    void BSaveClick();
    void BLoadClick();
    // Undo steps (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y)
    void undo();
    void redo();

    /// Loads the general scheme file at `path` as "Загрузить" does after its dialog.
    void loadSchemeFile(const QString& path);

    /// "Копировать значения эпюр" of the picture's context menu: every sample point of the
    /// solved spans as tab-separated text with a header line, numbers with the window's decimal
    /// separator, to the clipboard. Nothing without a solution.
    void copyDiagramValues();

signals:
    /// The beam changed: a span, a support, a load, a loaded file, an undone or redone step.
    void schemeEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SchemeStep;

    /// What the user has selected: a row of the span list and of the load table, the span
    /// of the load editor; -1 for none. Read from the controls, kept by every undo step.
    struct Selection {
        int span = -1;
        int load = -1;
        int chosenSpan = -1;
    };
    /// The scheme with the selections it is shown with.
    struct PageView {
        SchemeDocument scheme;
        Selection selection;
    };

    void setUpLoadTable();
    void setUpUndo();
    void setUpDiagramMenu();
    void connectHandlers();

    /// Whether an edit chooses the first span of the load editor again (spans added or
    /// removed) or keeps the chosen one.
    enum class SpanChoice { keep, first };
    /// The box a refusal is shown in: the plain message or the "Ошибка" box.
    enum class RefusalBox { message, errorInfo };

    Selection currentSelection() const;
    /// The page as it is now: its scheme and the selections.
    PageView currentView() const;
    /// Solves `next`; only when that succeeds the page takes it (one undo step when the beam
    /// changed) and shows it. A failure leaves the page as it was and is returned unshown:
    /// the caller picks the box.
    Status tryCommit(PageView next, SpanChoice spanChoice);
    /// An edit of the page: `tryCommit`, a failure shown with the solver's message in the
    /// error box. False after a failure.
    bool commit(const PageView& next, SpanChoice spanChoice);
    /// Makes `view` with its solution the page's scheme and shows it.
    void take(const PageView& view, const GeneralSolution& solution);

    /// Writes every control of the scheme from the document, its solution and `selection`:
    /// the span list, the supports, the load table, the span choice, the picture with its
    /// diagrams, the hint and the solved lists of the window's state.
    void showDocument(const Selection& selection);
    void writeSpanList(int selected);
    void writeLoadTable(int selected);
    void writeSolution();
    /// Draws the scheme band of the picture for the selections the controls show.
    void DrawScheme();
    /// The whole picture, the scheme band and the diagrams, for the selections the controls
    /// show.
    void drawSchemePicture(Canvas& canvas) const;
    void showSelectedLoad();

    /// Reads the span length text of the span editor; shows the message and returns false
    /// when it is not a number greater than zero.
    bool checkSpanText(const QString& text, RefusalBox box);
    void refuse(const QString& text, QWidget* focus, RefusalBox box = RefusalBox::message);

    SchemeState& m_state;
    Dialogs& m_dialogs;
    LoadEditor* m_loadEditor = nullptr;
    QUndoStack* m_undo = nullptr;
    QAction* m_copyDiagramValues = nullptr; ///< the picture's context-menu entry
    SchemeDocument m_scheme;                ///< the scheme the page shows, notes as last solved
    GeneralSolution m_solution;             ///< its solution
    std::vector<std::string> m_listedSpans; ///< the texts the span list was last filled with
    bool m_updating = false;                ///< controls are being written from code
};

} // namespace plankora::ui
