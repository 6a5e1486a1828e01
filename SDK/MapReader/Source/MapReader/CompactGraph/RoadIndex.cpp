/*
 * Gathers a map's roads from its tiles into one array, with their points in another, and lays a
 * uniform grid over them for lookups by rectangle. BuildRoadIndex reads and filters the roads, the
 * constructor sorts their numbers into cells, and RoadsIn collects the cells a box touches. The
 * grid holds positions in the road array, so that array must keep its order once the index is
 * made.
 */
#include "MapReader/Source/MapReader/CompactGraph/RoadIndex.h"

#include "MapReader/Source/MapReader/CompactGraph/Internal/AwaitRead.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_set>
#include <utility>

namespace MapReader
{
namespace
{
constexpr auto kEveryRoadType = static_cast<ERoadType>(2047);
// Cells are at least this many units wide, and a map has about as many cells as roads, at least kFewestCells and
// at most kMostCells: a map of few roads over a wide rectangle keeps a small grid.
constexpr int64_t kSmallestCell = 256;
constexpr double kFewestCells = 1024.0;
constexpr double kMostCells = 65536.0;

// The smallest rectangle around the valid areas; it stays invalid if there are none, which the
// constructor and RoadsIn take as having no grid.
Library::LONGRECT BoundsOf(const std::vector<RoadIndex::Road>& roads)
{
    Library::LONGRECT bounds = Library::LONGRECT::Invalid;
    for (const RoadIndex::Road& road : roads)
    {
        if (!road.area.IsValid())
            continue;
        if (!bounds.IsValid())
        {
            bounds = road.area;
            continue;
        }
        bounds.lLeft = std::min(bounds.lLeft, road.area.lLeft);
        bounds.lRight = std::max(bounds.lRight, road.area.lRight);
        bounds.lBottom = std::min(bounds.lBottom, road.area.lBottom);
        bounds.lTop = std::max(bounds.lTop, road.area.lTop);
    }
    return bounds;
}
}  // namespace

RoadIndex::RoadIndex(const Library::CIso& iso, std::vector<Road> roads, std::vector<Library::LONGPOSITION> points)
    : m_iso(iso), m_roads(std::move(roads)), m_points(std::move(points)), m_bounds(BoundsOf(m_roads))
{
    if (!m_bounds.IsValid())
        return;
    // Both edges belong to the rectangle, hence the 1: from 0 to 999 is 1000 wide. The difference
    // of two 32-bit coordinates may not fit in 32 bits, so it is taken in 64.
    const int64_t width = int64_t{m_bounds.lRight} - m_bounds.lLeft + 1;
    const int64_t height = int64_t{m_bounds.lTop} - m_bounds.lBottom + 1;
    // With 5000 roads over 1000000 by 500000 units, a cell's share is 100000000, so its side is
    // 10000 and the grid has 100 columns and 50 rows.
    const double cells = std::clamp(static_cast<double>(m_roads.size()), kFewestCells, kMostCells);
    m_nCell =
        std::max(kSmallestCell, static_cast<int64_t>(std::ceil(std::sqrt(double(width) * double(height) / cells))));
    // Rounded up, so that a last, partly filled column or row still gets cells.
    m_columns = static_cast<uint32_t>((width + m_nCell - 1) / m_nCell);
    m_rows = static_cast<uint32_t>((height + m_nCell - 1) / m_nCell);
    // Counted first, then filled: each cell's roads one range.
    std::vector<uint32_t> counts(size_t{m_columns} * m_rows + 1, 0);
    // Calls each for every cell the area touches, edges included. It needs no clamping, because
    // the bounds enclose each valid area.
    const auto forCells = [this](const Library::LONGRECT& area, auto&& each)
    {
        const auto column = [this](int32_t x)
        { return static_cast<uint32_t>((int64_t{x} - m_bounds.lLeft) / m_nCell); };
        const auto row = [this](int32_t y) { return static_cast<uint32_t>((int64_t{y} - m_bounds.lBottom) / m_nCell); };
        for (uint32_t r = row(area.lBottom); r <= row(area.lTop); ++r)
            for (uint32_t c = column(area.lLeft); c <= column(area.lRight); ++c)
                each(size_t{r} * m_columns + c);
    };
    // Counts go one place to the right, so that the running sum gives each cell its start: cells
    // with 2, 0 and 3 roads give 0, 2, 0, 3 and then 0, 2, 2, 5.
    for (const Road& road : m_roads)
    {
        if (road.area.IsValid())
            forCells(road.area, [&](size_t cell) { ++counts[cell + 1]; });
    }
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    // Copied before the fill, which uses counts as write positions and moves them on.
    m_cellStart = counts;
    m_cellRoads.resize(m_cellStart.back());
    // Roads are placed in ascending order, so each cell's list is sorted and holds a road once.
    // RoadsIn relies on this.
    for (uint32_t road = 0; road < m_roads.size(); ++road)
    {
        if (m_roads[road].area.IsValid())
            forCells(m_roads[road].area, [&](size_t cell) { m_cellRoads[counts[cell]++] = road; });
    }
}

// Positions in the road array, ascending and without repeats. They are candidates: a road in a
// touched cell may still miss the box.
std::vector<uint32_t> RoadIndex::RoadsIn(const Library::LONGRECT& box) const
{
    std::vector<uint32_t> found;
    if (!m_bounds.IsValid())
        return found;
    // A box across the antimeridian or wider than the roads: every road (the caller tests the areas).
    if (!box.IsValid() || box.lLeft > box.lRight)
    {
        // This list also holds roads without a valid area, which are in no cell and so don't come
        // up in a lookup by cells.
        found.resize(m_roads.size());
        std::iota(found.begin(), found.end(), 0u);
        return found;
    }
    // Needed before the clamping below, which would pull a box outside the bounds onto the edge
    // cells and return their roads.
    if (box.lRight < m_bounds.lLeft || box.lLeft > m_bounds.lRight || box.lTop < m_bounds.lBottom ||
        box.lBottom > m_bounds.lTop)
        return found;
    // Brings a box that reaches past the bounds back to the grid. With low 100, cells of 256 and 4
    // columns, 40 gives column 0 and 5000 gives column 3.
    const auto clamped = [this](int64_t value, int64_t low, uint32_t count)
    { return static_cast<uint32_t>(std::clamp<int64_t>((value - low) / m_nCell, 0, int64_t{count} - 1)); };
    const uint32_t left = clamped(box.lLeft, m_bounds.lLeft, m_columns);
    const uint32_t right = clamped(box.lRight, m_bounds.lLeft, m_columns);
    const uint32_t bottom = clamped(box.lBottom, m_bounds.lBottom, m_rows);
    const uint32_t top = clamped(box.lTop, m_bounds.lBottom, m_rows);
    for (uint32_t r = bottom; r <= top; ++r)
    {
        for (uint32_t c = left; c <= right; ++c)
        {
            const size_t cell = size_t{r} * m_columns + c;
            found.insert(found.end(), m_cellRoads.begin() + m_cellStart[cell],
                         m_cellRoads.begin() + m_cellStart[cell + 1]);
        }
    }
    // A road that spans cells is found in each of them, and unique removes neighbours only, so the
    // list is sorted first. A single cell's list needs neither.
    if (left != right || bottom != top)
    {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return found;
}

// Rebuilds the id from the stored offset and level; BuildRoadIndex has left out roads whose level
// would not come back the same.
CObjectId RoadIndex::IdOf(const Road& road) const
{
    return CRoadIdImpl::Create(m_iso, road.offset, Lod(road.lod));
}

// Counts capacity, the memory held, and not just the part in use.
size_t RoadIndex::ByteSize() const
{
    return sizeof(RoadIndex) + m_roads.capacity() * sizeof(Road) + m_points.capacity() * sizeof(Library::LONGPOSITION) +
           (m_cellStart.capacity() + m_cellRoads.capacity()) * sizeof(uint32_t);
}

std::shared_ptr<const RoadIndex> BuildRoadIndex(ISDKMapReader& reader, const Library::CIso& iso,
                                                const Library::LONGRECT& rect, bool walkwaysAreFootways,
                                                const std::atomic<bool>& stopping)
{
    std::vector<RoadIndex::Road> roads;
    std::vector<Library::LONGPOSITION> points;
    // A road that crosses tiles is in each of them.
    std::unordered_set<CObjectId> seen;
    ISDKMapReader::RoadTiles tiles = CompactGraphDetail::Await(reader.GetRoads(rect, Lod(0), TElementType::Ferry));
    for (IRoadTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        // Null tells the caller that the build was stopped; a map without roads gives an empty
        // index instead.
        if (stopping.load(std::memory_order_relaxed))
            return nullptr;
        if (!(tile->GetIso() == iso))
            continue;
        RoadEnumerator read = CompactGraphDetail::Await(tile->GetData(kEveryRoadType));
        for (IRoadExtended::Ptr road = read ? read->GetNext() : nullptr; road; road = read->GetNext())
        {
            // A road of the map, by the id that its iso, offset and level make again.
            CRoadIdVisitor id;
            // Accept has to succeed before id is read, and the insert comes last, so seen records
            // accepted roads alone.
            if (!(road->GetIso() == iso) || !road->GetId().Accept(id) || !(id.Get()->GetIso() == iso) ||
                !(Lod(id.Get()->GetLod().GetValue()) == id.Get()->GetLod()) || !seen.insert(road->GetId()).second)
                continue;
            RoadIndex::Road& indexed = roads.emplace_back();
            indexed.offset = id.Get()->GetOffset();
            indexed.lod = static_cast<uint8_t>(id.Get()->GetLod().GetValue());
            indexed.area = road->GetArea();
            indexed.closed = road->GetDirectionOfTraffic() == Closed;
            indexed.walkway = walkwaysAreFootways && road->GetAttribute().GetAttribute(Walkway) != 0;
            // Taken before the points are added. With 12 points stored and 5 more from this road,
            // firstPoint is 12 and pointCount 5; a road without geometry has a count of 0.
            indexed.firstPoint = static_cast<uint32_t>(points.size());
            if (const std::shared_ptr<const RoadGeometry> geometry = road->GetGeometry())
                points.insert(points.end(), geometry->begin(), geometry->end());
            indexed.pointCount = static_cast<uint32_t>(points.size()) - indexed.firstPoint;
        }
    }
    // Trimmed before the move, which hands the buffers over with the capacity they have.
    roads.shrink_to_fit();
    points.shrink_to_fit();
    return std::make_shared<const RoadIndex>(iso, std::move(roads), std::move(points));
}
}  // namespace MapReader
