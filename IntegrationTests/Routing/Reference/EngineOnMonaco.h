#pragma once

#include "Routing/Reference/EngineReferenceChecks.h"
#include "Support/RoutingGraph/MonacoGraphFixture.h"

#include "Support/RoutingGraph/JunctionPairs.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace RoutingTest
{
// The built Monaco's decoded graph, in an engine whose context runs the thread pools that the engine's searches use.
class EngineOnMonaco : public MorvaTest::MonacoGraphFixture
{
protected:
    // The pairs the reference is held to pgRouting on.
    std::vector<std::pair<uint32_t, uint32_t>> Pairs() const
    {
        return MorvaTest::RoutingGraph::RandomPairs(m_graph, 200, 2026);
    }
};

// The plain search's shortest legs between the pairs, which both the reference (EngineMonacoReferenceTest.cpp) and
// pgRouting (PgRoutingMonacoEnginePeerTest.cpp) are held to. The first test of the process that asks runs them and
// the others take its legs: under the sanitizers they take minutes, and every set-up decodes the same graph.
class EnginePlainShortestOnMonacoTest : public EngineOnMonaco
{
protected:
    // The legs with their lengths and no reference yet; legs is set up with ReferenceCarSettings(Shortest).
    const std::vector<LegComparison>& PlainShortestLegs(EngineLegs& legs) const
    {
        static const std::vector<LegComparison> runs =
            RunLegs<PlainSearch>(legs, Pairs(), LegCost::Metres, NoTrafficAvoids());
        return runs;
    }
};
}  // namespace RoutingTest
