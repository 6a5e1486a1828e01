// The engine's own routes on Monaco held to the plain Dijkstra over the same decoded roads, on the 200 seeded
// pairs that the reference is also held to pgRouting on.
//
// Two set-ups are run. The plain search (RoutingTest::PlainSearch) is the engine's loop, adjacency loader,
// fundamental cost and target test with no penalty and no heuristic: it must give exactly the reference's length
// (shortest) or time (fastest) wherever it stays on the finest graph level. Farther from the target than the first
// level threshold (about 1.9 km on Monaco) the loader climbs, and from a coarse junction it sees only that level's
// roads, so there its route may be longer by design: never shorter. When written, of the 177 pairs both reach, the
// shortest legs were exact on 169 (all 85 that stayed on level 0), the longest 35% longer; the fastest exact on
// 176, the slowest 4.3% slower. The car set-up adds its fourteen cost functions, the car heuristic and the
// multi-queue front: its route is never shorter than the reference's and stays near it.
#include "Routing/Reference/EngineOnMonaco.h"
#include "Routing/Reference/EngineReferenceChecks.h"

#include "Routing/Source/Routing/Car/CRoutingCar.h"

#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;
using RoutingTest::EngineOnMonaco;
using RoutingTest::EnginePlainShortestOnMonacoTest;
using RoutingTest::LegComparison;

TEST_F(EnginePlainShortestOnMonacoTest, LengthsEqualTheReferenceOnTheFinestLevel)
{
    RoutingTest::EngineLegs legs(RoutingMaps(), m_graph, RoutingTest::ReferenceCarSettings(Routing::Shortest));
    const std::vector<LegComparison> comparisons =
        RoutingTest::BesideReference(m_graph, legs, PlainShortestLegs(legs), Routing::Shortest);
    EXPECT_GE(RoutingTest::ExpectPlainAgreement(comparisons, Pairs().size(), Routing::Shortest), 60u);
}

class EnginePlainFastestOnMonacoTest : public EngineOnMonaco
{
};

TEST_F(EnginePlainFastestOnMonacoTest, TimesEqualTheReferenceOnTheFinestLevel)
{
    EXPECT_GE(RoutingTest::ExpectPlainSearchAgrees(RoutingMaps(), m_graph, Pairs(), Routing::Fastest), 60u);
}

// The car set-up's route beside the reference: both find a path or neither, it is never shorter, and it stays
// near. Its chain prices turns, junctions, U-turns and road attributes and adds the car heuristic, its front takes
// road classes in rotation rather than cheapest first, and it goes on after the first arrival: so its route trades
// length (or time) for an easier drive, and is not the reference's. Most of the gap is the chain's: the plain
// chain with the car's front and arrival limits left 2 of 85 level-0 legs inexact. When written, of the 86 legs
// both reach, for the shortest type 41 were exact, the median 0.03% longer, 90% within 5.9%, the longest 35%; for
// the fastest type 32 exact, the median 1.1% slower, 90% within 8.9%, the slowest 48%.
void ExpectTheCarStaysNear(const std::vector<LegComparison>& comparisons, double medianGap)
{
    ASSERT_GE(comparisons.size(), 95u);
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
    std::sort(gaps.begin(), gaps.end());
    const double median = gaps[gaps.size() / 2];
    std::cout << "median gap " << median * 100 << "%, 90% of legs within " << gaps[gaps.size() * 9 / 10] * 100 << "%\n";
    EXPECT_LE(median, medianGap);
}

class EngineCarOnMonaco : public EngineOnMonaco
{
protected:
    // The first half of the pairs: a car leg explores the whole city twice (forward, and backward from the target),
    // and 200 of them would not run within a suite's time limit on a loaded machine.
    std::vector<std::pair<uint32_t, uint32_t>> CarPairs() const
    {
        const auto pairs = Pairs();
        return {pairs.begin(), pairs.begin() + 100};
    }
};

class EngineCarShortestOnMonacoTest : public EngineCarOnMonaco
{
};

TEST_F(EngineCarShortestOnMonacoTest, RoutesAreNeverShorterAndStayNear)
{
    ExpectTheCarStaysNear(RoutingTest::CompareWithReference<RouteCompute::Car::CRoutingCar>(
                              RoutingMaps(), m_graph, CarPairs(), Routing::Shortest, false,
                              RouteCompute::RecomputeRoute(), 0, RoutingTest::NoTrafficAvoids()),
                          0.03);
}

class EngineCarFastestOnMonacoTest : public EngineCarOnMonaco
{
};

TEST_F(EngineCarFastestOnMonacoTest, RoutesAreNeverFasterAndStayNear)
{
    ExpectTheCarStaysNear(RoutingTest::CompareWithReference<RouteCompute::Car::CRoutingCar>(
                              RoutingMaps(), m_graph, CarPairs(), Routing::Fastest, false,
                              RouteCompute::RecomputeRoute(), 0, RoutingTest::NoTrafficAvoids()),
                          0.05);
}
}  // namespace
