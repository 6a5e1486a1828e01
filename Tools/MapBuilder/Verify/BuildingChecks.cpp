/*
 * Pools the buildings read from the 2D city tiles at level of detail 0 into a multimap keyed by
 * their sorted points, then looks up every built footprint in it by the same key. Count, position
 * and height are thus compared without relying on the order in which tiles or buildings arrive. A
 * missing map, a point outside its tile, an unknown footprint or a wrong height ends the check at
 * once.
 */
#include "MapBuilder/Verify/BuildingChecks.h"

#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"

#include <algorithm>
#include <map>

namespace MapBuilder
{
namespace
{
using SortedPoints = std::vector<std::pair<int32_t, int32_t>>;  // the points in ascending order
using Heights = std::pair<int, int>;                            // bottom, top; -1 both for none

// Sorting makes the key independent of the vertex a ring starts at and of its direction:
// (5,5),(0,0),(5,0) and (0,0),(5,0),(5,5) give the same outline.
SortedPoints OutlineOf(const std::vector<GeoPoint>& ring)
{
    SortedPoints outline;
    for (const GeoPoint& point : ring)
        outline.emplace_back(point.x, point.y);
    std::sort(outline.begin(), outline.end());
    return outline;
}
}  // namespace

void CheckBuildings(Verification& verification)
{
    const std::vector<Footprint>& built = verification.map.buildings;
    const std::shared_ptr<const MapReader::IMap> map = verification.maps.GetMap(verification.iso);
    if (!map)
        return verification.Fail("the buildings: the map is not loaded");
    // A multimap keeps two buildings with equal points as two entries, so a building read twice
    // shows in the count below.
    std::multimap<SortedPoints, Heights> read;
    auto tiles = Take(verification.reader.Get2DCity(map->GetMapRectangle(), MapReader::Lod(0)));
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        if (!(tile->GetIso() == verification.iso))
            continue;
        const Library::LONGRECT& area = tile->GetArea();
        auto buildings = Take(tile->GetData());
        for (auto building = buildings->GetNext(); building; building = buildings->GetNext())
        {
            std::vector<GeoPoint> points;
            // Points are stored relative to the tile's left bottom corner: lX 25 in a tile with
            // lLeft 1000 becomes 1025. The points of all rings go into one key.
            for (const auto& ring : building->GetPolygons())
                for (const Library::LONGPOSITION& p : ring)
                    points.push_back({area.lLeft + p.lX, area.lBottom + p.lY});
            // Points on the tile's border count as inside.
            for (const GeoPoint& p : points)
                if (p.x < area.lLeft || p.x > area.lRight || p.y < area.lBottom || p.y > area.lTop)
                    return verification.Fail("the buildings: a building of the 2D city tile at " +
                                             std::to_string(area.lLeft) + "," + std::to_string(area.lBottom) +
                                             " reaches beyond its tile");
            read.emplace(OutlineOf(points), Heights{building->GetBottom(), building->GetTop()});
        }
    }
    // A wrong count does not end the check, so that the loop below can still name a way that is
    // missing.
    if (read.size() != built.size())
        verification.Fail("the buildings: " + std::to_string(read.size()) + " read back (.2dc), " +
                          std::to_string(built.size()) + " built");
    for (const Footprint& footprint : built)
    {
        const auto found = read.find(OutlineOf(footprint.ring));
        // A height of 12 is expected as bottom 0 and top 12, no height as -1 for both.
        const Heights expected = footprint.height ? Heights{0, static_cast<int>(*footprint.height)} : Heights{-1, -1};
        if (found == read.end())
            return verification.Fail("the buildings: way " + std::to_string(footprint.way) + " is not in the map");
        if (found->second != expected)
            return verification.Fail("the buildings: way " + std::to_string(footprint.way) + " reads back " +
                                     std::to_string(found->second.second) + " high, not " +
                                     std::to_string(expected.second));
    }
}
}  // namespace MapBuilder
