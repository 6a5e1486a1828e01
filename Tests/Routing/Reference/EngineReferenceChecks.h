#pragma once

#include "Routing/Reference/EngineLegs.h"
#include "Routing/Reference/LegAgreement.h"
#include "Routing/Reference/PlainSearch.h"
#include "Routing/Support/CarSettings.h"
#include "Routing/Support/SearchEnds.h"

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include "Support/RoutingGraph/DecodedRoadGraph.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

namespace RoutingTest
{
// A basic car of the compute type. Arriving with the destination on the driving side makes an arrival along the
// target road a weaker one, which the search passes over for a longer way round; the reference knows no sides, so
// that is off.
inline Routing::CRouteComputeSettings ReferenceCarSettings(Routing::ERouteComputeType type)
{
    Routing::CRoutingSettings routing = CarSettings();
    routing.m_eRouteComputeType = type;
    routing.m_bArriveInDrivingSide = false;
    return Routing::CRouteComputeSettings(routing);
}

// The reference's edge costs for the compute type: metres for the shortest, hours at the speed levels otherwise.
inline std::vector<double> ReferenceCosts(const MorvaTest::RoutingGraph::DecodedRoadGraph& graph,
                                          Routing::ERouteComputeType type)
{
    return type == Routing::Shortest
               ? MorvaTest::RoutingGraph::EdgeMetres(graph)
               : MorvaTest::RoutingGraph::EdgeHours(graph, ReferenceCarSettings(type).SpeedLevels());
}

inline LegCost CostOf(Routing::ERouteComputeType type)
{
    return type == Routing::Shortest ? LegCost::Metres : LegCost::Hours;
}

// Legs run for the compute type beside the reference, the agreement printed.
inline std::vector<LegComparison> BesideReference(const MorvaTest::RoutingGraph::DecodedRoadGraph& graph,
                                                  const EngineLegs& legs, std::vector<LegComparison> runs,
                                                  Routing::ERouteComputeType type)
{
    std::vector<LegComparison> comparisons = WithReference(legs, std::move(runs), ReferenceCosts(graph, type));
    PrintAgreement(std::cout, comparisons);
    return comparisons;
}

// The engine's set-up Setup on every pair beside the reference, the agreement printed.
template <class Setup, class... Arguments>
std::vector<LegComparison> CompareWithReference(const RouteCompute::RoutingMaps& maps,
                                                const MorvaTest::RoutingGraph::DecodedRoadGraph& graph,
                                                const std::vector<std::pair<uint32_t, uint32_t>>& pairs,
                                                Routing::ERouteComputeType type, const Arguments&... arguments)
{
    EngineLegs legs(maps, graph, ReferenceCarSettings(type));
    return BesideReference(graph, legs, RunLegs<Setup>(legs, pairs, CostOf(type), arguments...), type);
}

// The plain search's legs between pairCount pairs beside the reference: wherever the search stayed on level 0, both
// find a path or neither, and the leg is exact, or for the fastest type no faster and within 0.5% (the search weighs
// each road class's time by its speed factor, 1.0 down to 0.7 on a leg under 30 km, which the reference's hours at
// the speed levels do not); where it climbed, never shorter, or no path (see PlainSearch::ClimbedAboveLevel0).
// Returns how many legs stayed on level 0.
inline size_t ExpectPlainAgreement(const std::vector<LegComparison>& comparisons, size_t pairCount,
                                   Routing::ERouteComputeType type)
{
    const double tolerance = type == Routing::Shortest ? kExact : 0.005;
    EXPECT_GE(comparisons.size(), pairCount * 9 / 10) << "pairs the legs could ask";
    size_t onLevel0 = 0;
    for (const LegComparison& c : comparisons)
    {
        SCOPED_TRACE(testing::Message() << "pair " << c.pair << (c.leg.climbed ? ", climbed" : ""));
        const bool referenceReaches = c.reference != MorvaTest::RoutingGraph::kUnreachable;
        if (c.leg.climbed)
        {
            EXPECT_TRUE(referenceReaches || !c.leg.computed) << "the engine finds a path the reference does not";
            if (c.BothReach())
                EXPECT_GE(c.Gap(), -kExact) << c.engine << " against " << c.reference;
            else if (referenceReaches)
                std::cout << "pair " << c.pair << ": climbed and ended with " << c.leg.result << "\n";
            continue;
        }
        EXPECT_EQ(c.leg.computed, referenceReaches) << c.leg.result;
        if (!c.BothReach())
            continue;
        EXPECT_GE(c.Gap(), -kExact) << c.engine << " against " << c.reference;
        EXPECT_LE(c.Gap(), tolerance) << c.engine << " against " << c.reference;
        ++onLevel0;
    }
    std::cout << onLevel0 << " of them stayed on level 0\n";
    return onLevel0;
}

// The plain search of the compute type between the pairs, beside the reference (ExpectPlainAgreement).
inline size_t ExpectPlainSearchAgrees(const RouteCompute::RoutingMaps& maps,
                                      const MorvaTest::RoutingGraph::DecodedRoadGraph& graph,
                                      const std::vector<std::pair<uint32_t, uint32_t>>& pairs,
                                      Routing::ERouteComputeType type)
{
    return ExpectPlainAgreement(CompareWithReference<PlainSearch>(maps, graph, pairs, type, NoTrafficAvoids()),
                                pairs.size(), type);
}
}  // namespace RoutingTest
