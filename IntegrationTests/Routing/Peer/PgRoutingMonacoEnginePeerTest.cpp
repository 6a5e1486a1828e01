// The engine's own routes against pgRouting on the Monaco extract, on the 200 seeded pairs that the reference is
// held to pgRouting on (PgRoutingMonacoPeerTest). The engine is its search loop with the fundamental cost alone
// (RoutingTest::PlainSearch): the full car adds penalties in metres by design, which no outside router shares. Its
// leg starts at the pair's first junction and arrives at the second or, when the target road is two-way, at that
// road's far end, whichever is nearer: pgRouting is asked the same, once per end. Lengths agree within 1% where the
// graphs agree; every pair outside that is listed with the reason.
#include "Routing/Reference/EngineOnMonaco.h"
#include "Routing/Reference/EngineReferenceChecks.h"

#include "Support/RoutingGraph/PgRoutingPeer.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;
using RoutingTest::EnginePlainShortestOnMonacoTest;

// pgRouting's answers for one leg: one route per pair of its ends.
struct PeerLeg
{
    std::vector<Graph::PeerRoute> routes;

    std::optional<double> Shortest() const
    {
        std::optional<double> best;
        for (const Graph::PeerRoute& route : routes)
        {
            if (route.metres && (!best || *route.metres < *best))
                best = route.metres;
        }
        return best;
    }
    double WorstSnap() const
    {
        double worst = 0;
        for (const Graph::PeerRoute& route : routes)
            worst = std::max({worst, route.fromSnapMetres, route.toSnapMetres});
        return worst;
    }
};

bool TakesAFerry(const RoutingTest::LegComparison& engine)
{
    return std::any_of(engine.leg.path.begin(), engine.leg.path.end(), [](const CGraphElement& element)
                       { return element.m_attributes.GetAttribute(MapReader::Ferry) != 0; });
}

std::string Reason(const RoutingTest::LegComparison& engine, const PeerLeg& peer)
{
    if (peer.WorstSnap() > Graph::kPeerSnapMetres)
        return "pgRouting snapped an end " + std::to_string(peer.WorstSnap()) +
               " m away: its graph has no vertex at that junction";
    if (!engine.leg.computed)
        return "only pgRouting finds a path: a way it takes for a car road is no car road of the map";
    if (!peer.Shortest())
        return "only the engine finds a path: a car road of the map is missing or closed in pgRouting's graph";
    if (TakesAFerry(engine))
        return "the engine's leg takes a ferry, which pgRouting's car roads lack";
    if (engine.leg.climbed && std::fabs(engine.Gap()) > RoutingTest::kExact)
        return "the engine climbed to a coarser graph level far from the target, and its leg is " +
               std::to_string(engine.Gap() * 100) + "% longer than the reference's";
    return "the graphs are cut differently between the junctions";
}

// In the suite of the plain search's legs beside the reference, whose legs it takes.
TEST_F(EnginePlainShortestOnMonacoTest, LengthsAgreeWithPgRoutingWithin1PercentOrHaveAReason)
{
    const auto pairs = Pairs();
    // pgRouting's car roads have no ferries.
    std::vector<double> metres = Graph::EdgeMetres(m_graph);
    for (size_t e = 0; e < metres.size(); ++e)
    {
        if (m_graph.edges[e].ferry)
            metres[e] = Graph::kUnreachable;
    }
    RoutingTest::EngineLegs legs(RoutingMaps(), m_graph, RoutingTest::ReferenceCarSettings(Routing::Shortest));
    const std::vector<RoutingTest::LegComparison> engine =
        RoutingTest::WithReference(legs, PlainShortestLegs(legs), metres);
    ASSERT_GE(engine.size(), 190u);

    std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> positions;
    for (const RoutingTest::LegComparison& comparison : engine)
    {
        for (const uint32_t source : comparison.leg.sources)
        {
            for (const uint32_t target : comparison.leg.targets)
                positions.emplace_back(m_graph.junctions[source].position, m_graph.junctions[target].position);
        }
    }
    const Graph::PeerAnswer peer = Graph::AskPgRouting(MorvaTest::OsmExtractPath(), positions);
    ASSERT_EQ(peer.routes.size(), positions.size()) << peer.failure;

    size_t next = 0;
    size_t within = 0;
    size_t outside = 0;
    for (const RoutingTest::LegComparison& comparison : engine)
    {
        PeerLeg answer;
        const size_t count = comparison.leg.sources.size() * comparison.leg.targets.size();
        answer.routes.assign(peer.routes.begin() + long(next), peer.routes.begin() + long(next + count));
        next += count;
        const std::optional<double> theirs = answer.Shortest();
        const std::optional<double> ours = comparison.leg.computed ? std::optional(comparison.engine) : std::nullopt;
        if (ours.has_value() == theirs.has_value() && (!ours || std::fabs(*ours - *theirs) <= 0.01 * *theirs))
        {
            ++within;
            continue;
        }
        ++outside;
        const auto [from, to] = pairs[comparison.pair];
        std::cout << "pair " << comparison.pair << " (junctions " << from << " and " << to << "): engine "
                  << Graph::PrintMetres(ours) << ", pgRouting " << Graph::PrintMetres(theirs) << ": "
                  << Reason(comparison, answer) << "\n";
        // A shorter leg than any outside router finds would be a road the engine should not take; where pgRouting
        // snapped an end to another junction, it routed between other places.
        if (ours && theirs && *ours < *theirs * 0.99 && answer.WorstSnap() <= Graph::kPeerSnapMetres &&
            !TakesAFerry(comparison))
            ADD_FAILURE() << "pair " << comparison.pair << ": the engine's leg is shorter than pgRouting's";
    }
    std::cout << within << " of " << engine.size() << " pairs within 1%\n";
    // Outside 1% when written: only legs that climbed to a coarser level.
    EXPECT_LE(outside, 12u);
}
}  // namespace
