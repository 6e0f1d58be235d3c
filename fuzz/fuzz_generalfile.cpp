// Any bytes as a general scheme file: reading must fail cleanly or give a scheme that
// solves or fails cleanly, never crash, hang or leave a value that is not finite.
#include "deflection.h"
#include "generalfile.h"
#include "generalscheme.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (char sep : {',', '.'}) {
        auto scheme = plankora::ReadGeneralScheme(bytes, sep);
        if (!scheme)
            continue;
        plankora::SortLoadRows(scheme->loads);
        plankora::GeneralSchemeInput in{scheme->spanTexts, scheme->leftSupport,
                                        scheme->rightSupport, scheme->loads, sep};
        auto solved = plankora::SolveGeneralScheme(in);
        if (!solved || solved->refused)
            continue;
        if (!std::isfinite(solved->MaxM) || !std::isfinite(solved->MaxQ))
            std::abort();
        auto d = plankora::ComputeMaxDeflection(solved->prolets, 11200, 22500);
        if (d && !std::isfinite(d->f))
            std::abort();
    }
    return 0;
}
