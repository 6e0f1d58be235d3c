#pragma once
// Load rows and a checked solve of a general scheme, for the tests of the scheme and of the
// span solution under it.

#include "generalscheme.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace plankora::testing {

inline LoadRow full(int span, const std::string& q, const std::string& L) {
    return {std::to_string(span), "q", q, "0", L, ""};
}
inline LoadRow partial(int span, const std::string& q, const std::string& x, const std::string& s) {
    return {std::to_string(span), "q", q, x, s, ""};
}
inline LoadRow force(int span, const std::string& F, const std::string& x) {
    return {std::to_string(span), "F", F, x, "", ""};
}

// A solution with the texts its notes stand for.
struct Solved : GeneralSolution {
    std::vector<std::string> noteTexts;
};

inline Solved solve(const GeneralSchemeInput& in) {
    auto r = SolveGeneralScheme(in);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    Solved out;
    if (r.ok())
        static_cast<GeneralSolution&>(out) = *r;
    out.noteTexts = NoteTexts(out, in.loads);
    return out;
}

inline Solved solve(std::vector<std::string> spans, int left, int right, std::vector<LoadRow> loads,
                    char sep = ',') {
    return solve(GeneralSchemeInput{std::move(spans), left, right, std::move(loads), sep});
}

} // namespace plankora::testing
