#pragma once
// Checked beams and their calculation reports, shared by the report tests.

#include "generalscheme.h"
#include "reports.h"

#include <gtest/gtest.h>

namespace plankora::testing {

inline Picture picture(std::string png, int width, int height) {
    Picture p;
    p.png = std::move(png);
    p.width = width;
    p.height = height;
    return p;
}

// A solved general scheme with its load rows carrying the notes the solver gave them, and
// the check "Расчет" of the default page with the section b x h on it.
inline CalculationReportInput checkedBeam(std::vector<std::string> spans,
                                          std::vector<LoadRow> loads, const char* width = "100",
                                          const char* height = "300") {
    GeneralSchemeInput in;
    in.spanTexts = std::move(spans);
    in.loads = std::move(loads);
    in.decimalSeparator = ',';
    auto solved = SolveGeneralScheme(in);
    EXPECT_TRUE(solved.ok());
    CalculationReportInput report;
    const std::vector<std::string> notes = NoteTexts(*solved, in.loads);
    report.loads = in.loads;
    for (std::size_t i = 0; i < notes.size(); ++i)
        report.loads[i].note = notes[i];
    DesignPageInput page = DefaultDesignPageInput(',');
    page.width = width;
    page.height = height;
    CheckOutcome out = RunCheck(page, solved->prolets, false);
    EXPECT_FALSE(out.failure.has_value());
    report.text = out.longText;
    report.check = out.check;
    report.picture = picture("\x89PNG-bytes", 583, 503);
    return report;
}

// The everyday beam: one hinged span of 6 m under 100 kg/m, section 100 x 300.
inline CalculationReportInput typicalReport() {
    return checkedBeam({"6"}, {{"0", "q", "100", "0", "6", ""}});
}

// Two spans with a point load, a partial and a full-span load, and a load on a third span
// that does not exist.
inline CalculationReportInput allLoadKindsReport() {
    return checkedBeam({"4", "3"}, {{"0", "F", "500", "1,5", "", ""},
                                    {"0", "q", "200", "1", "2", ""},
                                    {"1", "q", "100", "0", "3", ""},
                                    {"2", "F", "300", "1", "", ""}});
}

} // namespace plankora::testing
