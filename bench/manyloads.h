#pragma once
// One simply supported span of 6 m carrying many loads of one kind, as the load table holds
// them: the largest schemes the loader accepts.

#include "generalscheme.h"

#include <cstdio>
#include <string>

namespace plankora::bench {

enum class LoadKind { point, partial };

// A number text with a decimal comma.
inline std::string commaText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

// `count` loads of `kind` in no particular order, positions and values from a fixed sequence.
inline GeneralSchemeInput spanWithManyLoads(int count, LoadKind kind) {
    GeneralSchemeInput in;
    in.decimalSeparator = ',';
    in.spanTexts = {"6"};
    unsigned state = 12345u;
    auto next = [&state] { // 0 <= value < 1
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffffu) / 65536.0;
    };
    in.loads.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const std::string value = commaText(1 + 99 * next());
        if (kind == LoadKind::point) {
            in.loads.push_back({"0", "F", value, commaText(0.01 + 5.98 * next()), "", ""});
        } else {
            const double x = 5.9 * next();
            const double s = 0.05 + (5.99 - x - 0.05) * next();
            in.loads.push_back({"0", "q", value, commaText(x), commaText(s), ""});
        }
    }
    return in;
}

} // namespace plankora::bench
