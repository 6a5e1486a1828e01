#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace MapReader
{
class ISDKMapReader;

// The roads of one loaded map's level-0 road tiles (every road class and ferries), decoded once: each road's id,
// area, geometry and the few flags a nearest-road lookup filters by, found by rectangle through a grid of square
// cells over the roads. Built by BuildRoadIndex, then read-only and shared.
//
//   index.ForEachRoadIn(box, [&](const RoadIndex::Road& road) { Project(index.PointsOf(road)); });
class RoadIndex
{
public:
    struct Road
    {
        Library::LONGRECT area;   // as the road reports it
        uint32_t offset = 0;      // of the road in the map's road data
        uint32_t firstPoint = 0;  // in points
        uint32_t pointCount = 0;
        uint8_t lod = 0;       // of the road's id
        bool closed = false;   // open in neither direction
        bool walkway = false;  // of a map whose walkways are footways
    };

    RoadIndex(const Library::CIso& iso, std::vector<Road> roads, std::vector<Library::LONGPOSITION> points);

    const Library::CIso& Iso() const { return m_iso; }
    size_t RoadCount() const { return m_roads.size(); }
    CObjectId IdOf(const Road& road) const;
    std::span<const Library::LONGPOSITION> PointsOf(const Road& road) const
    {
        return {m_points.data() + road.firstPoint, road.pointCount};
    }
    // Each road whose area meets box, once, in no particular order.
    template <class Visit> void ForEachRoadIn(const Library::LONGRECT& box, Visit&& visit) const
    {
        for (uint32_t road : RoadsIn(box))
            visit(m_roads[road]);
    }
    size_t ByteSize() const;

private:
    std::vector<uint32_t> RoadsIn(const Library::LONGRECT& box) const;

    Library::CIso m_iso;
    std::vector<Road> m_roads;
    std::vector<Library::LONGPOSITION> m_points;
    // The grid: m_columns by m_rows cells of m_nCell units from the roads' south-west corner; a cell's roads are
    // m_cellRoads[m_cellStart[c] .. m_cellStart[c + 1]).
    Library::LONGRECT m_bounds = Library::LONGRECT::Invalid;
    int64_t m_nCell = 1;
    uint32_t m_columns = 0;
    uint32_t m_rows = 0;
    std::vector<uint32_t> m_cellStart;
    std::vector<uint32_t> m_cellRoads;
};

// Reads the roads of the map's level-0 road tiles within rect (the map's rectangle) into an index. Waits for each
// read on the calling thread, which must not be one the map reader continues on; passes on a failed read. None once
// stopping is set: the build is given up at its next tile.
std::shared_ptr<const RoadIndex> BuildRoadIndex(ISDKMapReader& reader, const Library::CIso& iso,
                                                const Library::LONGRECT& rect, bool walkwaysAreFootways,
                                                const std::atomic<bool>& stopping);
}  // namespace MapReader
