#pragma once
/// \file designpage.h
/// The page "Расчет": section inputs, service conditions, the check and selection buttons,
/// the results box and the assortment chart, and the red warning line.

#include "assortment.h"
#include "designvalues.h"
#include "sectioncheck.h"
#include "styledtext.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace plankora::ui {

struct SchemeState;
class Dialogs;
class NumericKeyFilter;
class PictureBox;

class DesignPage : public QWidget {
    Q_OBJECT
public:
    DesignPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
               QWidget* parent = nullptr);

    /// The page's inputs exactly as the controls hold them.
    DesignPageInput input() const;

    /// The selection chart as last drawn (the picture `Image6`).
    const QImage& chart() const;

    /// The long results text of the last completed check and the numbers it was written from.
    const StyledText& reportText() const { return m_reportText; }
    const SectionCheck& reportCheck() const { return m_reportCheck; }

    /// Replaces the content of a rich-text box with styled lines.
    static void writeLines(QTextEdit* box, const StyledText& lines);

    /// Draws the selection chart of `assortment` on `image` (609 x 361 as laid out).
    static void drawChart(QImage& image, const Assortment& assortment);

    // Handlers, named after their controls.
    void BCalcClick();
    void bPodborClick();
    void cbBChange();
    void rbTemp1Click();
    void rbTemp2Click();
    void Label12Click();
    void Label22Click();
    void Label14Click();

signals:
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
    void buildInputs(NumericKeyFilter& keyFilter);
    void buildServiceClass();
    void buildTemperature();
    void buildOptions();
    void buildRunBox();
    void buildPdfButton();
    const std::vector<TProlet>& chosenSpans() const;
    /// Keeps what a run leaves in the window even when it stops; false when it stopped.
    bool takeRead(const DesignRead& read, const std::optional<Error>& failure);
    /// The control of a design input; null for none.
    QWidget* control(InputField field) const;
    QTextEdit* reportBox();

    SchemeState& m_state;
    Dialogs& m_dialogs;

    QComboBox* cbType = nullptr;
    QComboBox* cbB = nullptr;
    QComboBox* cbH = nullptr;
    QLineEdit* leShpon = nullptr;
    QComboBox* cbProgib = nullptr;
    QLineEdit* leYf = nullptr;
    QLineEdit* leLp = nullptr;
    QComboBox* cbKlOtv = nullptr;
    QRadioButton* rbKlas1 = nullptr;
    QRadioButton* rbKlas2 = nullptr;
    QRadioButton* rbKlas3 = nullptr;
    QRadioButton* rbTemp1 = nullptr;
    QRadioButton* rbTemp2 = nullptr;
    QRadioButton* rbTemp3 = nullptr;
    QLineEdit* let = nullptr;
    QCheckBox* cbPress = nullptr;
    QCheckBox* cbPress2 = nullptr;
    QCheckBox* cbAntipiren = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label14 = nullptr;
    QRadioButton* rbCalc1 = nullptr;
    QRadioButton* rbCalc2 = nullptr;
    QPushButton* BCalc = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* bPodbor = nullptr;
    QPushButton* bReportPict = nullptr;
    QAction* bReportPdf = nullptr;     ///< in the menu of the "PDF" button
    QAction* bReportPictPdf = nullptr; ///< in the menu of the "PDF" button
    QTextEdit* reResults = nullptr;
    PictureBox* Image6 = nullptr;
    QTextEdit* m_ownReport = nullptr;
    StyledText m_reportText;
    SectionCheck m_reportCheck;
};

} // namespace plankora::ui
