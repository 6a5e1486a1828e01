// The matcher as an application's request runs it, on drives over the maps the build makes of every extract of
// Data/osm: the fastest car routes between seeded nodes of each extract, driven at 50 km/h with a fix a second,
// Gaussian noise of 5, 10 and 20 m and 20 s without any fix halfway, matched with the fixes' times (MatchTrace) and
// the roads between the matched ones filled in (CompleteRoads). Measured: the share of each route's roads among the
// roads matched, and of the roads matched that the route drove, beside the tests' own matcher over the OpenStreetMap
// ways of the extract (OsmWayMatcher), which knows the noise's sigma. A road the drive had not reached by its last
// fix is no road the trace shows: it is not counted.
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Trace/TraceMatching.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Support/Engine/ComputedRoute.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Traces/OsmWayMatcher.h"
#include "Support/Traces/TraceDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace
{
using Position::MapMatching::FacadeImpl;
using Position::MapMatching::TraceMatchings;

constexpr double kSigmas[] = {5.0, 10.0, 20.0};  // metres
// Enough for one extract's share to stand: its routes' ends, where one fix alone tells which road the drive ended
// on, are each worth a road or two of it.
constexpr size_t kRoutesPerMap = 6;
constexpr double kShortestRoute = 1000.0;  // metres
constexpr double kLongestRoute = 6000.0;
constexpr double kSpeed = 50.0 / 3.6;  // metres per second
constexpr int kGapSeconds = 20;
constexpr uint32_t kSeed = 2027;

struct RouteRoad
{
    MapReader::CObjectId id;
    double from = 0.0;  // metres of the drive before it
    Library::LONGPOSITION middle;  // of its geometry driven
};

struct DrivenRoute
{
    std::vector<MorvaTest::Traces::DriveLeg> legs;
    std::vector<RouteRoad> roads;  // each once, in driving order
    double length = 0.0;           // metres
};

Library::LONGPOSITION Middle(const std::vector<Library::LONGPOSITION>& points)
{
    const double half = Library::Geometry::PolylineLen(points.begin(), points.end()) / 2.0;
    double along = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const double step = Library::Geometry::HaversineDistance(points[i - 1], points[i]);
        if (along + step >= half && step > 0.0)
        {
            const double t = (half - along) / step;
            return {int32_t(std::lround(points[i - 1].lX + t * (points[i].lX - points[i - 1].lX))),
                    int32_t(std::lround(points[i - 1].lY + t * (points[i].lY - points[i - 1].lY)))};
        }
        along += step;
    }
    return points.front();
}

DrivenRoute DriveOf(const Routing::IRoute& route)
{
    DrivenRoute driven;
    std::set<MapReader::CObjectId> seen;
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const auto part = route.At(p);
        for (size_t e = 0; e < part->GetPartsCount(); ++e)
        {
            const auto element = part->GetPart(e);
            std::vector<Library::LONGPOSITION> points = element->Geometry().Raw();
            if (element->GetInverseGeometry())
                std::reverse(points.begin(), points.end());
            if (points.size() < 2)
                continue;
            MorvaTest::Traces::DriveLeg leg{uint32_t(driven.legs.size()), {}};
            for (const Library::LONGPOSITION& point : points)
                leg.points.push_back({point.lX, point.lY});
            driven.legs.push_back(std::move(leg));
            const MapReader::CObjectId id =
                MapReader::CRoadIdImpl::Create(element->GetMapIso(), element->GetID(), MapReader::Lod(0));
            if (seen.insert(id).second)
                driven.roads.push_back({id, driven.length, Middle(points)});
            for (size_t i = 1; i < points.size(); ++i)
                driven.length += Library::Geometry::HaversineDistance(
                    Library::DOUBLEPOSITION(points[i - 1].lX, points[i - 1].lY),
                    Library::DOUBLEPOSITION(points[i].lX, points[i].lY));
        }
    }
    return driven;
}

struct Tally
{
    size_t routeRoads = 0;
    size_t recovered = 0;
    size_t matchedRoads = 0;
    size_t matchedOnRoute = 0;
    size_t referenceRecovered = 0;

    void Add(const Tally& other)
    {
        routeRoads += other.routeRoads;
        recovered += other.recovered;
        matchedRoads += other.matchedRoads;
        matchedOnRoute += other.matchedOnRoute;
        referenceRecovered += other.referenceRecovered;
    }
    double Recall() const { return routeRoads == 0 ? 1.0 : double(recovered) / double(routeRoads); }
    double Precision() const { return matchedRoads == 0 ? 1.0 : double(matchedOnRoute) / double(matchedRoads); }
    double ReferenceRecall() const
    {
        return routeRoads == 0 ? 1.0 : double(referenceRecovered) / double(routeRoads);
    }
};

class ExtractTracesTest : public MorvaTest::EngineFixture
{
protected:
    ExtractTracesTest() : EngineFixture({.modules = {Context::EModule::Routing}}) {}

    void Load(const MorvaTest::BuiltExtract& extract)
    {
        MorvaTest::CopyBuiltMaps(extract, m_roots.Writable("maps"));
        std::vector<Library::CIso> maps{Library::CIso(extract.code)};
        if (std::filesystem::exists(std::filesystem::path(m_roots.Writable("maps")) / "wcl"))
            maps.emplace_back("wcl");
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), maps));
    }

    // The first routes between the seeded nodes of the extract of a length worth matching.
    std::vector<DrivenRoute> Routes(const MorvaTest::RoutingGraph::OsmCarRules& rules)
    {
        std::vector<DrivenRoute> routes;
        const std::vector<Library::LONGPOSITION> ends = rules.RandomNodes(200, kSeed);
        for (size_t i = 0; i + 1 < ends.size() && routes.size() < kRoutesPerMap; i += 2)
        {
            const auto route = MorvaTest::ComputeFastestCarRoute(*m_engine, ends[i], ends[i + 1]);
            if (route && route->Length() >= kShortestRoute && route->Length() <= kLongestRoute)
                routes.push_back(DriveOf(*route));
        }
        return routes;
    }

    std::shared_ptr<FacadeImpl> NewFacade() const
    {
        return std::make_shared<FacadeImpl>(
            Position::MapMatching::FacadeMapAccess::Over(ReverseGeocoder(), Facade(), m_engine->CommonPool()));
    }

    template <class T> static T Taken(Library::CFuture<T> future)
    {
        EXPECT_EQ(future.WaitFor(std::chrono::minutes(2)), Library::EFutureStatus::Ready);
        return future.GetValue();
    }

    struct Matched
    {
        TraceMatchings stretches;
        std::set<MapReader::CObjectId> roads;  // of the stretches, and those driven between their nodes
    };
    // As an application asks for it: the fixes' positions with their times.
    Matched Match(const std::vector<MorvaTest::Traces::TraceFix>& fixes) const
    {
        const auto facade = NewFacade();
        Position::MapMatching::Filter::MatchParameters trace;
        for (const MorvaTest::Traces::TraceFix& fix : fixes)
        {
            trace.coordinates.push_back(fix.position);
            trace.timeStamps.push_back(fix.stamp);
        }
        Matched matched{Taken(Position::MapMatching::MatchTrace(facade, trace)), {}};
        for (const auto& stretch : matched.stretches)
        {
            for (const auto& group : Taken(Position::MapMatching::CompleteRoads(facade, stretch.nodes)))
                matched.roads.insert(group.begin(), group.end());
        }
        return matched;
    }
};

// The route driven from its start with noise of sigma metres.
MorvaTest::Traces::GroundTruthTrace Trace(const DrivenRoute& route, double sigma, uint32_t seed)
{
    return MorvaTest::Traces::Drive("route", route.legs,
                                   {.speed = kSpeed,
                                    .sigma = sigma,
                                    .seed = seed,
                                    .gapFrom = route.length / 2.0,
                                    .gapSeconds = kGapSeconds});
}

std::vector<Library::DOUBLEPOSITION> Positions(const std::vector<MorvaTest::Traces::TraceFix>& fixes)
{
    std::vector<Library::DOUBLEPOSITION> positions;
    for (const MorvaTest::Traces::TraceFix& fix : fixes)
        positions.push_back(fix.position);
    return positions;
}

// The shares no sigma's may fall below, over all extracts, and over one extract's roads at 10 m.
struct Floor
{
    double sigma;
    double recall;
    double precision;
};
constexpr Floor kFloors[] = {{5.0, 0.98, 0.80}, {10.0, 0.98, 0.65}, {20.0, 0.95, 0.45}};
constexpr double kExtractRecallAt10 = 0.95;
// The reference knows the noise; the engine must not fall more than this below its share.
constexpr double kBelowReference = 0.01;

// A receiver's fault: this many fixes a third into the trace 2 km north of the map, where no road is.
constexpr size_t kAstrayFixes = 15;
constexpr int32_t kAstrayNorth = 2000;  // 1e-5 degree beyond the map's top

TEST_F(ExtractTracesTest, TheRoadsDrivenAreRecoveredOnEveryExtractAndAStretchNoRoadExplainsEndsTheMatching)
{
    std::map<double, Tally> bySigma;
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kEveryBuiltExtract)
    {
        SCOPED_TRACE(extract.name);
        Load(extract);
        if (HasFatalFailure())
            return;
        const MorvaTest::RoutingGraph::OsmCarRules rules(MorvaTest::ExtractFile(extract).string());
        const MorvaTest::Traces::OsmWayMatcher reference(rules.Read());
        const std::vector<DrivenRoute> routes = Routes(rules);
        ASSERT_EQ(routes.size(), kRoutesPerMap);
        for (const double sigma : kSigmas)
        {
            Tally tally;
            for (size_t r = 0; r < routes.size(); ++r)
            {
                const DrivenRoute& route = routes[r];
                const auto trace = Trace(route, sigma, kSeed + uint32_t(r));
                const Matched matched = Match(trace.fixes);
                const auto byReference = reference.Match(Positions(trace.fixes), {.sigma = sigma});
                std::set<MapReader::CObjectId> onRoute;
                const double lastFix = trace.fixes.back().alongRoute;
                for (const RouteRoad& road : route.roads)
                {
                    onRoute.insert(road.id);
                    if (road.from >= lastFix)
                        continue;
                    ++tally.routeRoads;
                    tally.recovered += matched.roads.contains(road.id) ? 1 : 0;
                    tally.referenceRecovered += reference.Drove(byReference, road.middle) ? 1 : 0;
                }
                tally.matchedRoads += matched.roads.size();
                for (const MapReader::CObjectId& road : matched.roads)
                    tally.matchedOnRoute += onRoute.contains(road) ? 1 : 0;
            }
            std::printf("%-20s sigma %2.0f m: %3zu route roads, recovered %5.1f%% (reference %5.1f%%), matched "
                        "roads on the route %5.1f%%\n",
                        extract.name, sigma, tally.routeRoads, 100.0 * tally.Recall(),
                        100.0 * tally.ReferenceRecall(), 100.0 * tally.Precision());
            if (sigma == 10.0)
            {
                EXPECT_GE(tally.Recall(), kExtractRecallAt10);
            }
            bySigma[sigma].Add(tally);
        }

        // The matching ends at the last fix before the astray ones and begins again at the first after them.
        std::vector<MorvaTest::Traces::TraceFix> fixes = Trace(routes.front(), 10.0, kSeed).fixes;
        const int32_t top = m_engine->Maps().GetMap(Library::CIso(extract.code))->GetMapRectangle().lTop;
        const size_t astray = fixes.size() / 3;
        for (size_t i = astray; i < astray + kAstrayFixes; ++i)
            fixes[i].position.lY = top + kAstrayNorth;
        const TraceMatchings stretches = Match(fixes).stretches;
        ASSERT_GE(stretches.size(), 2u);
        bool ended = false;
        for (size_t k = 0; k + 1 < stretches.size(); ++k)
        {
            if (stretches[k].indices.back() == astray - 1 && stretches[k + 1].indices.front() == astray + kAstrayFixes)
                ended = true;
        }
        EXPECT_TRUE(ended) << "no stretch ends at fix " << astray - 1 << " to begin again at fix "
                           << astray + kAstrayFixes;
    }
    for (const Floor& floor : kFloors)
    {
        const Tally& tally = bySigma[floor.sigma];
        std::printf("all extracts, sigma %2.0f m: %zu route roads, recovered %.1f%% (reference %.1f%%), matched roads "
                    "on the route %.1f%%\n",
                    floor.sigma, tally.routeRoads, 100.0 * tally.Recall(), 100.0 * tally.ReferenceRecall(),
                    100.0 * tally.Precision());
        EXPECT_GE(tally.Recall(), floor.recall) << "sigma " << floor.sigma;
        EXPECT_GE(tally.Recall(), tally.ReferenceRecall() - kBelowReference) << "sigma " << floor.sigma;
        EXPECT_GE(tally.Precision(), floor.precision) << "sigma " << floor.sigma;
    }
}
}  // namespace
