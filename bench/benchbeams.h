#pragma once
// The beams the benchmarks run on.

#include "generalscheme.h"

#include <string>

namespace plankora {

// Spans of 4,5 m; per span two point loads, two partial loads and one full-span load.
inline GeneralSchemeInput beam(int spans) {
    GeneralSchemeInput in;
    in.decimalSeparator = ',';
    in.leftSupport = supConsole;
    in.rightSupport = supFixed;
    for (int i = 0; i < spans; ++i) {
        const std::string c = std::to_string(i);
        in.spanTexts.push_back("4,5");
        in.loads.push_back({c, "F", "250", "1,2", "", ""});
        in.loads.push_back({c, "F", "125", "3,3", "", ""});
        in.loads.push_back({c, "q", "80", "0,5", "1,5", ""});
        in.loads.push_back({c, "q", "40", "2", "2,5", ""});
        in.loads.push_back({c, "q", "100", "0", "4,5", ""});
    }
    return in;
}

} // namespace plankora
