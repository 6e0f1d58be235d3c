#pragma once
/// \file generalpage.h
/// The page "Расчетная схема (общая)": the span editor, the end supports, the load editor
/// with its table, the scheme files and the picture of the scheme with its diagrams.

#include "beam.h"
#include "generalscheme.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTreeWidget;

namespace plankora::ui {

struct SchemeState;
class Dialogs;
class NumericKeyFilter;
class PictureBox;
class RadioGroup;

class GeneralPage : public QWidget {
    Q_OBJECT
public:
    GeneralPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
                QWidget* parent = nullptr);

    /// The scheme and diagram picture (623 x 503).
    const QImage& schemeImage() const;

    /// The rows of the load table in table order, every cell as shown.
    std::vector<LoadRow> loadRows() const;

    /// The file dialogs' filter, default extension and proposed name.
    static const QString kFileFilter;
    static const QString kFileSuffix;
    static const QString kProposedName;

public slots:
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

public:
    /// Loads the general scheme file at `path` as "Загрузить" does after its dialog.
    void loadSchemeFile(const QString& path);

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

    void buildSpanEditor(QWidget* panel);
    void buildLoadEditor(QWidget* group);
    void showLoadPanel(QWidget* panel);

    PageScheme currentScheme() const;
    GeneralSchemeInput solverInput(const PageScheme& scheme) const;
    /// Solves `next`; only when that succeeds the controls take it, the scheme is redrawn and
    /// the solution stored and drawn. A failure leaves the page as it was and is returned
    /// unshown: the caller picks the box.
    Status tryCommit(const PageScheme& next, bool refreshSpanCombo);
    /// An edit of the page: `tryCommit`, a failure shown with the solver's message in the
    /// error box. False after a failure.
    bool commit(const PageScheme& next, bool refreshSpanCombo);
    void writeControls(const PageScheme& scheme, const std::vector<std::string>& notes);

    void RefreshSpanCombo();
    void DrawScheme();
    void ShowLoadInEditor();
    void HighlightSpan();

    /// Reads the span length text of the span editor; shows the message and returns false
    /// when it is not a number greater than zero.
    bool checkSpanText(const QString& text, bool errorBox);
    /// Validates the load editor and builds the row it describes; false after a message.
    bool loadFromEditor(const PageScheme& scheme, LoadRow& row);
    void refuse(const QString& text, QWidget* focus, bool errorBox = false);

    SchemeState& m_state;
    Dialogs& m_dialogs;
    bool m_updating = false;   ///< controls are being written from code
    int m_lastLeft = supHinge; ///< end supports of the last scheme the page took
    int m_lastRight = supHinge;

    // Span editor
    QLineEdit* LEAddProlet = nullptr;
    QPushButton* BAddProlet = nullptr;
    QPushButton* BEditProlet = nullptr;
    QPushButton* BDeleteProlet = nullptr;
    QPushButton* BDeleteAllProlet = nullptr;
    QListWidget* LBProlet = nullptr;
    RadioGroup* RGLeft = nullptr;
    RadioGroup* RGRight = nullptr;
    QPushButton* BLoad = nullptr;
    QPushButton* BSave = nullptr;
    QTextEdit* Report = nullptr;

    // Load editor
    QComboBox* CBProlet = nullptr;
    QRadioButton* RBqF = nullptr;
    QRadioButton* RBq = nullptr;
    QRadioButton* RBF = nullptr;
    QWidget* Panel8 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    QLineEdit* LEValqF = nullptr;
    QLineEdit* LEValq = nullptr;
    QLineEdit* LEXq = nullptr;
    QLineEdit* LESq = nullptr;
    QLineEdit* LEValF = nullptr;
    QLineEdit* LEXF = nullptr;
    QPushButton* bAdd = nullptr;
    QPushButton* bEdit = nullptr;
    QPushButton* bDelete = nullptr;
    QPushButton* bClear = nullptr;
    QTreeWidget* LVLoad = nullptr;
    QLabel* iInfo = nullptr;
    QLabel* lInfo = nullptr;

    PictureBox* Image3 = nullptr;
};

} // namespace plankora::ui
