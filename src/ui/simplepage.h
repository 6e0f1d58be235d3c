#pragma once
/// \file simplepage.h
/// The page "Расчетная схема (упрощенная)": nine ready-made inclined-beam schemes, their
/// fields, the coupling of the height difference and the angle, the beam length, the
/// largest moment and shear, and the page's own scheme file.

#include "simplescheme.h"
#include "ui_simplepage.h"

#include <QImage>
#include <QWidget>

#include <array>

class QButtonGroup;

namespace plankora::ui {

class Canvas;
class Dialogs;
class NumericKeyFilter;
class PictureBox;
struct SchemeState;

/// The fixed controls are the form simplepage.ui, reached by their names as members: the
/// scheme buttons (the one that is down framed strongly), the fields with their captions at
/// their right, and a tab order from the chosen scheme down the fields as they are filled in,
/// the file buttons last.
/// Handlers are public, named after their controls, and connected in connectHandlers().
class SimplePage : public QWidget, private Ui::SimplePage {
    Q_OBJECT
public:
    SimplePage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keys,
               QWidget* parent = nullptr);

    /// The picture of a ready-made scheme (1..9) as its button shows it on a screen of the
    /// device pixel `ratio`.
    static QImage schemePicture(int scheme, qreal ratio = 1);

    /// The page's texts, states and chosen scheme as the core reads them.
    SimplePageTexts pageTexts() const;

    /// The last run of the solver on the page's texts (lists, maxima, labels, outcome), as the
    /// design check took it.
    const SimpleSolution& solvedScheme() const { return m_solved; }

    /// Loads the simplified scheme file at `path` as "Загрузить" does after its dialog.
    void loadSchemeFile(const QString& path);

    /// Shows the bending line of the design check under the scheme buttons while that check
    /// describes this page's scheme; hides it otherwise.
    void showCheckedLine();
    /// The picture of that line (kSimpleLineWidth x kSimpleLineHeight), hidden without one.
    const PictureBox* linePicture() const { return m_linePicture; }
    static constexpr int kSimpleLineWidth = 572;
    static constexpr int kSimpleLineHeight = 100;

    // Handlers, named after their controls; every change on the page ends in the solver.
    void schemeClick(int scheme); // sb1Click ... sb3lrClick
    void leConsoleLeftChange();   // shared by the five length fields
    void leHeightChange();
    void leAngleChange();
    void rbHClick();
    void rbAngleClick();
    void leNagrChange(); // shared by leNagr and leBeamStep
    // The page's scheme file: "Сохранить" and "Загрузить".
    void bSavClick();
    void Button3Click();

protected:
    /// The scheme buttons as one radio group: the arrows choose the neighbour in the 3 x 3
    /// grid, Ctrl with an arrow moves the focus only, Space and Enter press the button that
    /// has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Draws the scheme buttons' pictures anew when the window moves to a screen of another
    /// device pixel ratio.
    bool event(QEvent* event) override;

signals:
    /// The scheme the page solves changed: a field, the scheme choice or a loaded file.
    void schemeEdited();

private:
    /// Draws the checked bending line (the face colour alone without one).
    void drawCheckedLine(Canvas& canvas) const;
    void connectHandlers();
    /// Only the scheme button that is down is a Tab stop; the others take the focus by a
    /// click or an arrow key.
    void keepOneSchemeTabStop();
    /// The scheme buttons' pictures at the screen's device pixel ratio, when they are not.
    void showSchemePictures();
    /// The scheme button an arrow key leads to from `scheme` (1..9), or 0 at the grid's edge.
    static int schemeInDirection(int scheme, int key);

    // Operations of the page.
    void AngleFromHeight();
    void HeightFromAngle();
    void ShowBeamLength();
    void SolveSimpleScheme();

    /// Writes a text the way the user's edit would: a different text raises the change
    /// handling, the same text raises nothing.
    static void writeText(QLineEdit* field, const std::string& utf8);
    /// Enables or disables a length field (A, L1, L2, L3, B) with its caption.
    void setLengthEnabled(std::size_t field, bool on);
    /// Writes the reactions of a run under the largest forces; a run without them leaves
    /// the lines empty.
    void showReactions(const SimpleSolution& s);

    SchemeState& m_state;
    Dialogs& m_dialogs;

    std::array<QToolButton*, kSimpleSchemeCount> m_schemeButtons{};
    QButtonGroup* m_schemeGroup = nullptr;
    qreal m_schemePicturesRatio = 0;       // the device pixel ratio the buttons' pictures are at
    std::array<QLineEdit*, 5> m_lengths{}; // A, L1, L2, L3, B
    std::array<QLabel*, 5> m_lengthCaptions{}; // their captions
    SimpleSolution m_solved;                   // the last run of the solver
    SimplePageTexts m_solvedTexts;             ///< the texts the last solve was run on
    PictureBox* m_linePicture = nullptr;       ///< the check's bending line, under the buttons
};

} // namespace plankora::ui
