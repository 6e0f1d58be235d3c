/*
 * Checks the simple schemes 1 to 9 from the typed page texts to the results and captions. A page
 * is built by page(), which enables the fields its scheme uses, and withLengths(), which fills in
 * the lengths; it then goes to the solver or to one of the functions that couple height, angle and
 * beam length. Lengths are typed as horizontal projections, while the solved members are longer by
 * 1/cos of the angle. The tests compare forces with hand results and tell apart the ways a run can
 * end without a solution: cleared, abandoned or refused.
 */
#include "simplescheme.h"

#include <gtest/gtest.h>

#include <string>

using namespace plankora;

namespace {

// A page with one scheme chosen the way its button leaves the fields (kg/m2, m, degrees).
SimplePageTexts page(int scheme, std::string angle, std::string load = "100",
                     std::string step = "1", char sep = ',') {
    // The lengths and the height stay unset here. With the default load and step a flat beam
    // carries 100 * 1 = 100 kg/m.
    SimplePageTexts p;
    p.scheme = scheme;
    p.enabled = SimpleEnabledFields(scheme);
    p.angle = std::move(angle);
    p.load = std::move(load);
    p.beamStep = std::move(step);
    p.decimalSeparator = sep;
    return p;
}

// The order A, L1, L2, L3, B is that of the enabled flags, and SimpleLength indexes both arrays.
// The page is taken by value, so one prepared page can serve several cases.
SimplePageTexts withLengths(SimplePageTexts p, std::string a, std::string l1, std::string l2,
                            std::string l3, std::string b) {
    p.lengths = {std::move(a), std::move(l1), std::move(l2), std::move(l3), std::move(b)};
    return p;
}

} // namespace

TEST(SimpleSchemeTables, NodeKindsSpanKindsAndFieldsOfEveryScheme) {
    // The three tables have to agree. There is one member between each two neighbouring nodes, and
    // its kind follows from them: a free node gives a free end, an inner support a fixed end, a
    // hinge a hinged end. Scheme 2 has the nodes free, inner, hinge, hence the members free-fixed
    // and fixed-hinged. The enabled flags are set for just the fields that the members read.
    struct Case {
        int scheme;
        std::vector<std::int32_t> nodes;
        std::vector<std::int32_t> kinds;
        std::vector<SimpleLength> fields;
        std::array<bool, 5> enabled; // A, L1, L2, L3, B
    } cases[] = {
        {1, {nkHinge, nkHinge}, {skHingedHinged}, {slProlet1}, {0, 1, 0, 0, 0}},
        {2,
         {nkFree, nkInner, nkHinge},
         {skFreeFixed, skFixedHinged},
         {slConsoleLeft, slProlet1},
         {1, 1, 0, 0, 0}},
        {3,
         {nkFree, nkInner, nkInner, nkFree},
         {skFreeFixed, skFixedFixed, skFixedFree},
         {slConsoleLeft, slProlet1, slConsoleRight},
         {1, 1, 0, 0, 1}},
        {4,
         {nkHinge, nkInner, nkHinge},
         {skHingedFixed, skFixedHinged},
         {slProlet1, slProlet2},
         {0, 1, 1, 0, 0}},
        {5,
         {nkFree, nkInner, nkInner, nkHinge},
         {skFreeFixed, skFixedFixed, skFixedHinged},
         {slConsoleLeft, slProlet1, slProlet2},
         {1, 1, 1, 0, 0}},
        {6,
         {nkFree, nkInner, nkInner, nkInner, nkFree},
         {skFreeFixed, skFixedFixed, skFixedFixed, skFixedFree},
         {slConsoleLeft, slProlet1, slProlet2, slConsoleRight},
         {1, 1, 1, 0, 1}},
        {7,
         {nkHinge, nkInner, nkInner, nkHinge},
         {skHingedFixed, skFixedFixed, skFixedHinged},
         {slProlet1, slProlet2, slProlet3},
         {0, 1, 1, 1, 0}},
        {8,
         {nkFree, nkInner, nkInner, nkInner, nkHinge},
         {skFreeFixed, skFixedFixed, skFixedFixed, skFixedHinged},
         {slConsoleLeft, slProlet1, slProlet2, slProlet3},
         {1, 1, 1, 1, 0}},
        {9,
         {nkFree, nkInner, nkInner, nkInner, nkInner, nkFree},
         {skFreeFixed, skFixedFixed, skFixedFixed, skFixedFixed, skFixedFree},
         {slConsoleLeft, slProlet1, slProlet2, slProlet3, slConsoleRight},
         {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        EXPECT_EQ(SimpleNodeKinds(c.scheme), c.nodes);
        auto members = SimpleMembers(c.scheme);
        // Has to stop the test on a mismatch, because the loop below indexes the expected lists by
        // the member number.
        ASSERT_EQ(members.size(), c.kinds.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i].kind, c.kinds[i]) << i;
            EXPECT_EQ(members[i].field, c.fields[i]) << i;
        }
        EXPECT_EQ(SimpleEnabledFields(c.scheme), c.enabled);
    }
    // Numbers on either side of 1 to 9 give empty tables rather than those of a neighbouring
    // scheme.
    EXPECT_TRUE(SimpleNodeKinds(0).empty());
    EXPECT_TRUE(SimpleMembers(10).empty());
}

// Hand results for a load of 100 kg/m2 at a spacing of 1 m: a simple span of 6 m carries
// q*L^2/8 = 450 kg*m and q*L/2 = 300 kg; two such spans 450 over the middle support and
// 5/8*q*L = 375 beside it. At 30 degrees the beam is 6/cos30 = 6.9282 m long under
// 100*cos^2(30) = 75 kg/m: the moment stays 450 (449.95 at the nearest sample), the shear
// becomes 300*cos30 = 259.81.
TEST(SolveSimpleScheme, HandResultsOfOneAndTwoSpans) {
    // The looser tolerance at 30 degrees comes from sampling: the peak lies at 3.4641 m, the
    // nearest sample at 3.5 m, and the moment there is 75 / 2 * 0.0359^2 = 0.05 kg*m lower. The
    // labels round to whole numbers, so 449.95 still reads 450 and 259.81 reads 260. In the point
    // locale the step of 0.5 m halves the load to 50 kg/m, giving 50 * 36 / 8 = 225 and 50 * 6 / 2
    // = 150.
    struct Case {
        const char* name;
        SimplePageTexts page;
        float maxM, maxQ, tolM;
        const char* labM;
        const char* labQ;
    } cases[] = {
        {"sb1 at 0", withLengths(page(1, "0"), "", "6", "", "", ""), 450.0f, 300.0f, 0.01f,
         "Максимальный момент = 450 кг*м.", "Максимальная поперечная сила = 300 кг."},
        {"sb1 at 30", withLengths(page(1, "30"), "", "6", "", "", ""), 449.95f, 259.81f, 0.05f,
         "Максимальный момент = 450 кг*м.", "Максимальная поперечная сила = 260 кг."},
        {"sb2 at 0", withLengths(page(4, "0"), "", "6", "6", "", ""), 450.0f, 375.0f, 0.01f,
         "Максимальный момент = 450 кг*м.", "Максимальная поперечная сила = 375 кг."},
        {"sb1 point locale", withLengths(page(1, "0", "100", "0.5", '.'), "", "6", "", "", ""),
         225.0f, 150.0f, 0.01f, "Максимальный момент = 225 кг*м.",
         "Максимальная поперечная сила = 150 кг."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleSolution s = SolveSimpleScheme(c.page);
        ASSERT_EQ(s.outcome, SimpleOutcome::Solved);
        EXPECT_NEAR(s.MaxM, c.maxM, c.tolM);
        EXPECT_NEAR(s.MaxQ, c.maxQ, 0.01);
        EXPECT_EQ(s.labM, c.labM);
        EXPECT_EQ(s.labQ, c.labQ);
    }
}

TEST(SolveSimpleScheme, MembersCarryInclinedLengthAndLoadAcrossTheAxis) {
    // Three different lengths, so that a member reading another member's field would show up in
    // its L.
    SimpleSolution s = SolveSimpleScheme(withLengths(page(3, "30"), "1", "6", "", "", "1,5"));
    ASSERT_EQ(s.outcome, SimpleOutcome::Solved);
    ASSERT_EQ(s.prolets.size(), 3u);
    const float lengths[] = {1.1547f, 6.9282f, 1.7321f}; // projection / cos30, m
    for (std::size_t i = 0; i < 3; ++i) {
        const TProlet& p = s.prolets[i];
        EXPECT_NEAR(p.L, lengths[i], 0.0001) << i;
        ASSERT_EQ(p.loadsQ.size(), 1u);
        EXPECT_NEAR(p.loadsQ[0].q, 75.0, 0.001);
        EXPECT_EQ(p.loadsQ[0].x, 0.0f);
        // Compared exactly: the load has to end where the member ends, so its length must be the
        // same float as L and not a second calculation of it.
        EXPECT_EQ(p.loadsQ[0].s, p.L);
        EXPECT_TRUE(p.loadsF.empty());
        // Stays 0 although the moments over the supports are negative: the running maxima of a
        // span are not filled in for the simple schemes, and MaxM is the value to read.
        EXPECT_EQ(p.MNegAbs, 0.0f);
    }
    EXPECT_EQ(s.nodeKinds, SimpleNodeKinds(3));
    // The cantilevers carry no stiffness, so their moments 75 * 1.1547^2 / 2 = 50 and
    // 75 * 1.7321^2 / 2 = 112.5 kg*m act at the ends of the span; its largest moment is
    // 369.29 at x = 3.344 m (sampled within 0.1 kg*m), its end shears 250.79 and -268.83 kg.
    EXPECT_NEAR(s.prolets[1].MLeft, -50.0, 0.01);
    // The two end moments differ, which shifts the shear: 259.81 less and plus (112.5 - 50) /
    // 6.9282 = 9.02 gives the 250.79 and 268.83 at the ends.
    EXPECT_NEAR(s.prolets[1].MRight, -112.5, 0.01);
    EXPECT_NEAR(s.MaxM, 369.2, 0.1);
    // The largest shear is the negative one at the right end; MaxQ holds its magnitude without the
    // sign.
    EXPECT_NEAR(s.MaxQ, 268.83, 0.01);
}

TEST(SolveSimpleScheme, EmptyRequiredFieldClearsLabelsDisabledFieldsAreIgnored) {
    const SimplePageTexts good = withLengths(page(1, "0"), "", "6", "", "", "");
    // An empty text in a required field ends as Cleared, the state of a page still being filled
    // in. A text that cannot be read as a number, or a length of 0, ends as Abandoned. A point
    // typed where the comma is the separator counts as unreadable. Fields that the scheme does not
    // enable may hold anything.
    struct Case {
        const char* name;
        SimplePageTexts page;
        SimpleOutcome outcome;
    } cases[] = {
        {"disabled fields empty or not numbers",
         withLengths(page(1, "0"), "x", "6", "", "1,2,3", ""), SimpleOutcome::Solved},
        {"height not a number",
         [&] {
             // The solver works from the angle alone, so an unreadable height must not stop it.
             auto p = good;
             p.height = "abc";
             return p;
         }(),
         SimpleOutcome::Solved},
        {"enabled L1 empty", withLengths(page(1, "0"), "", "", "", "", ""), SimpleOutcome::Cleared},
        {"enabled L2 empty", withLengths(page(4, "0"), "", "6", "", "", ""),
         SimpleOutcome::Cleared},
        {"enabled B empty", withLengths(page(3, "0"), "1", "6", "", "", ""),
         SimpleOutcome::Cleared},
        {"angle empty", withLengths(page(1, ""), "", "6", "", "", ""), SimpleOutcome::Cleared},
        {"load empty", withLengths(page(1, "0", ""), "", "6", "", "", ""), SimpleOutcome::Cleared},
        {"step empty", withLengths(page(1, "0", "100", ""), "", "6", "", "", ""),
         SimpleOutcome::Cleared},
        {"enabled L2 not a number", withLengths(page(4, "0"), "", "6", "a", "", ""),
         SimpleOutcome::Abandoned},
        {"angle not a number", withLengths(page(1, "3,,0"), "", "6", "", "", ""),
         SimpleOutcome::Abandoned},
        {"point in a comma locale", withLengths(page(1, "0"), "", "6.5", "", "", ""),
         SimpleOutcome::Abandoned},
        {"cantilever A of 0", withLengths(page(2, "0"), "0", "6", "", "", ""),
         SimpleOutcome::Abandoned},
        {"span of 0", withLengths(page(1, "0"), "", "0", "", "", ""), SimpleOutcome::Abandoned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleSolution s = SolveSimpleScheme(c.page);
        EXPECT_EQ(s.outcome, c.outcome);
        // Both endings leave the labels and the spans empty, so no result of an earlier page can
        // be taken for the current one.
        if (c.outcome != SimpleOutcome::Solved) {
            EXPECT_TRUE(s.labM.empty());
            EXPECT_TRUE(s.labQ.empty());
            EXPECT_TRUE(s.prolets.empty());
        }
    }
}

// A file may leave a field disabled that its scheme reads: the member still reads it.
TEST(SolveSimpleScheme, MemberReadsItsFieldWhateverItsEnabledState) {
    // Scheme 2 has a left cantilever, so its first member needs A even when the flag says the
    // field is disabled.
    auto p = withLengths(page(2, "0"), "1", "6", "", "", "");
    p.enabled[slConsoleLeft] = false;
    SimpleSolution s = SolveSimpleScheme(p);
    ASSERT_EQ(s.outcome, SimpleOutcome::Solved);
    EXPECT_NEAR(s.prolets[0].L, 1.0, 1e-6);

    // The flag is still off, so the search for empty required fields passes over A; the member
    // then fails to read a number from it. That is why the outcome is Abandoned here and not
    // Cleared.
    p.lengths[slConsoleLeft] = "";
    EXPECT_EQ(SolveSimpleScheme(p).outcome, SimpleOutcome::Abandoned);
}

TEST(SolveSimpleScheme, ZeroLoadGivesZero) {
    // A load of "0" is a value, not an empty field, so the scheme is solved.
    SimpleSolution s = SolveSimpleScheme(withLengths(page(4, "15", "0"), "", "4", "3", "", ""));
    ASSERT_EQ(s.outcome, SimpleOutcome::Solved);
    EXPECT_EQ(s.MaxM, 0.0f);
    EXPECT_EQ(s.MaxQ, 0.0f);
    // The label texts also pin the sign: a negative zero would pass the numeric comparison above
    // but could be printed as "-0".
    EXPECT_EQ(s.labM, "Максимальный момент = 0 кг*м.");
    EXPECT_EQ(s.labQ, "Максимальная поперечная сила = 0 кг.");
}

// Sampling every 0.1 m over an unbounded length would hang the page: members longer than
// 1000 m along the beam are refused, and at or near 90 degrees every member is.
TEST(SolveSimpleScheme, RefusesMembersLongerThan1000Metres) {
    // The limit holds for the length along the beam, for each member including cantilevers, and
    // 1000 m itself is still allowed. At 60 degrees 6 m becomes 12 m; at 89,99 it becomes about 34
    // km. Exactly 90 degrees passes the range check and fails on length, whereas 90,01 fails the
    // range check first, hence the other text.
    struct Case {
        const char* name;
        SimplePageTexts page;
        SimpleOutcome outcome;
        const char* why = kSimpleTooLongText; // labM of a refused run
    } cases[] = {
        {"1000 m flat", withLengths(page(1, "0", "1"), "", "1000", "", "", ""),
         SimpleOutcome::Solved},
        {"1001 m flat", withLengths(page(1, "0"), "", "1001", "", "", ""), SimpleOutcome::Refused},
        {"long right cantilever", withLengths(page(3, "0"), "1", "6", "", "", "5000"),
         SimpleOutcome::Refused},
        {"90 degrees", withLengths(page(1, "90"), "", "6", "", "", ""), SimpleOutcome::Refused},
        {"89,99 degrees", withLengths(page(1, "89,99"), "", "6", "", "", ""),
         SimpleOutcome::Refused},
        {"90,01 degrees", withLengths(page(1, "90,01"), "", "6", "", "", ""),
         SimpleOutcome::Refused, kAngleRangeText},
        {"270 degrees", withLengths(page(1, "270"), "", "6", "", "", ""), SimpleOutcome::Refused,
         kAngleRangeText},
        {"60 degrees", withLengths(page(1, "60"), "", "6", "", "", ""), SimpleOutcome::Solved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleSolution s = SolveSimpleScheme(c.page);
        ASSERT_EQ(s.outcome, c.outcome);
        if (c.outcome == SimpleOutcome::Refused) {
            // A refusal, unlike the cleared and abandoned outcomes, says why, and it does so in
            // the moment label; the shear label stays empty.
            EXPECT_EQ(s.labM, c.why);
            EXPECT_TRUE(s.labQ.empty());
            EXPECT_TRUE(s.prolets.empty());
        }
    }
}

// An angle below 0 or above 90 degrees (from a file or a negative height) gave negative
// lengths along the beam and was solved as if it were a beam; it is refused in words, and
// no height or beam length follows from it. 0 and 90 themselves are in range.
TEST(SolveSimpleScheme, RefusesAnAngleOutOfRange) {
    // Only an angle that reads as a number can be out of range. The empty text and "x" pass this
    // check, and the solver deals with them as a cleared or abandoned page.
    struct Case {
        const char* angle;
        bool inRange;
    } cases[] = {
        {"0", true},    {"45", true},   {"90", true},    {"90,01", false},
        {"100", false}, {"180", false}, {"1000", false}, {"-0,1", false},
        {"-30", false}, {"", true},     {"x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const SimplePageTexts p = withLengths(page(1, c.angle), "", "6", "", "", "");
        const Status checked = CheckSimpleAngle(p);
        EXPECT_EQ(checked.ok(), c.inRange);
        // An accepted status has no error to look at, and the refusals below apply to angles out
        // of range only.
        if (c.inRange)
            continue;
        EXPECT_EQ(checked.error().kind, ErrorKind::input);
        EXPECT_EQ(checked.error().message, kAngleRangeText);
        const SimpleSolution s = SolveSimpleScheme(p);
        EXPECT_EQ(s.outcome, SimpleOutcome::Refused);
        EXPECT_EQ(s.labM, kAngleRangeText);
        EXPECT_TRUE(s.labQ.empty());
        EXPECT_TRUE(s.prolets.empty());
        EXPECT_EQ(ShowBeamLength(p), kAngleRangeText);
        // An empty text, not nullopt: the function does give an answer here, and the answer is a
        // blank height.
        EXPECT_EQ(HeightFromAngle(p), "");
    }
    // A negative height gives a negative angle, which the solver then refuses.
    SimplePageTexts down = withLengths(page(1, ""), "", "6", "", "", "");
    // atan(-1/6) is about -9.5 degrees. The coupling itself hands this angle on; the range is
    // enforced where the angle is used.
    down.height = "-1";
    const auto angle = AngleFromHeight(down);
    ASSERT_TRUE(angle);
    down.angle = *angle;
    EXPECT_EQ(SolveSimpleScheme(down).labM, kAngleRangeText);
}

TEST(SimpleCoupling, AngleFromHeightOverTheBaseOfTheSpans) {
    // The base is the sum of the spans between supports. For scheme 9 it is 2 + 2 + 2 = 6 m, and
    // the cantilevers of 9 m must not change the result; counted in, they would give 2,4 degrees
    // instead of 9,5. A base of 0 cannot be divided by and gives nullopt, as does a missing span.
    struct Case {
        const char* name;
        SimplePageTexts page;
        std::optional<std::string> angle;
    } cases[] = {
        // atan(1/6) = 9.4623 degrees
        {"sb2 comma", withLengths(page(4, ""), "", "4", "2", "", ""), "9,5"},
        {"sb2 point", withLengths(page(4, "", "1", "1", '.'), "", "4", "2", "", ""), "9.5"},
        // the cantilevers are not part of the base: atan(1/7.5) = 7.5946
        {"sb2l", withLengths(page(5, ""), "1,2", "4", "3,5", "", ""), "7,6"},
        {"sb3lr", withLengths(page(9, ""), "9", "2", "2", "2", "9"), "9,5"},
        {"base 0", withLengths(page(1, ""), "", "0", "", "", ""), std::nullopt},
        {"L2 empty", withLengths(page(4, ""), "", "4", "", "", ""), std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.page.height = "1";
        EXPECT_EQ(AngleFromHeight(c.page), c.angle);
    }
    auto p = withLengths(page(1, ""), "", "6", "", "", "");
    p.height = "";
    EXPECT_EQ(AngleFromHeight(p), std::nullopt);
    // A height of 0 is a proper input and gives a flat beam, while the empty height above gives no
    // angle at all.
    p.height = "0";
    EXPECT_EQ(AngleFromHeight(p), "0,0");
}

TEST(SimpleCoupling, HeightFromAngleOverTheBaseOfTheSpans) {
    // tan30 * 6 = 3.4641 m
    EXPECT_EQ(HeightFromAngle(withLengths(page(1, "30"), "", "6", "", "", "")), "3,464");
    EXPECT_EQ(HeightFromAngle(withLengths(page(1, "30", "1", "1", '.'), "", "6", "", "", "")),
              "3.464");
    // With both cantilevers of 5 m in the base the height would be 16 * tan30 = 9.238 m.
    EXPECT_EQ(HeightFromAngle(withLengths(page(3, "30"), "5", "6", "", "", "5")), "3,464");
    // A base of 0 is no obstacle in this direction, since the tangent is multiplied by it and not
    // divided.
    EXPECT_EQ(HeightFromAngle(withLengths(page(1, "30"), "", "0", "", "", "")), "0,000");
    EXPECT_EQ(HeightFromAngle(withLengths(page(1, ""), "", "6", "", "", "")), std::nullopt);
    // Scheme 7 has three spans and L3 is empty, so the base is unknown although L1 and L2 can be
    // read.
    EXPECT_EQ(HeightFromAngle(withLengths(page(7, "30"), "", "6", "1", "", "")), std::nullopt);
    // At or near 90 degrees the height has no plain text: the field is left empty, never
    // given an exponent text; a steep angle that still has one keeps it.
    for (const char* steep : {"90", "89,99999", "90,00001", "270"})
        EXPECT_EQ(HeightFromAngle(withLengths(page(1, steep), "", "6", "", "", "")), "") << steep;
    // tan(89,9000015 degrees, the angle as a float) * 6 m
    EXPECT_EQ(HeightFromAngle(withLengths(page(1, "89,9"), "", "6", "", "", "")), "3437,796");
}

TEST(SimpleCoupling, BeamLengthOfTheEnabledMembers) {
    // The caption has three forms: the length with three decimals, the bare heading when a needed
    // text is empty, and a remark when the angle is too steep for a plain number. The solver's
    // limit of 1000 m plays no part, so 3437,801 m is shown even though such a member would be
    // refused there.
    struct Case {
        const char* name;
        SimplePageTexts page;
        const char* caption;
    } cases[] = {
        // 6 / cos9.5 = 6.0834 m
        {"sb2 at 9,5", withLengths(page(4, "9,5"), "", "4", "2", "", ""), "Длина балки: 6,083 м."},
        {"point locale", withLengths(page(4, "9.5", "1", "1", '.'), "", "4", "2", "", ""),
         "Длина балки: 6.083 м."},
        // (1 + 6 + 1) / cos30 = 9.2376 m: the cantilevers count in the length
        {"sb1lr at 30", withLengths(page(3, "30"), "1", "6", "", "", "1"), "Длина балки: 9,238 м."},
        {"disabled field not a number", withLengths(page(1, "0"), "x", "6", "y", "", ""),
         "Длина балки: 6,000 м."},
        {"enabled field empty", withLengths(page(4, "0"), "", "6", "", "", ""), "Длина балки:"},
        {"angle empty", withLengths(page(1, ""), "", "6", "", "", ""), "Длина балки:"},
        {"90 degrees", withLengths(page(1, "90"), "", "6", "", "", ""),
         "Длина балки: угол наклона слишком велик."},
        {"near 90 degrees", withLengths(page(3, "89,99999"), "1", "6", "", "", "1"),
         "Длина балки: угол наклона слишком велик."},
        // 6 / cos(89,9000015 degrees) = 3437,801 m: steep, but a plain number
        {"89,9 degrees", withLengths(page(1, "89,9"), "", "6", "", "", ""),
         "Длина балки: 3437,801 м."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShowBeamLength(c.page), c.caption);
    }
}
