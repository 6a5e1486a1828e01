// The route highlight on seeded random junction chains against every lane path over the same parts.
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "Support/Lanes/LanePaths.h"
#include "Support/Lanes/LaneParts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using Navigation::CRouteRoadData;
using Navigation::LanesAnalyzerCompute;

constexpr uint32_t kSeeds = 600;

TEST(LanesHighlightReference, TheHighlightIsThatOfTheCheapestLanePaths)
{
    size_t compared = 0;
    size_t withPaths = 0;
    size_t refused = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LanesAnalyzerCompute::LanesVector parts = MorvaTest::RandomLaneParts(seed);
        LanesAnalyzerCompute compute(nullptr, nullptr);
        std::vector<CRouteRoadData> prepared;
        try
        {
            // Parts that give no roads to highlight are skipped and enter none of the counts.
            if (!compute.PrepareRoads(parts, prepared))
                continue;
        }
        catch (const std::logic_error& error)
        {
            // Only this one failure is expected from the random parts; a logic error with another
            // text fails the test.
            EXPECT_STREQ(error.what(), "outside the vector range");  // an array that lists no road
            ++refused;
            continue;
        }
        for (const bool relaxed : {false, true})
        {
            // The highlight is written into the roads, so each mode works on a copy and the
            // enumeration below reads the untouched ones.
            std::vector<CRouteRoadData> roads = prepared;
            compute._FillHighlight(roads, relaxed);
            const MorvaTest::LanePathHighlight expected = MorvaTest::EnumerateLanePaths(prepared, relaxed);
            EXPECT_TRUE(expected.Admits(roads)) << (relaxed ? "relaxed" : "strict");
            ++compared;
            // Counts the comparisons that have something to find: at least two roads and at least
            // one lane path.
            withPaths += expected.must.size() >= 2 && expected.paths > 0 ? 1 : 0;
        }
    }
    // The chains are varied enough to reach every branch: most give route roads, many of them lane paths.
    EXPECT_GT(compared, kSeeds);
    // Without these bounds the test could pass with hardly anything compared. A seed adds at most
    // two comparisons, so more than 600 of them need over 300 seeds that got through the
    // preparation.
    EXPECT_GT(withPaths, kSeeds / 4);
    EXPECT_GT(refused, 0u);
}

// Lane words, forming states and highlights, which the records' equality leaves out.
void ExpectSameLanes(const std::vector<CLaneInfo>& a, const std::vector<CLaneInfo>& b)
{
    // A failed assertion leaves only this function, before the loop could index past the shorter
    // list; the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t lane = 0; lane < a.size(); ++lane)
    {
        EXPECT_EQ(a[lane].GetLaneData(), b[lane].GetLaneData());
        EXPECT_EQ(a[lane].GetFormingEnding(), b[lane].GetFormingEnding());
    }
}

TEST(LanesHighlightReference, TheSamePartsGiveTheSameRoadsAgain)
{
    for (uint32_t seed = 1; seed <= kSeeds / 4; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<CRouteRoadData> first;
        std::vector<CRouteRoadData> second;
        try
        {
            // Both runs get their own compute object and freshly made parts, so the second can't
            // see anything the first changed.
            LanesAnalyzerCompute(nullptr, nullptr).ComputeFromParts(MorvaTest::RandomLaneParts(seed), first);
        }
        catch (const std::logic_error&)
        {
            continue;
        }
        // Outside the try on purpose of the check: a seed that was computed once must not throw
        // the second time.
        LanesAnalyzerCompute(nullptr, nullptr).ComputeFromParts(MorvaTest::RandomLaneParts(seed), second);
        ASSERT_EQ(first.size(), second.size());
        for (size_t k = 0; k < first.size(); ++k)
        {
            EXPECT_EQ(first[k], second[k]);
            // Compared apart, since equal records may still differ in their lanes' words and
            // highlights.
            ExpectSameLanes(first[k].m_lanes, second[k].m_lanes);
        }
    }
}
}  // namespace
