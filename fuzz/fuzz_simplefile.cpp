// Any bytes as a simplified scheme file: reading must fail cleanly or give a page whose
// solution, coupling texts and beam length are computed without a crash, a hang or a value
// that is not finite.
#include "simplefile.h"
#include "simplescheme.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A text the page would show: never an infinity or a not-a-number.
void checkText(const std::string& text) {
    for (const char* bad : {"inf", "nan", "INF", "NAN"}) {
        if (text.find(bad) != std::string::npos)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (char sep : {',', '.'}) {
        auto page = plankora::ReadSimpleScheme(bytes, sep);
        if (!page)
            continue;
        if (page->scheme == 0)
            page->scheme = 1;
        // The texts as the file gives them, and with the enabled states of the scheme.
        for (bool ownFlags : {false, true}) {
            if (ownFlags)
                page->enabled = plankora::SimpleEnabledFields(page->scheme);
            auto s = plankora::SolveSimpleScheme(*page);
            if (s.outcome == plankora::SimpleOutcome::Solved &&
                (!std::isfinite(s.MaxM) || !std::isfinite(s.MaxQ)))
                std::abort();
            checkText(s.labM);
            checkText(s.labQ);
            if (auto a = plankora::AngleFromHeight(*page))
                checkText(*a);
            if (auto h = plankora::HeightFromAngle(*page))
                checkText(*h);
            checkText(plankora::ShowBeamLength(*page));
        }
    }
    return 0;
}
