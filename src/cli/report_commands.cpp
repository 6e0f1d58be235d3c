// plankora-cli report and report-selection, run by the report program: a design run on a
// scheme file and its report, with the pictures drawn offscreen by the window's own drawing
// code.

#include "report_commands.h"

#include "design_commands.h"
#include "docxwriter.h"
#include "reportpdf.h"
#include "reportpictures.h"
#include "reports.h"
#include "selection.h"
#include "selectionchart.h"
#include "textfile.h"

#include <QGuiApplication>

#include <sys/stat.h>

namespace plankora::cli {

namespace {

// Fonts and images need a GUI application; no window is ever shown.
class OffscreenGui {
public:
    OffscreenGui() {
        // Has to happen before the application is constructed, because Qt picks its platform
        // plugin then. A platform the user has set is kept; an empty variable counts as not set.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }

private:
    // QGuiApplication keeps references to argc and argv, so they are members and stand before
    // m_app, which is then destroyed first.
    int m_argc = 1;
    // Twelve characters and the terminating zero; a writable array because argv takes char*.
    char m_name[13] = "plankora-cli";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};

// The size test comes first so that the subtraction cannot wrap around for a short name. Case
// matters: "a.PDF" does not end with ".pdf".
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The output path of --out, refused when it names no .docx or .pdf or, without --force, a
// file that exists.
Result<std::string> outputPath(const Options& o) {
    const std::string out = o.get("--out");
    if (out.empty())
        return Error{ErrorKind::input,
                     "Укажите файл отчета: --out ОТЧЕТ.docx или --out ОТЧЕТ.pdf."};
    if (!endsWith(out, ".docx") && !endsWith(out, ".pdf"))
        return Error{ErrorKind::input, "Файл отчета должен иметь расширение .docx или .pdf."};
    struct stat st {};
    // lstat does not follow links, so a symbolic link whose target is gone also counts as an
    // existing file. Any other failure, such as a missing folder, passes here and is left to the
    // saving step.
    if (!o.flags.count("--force") && ::lstat(out.c_str(), &st) == 0)
        return Error{ErrorKind::file,
                     "Файл \"" + out + "\" уже существует; укажите --force, чтобы заменить его."};
    return out;
}

// A design run whose report goes to --out.
struct ReportRun : Prepared {
    std::string out;
    bool replace = false; ///< --force
};

Result<ReportRun> prepareReportRun(const std::vector<std::string>& args) {
    auto prepared = prepareDesignRun(args, {"--out"}, {"--force"});
    if (!prepared)
        return prepared.error();
    auto out = outputPath(prepared->options);
    if (!out)
        return out.error();
    // Read before the options are moved away with the rest of the run in the next statement.
    const bool replace = prepared->options.flags.count("--force") > 0;
    return ReportRun{std::move(*prepared), *out, replace};
}

// The document is built completely in memory before the path is touched, so a failed conversion
// leaves an existing report as it was. outputPath has admitted two extensions, hence whatever is
// not .pdf is .docx.
int writeReport(const ReportDocument& doc, const std::string& path, bool replace) {
    Result<std::string> bytes = endsWith(path, ".pdf") ? ui::PdfBytes(doc) : DocxBytes(doc);
    if (!bytes)
        return fail(bytes.error().message);
    Status saved = SaveFileAtomically(path, *bytes, replace);
    if (!saved)
        return fail(saved.error().message);
    JsonWriter json;
    json.beginObject();
    json.key("file");
    json.value(path);
    json.endObject();
    return succeed(json);
}

} // namespace

int runReport(const std::vector<std::string>& args) {
    auto prepared = prepareReportRun(args);
    if (!prepared)
        return fail(prepared.error().message);
    // The check runs before the GUI application is created, so a refused check is answered without
    // starting Qt.
    CheckOutcome check =
        RunCheck(prepared->input, prepared->prolets, prepared->simplified, SupportsOf(*prepared));
    if (check.failure)
        return fail(check.failure->message);
    // Declared at function level because the pictures and the PDF output below both need it alive
    // until writeReport returns.
    OffscreenGui gui;
    CalculationReportInput in;
    // The two kinds of scheme fill different parts of the report: input rows for the simplified
    // one, a load list for the general one. The field of the other kind stays empty.
    if (prepared->simplified) {
        in.picture = ui::SimpleSchemeReportPicture(prepared->simplePage);
        in.simpleInputs = SimpleInputRows(prepared->simplePage, prepared->simpleSolution);
        in.reactions =
            SimpleReactionsTable(prepared->simpleSolution, prepared->simplePage.decimalSeparator);
    } else {
        in.loads = RowsWithNotes(prepared->solution, prepared->scheme.loads);
        in.reactions =
            GeneralReactionsTable(prepared->solution.reactions, prepared->scheme.decimalSeparator);
        in.picture = ui::GeneralSchemeReportPicture(prepared->scheme, prepared->solution);
    }
    // Moves the text out of the outcome; do not read check.longText after this.
    in.text = std::move(check.longText);
    in.check = check.check;
    Result<ReportDocument> doc = BuildCalculationReport(in);
    if (!doc)
        return fail(doc.error().message);
    return writeReport(*doc, prepared->out, prepared->replace);
}

int runReportSelection(const std::vector<std::string>& args) {
    auto prepared = prepareReportRun(args);
    if (!prepared)
        return fail(prepared.error().message);
    SelectionOutcome selection = RunSelection(prepared->input, prepared->prolets,
                                              prepared->simplified, SupportsOf(*prepared).cosAlpha);
    if (selection.failure)
        return fail(selection.failure->message);
    OffscreenGui gui;
    // The chart is painted into an image of fixed size, and that image is all that reaches the
    // report.
    QImage chart(ui::kSelectionChartWidth, ui::kSelectionChartHeight, QImage::Format_RGB32);
    ui::Canvas canvas(chart);
    ui::DrawSelectionChart(canvas, {std::move(selection.assortment)});
    return writeReport(BuildSelectionReport(ui::ChartReportPicture(chart)), prepared->out,
                       prepared->replace);
}

} // namespace plankora::cli
