#pragma once
// Random valid general schemes for the tests and the fuzz targets, drawn from any source of
// small integers. Lengths and positions are whole hundredths of a metre, so a scheme and its
// mirror image hold exactly mirrored texts.

#include "beam.h"
#include "generalscheme.h"

#include <string>
#include <vector>

namespace plankora::testing {

struct RandomLoad {
    int span = 0;
    bool point = true;
    int value = 0; ///< kg or kg/m
    int x = 0;     ///< hundredths of a metre from the span's left end
    int s = 0;     ///< hundredths of a metre, distributed loads
};

struct RandomBeam {
    std::vector<int> lengths; ///< hundredths of a metre
    int left = supHinge, right = supHinge;
    std::vector<RandomLoad> loads;
};

struct RandomBeamLimits {
    int maxSpans = 4;
    int minLength = 50;  ///< hundredths of a metre
    int maxLength = 800; ///< hundredths of a metre
    int maxLoadsPerSpan = 4;
    int maxValue = 1000; ///< kg; distributed loads take a tenth of it per metre
    bool downwardOnly = false;
};

// A scheme the solver accepts, drawn by `pick(n)`, which gives some 0 <= k < n.
template <typename Pick> RandomBeam DrawRandomBeam(Pick&& pick, const RandomBeamLimits& lim) {
    RandomBeam b;
    const int n = 1 + pick(lim.maxSpans);
    b.left = pick(3);
    b.right = pick(3);
    if (IsRefusedConfiguration(n, b.left, b.right))
        b.left = b.right = supHinge;
    for (int i = 0; i < n; ++i) {
        const int L = lim.minLength + pick(lim.maxLength - lim.minLength + 1);
        b.lengths.push_back(L);
        for (int k = pick(lim.maxLoadsPerSpan + 1); k-- > 0;) {
            RandomLoad l;
            l.span = i;
            l.point = pick(2) == 0;
            const int magnitude = 1 + pick(lim.maxValue);
            l.value = lim.downwardOnly || pick(3) > 0 ? magnitude : -magnitude;
            if (l.point) {
                l.x = 1 + pick(L - 1); // strictly inside
            } else {
                l.value = l.value / 10 == 0 ? (l.value > 0 ? 1 : -1) : l.value / 10;
                l.x = pick(L);
                l.s = 1 + pick(L - l.x);
            }
            b.loads.push_back(l);
        }
    }
    return b;
}

// The same beam seen from the other side.
inline RandomBeam Mirrored(const RandomBeam& b) {
    RandomBeam m;
    const int n = static_cast<int>(b.lengths.size());
    m.lengths.assign(b.lengths.rbegin(), b.lengths.rend());
    m.left = b.right;
    m.right = b.left;
    for (RandomLoad l : b.loads) {
        const int L = b.lengths[static_cast<std::size_t>(l.span)];
        l.span = n - 1 - l.span;
        l.x = l.point ? L - l.x : L - l.x - l.s;
        m.loads.push_back(l);
    }
    return m;
}

// "537" hundredths as "5,37".
inline std::string HundredthsText(int v, char sep) {
    const std::string cents = std::to_string(v % 100);
    return std::to_string(v / 100) + sep + (cents.size() < 2 ? "0" : "") + cents;
}

// The scheme as the general page holds it.
inline GeneralSchemeInput SchemeInput(const RandomBeam& b, char sep = ',') {
    GeneralSchemeInput in;
    in.decimalSeparator = sep;
    in.leftSupport = b.left;
    in.rightSupport = b.right;
    for (int L : b.lengths)
        in.spanTexts.push_back(HundredthsText(L, sep));
    for (const RandomLoad& l : b.loads)
        in.loads.push_back({std::to_string(l.span), l.point ? "F" : "q", std::to_string(l.value),
                            HundredthsText(l.x, sep), l.point ? "" : HundredthsText(l.s, sep), ""});
    return in;
}

} // namespace plankora::testing
