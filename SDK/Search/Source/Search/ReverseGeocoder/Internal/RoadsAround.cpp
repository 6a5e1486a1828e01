/*
 * Answers a nearest-roads lookup by one of two routes and ranks what it finds. FindRoadsAround
 * grows a box around the position, then fetches either the few roads the indexes name or all road
 * tiles in the box, and feeds each road to a RoadCollector. The collector filters, measures and
 * ranks them; FoundOrWider then returns the handles or starts FindRoadsAround again with a larger
 * radius. The steps are chained futures that hold the manager, reader, graphs and pool by
 * reference or raw pointer, so these must outlive the returned future.
 */
#include "Search/Source/Search/ReverseGeocoder/Internal/RoadsAround.h"

#include "Search/Source/Search/ReverseGeocoder/CReverseSearchResult.h"
#include "Search/Source/Search/ReverseGeocoder/Internal/IndexedRoads.h"
#include "Search/Source/Search/ReverseGeocoder/SelectionRanking.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Search
{
namespace
{
using Handles = std::vector<IReverseSearchResult::Handle>;
using RoadReads = std::vector<Library::CFuture<MapReader::RoadEnumerator>>;
using RoadIndexes = std::vector<std::shared_ptr<const MapReader::RoadIndex>>;

constexpr auto kEveryRoadClass = static_cast<MapReader::ERoadType>(2047);
// Without keeping all, a road visited later is taken when it is this much nearer than the road taken last.
constexpr double kNearerBy = 20.0;

// A walkway is dropped only when its map is found and comes from the OSM provider. If the manager
// has no map for the road's ISO code, the road stays. The attribute is tested first, so that
// ordinary roads cost no map lookup.
bool IsWalkwayLeftOut(const MapReader::IMapManager& manager, const MapReader::IRoadExtended& road, bool includeWalkways)
{
    if (includeWalkways || road.GetAttribute().GetAttribute(MapReader::Walkway) == 0)
        return false;
    const std::shared_ptr<const MapReader::IMap> map = manager.GetMap(road.GetIso());
    return map && map->IsOsmProvider();
}

// Gathers the best roads of one attempt. It has no lock, so one continuation creates it, calls
// Visit for every road and then Take. Position, query and box are copies; manager, reader and pool
// are references, and the latter two are passed on to the results.
class RoadCollector
{
public:
    RoadCollector(const MapReader::IMapManager& manager, MapReader::ISDKMapReader& reader, Library::IExecutor& pool,
                  const Library::LONGPOSITION& position, const ISDKReverseGeocoder::SelectionsQuery& query,
                  double radius, const Library::LONGRECT& box)
        : m_manager(manager), m_reader(reader), m_pool(pool), m_position(position), m_query(query), m_radius(radius),
          m_box(box)
    {
    }

    // The tests on the road's own data come first, so that a rejected road never has its geometry
    // fetched or projected.
    void Visit(const MapReader::IRoadExtended::Ptr& road)
    {
        if (!road->GetArea().Intersects(m_box))
            return;
        if (m_query.m_bSkipRoadsWithoutDirection && road->GetDirectionOfTraffic() == MapReader::Closed)
            return;
        // A road with an empty ISO text belongs to no map that could be looked up, so it is left
        // out before the walkway test asks the manager.
        if (road->GetIso().GetText()[0] == '\0' || IsWalkwayLeftOut(m_manager, *road, m_query.m_bIncludeWalkways))
            return;
        const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry();
        // A projection needs at least one segment, that is two points.
        if (!geometry || geometry->size() < 2)
            return;
        // Ends are clamped, so a position beyond the road is measured to its nearest end and not
        // to the extended line.
        const Library::Geometry::PolyLineProjection nearest =
            Library::Geometry::PolyProject(geometry->begin(), geometry->end(), m_position.d(), /*clampEnds=*/true);
        if (nearest.distance > m_radius)
            return;
        if (!m_query.m_bKeepAllInRadius && !(nearest.distance - kNearerBy < m_lastAdded))
            return;
        auto result = std::make_shared<CReverseSearchResult>(road, nearest.distance, nearest.point.l(),
                                                             static_cast<int>(nearest.index + 1), &m_reader, &m_pool);
        // Must precede the insertion, which moves the handle away.
        result->SetRefPosition(m_position);
        // The set drops a result equivalent to one it holds, so a road met twice, with the same
        // distance, direction class and id, is kept once.
        m_ranked.insert(std::move(result));
        // Updated for every road that gets this far, even one that the trimming below removes
        // again.
        m_lastAdded = nearest.distance;
        // Trimming after each insertion keeps the set within the limit. With a limit of 3 and
        // roads at 5, 9 and 20 m, a road at 12 m enters and the one at 20 m goes.
        while (m_ranked.size() > m_query.m_nMaxResults)
            m_ranked.erase(std::prev(m_ranked.end()));
    }

    // Copies the handles out in rank order, best first.
    Handles Take() { return Handles(m_ranked.begin(), m_ranked.end()); }

private:
    const MapReader::IMapManager& m_manager;
    MapReader::ISDKMapReader& m_reader;
    Library::IExecutor& m_pool;
    const Library::LONGPOSITION m_position;
    const ISDKReverseGeocoder::SelectionsQuery m_query;
    const double m_radius;
    const Library::LONGRECT m_box;
    RankedSelections m_ranked;
    // Starts at the largest double, so the first road passes the comparison whatever its distance.
    double m_lastAdded = std::numeric_limits<double>::max();
};

double AreaOf(const Library::LONGRECT& rect)
{
    // One factor is made a double before multiplying, as the product of two coordinate spans can
    // exceed 32 bits: 100,000 by 100,000 is already 10,000,000,000.
    const auto [width, height] = rect.GetSize();
    return static_cast<double>(width) * height;
}

// Compares relative to the size of the values, since repeated doubling may leave rounding
// differences. The first test is needed for two zeros, where the relative tolerance is itself 0
// and nothing is less than it.
bool SameRadius(double a, double b)
{
    const double difference = std::fabs(a - b);
    return difference < std::numeric_limits<double>::min() ||
           difference < std::numeric_limits<double>::epsilon() * std::fabs(a + b);
}

// The roads found, or, when there are none and the query widens, those of twice the radius.
Library::CFuture<Handles> FoundOrWider(MapReader::IMapManager& manager, MapReader::ISDKMapReader& reader,
                                       MapReader::CompactGraphs* graphs, Library::IExecutor& pool,
                                       const Library::LONGPOSITION& position,
                                       const ISDKReverseGeocoder::SelectionsQuery& query, double radius, Handles found)
{
    // A negative m_maxRadius turns widening off. From 50 with a limit of 150, empty attempts run
    // at 50, 100 and 150; the last equals the limit, so its empty result is returned.
    const bool widen = found.empty() && query.m_maxRadius >= 0.0 && !SameRadius(query.m_maxRadius, radius);
    if (!widen)
        return Library::MakeReadyFuture(std::move(found));
    return FindRoadsAround(manager, reader, graphs, pool, position, query, std::min(radius * 2.0, query.m_maxRadius));
}
}  // namespace

// Returns at once with a future. Position, query, radius and box are captured by value because the
// continuations run after the caller's arguments may be gone.
Library::CFuture<Handles> FindRoadsAround(MapReader::IMapManager& manager, MapReader::ISDKMapReader& reader,
                                          MapReader::CompactGraphs* graphs, Library::IExecutor& pool,
                                          const Library::LONGPOSITION& position,
                                          const ISDKReverseGeocoder::SelectionsQuery& query, double radius)
{
    Library::LONGRECT box(position.lX, position.lY, position.lX, position.lY);
    // The fraction is dropped for the box only. A radius of 35.8 grows it by 35, while Visit still
    // compares distances with 35.8.
    box.GrowByDistance(std::trunc(radius));
    // Stays empty when there are no graphs, when the query is not one the indexes can answer, or
    // when RoadIndexesOver yields none; the tile route below then serves the lookup.
    const auto indexes = graphs && IndexesAnswer(query) ? graphs->RoadIndexesOver(box) : std::optional<RoadIndexes>();
    if (indexes)
    {
        const std::vector<MapReader::CObjectId> ids = NearestIndexedRoads(*indexes, position, query, radius, box);
        return reader.GetExtendedRoads(ids).Then(
            "ReverseIndexedRoads",
            [&manager, &reader, graphs, &pool, position, query, radius, box,
             ids](Library::CFuture<MapReader::ISDKMapReader::ExtendedRoadsById> read)
            {
                const MapReader::ISDKMapReader::ExtendedRoadsById roads = read.GetValue();
                RoadCollector collector(manager, reader, pool, position, query, radius, box);
                // The ids only preselect: Visit applies its filters and measures the distance
                // again on the road as read. An id without a road in the answer is skipped.
                for (const MapReader::CObjectId& id : ids)
                {
                    const auto road = roads.find(id);
                    if (road != roads.end() && road->second)
                        collector.Visit(road->second);
                }
                return FoundOrWider(manager, reader, graphs, pool, position, query, radius, collector.Take());
            },
            pool);
    }
    // The first step sees graphs as null unless the indexes could have answered the query, so
    // other lookups are not noted as tile reads. The last step captures the caller's pointer, so a
    // wider attempt can try the indexes again.
    return reader.GetRoads(box, MapReader::Lod::FromLegacyCountry(2), query.m_maxElementType)
        .Then(
            "ReverseRoadTiles",
            [graphs = graphs && IndexesAnswer(query) ? graphs : nullptr](
                Library::CFuture<MapReader::ISDKMapReader::RoadTiles> found)
            {
                const MapReader::ISDKMapReader::RoadTiles tiles = found.GetValue();
                RoadReads reads;
                for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
                {
                    // All tile reads are started before any is waited for; WhenAll below joins
                    // them.
                    reads.push_back(tile->GetData(kEveryRoadClass));
                    // What the lookup spent for want of the map's index, which is built once it would have paid.
                    if (graphs != nullptr)
                        graphs->NoteTilesRead(tile->GetIso(), AreaOf(tile->GetArea()));
                }
                return Library::WhenAll(reads.begin(), reads.end());
            },
            pool)
        .Then(
            "ReverseRoads",
            [&manager, &reader, graphs, &pool, position, query, radius, box](Library::CFuture<RoadReads> all)
            {
                RoadCollector collector(manager, reader, pool, position, query, radius, box);
                // All tiles share one collector, so the ranking and the result limit apply across
                // tiles and not to each.
                for (auto& read : all.GetValue())
                {
                    const MapReader::RoadEnumerator roads = read.GetValue();
                    for (auto road = roads ? roads->GetNext() : nullptr; road; road = roads->GetNext())
                        collector.Visit(road);
                }
                return FoundOrWider(manager, reader, graphs, pool, position, query, radius, collector.Take());
            },
            pool);
}
}  // namespace Search
