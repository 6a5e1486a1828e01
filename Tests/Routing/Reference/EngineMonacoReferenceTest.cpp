// The engine's own routes on Monaco held to the plain Dijkstra over the same decoded roads, on the 200 seeded
// pairs that the reference is also held to pgRouting on.
//
// Two set-ups are run. The plain search (RoutingTest::PlainSearch) is the engine's loop, adjacency loader,
// fundamental cost and target test with no penalty and no heuristic: it must give exactly the reference's length
// (shortest) or time (fastest) wherever it stays on the finest graph level. Farther from the target than the first
// level threshold (about 1.9 km on Monaco) the loader climbs, and from a coarse junction it sees only that level's
// roads, so there its route may be longer by design: never shorter. When written, of the 177 pairs both reach, the
// shortest legs were exact on 169 (all 85 that stayed on level 0), the longest 35% longer; the fastest exact on
// 175, the slowest 4.3% slower. The car set-up adds its fourteen cost functions, the car heuristic and the
// multi-queue front: its route is never shorter than the reference's and stays near it.
#include "Routing/Reference/EngineReferenceChecks.h"
#include "Routing/Reference/MonacoGraphFixture.h"

#include "Routing/Source/Routing/Car/CRoutingCar.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Support/RoutingGraph/JunctionPairs.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;
using RoutingTest::LegComparison;

class EngineOnMonaco : public RoutingTest::MonacoGraphFixture
{
protected:
    void SetUp() override
    {
        RoutingTest::MonacoGraphFixture::SetUp();
        Library::CThreadPoolManager::Initialize();
    }

    // The pairs the reference is held to pgRouting on.
    std::vector<std::pair<uint32_t, uint32_t>> Pairs() const { return Graph::RandomPairs(m_graph, 200, 2026); }
};

class EnginePlainShortestOnMonacoTest : public EngineOnMonaco
{
};

TEST_F(EnginePlainShortestOnMonacoTest, LengthsEqualTheReferenceOnTheFinestLevel)
{
    EXPECT_GE(RoutingTest::ExpectPlainSearchAgrees(m_graph, Pairs(), Routing::Shortest), 60u);
}

class EnginePlainFastestOnMonacoTest : public EngineOnMonaco
{
};

TEST_F(EnginePlainFastestOnMonacoTest, TimesEqualTheReferenceOnTheFinestLevel)
{
    EXPECT_GE(RoutingTest::ExpectPlainSearchAgrees(m_graph, Pairs(), Routing::Fastest), 60u);
}

// The car set-up's route beside the reference: both find a path or neither, it is never shorter, and it stays
// near. Its chain prices turns, junctions, U-turns and road attributes and adds the car heuristic, its front takes
// road classes in rotation rather than cheapest first, and it keeps the arrival with the cheapest approach: so its
// route trades length (or time) for an easier drive, and is not the reference's. When written, for the shortest
// type the median leg was 1.2% longer, 90% of them within 13%, the longest 74%; for the fastest type the median
// 2.3% slower, 90% within 22%, the slowest 90%.
void ExpectTheCarStaysNear(const std::vector<LegComparison>& comparisons, double medianGap)
{
    ASSERT_GE(comparisons.size(), 190u);
    std::vector<double> gaps;
    for (const LegComparison& c : comparisons)
    {
        SCOPED_TRACE(testing::Message() << "pair " << c.pair);
        EXPECT_EQ(c.leg.computed, c.reference != Graph::kUnreachable) << c.leg.result;
        if (!c.BothReach())
            continue;
        EXPECT_GE(c.Gap(), -RoutingTest::kExact) << c.engine << " against " << c.reference;
        EXPECT_LE(c.Gap(), 1.0) << c.engine << " against " << c.reference;
        gaps.push_back(c.Gap());
    }
    ASSERT_FALSE(gaps.empty());
    std::nth_element(gaps.begin(), gaps.begin() + long(gaps.size() / 2), gaps.end());
    EXPECT_LE(gaps[gaps.size() / 2], medianGap);
}

class EngineCarShortestOnMonacoTest : public EngineOnMonaco
{
};

TEST_F(EngineCarShortestOnMonacoTest, RoutesAreNeverShorterAndStayNear)
{
    ExpectTheCarStaysNear(RoutingTest::CompareWithReference<RouteCompute::Car::CRoutingCar>(
                              m_graph, Pairs(), Routing::Shortest, false, RouteCompute::RecomputeRoute(), 0,
                              RoutingTest::NoTrafficAvoids()),
                          0.03);
}

class EngineCarFastestOnMonacoTest : public EngineOnMonaco
{
};

TEST_F(EngineCarFastestOnMonacoTest, RoutesAreNeverFasterAndStayNear)
{
    ExpectTheCarStaysNear(RoutingTest::CompareWithReference<RouteCompute::Car::CRoutingCar>(
                              m_graph, Pairs(), Routing::Fastest, false, RouteCompute::RecomputeRoute(), 0,
                              RoutingTest::NoTrafficAvoids()),
                          0.05);
}
}  // namespace
