/*
 * Finds the road nearest to a position by reading map tiles asynchronously. FindRoad grows the
 * position to a search area, asks the map reader for the tiles there, starts one read per tile
 * and, once WhenAll has joined the reads, lets Nearest project the position onto each usable road
 * geometry. The search radius selects tiles, not roads, so the road found may lie farther away
 * than the radius.
 */
#include "Routing/Source/Routing/Track/Request/CMapRoadLocator.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"

#include <vector>

namespace Routing
{
namespace
{
constexpr auto kAllRoadTypes = MapReader::ERoadType(0xFFFF);

// The road of the roads whose geometry passes nearest to position.
RoadAtPosition Nearest(std::vector<Library::CFuture<MapReader::RoadEnumerator>>& tiles,
                       const Library::LONGPOSITION& position)
{
    RoadAtPosition nearest;
    double best = 0.0;
    for (auto& tile : tiles)
    {
        const MapReader::RoadEnumerator roads = tile.GetValue();
        for (size_t i = roads->GetCount(); i > 0; --i)
        {
            // Taken before the checks below, so that a skipped road still advances the enumerator
            // in step with i.
            const std::shared_ptr<MapReader::IRoadExtended> road = roads->GetNext();
            const std::shared_ptr<const MapReader::RoadGeometry> points = road ? road->GetGeometry() : nullptr;
            if (!points || points->size() < 2)
            {
                continue;
            }
            const Library::Geometry::PolyLineProjection projection =
                Library::Geometry::PolyProject(points->begin(), points->end(), position.d(), true);
            // The first usable road is taken whatever its distance, as best starts at 0; after
            // that only a strictly smaller distance wins. With distances 12, 7 and 7 the second
            // road is returned.
            if (!nearest.road || projection.distance < best)
            {
                best = projection.distance;
                nearest = {road, projection.point.l(), static_cast<int>(projection.index)};
            }
        }
    }
    return nearest;
}
}  // namespace

Library::CFuture<RoadAtPosition> CMapRoadLocator::FindRoad(const Library::LONGPOSITION& position)
{
    Library::LONGRECT area(position.lX, position.lY, position.lX, position.lY);
    area.GrowByDistance(m_nSearchRadius);
    // The callbacks copy position, because they may run after FindRoad has returned and the
    // caller's reference is gone.
    return MapReader::ISDKMapReader::SharedInstance()
        ->GetRoads(area, MapReader::Lod(0), MapReader::TElementType::RoadClass4)
        .Then(
            [position](Library::CFuture<MapReader::ISDKMapReader::RoadTiles> found)
            {
                const MapReader::ISDKMapReader::RoadTiles tiles = found.GetValue();
                std::vector<Library::CFuture<MapReader::RoadEnumerator>> reads;
                for (size_t i = tiles->GetCount(); i > 0; --i)
                {
                    reads.push_back(tiles->GetNext()->GetData(kAllRoadTypes));
                }
                return Library::WhenAll(reads.begin(), reads.end())
                    .Then(
                        [position](auto all)
                        {
                            auto read = all.GetValue();
                            return Nearest(read, position);
                        });
            });
}
}  // namespace Routing
