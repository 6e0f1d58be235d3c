#pragma once
/// \file reporting.h
/// The two reports of the design page: built from the checked scheme (the general page's
/// picture and load table, or the simplified page's scheme and inputs), the last results text
/// of the window's state and the design page's chart; opened as a new document or saved as
/// PDF.

#include "document.h"
#include "result.h"

#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace plankora {
struct CalculationReportInput;
}

namespace plankora::ui {

struct SchemeState;
class Dialogs;
class GeneralPage;
class SimplePage;
class DesignPage;

class Reporting {
public:
    Reporting(SchemeState& state, Dialogs& dialogs, const GeneralPage& general,
              const SimplePage& simple, const DesignPage& design);
    ~Reporting();

    /// "Отчет по расчету": the calculation report as a new document, opened on the desktop.
    void Button1Click();
    /// "Отчет по подбору": the selection chart as a new document, opened on the desktop.
    void bReportPictClick();
    /// The calculation report saved as PDF where the user chooses.
    void calculationPdfClick();
    /// The selection report saved as PDF where the user chooses.
    void selectionPdfClick();

    /// The folder the new documents go to, made on first use; empty until then.
    QString documentFolder() const;

    static const QString kCalculationName; ///< "Отчет по расчету"
    static const QString kSelectionName;   ///< "Отчет по подбору"

private:
    /// The calculation report, or nothing after the message that refuses it.
    std::optional<ReportDocument> calculationReport();
    /// The picture and the table of the scheme the last check was made on.
    void addCheckedScheme(CalculationReportInput& in) const;
    ReportDocument selectionReport() const;
    /// Writes a new .docx named after `name` into the document folder and opens it.
    void openAsNewDocument(const ReportDocument& document, const QString& name);
    /// The private folder of the documents, made when there is none (any more); false after
    /// the message that it cannot be made.
    bool makeFolder();
    void saveAsPdf(const ReportDocument& document, const QString& name);
    /// Refuse, with their message, a calculation report of a check whose inputs changed
    /// since, and a selection report without a selection or of one whose inputs changed.
    bool checkOutdated();
    bool selectionRefused();
    /// Shows a failure in the general error box; true when there was one.
    bool failed(const Error* error);

    SchemeState& m_state;
    Dialogs& m_dialogs;
    const GeneralPage& m_general;
    const SimplePage& m_simple;
    const DesignPage& m_design;
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace plankora::ui
