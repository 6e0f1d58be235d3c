// The design page's two runs on a small random scheme with random field texts: the check
// ("Расчет") and the selection ("Подбор") through ReadDesignValues, the four checks and the
// results texts. A run either stops with a message or gives finite numbers and texts without
// "inf" or "nan"; a section of the selection gets the verdicts a check run of it gives.
#include "generalscheme.h"
#include "numtext.h"
#include "sectioncheck.h"
#include "selection.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using plankora::formatGeneral;

// A number the way a user types it: up to six significant digits.
std::string typed(double v, char sep) {
    return formatGeneral(v, 6, sep);
}

// One field's text: the page's start value, empty, a plausible number or any short text.
std::string fieldText(FuzzedDataProvider& in, const std::string& start, double lo, double hi,
                      char sep) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return start;
    case 1:
        return {};
    case 2:
        return typed(in.ConsumeFloatingPointInRange(lo, hi), sep);
    default:
        return in.ConsumeRandomLengthString(12);
    }
}

// A random general scheme of one to three spans whose loads lie on their spans.
plankora::GeneralSchemeInput randomScheme(FuzzedDataProvider& in, char sep) {
    plankora::GeneralSchemeInput s;
    s.decimalSeparator = sep;
    const int spans = in.ConsumeIntegralInRange(1, 3);
    std::vector<double> lengths;
    for (int i = 0; i < spans; ++i) {
        lengths.push_back(in.ConsumeFloatingPointInRange(0.3, 12.0));
        s.spanTexts.push_back(typed(lengths.back(), sep));
    }
    s.leftSupport = in.ConsumeIntegralInRange(0, 2);
    s.rightSupport = in.ConsumeIntegralInRange(0, 2);
    const int loads = in.ConsumeIntegralInRange(0, 4);
    for (int k = 0; k < loads; ++k) {
        const int span = in.ConsumeIntegralInRange(0, spans - 1);
        const double L = lengths[static_cast<std::size_t>(span)];
        const double value = in.ConsumeFloatingPointInRange(-3000.0, 10000.0);
        const double x = in.ConsumeProbability<double>() * L;
        plankora::LoadRow row;
        row.caption = std::to_string(span);
        row.value = typed(value, sep);
        row.x = typed(x, sep);
        if (in.ConsumeBool()) {
            row.type = "F";
        } else {
            row.type = "q";
            row.s = typed(in.ConsumeProbability<double>() * (L - x), sep);
        }
        row.note = "Участок " + std::to_string(span + 1);
        s.loads.push_back(row);
    }
    return s;
}

plankora::DesignPageInput randomPage(FuzzedDataProvider& in, char sep) {
    auto page = plankora::DefaultDesignPageInput(sep);
    page.grade = in.ConsumeIntegralInRange(0, 2);
    page.width = fieldText(in, page.width, 1, 300, sep);
    page.height = fieldText(in, page.height, 1, 2000, sep);
    page.veneer = fieldText(in, page.veneer, 0.5, 60, sep);
    page.deflectionLimit = in.ConsumeIntegralInRange(0, 8);
    page.loadFactor = fieldText(in, page.loadFactor, -1, 3, sep);
    page.restraintStep = fieldText(in, page.restraintStep, -1, 20, sep);
    page.responsibility = in.ConsumeIntegralInRange(0, 2);
    page.serviceClass = in.ConsumeIntegralInRange(0, 2);
    page.temperatureBand = in.ConsumeIntegralInRange(0, 2);
    page.temperature = fieldText(in, page.temperature, 30, 55, sep);
    page.longShare1 = in.ConsumeBool();
    page.longShare2 = in.ConsumeBool();
    page.retardant = in.ConsumeBool();
    return page;
}

void checkFinite(float v) {
    if (!std::isfinite(v))
        std::abort();
}

void checkText(const plankora::StyledText& text) {
    for (const auto& line : text)
        for (const char* bad : {"inf", "nan", "INF", "NAN"})
            if (line.text.find(bad) != std::string::npos)
                std::abort();
}

void checkOutcome(const plankora::CheckOutcome& out) {
    if (out.failure) {
        if (out.failure->message.empty())
            std::abort();
        return;
    }
    const plankora::SectionCheck& c = out.check;
    for (float v : {c.b, c.h, c.W, c.I, c.S, c.mB, c.R, c.Rsh, c.MaxM, c.MaxQ, c.deflection.f, c.f,
                    c.fLimit, c.Mcap, c.Qcap, c.Lp, c.fi, c.sigma, c.mass})
        checkFinite(v);
    checkText(out.shortText);
    checkText(out.longText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const char sep = in.ConsumeBool() ? ',' : '.';
    const auto scheme = randomScheme(in, sep);
    auto solved = plankora::SolveGeneralScheme(scheme);
    if (!solved || solved->refused)
        return 0;
    const bool simplified = in.ConsumeBool(); // maxima taken from the samples
    auto page = randomPage(in, sep);
    const bool select = in.ConsumeBool();
    const std::size_t row = in.ConsumeIntegralInRange<std::size_t>(0, 11);
    const std::size_t column = in.ConsumeIntegral<std::size_t>();

    checkOutcome(plankora::RunCheck(page, solved->prolets, simplified));
    if (!select)
        return 0;
    auto selection = plankora::RunSelection(page, solved->prolets, simplified);
    if (selection.failure) {
        if (selection.failure->message.empty())
            std::abort();
        return 0;
    }
    checkFinite(selection.read.MaxM);
    checkFinite(selection.read.MaxQ);
    // one section of the chart against the check run of the same width and height
    const auto& sections = selection.assortment[row];
    const plankora::TSech& s = sections[column % sections.size()];
    page.width = formatGeneral(s.width, 7, sep);
    page.height = formatGeneral(s.height, 7, sep);
    const auto check = plankora::RunCheck(page, solved->prolets, simplified);
    checkOutcome(check);
    if (check.failure || check.check.bendingOk != s.bendingOk || check.check.shearOk != s.shearOk ||
        check.check.stabilityOk != s.stabilityOk || check.check.deflectionOk != s.deflectionOk)
        std::abort();
    return 0;
}
