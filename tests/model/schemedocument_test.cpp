// The general scheme document: which changes make another beam, and what the solver gets.

#include "schemedocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace plankora {
namespace {

// Built anew on each call, so a case can alter its copy while the document it is compared with
// stays as written here. The point load leaves s empty and the distributed one fills it, and both
// rows carry a note.
SchemeDocument twoSpans() {
    SchemeDocument d;
    d.spanTexts = {"4,5", "3"};
    d.leftSupport = supFixed;
    d.rightSupport = supHinge;
    d.loads = {{"0", "F", "250", "1,2", "", "Участок 1"}, {"1", "q", "80", "0", "3", "Участок 2"}};
    return d;
}

TEST(SchemeDocumentTest, SameBeamLooksAtEverythingButTheNotes) {
    struct Case {
        const char* name;
        std::function<void(SchemeDocument&)> change;
        bool same;
    };
    // The comparison is of typed texts, not of numbers: "3" and "3,0" are the same length but
    // count as different beams. Rows are compared by position, so swapping them makes another beam
    // although the loads are the same.
    const Case cases[] = {
        {"nothing", [](SchemeDocument&) {}, true},
        {"a note", [](SchemeDocument& d) { d.loads[0].note = "не учтена"; }, true},
        {"a span text, same length", [](SchemeDocument& d) { d.spanTexts[1] = "3,0"; }, false},
        {"a span more", [](SchemeDocument& d) { d.spanTexts.push_back("2"); }, false},
        {"left support", [](SchemeDocument& d) { d.leftSupport = supHinge; }, false},
        {"right support", [](SchemeDocument& d) { d.rightSupport = supConsole; }, false},
        {"a caption", [](SchemeDocument& d) { d.loads[0].caption = "1"; }, false},
        {"a type", [](SchemeDocument& d) { d.loads[0].type = "q"; }, false},
        {"a value", [](SchemeDocument& d) { d.loads[1].value = "81"; }, false},
        {"x", [](SchemeDocument& d) { d.loads[0].x = "1,3"; }, false},
        {"s", [](SchemeDocument& d) { d.loads[1].s = "2"; }, false},
        {"a row less", [](SchemeDocument& d) { d.loads.pop_back(); }, false},
        {"rows swapped", [](SchemeDocument& d) { std::swap(d.loads[0], d.loads[1]); }, false},
    };
    for (const Case& c : cases) {
        SchemeDocument changed = twoSpans();
        c.change(changed);
        EXPECT_EQ(SameBeam(twoSpans(), changed), c.same) << c.name;
        // Asked in both directions, so that a list that is merely the beginning of a longer one is
        // told apart whichever side it stands on.
        EXPECT_EQ(SameBeam(changed, twoSpans()), c.same) << c.name;
    }
}

TEST(SchemeDocumentTest, SolverInputCarriesTheTextsAndTheSeparator) {
    // The point deliberately disagrees with the comma in "4,5": the texts must arrive unconverted,
    // with the separator passed on beside them.
    const GeneralSchemeInput in = SolverInput(twoSpans(), '.');
    EXPECT_EQ(in.spanTexts, twoSpans().spanTexts);
    EXPECT_EQ(in.leftSupport, supFixed);
    EXPECT_EQ(in.rightSupport, supHinge);
    ASSERT_EQ(in.loads.size(), 2u);
    EXPECT_EQ(in.loads[1].s, "3");
    EXPECT_EQ(in.decimalSeparator, '.');
}

} // namespace
} // namespace plankora
