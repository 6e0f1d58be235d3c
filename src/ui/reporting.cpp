/*
 * Builds the calculation and selection reports and either opens them as a .docx file or saves them
 * as PDF. Each command first refuses outdated results, then builds the document and hands it to
 * the output step; a failure on the way shows a message and ends the command. The pages are read
 * at the moment of the click, not copied earlier. Opened documents share one temporary folder,
 * made when the first is needed.
 */
#include "reporting.h"

#include "bendinglinedrawing.h"
#include "designpage.h"
#include "dialogs.h"
#include "docxwriter.h"
#include "generalpage.h"
#include "reportpdf.h"
#include "reportpictures.h"
#include "reports.h"
#include "schemestate.h"
#include "simplepage.h"
#include "textfile.h"
#include "widgethelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace plankora::ui {

const QString Reporting::kCalculationName = QStringLiteral("Отчет по расчету");
const QString Reporting::kSelectionName = QStringLiteral("Отчет по подбору");

Reporting::Reporting(SchemeState& state, Dialogs& dialogs, const GeneralPage& general,
                     const SimplePage& simple, const DesignPage& design)
    : m_state(state), m_dialogs(dialogs), m_general(general), m_simple(simple), m_design(design) {}

Reporting::~Reporting() = default;

void Reporting::Button1Click() {
    // Must come first: calculationReport tests only that a check was made, not that its inputs
    // still hold.
    if (checkOutdated())
        return;
    if (auto doc = calculationReport())
        openAsNewDocument(*doc, kCalculationName);
}

void Reporting::bReportPictClick() {
    if (selectionRefused())
        return;
    openAsNewDocument(selectionReport(), kSelectionName);
}

void Reporting::calculationPdfClick() {
    if (checkOutdated())
        return;
    if (auto doc = calculationReport())
        saveAsPdf(*doc, kCalculationName);
}

void Reporting::selectionPdfClick() {
    if (selectionRefused())
        return;
    saveAsPdf(selectionReport(), kSelectionName);
}

QString Reporting::documentFolder() const {
    return m_folder ? m_folder->path() : QString();
}

// An empty result means the user has already been told why, so callers just stop.
std::optional<ReportDocument> Reporting::calculationReport() {
    if (!m_state.Calculated) {
        m_dialogs.message(QStringLiteral("Задайте сечение и выполните расчет."));
        return std::nullopt;
    }
    CalculationReportInput in;
    addCheckedScheme(in);
    in.text = m_state.ReportText;
    in.check = m_state.ReportCheck;
    Result<ReportDocument> doc = BuildCalculationReport(in);
    if (failed(doc ? nullptr : &doc.error()))
        return std::nullopt;
    return std::move(*doc);
}

// Fills the input from the page the check was made on, chosen by ReportScheme: the simple page
// supplies simpleInputs, the general page loads, and the other of the two is left untouched. It
// reads the page as it is now, so it relies on checkOutdated having passed.
void Reporting::addCheckedScheme(CalculationReportInput& in) const {
    if (m_state.ReportScheme == CheckedScheme::simple) {
        // the check stands only while the page's inputs are those it was made on
        const SimplePageTexts page = m_simple.pageTexts();
        in.picture = SimpleSchemeReportPicture(page);
        in.simpleInputs = SimpleInputRows(page, m_simple.solvedScheme());
        in.reactions = SimpleReactionsTable(m_simple.solvedScheme(), page.decimalSeparator);
        in.bendingLine = BendingLineReportPicture(
            m_state.ReportLine, BeamLength(m_simple.solvedScheme().prolets), page.decimalSeparator);
        return;
    }
    in.picture = GeneralSchemeReportPicture(m_general.solvedScheme(), m_general.solution());
    in.loads = RowsWithNotes(m_general.solution(), m_general.solvedScheme().loads);
    in.reactions = GeneralReactionsTable(m_general.solution().reactions,
                                         m_general.solvedScheme().decimalSeparator);
    in.bendingLine =
        BendingLineReportPicture(m_state.ReportLine, BeamLength(m_general.solution().prolets),
                                 m_general.solvedScheme().decimalSeparator);
}

ReportDocument Reporting::selectionReport() const {
    return BuildSelectionReport(ChartReportPicture(m_design.chart()));
}

void Reporting::openAsNewDocument(const ReportDocument& document, const QString& name) {
    Result<std::string> bytes = DocxBytes(document);
    if (failed(bytes ? nullptr : &bytes.error()))
        return;
    if (!makeFolder())
        return;
    Result<std::string> path =
        SaveUnderNewName(m_folder->path().toStdString(), name.toStdString(), ".docx", *bytes);
    if (failed(path ? nullptr : &path.error()))
        return;
    // Opened and shown is the path the save returned, not one put together from the name here.
    const QString file = qs(*path);
    const QString shown = QDir::toNativeSeparators(file);
    // Both texts give the path, since the file is already written when opening fails and the user
    // can still open it by hand.
    OpenFailureTexts failure;
    failure.noApplication = QStringLiteral("Не найдено приложение, открывающее документ. "
                                           "Документ сохранен в файле \"%1\".")
                                .arg(shown);
    failure.failed =
        QStringLiteral("Не удалось открыть документ. Документ сохранен в файле \"%1\".").arg(shown);
    m_dialogs.openDocument(file, failure);
}

bool Reporting::makeFolder() {
    // A cleaner of temporary files may remove the folder while the program runs: the next
    // document then gets a new one.
    if (m_folder && QFileInfo(m_folder->path()).isDir())
        return true;
    // one private folder of the user's temporary files for the run; the documents stay
    // after the program ends, for the application that shows them
    auto folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Plankora-XXXXXX"));
    // m_folder is replaced only once the new folder is valid, so after a failure the next document
    // tries again.
    if (!folder->isValid()) {
        m_dialogs.error(QStringLiteral("Не удалось создать папку для документа в \"%1\".")
                            .arg(QDir::tempPath()));
        return false;
    }
    // Without this the QTemporaryDir would delete the folder and the documents in it when
    // destroyed, at the end of the run or when m_folder is replaced.
    folder->setAutoRemove(false);
    m_folder = std::move(folder);
    return true;
}

void Reporting::saveAsPdf(const ReportDocument& document, const QString& name) {
    // The name is asked for before the PDF is made, so cancelling, which gives an empty name,
    // costs no conversion.
    const QString file = m_dialogs.saveFileName(name + QStringLiteral(".pdf"),
                                                QStringLiteral("Документы PDF (*.pdf)|*.pdf"),
                                                QStringLiteral("pdf"));
    if (file.isEmpty())
        return;
    Result<std::string> bytes = PdfBytes(document);
    if (failed(bytes ? nullptr : &bytes.error()))
        return;
    Status saved = SaveFileAtomically(file.toStdString(), *bytes);
    // Called for its message alone; nothing follows that a failed save would have to stop.
    failed(saved ? nullptr : &saved.error());
}

bool Reporting::checkOutdated() {
    // before any completed check the report's own message asks for one
    if (!m_state.Calculated || m_state.CheckCurrent)
        return false;
    m_dialogs.message(
        QStringLiteral("Исходные данные изменились после расчета. Выполните расчет заново."));
    return true;
}

// A missing selection is reported ahead of an outdated one, so just one message appears even when
// both flags are false.
bool Reporting::selectionRefused() {
    if (!m_state.Selected)
        m_dialogs.message(QStringLiteral("Выполните подбор сечений."));
    else if (!m_state.SelectionCurrent)
        m_dialogs.message(
            QStringLiteral("Исходные данные изменились после подбора. Выполните подбор заново."));
    return !m_state.Selected || !m_state.SelectionCurrent;
}

// Shows the error if there is one and returns whether there was, so a caller can report and leave
// in one test; a null pointer stands for success.
bool Reporting::failed(const Error* error) {
    if (error)
        m_dialogs.error(qs(error->message));
    return error != nullptr;
}

} // namespace plankora::ui
