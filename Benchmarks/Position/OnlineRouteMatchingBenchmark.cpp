// Matching a route's pieces to the roads of Monaco as the online route appender does, with one matcher for the
// whole route (its facade's candidate and distance caches serve the points neighbouring pieces share) beside a
// matcher of its own for every piece. The route is computed offline across the principality; the matcher reads
// only its points.

#include "Routing/LoadedRoadMaps.h"

#include "Position/Source/PathBrowse/OnlineRoute/RouteMatcher.h"
#include "Position/Source/PathBrowse/OnlineRoute/RouteSplitter.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Support/Traffic/MonacoReferences.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <list>
#include <memory>
#include <vector>

namespace
{
using Position::Online::RouteMatcher;
using Position::Online::RouteSplitter;

// Car route from the casino square to the stadium, cut into its pieces, in an engine with the routing module (whose
// road locator binds the requests to roads through the search module); none when the map or the route fails.
class MonacoPieces
{
public:
    MonacoPieces()
    {
        if (maps.graph.JunctionCount() < 2)
            return;
        RouteCompute::MapReaderServiceProvider provider(maps.RoutingMaps());
        Routing::CRoutingSettings settings(false);
        settings.m_eVehicle = Routing::CarBasic;
        std::vector<Routing::CComputeRequest> requests;
        for (const Library::LONGPOSITION& stop :
             {Library::LONGPOSITION(742790, 4373960), Library::LONGPOSITION(741600, 4372800)})
            requests.push_back(Routing::CComputeRequest::CreateFromPosition(stop, Routing::CarBasic, Routing::Exact));
        std::shared_ptr<Routing::IRoute> route =
            std::make_shared<RouteCompute::CRoute>(provider, Routing::Offline, requests, settings,
                                                   /*alternative=*/false);
        RouteCompute::OfflineComputeProvider compute(
            provider, nullptr, [](const std::shared_ptr<Routing::IRouteID>&, float, int) {},
            [](const Routing::CRouteComputeSettings&) { return Library::MakeReadyFuture(std::list<CRoadAvoid>()); });
        if (!compute.DirectRouteCompute(route))
            return;
        for (const auto& piece : RouteSplitter::Split(route))
        {
            std::vector<Library::DOUBLEPOSITION> polyline;
            for (const Library::LONGPOSITION& point : piece.points)
                polyline.push_back(point.d());
            if (!polyline.empty())
                pieces.push_back(std::move(polyline));
        }
    }
    // A matcher over the engine's map reader and search module, on its common pool.
    RouteMatcher Matcher() const
    {
        return RouteMatcher(maps.Reader(), *maps.Engine().Search().GetReverseGeocoder(), maps.Engine().CommonPool());
    }

    const RoutingBenchmark::LoadedRoadMaps maps{{{"mco", MorvaTest::Monaco().build}}, {Context::EModule::Routing}};
    std::vector<std::vector<Library::DOUBLEPOSITION>> pieces;
};

bool MatchedInTime(const RouteMatcher& matcher, const std::vector<Library::DOUBLEPOSITION>& piece)
{
    auto groups = matcher.Match(piece);
    if (groups.WaitFor(std::chrono::seconds(30)) != Library::EFutureStatus::Ready || groups.HasException())
        return false;
    return !groups.GetValue().empty();
}

// One iteration matches every piece of the route. Argument 1: one matcher for the route, as the appender has;
// argument 0, the baseline: a matcher made afresh for every piece, so that no piece finds another's answers.
void BM_OnlineRoutePieces(benchmark::State& state)
{
    const MonacoPieces monaco;
    if (monaco.pieces.empty())
        return state.SkipWithError("the Monaco route was not computed");
    const bool shared = state.range(0) == 1;
    size_t matched = 0;
    for (auto _ : state)
    {
        matched = 0;
        // A route's matcher is made once per route: a fresh one per iteration starts with empty caches.
        const RouteMatcher routeMatcher = monaco.Matcher();
        for (const auto& piece : monaco.pieces)
        {
            if (shared)
                matched += MatchedInTime(routeMatcher, piece);
            else
                matched += MatchedInTime(monaco.Matcher(), piece);
        }
    }
    state.counters["pieces"] = static_cast<double>(monaco.pieces.size());
    state.counters["matched"] = static_cast<double>(matched);
}
BENCHMARK(BM_OnlineRoutePieces)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
