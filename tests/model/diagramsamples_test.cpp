#include "diagramsamples.h"

#include "generalsolve.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace plankora;
using namespace plankora::testing;

TEST(DiagramSamples, EverySamplePlacedOnTheWholeBeam) {
    // 2,5 m and 1,5 m, continuous over the inner support; a point load in the first span
    const Solved s = solve({"2,5", "1,5"}, supHinge, supHinge,
                           {full(0, "100", "2,5"), force(0, "300", "0,75"), full(1, "100", "1,5")});
    ASSERT_FALSE(s.refused);
    const std::vector<DiagramSample> samples = DiagramSamples(s.prolets);
    const std::size_t n0 = s.prolets[0].sampleX.size();
    ASSERT_EQ(samples.size(), n0 + s.prolets[1].sampleX.size());

    EXPECT_EQ(samples.front().x, 0.0f);
    EXPECT_NEAR(samples[n0 - 1].x, 2.5, 1e-4); // the first span's end ...
    EXPECT_EQ(samples[n0].x, 2.5f);            // ... is the second one's start
    EXPECT_NEAR(samples.back().x, 4.0, 1e-4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].span, i < n0 ? 0 : 1);
        if (i > 0) {
            EXPECT_LE(samples[i - 1].x, samples[i].x);
        }
    }
    // the moment is continuous over the inner support; the shear steps by the reaction there
    EXPECT_EQ(samples[n0 - 1].M, samples[n0].M);
    EXPECT_LT(samples[n0 - 1].QRight, 0);
    EXPECT_GT(samples[n0].QLeft, 0);
    // the point load at 0,75 m: the shear steps down by 300 kg across its sample
    const auto atLoad = std::find_if(samples.begin(), samples.end(),
                                     [](const DiagramSample& d) { return d.x == 0.75f; });
    ASSERT_NE(atLoad, samples.end());
    EXPECT_NEAR(atLoad->QLeft - atLoad->QRight, 300, 0.01);
    // the right end: the whole load of the last span has passed
    EXPECT_EQ(samples.back().QLeft, s.prolets[1].sampleQLeft.back());
    EXPECT_FALSE(HasDiagramSamples({}));
    EXPECT_TRUE(HasDiagramSamples(s.prolets));
}

TEST(DiagramSamples, SpansWithoutSamplesAddNothingButTheirLength) {
    TProlet unsolved;
    unsolved.L = 3;
    TProlet solved;
    solved.L = 1;
    solved.sampleX = {0, 1};
    solved.sampleM = {0, -5};
    solved.sampleQLeft = {0, 5};
    solved.sampleQRight = {5, 0, 0};
    const std::vector<DiagramSample> samples = DiagramSamples({unsolved, solved});
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].span, 1);
    EXPECT_EQ(samples[0].x, 3.0f);
    EXPECT_EQ(samples[1].x, 4.0f);
    EXPECT_EQ(samples[1].QRight, 0.0f); // the repeated right end is no row of its own
    EXPECT_FALSE(HasDiagramSamples({unsolved}));
}

TEST(DiagramSamples, TableTextForASpreadsheet) {
    const std::vector<DiagramSample> samples = {
        {0, 0, 0, 300, 300}, {0, 0.1f, 29.5f, 290, 290}, {1, 6, -12.25f, -300, 1e-05f}};
    const NumberTable table = DiagramSampleTable(samples);
    ASSERT_EQ(table.rowCount(), 3u);
    struct Case {
        char decimal;
        char field;
        const char* text;
    } cases[] = {
        {',', CsvFieldSeparator(','),
         "Участок;x (м);M (кг*м);Q слева (кг);Q справа (кг)\n"
         "1;0;0;300;300\n1;0,1;29,5;290;290\n2;6;-12,25;-300;1e-05\n"},
        {'.', CsvFieldSeparator('.'),
         "Участок,x (м),M (кг*м),Q слева (кг),Q справа (кг)\n"
         "1,0,0,300,300\n1,0.1,29.5,290,290\n2,6,-12.25,-300,1e-05\n"},
        {',', '\t',
         "Участок\tx (м)\tM (кг*м)\tQ слева (кг)\tQ справа (кг)\n"
         "1\t0\t0\t300\t300\n1\t0,1\t29,5\t290\t290\n2\t6\t-12,25\t-300\t1e-05\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableText(table, c.decimal, c.field), c.text);
    // no samples: the header alone
    EXPECT_EQ(TableText(DiagramSampleTable({}), ',', ';'),
              "Участок;x (м);M (кг*м);Q слева (кг);Q справа (кг)\n");
}
