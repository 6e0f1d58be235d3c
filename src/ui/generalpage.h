#pragma once
/// \file generalpage.h
/// The page "Расчетная схема (общая)": the span editor, the end supports, the load editor
/// with its table, the scheme files and the picture of the scheme with its diagrams.

#include "beam.h"
#include "generalscheme.h"
#include "styledtext.h"
#include "ui_generalpage.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace plankora::ui {

struct SchemeState;
class Dialogs;
class NumericKeyFilter;

/// The fixed controls are the form generalpage.ui, reached by their names as members; among
/// them the hidden rich-text box `Report`, filled by the design check and read by the
/// calculation report. Handlers are public, named after their controls, and connected in
/// connectHandlers().
class GeneralPage : public QWidget, private Ui::GeneralPage {
    Q_OBJECT
public:
    GeneralPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
                QWidget* parent = nullptr);

    /// The scheme and diagram picture (623 x 503).
    const QImage& schemeImage() const;

    /// The scheme the page last took, as it was solved, and that solve: what the picture
    /// shows and the calculation report is made of.
    const GeneralSchemeInput& solvedScheme() const { return m_solvedScheme; }
    const GeneralSolution& solution() const { return m_solution; }

    /// Writes the long results text of a completed design check into the hidden box
    /// `Report`, in the report's face.
    void showReport(const StyledText& text);

    /// The name the save dialog proposes.
    static const QString kProposedName;

    // Handlers, named after their controls.
    // Span editor
    void BAddProletClick();
    void BEditProletClick();
    void BDeleteProletClick();
    void BDeleteAllProletClick();
    void LBProletClick();
    void RGLeftClick();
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

    /// Loads the general scheme file at `path` as "Загрузить" does after its dialog.
    void loadSchemeFile(const QString& path);

signals:
    /// The beam changed: a span, a support, a load or a loaded file.
    void schemeEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The whole general scheme as the page's controls hold it, plus the two selections.
    struct PageScheme {
        QStringList spans;
        int left = supHinge;
        int right = supHinge;
        std::vector<LoadRow> loads;
        int selectedSpan = -1; ///< row of the span list, -1 for none
        int selectedLoad = -1; ///< row of the load table, -1 for none
    };

    void setUpLoadTable();
    void connectHandlers();
    void showLoadPanel(QWidget* panel);

    /// Whether an edit rebuilds the span list of the load editor (spans added or removed) or
    /// keeps it.
    enum class SpanCombo { keep, refresh };
    /// The box a refusal is shown in: the plain message or the "Ошибка" box.
    enum class RefusalBox { message, errorInfo };

    PageScheme currentScheme() const;
    /// The same beam: spans, supports and loads as typed (notes and selections aside).
    static bool sameBeam(const PageScheme& a, const PageScheme& b);
    GeneralSchemeInput solverInput(const PageScheme& scheme) const;
    /// Solves `next`; only when that succeeds the controls take it, the scheme is redrawn and
    /// the solution stored and drawn. A failure leaves the page as it was and is returned
    /// unshown: the caller picks the box.
    Status tryCommit(const PageScheme& next, SpanCombo spanCombo);
    /// An edit of the page: `tryCommit`, a failure shown with the solver's message in the
    /// error box. False after a failure.
    bool commit(const PageScheme& next, SpanCombo spanCombo);
    void writeControls(const PageScheme& scheme, const std::vector<std::string>& notes);

    void RefreshSpanCombo();
    void DrawScheme();
    void ShowLoadInEditor();
    void HighlightSpan();

    /// Reads the span length text of the span editor; shows the message and returns false
    /// when it is not a number greater than zero.
    bool checkSpanText(const QString& text, RefusalBox box);
    /// Validates the load editor and builds the row it describes; false after a message.
    bool loadFromEditor(const PageScheme& scheme, LoadRow& row);
    void refuse(const QString& text, QWidget* focus, RefusalBox box = RefusalBox::message);

    SchemeState& m_state;
    Dialogs& m_dialogs;
    bool m_updating = false;   ///< controls are being written from code
    int m_lastLeft = supHinge; ///< end supports of the last scheme the page took
    int m_lastRight = supHinge;
    GeneralSchemeInput m_solvedScheme; ///< the last scheme the page took
    GeneralSolution m_solution;        ///< and its solve
};

} // namespace plankora::ui
