// The car's and the walker's legs over the routing overlay against the search over the whole graph, the reference,
// on the map the build makes of each extract of Data/osm, between seeded positions along its roads: a leg the overlay
// routes costs what the search finds (within 0.01%), fails where it fails, naming the end cut off it names, and most
// legs are answered over the overlay; the others are left to the search, each with its reason.
#include "Routing/Reference/OsmExtracts.h"
#include "Routing/Support/MonacoRouting.h"
#include "Routing/Support/OverlayLegRun.h"

#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Overlay/OverlayCorridor.h"
#include "Routing/Source/Routing/Overlay/OverlayLeg.h"
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"
#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Async/CFuture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace
{
using RoutingTest::OsmExtract;

Library::CFuture<std::list<CRoadAvoid>> NoTraffic(const Routing::CRouteComputeSettings&)
{
    return Library::MakeReadyFuture(std::list<CRoadAvoid>());
}

// The reference: the cheapest costs over the metric's turns from a node to each node's end (forwards), or from each
// node's end to it (backwards), over level 0 alone.
std::vector<double> CostsOverTurns(const RouteCompute::Overlay::OverlayMetric& metric, uint32_t from, bool forward)
{
    std::vector<double> costs(metric.Topology().NodeCount(), std::numeric_limits<double>::infinity());
    std::vector<std::pair<double, uint32_t>> heap{{0.0, from}};
    costs[from] = 0.0;
    while (!heap.empty())
    {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const auto [cost, node] = heap.back();
        heap.pop_back();
        if (cost > costs[node])
            continue;
        for (const RouteCompute::Overlay::Turn& turn : forward ? metric.TurnsFrom(node) : metric.TurnsInto(node))
        {
            if (cost + turn.cost < costs[turn.to])
            {
                costs[turn.to] = cost + turn.cost;
                heap.emplace_back(costs[turn.to], turn.to);
                std::push_heap(heap.begin(), heap.end(), std::greater<>());
            }
        }
    }
    return costs;
}

struct Leg
{
    bool found = false;
    std::optional<double> cost;  // none where the search answered from its ends alone
    Routing::CComputeStatus::EResult result = Routing::CComputeStatus::csESuccess;
    std::optional<double> planned;  // over the overlay
};

class OverlayExtractRoutesTest : public RoutingTest::MonacoRouting, public ::testing::WithParamInterface<OsmExtract>
{
protected:
    std::filesystem::path MapsFolder() const override { return GetParam().MapsFolder(); }
    std::string MapCode() const override { return GetParam().code; }

    // A car's fastest or shortest leg, or a walker's.
    struct Kind
    {
        Routing::ERouteVehicle vehicle;
        Routing::ERouteComputeType type;
        const char* name;
    };

    static Routing::CRouteComputeSettings SettingsOf(const Kind& kind)
    {
        Routing::CRoutingSettings routing = RoutingTest::CarSettings();
        routing.m_eVehicle = kind.vehicle;
        routing.m_eRouteComputeType = kind.type;
        // As a user's settings have it (Data/resources/settings.xml).
        routing.m_bAvoidUnPavedRoads = true;
        return Routing::CRouteComputeSettings(routing);
    }

    // The kind's search of the leg, over the whole graph or kept to a planned way.
    std::unique_ptr<RouteCompute::RouteComputeBase> SearchOf(const Kind& kind, Routing::CComputeStatus& status,
                                                             Routing::CRouteComputeSettings& settings,
                                                             const RouteCompute::Track::CWaypoint* start,
                                                             RouteCompute::Track::CWaypoint* target,
                                                             RouteCompute::RouteComputeBase::EGraph graph)
    {
        if (kind.vehicle == Routing::Pedestrian)
            return std::make_unique<RouteCompute::Pedestrian::CRoutingPedestrian>(status, *m_provider, start, target,
                                                                                  m_avoids, settings, NoTraffic, graph);
        return std::make_unique<RouteCompute::Car::CRoutingCar>(status, *m_provider, start, target, m_avoids, settings,
                                                                false, RouteCompute::RecomputeRoute(), 0, NoTraffic,
                                                                graph);
    }

    // The leg searched over the whole graph, as the executors search it: on level 0 alone again where a search that
    // climbed ran out.
    Leg Searched(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to, const Kind& kind)
    {
        Routing::CRouteComputeSettings settings = SettingsOf(kind);
        Routing::CComputeStatus status(nullptr, {});
        const auto start = RouteCompute::Track::CWaypoint::Create(*m_provider, from, settings);
        const auto target = RouteCompute::Track::CWaypoint::Create(*m_provider, to, settings);
        Leg leg;
        for (bool climbed = true; climbed;)
        {
            status.ResetError();
            const auto search = SearchOf(kind, status, settings, start.get(), target.get(),
                                         RouteCompute::RouteComputeBase::EGraph::Whole);
            std::list<CGraphElement> path;
            uint32_t visited = 0;
            int32_t arrival = 0;
            EXPECT_TRUE(search->IsSetUp());
            leg.found = search->ComputeMinPath(path, visited, arrival);
            leg.cost = search->ResultCost();
            climbed = !leg.found && search->RanOutAfterClimbing();
            settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Level0;
        }
        leg.result = status.GetLastError();
        return leg;
    }

    // The leg over the overlay; none, with the reason in fallback, where it is left to the search.
    RoutingTest::OverlayLegRun RunOverOverlay(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to,
                                              const Kind& kind)
    {
        const auto makeSearch = [&](Routing::CComputeStatus& status, Routing::CRouteComputeSettings& settings,
                                    const RouteCompute::Track::CWaypoint* start, RouteCompute::Track::CWaypoint* target,
                                    RouteCompute::RouteComputeBase::EGraph graph)
        { return SearchOf(kind, status, settings, start, target, graph); };
        std::list<CGraphElement> path;
        return RoutingTest::RunOverOverlay(*m_provider, Overlays(), SettingsOf(kind), from, to, makeSearch, path);
    }

    std::optional<Leg> OverOverlay(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to,
                                   const Kind& kind, std::string& fallback)
    {
        const RoutingTest::OverlayLegRun run = RunOverOverlay(from, to, kind);
        if (!run.metric || (!run.leg.routed && !run.leg.fallbackReason.empty()))
        {
            fallback = run.metric ? run.leg.fallbackReason : "no overlay";
            return std::nullopt;
        }
        return Leg{run.leg.routed, run.leg.cost, run.result, run.leg.planned};
    }

    // The car's fastest metric, as the first seeded leg over the overlay made it.
    std::shared_ptr<const RouteCompute::Overlay::OverlayMetric> CarFastestMetric()
    {
        const auto pairs = RoutingTest::OsmRulesOf(GetParam()).RandomPairsAlongRoads(1, 2026);
        const Kind kind{Routing::CarBasic, Routing::Fastest, "car fastest"};
        return RunOverOverlay(RequestNear(pairs[0].first, kind.vehicle), RequestNear(pairs[0].second, kind.vehicle),
                              kind)
            .metric;
    }

    // One store for the suite's legs, as the routing module keeps one for its computations.
    static RouteCompute::Overlay::RouteOverlays& Overlays()
    {
        static RouteCompute::Overlay::RouteOverlays overlays;
        return overlays;
    }
};

TEST_P(OverlayExtractRoutesTest, LegsCostWhatTheSearchOverTheWholeGraphFinds)
{
    const OsmExtract& extract = GetParam();
    const size_t count = RoutingTest::OsmPairCount(extract, "MORVA_OVERLAY_PAIRS");
    const auto pairs = RoutingTest::OsmRulesOf(extract).RandomPairsAlongRoads(count, 2026);
    const Kind kinds[] = {{Routing::CarBasic, Routing::Shortest, "car shortest"},
                          {Routing::CarBasic, Routing::Fastest, "car fastest"},
                          {Routing::Pedestrian, Routing::Shortest, "walker"}};
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        size_t routable = 0;
        size_t routed = 0;
        size_t named = 0;
        size_t dearerThanPlan = 0;  // routes dearer than their plan: a price the overlay does not hold
        std::map<std::string, size_t> fallbacks;
        for (size_t pair = 0; pair < count; ++pair)
        {
            const auto& [from, to] = pairs[pair];
            SCOPED_TRACE("pair " + std::to_string(pair) + " " + RoutingTest::Degrees(from) + " " +
                         RoutingTest::Degrees(to));
            const Routing::CComputeRequest start = RequestNear(from, kind.vehicle);
            const Routing::CComputeRequest target = RequestNear(to, kind.vehicle);
            const Leg searched = Searched(start, target, kind);
            std::string fallback;
            const std::optional<Leg> overlay = OverOverlay(start, target, kind, fallback);
            routable += searched.found;
            if (!overlay)
            {
                ++fallbacks[fallback];
                // Where the overlay's turns lead nowhere, no drive does.
                EXPECT_TRUE(fallback != "the overlay finds no way between the ends" || !searched.found);
                continue;
            }
            if (!overlay->found)
            {
                ++named;
                ASSERT_FALSE(searched.found) << "the overlay finds no route where the search finds one";
                EXPECT_EQ(overlay->result, searched.result);
                continue;
            }
            ++routed;
            ASSERT_TRUE(searched.found) << "the overlay routes a leg the search finds no route for";
            ASSERT_EQ(overlay->cost.has_value(), searched.cost.has_value());
            if (searched.cost)
                EXPECT_NEAR(*overlay->cost, *searched.cost, 1e-4 * *searched.cost);
            dearerThanPlan += overlay->cost && overlay->planned && *overlay->cost > *overlay->planned * (1.0 + 1e-4);
        }
        std::string reasons;
        for (const auto& [reason, times] : fallbacks)
            reasons += ", " + std::to_string(times) + " " + reason;
        std::printf("%s %s: %zu of %zu routes over the overlay (%zu dearer than their plan), %zu ends cut off named; "
                    "searched: %s\n",
                    extract.name, kind.name, routed, routable, dearerThanPlan, named,
                    reasons.empty() ? "none" : reasons.c_str() + 2);
        // A price that depends on the way taken (a bad short cut over local roads, a ban over a via road) is
        // searched within the overlay's corridor: every car leg with a route is the overlay's, and the legs left to
        // the search are a few walks from roads for walkers' ends only.
        if (kind.vehicle == Routing::Pedestrian)
            EXPECT_GE(routed * 10, routable * 8);
        else
            EXPECT_EQ(routed, routable);
    }
}

// Seeded legs whose plan over the overlay was not the search's route. Moscow 257: both ends at one junction, which
// the search reaches without a move. Fastest legs that leave the start's road for local roads and come back to it:
// Moscow 43 and 83 round the block onto the start's own road, to a target behind the start, and 329 back on the
// start's road over another main road before a detour from a third road. The search priced each return as a short
// cut from the road left, 15 times the stretch at 20 km/h (0.63 h for a 0.044 h drive on 43): the overlay's plan, the
// search's drive, cost a fourteenth of the search's price, and the corridor's rounds widened to the price. Each
// plan now costs what the search finds over the whole graph, and the leg is that route.
class OverlayPlannedLegsTest : public OverlayExtractRoutesTest
{
};

TEST_P(OverlayPlannedLegsTest, PlansCostWhatTheSearchFinds)
{
    const Kind shortest{Routing::CarBasic, Routing::Shortest, "car shortest"};
    const Kind fastest{Routing::CarBasic, Routing::Fastest, "car fastest"};
    const struct
    {
        const OsmExtract& extract;
        size_t pair;
        const Kind& kind;
    } cases[] = {{RoutingTest::kMoscow, 257, shortest},
                 {RoutingTest::kMoscow, 43, fastest},
                 {RoutingTest::kMoscow, 83, fastest},
                 {RoutingTest::kMoscow, 329, fastest},
                 {RoutingTest::kSingaporeBayfront, 81, fastest}};
    const auto pairs = RoutingTest::OsmRulesOf(GetParam()).RandomPairsAlongRoads(RoutingTest::kAllOsmPairs, 2026);
    for (const auto& c : cases)
    {
        if (std::string(c.extract.name) != GetParam().name)
            continue;
        SCOPED_TRACE(std::string(c.kind.name) + " pair " + std::to_string(c.pair));
        const auto& [from, to] = pairs[c.pair];
        const Routing::CComputeRequest start = RequestNear(from, c.kind.vehicle);
        const Routing::CComputeRequest target = RequestNear(to, c.kind.vehicle);
        const Leg searched = Searched(start, target, c.kind);
        std::string fallback;
        const std::optional<Leg> overlay = OverOverlay(start, target, c.kind, fallback);
        ASSERT_TRUE(overlay) << fallback;
        ASSERT_TRUE(searched.found && overlay->found && searched.cost && overlay->cost && overlay->planned);
        EXPECT_NEAR(*overlay->cost, *searched.cost, 1e-4 * *searched.cost);
        EXPECT_NEAR(*overlay->planned, *searched.cost, 1e-4 * *searched.cost);
    }
}

// The corridor of the car's metric between seeded roads, built from the cells' cliques, holds every node of a way
// over the turns within its bound, and no other.
TEST_P(OverlayExtractRoutesTest, CorridorsHoldTheNodesOfEveryWayWithinTheirBound)
{
    const auto metric = CarFastestMetric();
    ASSERT_NE(metric, nullptr);
    std::mt19937 random(2026);
    std::uniform_int_distribution<uint32_t> anyNode(0, static_cast<uint32_t>(metric->Topology().NodeCount() - 1));
    size_t checked = 0;
    for (int tries = 0; checked < 2 && tries < 64; ++tries)
    {
        const uint32_t from = anyNode(random);
        const uint32_t to = anyNode(random);
        const std::vector<double> out = CostsOverTurns(*metric, from, true);
        if (out[to] == std::numeric_limits<double>::infinity() || out[to] == 0.0)
            continue;
        ++checked;
        const std::vector<double> back = CostsOverTurns(*metric, to, false);
        for (const double slack : {0.0001, 0.02, 1.0})
        {
            SCOPED_TRACE("nodes " + std::to_string(from) + " to " + std::to_string(to) + ", slack " +
                         std::to_string(slack));
            const double bound = out[to] * (1.0 + slack);
            std::vector<uint32_t> corridor =
                RouteCompute::Overlay::CorridorWithin(*metric, {{from, 0.0}}, {{to, 0.0}}, bound);
            std::sort(corridor.begin(), corridor.end());
            EXPECT_EQ(std::adjacent_find(corridor.begin(), corridor.end()), corridor.end()) << "a node twice";
            size_t missing = 0;
            size_t beyond = 0;
            for (uint32_t node = 0; node < out.size(); ++node)
            {
                const bool held = std::binary_search(corridor.begin(), corridor.end(), node);
                missing += !held && out[node] + back[node] <= bound;
                beyond += held && out[node] + back[node] > bound * (1.0 + 1e-6);
            }
            EXPECT_EQ(missing, 0U) << "of " << corridor.size();
            EXPECT_EQ(beyond, 0U) << "of " << corridor.size();
        }
    }
    EXPECT_EQ(checked, 2U);
}

// A way within a cell, on every level, runs from the entry over the metric's turns to the exit and costs the cell's
// clique between them; asked again, as the next queries ask for the ways kept, it is the same way.
TEST_P(OverlayExtractRoutesTest, WaysWithinCellsCostTheirCliques)
{
    using RouteCompute::Overlay::Turn;
    const auto metric = CarFastestMetric();
    ASSERT_NE(metric, nullptr);
    const RouteCompute::Overlay::OverlayTopology& topology = metric->Topology();
    std::vector<std::vector<uint32_t>> firstWays;
    for (const bool again : {false, true})
    {
        std::mt19937 random(2026);
        size_t asked = 0;
        for (size_t level = 1; level <= topology.Levels(); ++level)
        {
            std::uniform_int_distribution<uint32_t> anyCell(0, topology.CellCount(level) - 1);
            for (int tries = 0; tries < 8; ++tries)
            {
                const uint32_t cell = anyCell(random);
                const std::span<const uint32_t> entries = metric->Entries(cell, level);
                const std::span<const uint32_t> exits = metric->Exits(cell, level);
                if (entries.empty() || exits.empty())
                    continue;
                // Several exits from one entry: a way kept is the way to its own exit.
                const auto in = static_cast<uint32_t>(random() % entries.size());
                const auto first = static_cast<uint32_t>(random() % exits.size());
                for (uint32_t next = 0; next < std::min<size_t>(exits.size(), 4); ++next)
                {
                    const auto out = static_cast<uint32_t>((first + next) % exits.size());
                    const float clique = metric->Clique(cell, level, in, out);
                    if (clique == std::numeric_limits<float>::infinity())
                        continue;
                    SCOPED_TRACE("level " + std::to_string(level) + " cell " + std::to_string(cell) + " entry " +
                                 std::to_string(in) + " exit " + std::to_string(out));
                    std::vector<uint32_t> way;
                    metric->PathWithin(level, entries[in], exits[out], way);
                    ASSERT_FALSE(way.empty());
                    EXPECT_EQ(way.back(), exits[out]);
                    double cost = 0.0;
                    uint32_t at = entries[in];
                    for (const uint32_t node : way)
                    {
                        const std::span<const Turn> turns = metric->TurnsFrom(at);
                        const auto turn =
                            std::find_if(turns.begin(), turns.end(), [node](const Turn& t) { return t.to == node; });
                        ASSERT_NE(turn, turns.end()) << "no turn from node " << at << " to " << node;
                        cost += turn->cost;
                        at = node;
                    }
                    EXPECT_NEAR(cost, clique, 1e-5 * clique);
                    if (again)
                        EXPECT_EQ(way, firstWays[asked]);
                    else
                        firstWays.push_back(way);
                    ++asked;
                }
            }
        }
        EXPECT_EQ(asked, firstWays.size());
    }
    EXPECT_FALSE(firstWays.empty());
}

std::string NameOf(const ::testing::TestParamInfo<OsmExtract>& info)
{
    std::string name;
    bool upper = true;
    for (const char* c = info.param.name; *c != '\0'; ++c)
    {
        if (*c == '-')
        {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Extracts, OverlayPlannedLegsTest,
                         ::testing::Values(RoutingTest::kSingaporeBayfront, RoutingTest::kMoscow), NameOf);
INSTANTIATE_TEST_SUITE_P(Extracts, OverlayExtractRoutesTest,
                         ::testing::Values(RoutingTest::kMonaco, RoutingTest::kAndorra, RoutingTest::kKrems,
                                           RoutingTest::kNorthBayreuth, RoutingTest::kLiechtenstein,
                                           RoutingTest::kBaltimore, RoutingTest::kSingaporeBayfront,
                                           RoutingTest::kMoscow),
                         NameOf);
}  // namespace
