// The network distance of the map-matching data facade between candidates of Monaco, beside the plain Dijkstra
// over the decoded graph for the same pairs (from the junctions the first road leaves by to those the second is
// entered by, plus the legs along the two roads). The facade honours turn bans, the plain search does not:
// "differing" counts the pairs where the two disagree by more than half a metre.

#include "Routing/LoadedRoadMaps.h"

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"
#include "Support/Traffic/MonacoReferences.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;
using Position::MapMatching::FacadeImpl;
using Candidate = FacadeImpl::Candidate;

constexpr double kLimit = 2000.0;

double H(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

// A junction of the decoded graph at one end of a candidate's road, with the metres along the road between them.
struct End
{
    uint32_t junction = 0;
    double leg = 0.0;
};

struct Pair
{
    Candidate from;
    Candidate to;
    std::vector<End> leaves;  // the junctions the first road may be left by
    std::vector<End> enters;  // the junctions the second road may be entered from
};

class MonacoPairs
{
public:
    MonacoPairs()
    {
        if (maps.graph.JunctionCount() < 2)
            return;
        metres = Graph::EdgeMetres(maps.graph);
        const std::vector<Candidate> candidates = Sample();
        for (size_t i = 0; i + 1 < candidates.size() && pairs.size() < 64; ++i)
        {
            const Candidate& from = candidates[i];
            const Candidate& to = candidates[i + 1];
            if (from->GetRoadData()->GetId() == to->GetRoadData()->GetId() ||
                !MapReader::TElementType::IsRoadElement(from->GetRoadData()->GetElementType()))
                continue;
            pairs.push_back({from, to, Ends(*from, /*leaving=*/true), Ends(*to, /*leaving=*/false)});
        }
    }
    // The plain search's distance of a pair; no path beyond the limit, as the facade answers.
    double Plain(const Pair& pair) const
    {
        double best = Graph::kUnreachable;
        for (const End& leave : pair.leaves)
        {
            for (const End& enter : pair.enters)
            {
                const Graph::ReferencePath path =
                    Graph::ShortestPath(maps.graph, metres, leave.junction, enter.junction);
                if (path.Reached())
                    best = std::min(best, leave.leg + path.cost + enter.leg);
            }
        }
        return best <= kLimit ? best : Position::MapMatching::kNoPathDistance;
    }

    Position::MapMatching::FacadeMapAccess Access() const
    {
        return Position::MapMatching::FacadeMapAccess::Over(*maps.Engine().Search().GetReverseGeocoder(), maps.Reader(),
                                                            maps.Engine().CommonPool());
    }

    RoutingBenchmark::LoadedRoadMaps maps{{{"mco", MorvaTest::Monaco().build}}, {Context::EModule::Search}};
    std::vector<double> metres;
    std::vector<Pair> pairs;

private:
    // The nearest road a third of the way along every 23rd edge.
    std::vector<Candidate> Sample() const
    {
        const Graph::DecodedRoadGraph& graph = maps.graph;
        std::vector<Library::DOUBLEPOSITION> positions;
        for (uint32_t j = 0; j + 1 < graph.firstEdge.size(); ++j)
        {
            for (uint32_t e = graph.firstEdge[j]; e < graph.firstEdge[j + 1]; e += 23)
            {
                const Library::LONGPOSITION a = graph.junctions[j].position;
                const Library::LONGPOSITION b = graph.junctions[graph.edges[e].to].position;
                positions.emplace_back((a.lX * 2.0 + b.lX) / 3.0, (a.lY * 2.0 + b.lY) / 3.0);
            }
        }
        FacadeImpl facade(Access());
        Library::CFuture<FacadeImpl::Candidates> asked = facade.GetCandidatesInRange(
            positions, std::vector<units::length::meter_t>(positions.size(), units::length::meter_t(32.0)));
        std::vector<Candidate> nearest;
        if (asked.WaitFor(std::chrono::seconds(30)) != Library::EFutureStatus::Ready)
            return nearest;
        for (const auto& list : asked.GetValue())
        {
            if (!list.empty())
                nearest.push_back(list.front().node);
        }
        return nearest;
    }

    // The graph's junctions at the ends of the candidate's road that its edges leave from (entering) or reach
    // (leaving), with the legs along the road.
    std::vector<End> Ends(const Search::IReverseSearchResult& candidate, bool leaving) const
    {
        const MapReader::IRoadExtended& road = *candidate.GetRoadData();
        const MapReader::RoadGeometry& geometry = *road.GetGeometry();
        const size_t k = static_cast<size_t>(candidate.GetGeometrySnapIndex());
        double fromStart = H(geometry[k - 1], candidate.GetPosition());
        for (size_t i = 0; i + 1 < k; ++i)
            fromStart += H(geometry[i], geometry[i + 1]);
        double total = 0.0;
        for (size_t i = 0; i + 1 < geometry.size(); ++i)
            total += H(geometry[i], geometry[i + 1]);
        const Graph::DecodedRoadGraph& graph = maps.graph;
        std::vector<End> ends;
        for (uint32_t j = 0; j + 1 < graph.firstEdge.size(); ++j)
        {
            for (uint32_t e = graph.firstEdge[j]; e < graph.firstEdge[j + 1]; ++e)
            {
                if (graph.edges[e].road != road.GetOldId() || graph.edges[e].roadMap != road.GetIso())
                    continue;
                const uint32_t junction = leaving ? graph.edges[e].to : j;
                const Library::LONGPOSITION& at = graph.junctions[junction].position;
                const bool atFirst = H(at, geometry.front()) <= H(at, geometry.back());
                ends.push_back({junction, atFirst ? fromStart : total - fromStart});
            }
        }
        return ends;
    }
};

void CountDiffering(benchmark::State& state, const MonacoPairs& monaco, FacadeImpl& facade)
{
    size_t differing = 0;
    for (const Pair& pair : monaco.pairs)
    {
        const double engine = facade.GetNetworkDistance(pair.from, pair.to).distance;
        const double plain = monaco.Plain(pair);
        differing += !(engine == plain || std::abs(engine - plain) <= 0.5);
    }
    state.counters["pairs"] = static_cast<double>(monaco.pairs.size());
    state.counters["differing"] = static_cast<double>(differing);
}

// Argument 0: a facade of its own for every pair, so no answer from its caches (the junctions from the map
// reader's). Argument 1: one facade for all, so that after the first round every pair is a distance-cache hit.
void BM_FacadeNetworkDistance(benchmark::State& state)
{
    const MonacoPairs monaco;
    if (monaco.pairs.empty())
        return state.SkipWithError("the Monaco map did not load");
    const bool shared = state.range(0) == 1;
    FacadeImpl sharedFacade(monaco.Access());
    size_t i = 0;
    for (auto _ : state)
    {
        const Pair& pair = monaco.pairs[i++ % monaco.pairs.size()];
        if (shared)
        {
            benchmark::DoNotOptimize(sharedFacade.GetNetworkDistance(pair.from, pair.to));
            continue;
        }
        FacadeImpl facade(monaco.Access());
        benchmark::DoNotOptimize(facade.GetNetworkDistance(pair.from, pair.to));
    }
    CountDiffering(state, monaco, sharedFacade);
}
BENCHMARK(BM_FacadeNetworkDistance)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The baseline: the plain Dijkstra over the decoded arrays, one search per pair of end junctions.
void BM_PlainDijkstraNetworkDistance(benchmark::State& state)
{
    const MonacoPairs monaco;
    if (monaco.pairs.empty())
        return state.SkipWithError("the Monaco map did not load");
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(monaco.Plain(monaco.pairs[i++ % monaco.pairs.size()]));
    state.counters["pairs"] = static_cast<double>(monaco.pairs.size());
}
BENCHMARK(BM_PlainDijkstraNetworkDistance)->Unit(benchmark::kMicrosecond);
}  // namespace
