/*
 * Turns a list of roads into ribbon geometry, one set of arrays per road type for each tile.
 * Process first has Preprocess read the roads, find which ends run on into each other and fix the
 * order of the roads. Cut then splits each ordered road among the tiles, and Build turns the parts
 * collected for a tile into vertices and indices. Parts are appended in road order, so that order
 * carries through to the arrays of each type. The steps share member state that isn't cleared
 * between runs, so a splitter serves one Process call.
 */
#include "Map/Source/Map/Groups/World/Roads/Internal/CRoadDataSplitter.h"

#include "Map/Source/Map/Groups/World/Roads/CRoadGeometry.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadIntersectTemplate.h"
#include "Map/Source/Map/Utils/Math/CRoadCutTemplate.h"

#include "Library/Source/Math/AngleDegrees.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

namespace Map
{
namespace
{
using Library::LONGPOSITION;
using Library::LONGRECT;

// Roads whose ends meet at a deviation from straight on of this much or more do not join.
constexpr float kMaxJoinDeviation = 120.0f;
// The ribbon of the splitting is 3 units of 1e-5 degree wide; the layer scales it when it draws.
constexpr float kRibbonWidth = 3.0f;
constexpr float kPi = 3.141592f;

uint16_t ClassOf(const MapReader::IRoadExtended& road)
{
    // The raw value doubles as a rank: JoinAt and StraightestPair take the lower number as the
    // greater road.
    return static_cast<uint16_t>(road.GetRoadType());
}

int LevelOf(const CTile& tile)
{
    // The code below only tells level 0 from the rest, so a level of 5, taken as 3, is handled
    // just like level 1.
    return std::clamp(tile.GetLod().GetValue(), 0, 3);
}

bool Contains(const LONGRECT& tile, const LONGRECT& area)
{
    // Top is the larger latitude, so the vertical tests run the other way round from the
    // horizontal ones. An area that touches the tile's edge from within still counts as contained.
    return tile.lLeft <= area.lLeft && tile.lRight >= area.lRight && tile.lTop >= area.lTop &&
           tile.lBottom <= area.lBottom;
}

bool Disjoint(const LONGRECT& tile, const LONGRECT& area)
{
    // The comparisons are strict, so an area that merely touches the tile goes on to the clipper,
    // whose borders are inclusive too.
    return tile.lRight < area.lLeft || tile.lLeft > area.lRight || tile.lBottom > area.lTop || tile.lTop < area.lBottom;
}

// Longitude differences are scaled by the cosine of the tile's top edge.
float TileScale(const LONGRECT& rect)
{
    // Coordinates are in units of 1e-5 degree: a top edge of 5000000 is 50 degrees and gives about
    // 0.643. Build uses the same scale for the vertices, which keeps lengths along the road in
    // step with them.
    return std::cos(static_cast<float>(rect.lTop) * 1e-5f * kPi / 180.0f);
}

// The length travelled from the road's first point to a point on the segment that ends at point end.
float AlongTo(const MapReader::RoadGeometry& points, size_t end, const LONGPOSITION& at, float scale)
{
    // The part begins at the road's first point, so nothing has been travelled; the return also
    // keeps end - 1 from wrapping around below.
    if (end == 0)
        return 0.0f;
    float along = 0.0f;
    // Whole segments are summed up to point end - 1, and the last stretch runs from there to the
    // given position. With end = 3 that is 0-1, 1-2, then point 2 to the position.
    for (size_t i = 0; i + 1 < end; ++i)
        along += CRoadGeometry::MetricLength(points[i], points[i + 1], scale);
    return along + CRoadGeometry::MetricLength(points[end - 1], at, scale);
}

// Pieces of a road cut at tile edges go on where the piece before stopped; the caps keep their own coordinates.
void ShiftAlong(RoadTile3DGeometry::TRoadTypeGeometry& geometry, size_t firstVertex, uint32_t caps, float along)
{
    if (along == 0.0f)
        return;
    // Each cap takes four vertices at its end of the piece. With both caps and a piece at vertices
    // 100 to 119, V moves for 104 to 115. The end is taken from the array's size, so this must run
    // before another piece is appended.
    const size_t first = firstVertex + ((caps & CRoadGeometry::kCapStart) != 0 ? 4 : 0);
    const size_t end = geometry.textureCoordinates.size() - ((caps & CRoadGeometry::kCapEnd) != 0 ? 4 : 0);
    for (size_t i = first; i < end; ++i)
        geometry.textureCoordinates[i].y += along;
}

void Densify(const std::vector<LONGPOSITION>& points, std::vector<LONGPOSITION>& out)
{
    // The output is emptied before the input is read, so the two must be different vectors. Fewer
    // than two input points leave it empty, which the callers check.
    out.clear();
    for (size_t i = 0; i + 1 < points.size(); ++i)
        CRoadCutTemplate<LONGPOSITION>::CutLine(points[i], points[i + 1], out);
}

// The ribbon of one piece appended to its type's arrays: flat and split at level 0, on the globe above it; V runs
// along railways, and at level 0 along one-way and closed roads.
float AddRibbon(const CRoadGeometry::CSettings& settings, RoadTile3DGeometry::TRoadTypeGeometry& geometry,
                const std::vector<LONGPOSITION>& points, CRoadType::EType type, uint32_t direction, int level)
{
    const bool railway = type == CRoadType::RtRailway;
    const bool restricted = direction == MapReader::AlongGeometry || direction == MapReader::AgainstGeometry ||
                            direction == MapReader::Closed;
    const auto add = [&](auto* vertexGenerator, auto* uvGenerator, bool split)
    {
        using Vertices = std::remove_pointer_t<decltype(vertexGenerator)>;
        using UVs = std::remove_pointer_t<decltype(uvGenerator)>;
        return CRoadGeometry::AddVTI<Vertices, UVs>(settings, geometry.vertices, &geometry.textureCoordinates,
                                                    geometry.indices, &geometry.offsets, points.data(),
                                                    static_cast<int>(points.size()), split);
    };
    // These pointers stay null and are never followed; they only carry the generator types into
    // the lambda, which picks the AddVTI instantiation from them.
    CVertexGenerator0* flat = nullptr;
    CVertexGenerator123* globe = nullptr;
    CUVGeneratorConstV* constV = nullptr;
    CUVGeneratorFloatingV* floatingV = nullptr;
    if (level == 0)
        return railway || restricted ? add(flat, floatingV, true) : add(flat, constV, true);
    return railway ? add(globe, floatingV, false) : add(globe, constV, false);
}
}  // namespace

CRoadDataSplitter::CRoadDataSplitter(const std::vector<CTile>& tiles)
{
    m_tiles.reserve(tiles.size());
    for (const CTile& tile : tiles)
        m_tiles.push_back({tile, {}});
}

// Cutting has to be finished for all roads before any tile is built, because each road may add
// parts to several tiles. Tiles without parts are left out, so positions in the result need not
// match those in the tile list. A null enumerator gives an empty result.
std::vector<RoadGeometryTile> CRoadDataSplitter::Process(MapReader::RoadEnumerator& roads)
{
    std::vector<RoadGeometryTile> result;
    if (!roads)
        return result;
    Preprocess(roads);
    for (const size_t road : m_order)
        Cut(road);
    for (const TileList& list : m_tiles)
    {
        if (!list.parts.empty())
            result.push_back(Build(list));
    }
    return result;
}

void CRoadDataSplitter::Preprocess(MapReader::RoadEnumerator& roads)
{
    const size_t count = roads->GetCount();
    m_roads.reserve(count);
    std::vector<bool> special;
    RoadList roundabouts;
    RoadList connectors;
    roundabouts.reserve(count / 10);
    connectors.reserve(count / 10);
    Ends ends;
    roads->Reset();
    while (const std::shared_ptr<MapReader::IRoadExtended> road = roads->GetNext())
    {
        const size_t index = m_roads.size();
        // Only bare pointers are kept, and the shared pointer is gone after this turn, so the
        // enumerator's roads and their points must stay alive elsewhere until Cut has run.
        m_roads.push_back({road.get(), road->GetGeometry()});
        // An unusable road still takes an index, which keeps m_roads, special and m_joins aligned.
        // It enters neither the ends nor any order list, so its points are never touched later.
        const bool usable = Usable(index);
        const MapReader::CRoadFerryAttribute& attributes = road->GetAttribute();
        const bool roundabout = usable && attributes.GetAttribute(MapReader::RoundAbout) != 0;
        // A roundabout that is also marked as a ramp counts as a roundabout only; otherwise it
        // would be placed in the order twice.
        const bool connector = usable && !roundabout &&
                               (attributes.GetAttribute(MapReader::Ramp) != 0 ||
                                attributes.GetAttribute(MapReader::IntersectionInternal) != 0);
        special.push_back(roundabout || connector);
        if (roundabout)
            roundabouts.push_back(index);
        if (connector)
            connectors.push_back(index);
        if (usable)
        {
            // A closed road has the same first and last point and is therefore listed twice there.
            ends[m_roads[index].points->front()].push_back(index);
            ends[m_roads[index].points->back()].push_back(index);
        }
    }
    roads->Reset();

    // Joining needs the complete list of ends, since a partner may come anywhere later in the
    // enumeration.
    m_joins.assign(m_roads.size(), {});
    for (const auto& [at, listed] : ends)
        JoinAt(at, listed);

    // Ramps and intersection-internal roads first, then connected groups of one road class, roundabouts last.
    m_order = std::move(connectors);
    // The reserve follows the move because the move replaces the list's storage.
    m_order.reserve(m_roads.size());
    GroupByClass(ends, special);
    m_order.insert(m_order.end(), roundabouts.begin(), roundabouts.end());
}

bool CRoadDataSplitter::Usable(size_t road) const
{
    // Two points are the least that form a segment, and Neighbour relies on that when it indexes
    // the second and the last but one.
    return m_roads[road].points != nullptr && m_roads[road].points->size() >= 2;
}

LONGPOSITION CRoadDataSplitter::Neighbour(size_t road, const LONGPOSITION& at) const
{
    const MapReader::RoadGeometry& points = *m_roads[road].points;
    // The position must be one of the road's ends. For points A, B, C, D, A gives B and D gives C;
    // on a closed road the first point wins.
    return points.front() == at ? points[1] : points[points.size() - 2];
}

// At most one pair of roads is joined at a point, and other roads meeting there get no join from
// it. The stable sort keeps roads of equal class in their listed order, so ties are settled the
// same way on each run over the same input.
void CRoadDataSplitter::JoinAt(const LONGPOSITION& at, const RoadList& listed)
{
    if (listed.size() < 2)
        return;
    RoadList sorted = listed;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return ClassOf(*m_roads[a].road) < ClassOf(*m_roads[b].road); });
    const std::optional<std::pair<size_t, size_t>> pair = StraightestPair(at, sorted);
    if (!pair)
        return;
    // The pair is handled twice with the roles swapped, so each road learns the point its partner
    // heads for.
    for (const auto& [road, other] : {*pair, std::pair{pair->second, pair->first}})
    {
        const MapReader::RoadGeometry& points = *m_roads[road].points;
        if (points.front() == at)
            m_joins[road].previous = Neighbour(other, at);
        // This is a separate test, not an else: a closed road touches the point with both ends and
        // gets both joins.
        if (points.back() == at)
            m_joins[road].next = Neighbour(other, at);
    }
}

// Tries the pairs in class order and keeps the one that bends least. With classes 1, 1, 4, a bend
// of 30 degrees between the first two settles it; at 130 they don't join, and a pair with the
// class 4 road may. The list must not be empty, which JoinAt ensures.
std::optional<std::pair<size_t, size_t>> CRoadDataSplitter::StraightestPair(const LONGPOSITION& at,
                                                                            const RoadList& byClass) const
{
    std::optional<std::pair<size_t, size_t>> best;
    float bestDeviation = 0.0f;
    uint16_t bestClass = ClassOf(*m_roads[byClass.front()].road);
    for (size_t i = 0; i < byClass.size(); ++i)
    {
        for (size_t k = i + 1; k < byClass.size(); ++k)
        {
            // The list is sorted, so the second road of a pair is the one of lesser or equal class
            // and sets the pair's rank.
            const uint16_t roadClass = ClassOf(*m_roads[byClass[k]].road);
            // Once a pair is found, no road of a lesser class joins in its place.
            if (best && roadClass > bestClass)
                return best;
            // Straight on gives 0 and a right angle 90. A closed road paired with itself folds
            // straight back, 180, and so is turned down by the limit.
            const float deviation =
                LONGPOSITION::GetAngle(Neighbour(byClass[i], at), at, Neighbour(byClass[k], at)).Opposite().Abs().Get();
            if (deviation < kMaxJoinDeviation && (!best || deviation < bestDeviation))
            {
                best = std::pair{byClass[i], byClass[k]};
                bestDeviation = deviation;
                bestClass = roadClass;
            }
        }
    }
    return best;
}

// Walks from end point to end point and appends connected roads of the seed's class one after
// another. The ends map must list both ends of each usable road, or the lookup by position would
// throw.
void CRoadDataSplitter::GroupByClass(const Ends& ends, const std::vector<bool>& special)
{
    size_t listedRoads = 0;
    // This is the number of roads the walk can reach at all, which lets it stop as soon as the
    // last one is visited.
    for (size_t road = 0; road < m_roads.size(); ++road)
        listedRoads += Usable(road) ? 1 : 0;
    std::vector<bool> visited(m_roads.size(), false);
    size_t visitedCount = 0;
    std::vector<LONGPOSITION> stack;
    for (const auto& [start, listed] : ends)
    {
        for (const size_t seed : listed)
        {
            const uint16_t groupClass = ClassOf(*m_roads[seed].road);
            stack.assign(1, start);
            while (!stack.empty())
            {
                const LONGPOSITION at = stack.back();
                stack.pop_back();
                for (const size_t road : ends.at(at))
                {
                    if (visitedCount == listedRoads)
                        return;
                    if (visited[road])
                        continue;
                    // Ramps and roundabouts have their own places in the order.
                    if (special[road])
                    {
                        // They count as visited so that the total can be reached, but their ends
                        // aren't followed: a ramp does not link two stretches of motorway into one
                        // group.
                        visited[road] = true;
                        ++visitedCount;
                        continue;
                    }
                    if (ClassOf(*m_roads[road].road) != groupClass)
                        continue;
                    visited[road] = true;
                    ++visitedCount;
                    m_order.push_back(road);
                    // One of the two ends is where the walk came from; looking at it again adds
                    // nothing, since roads already taken are skipped.
                    stack.push_back(m_roads[road].points->front());
                    stack.push_back(m_roads[road].points->back());
                }
                if (visitedCount == listedRoads)
                    return;
            }
        }
    }
}

void CRoadDataSplitter::Cut(size_t index)
{
    const MapReader::IRoadExtended& road = *m_roads[index].road;
    const MapReader::RoadGeometry& points = *m_roads[index].points;
    const CRoadType::EType type = CRoadType::GetType(road.GetRoadType());
    const uint32_t direction = road.GetRoadDirection(std::chrono::seconds(0)).GetValue();
    const JoinPoints& joins = m_joins[index];
    const LONGRECT& area = road.GetArea();
    // At level 0 an end with offset 0 gets a cap and no join point, while another offset drops the
    // cap and lets the ribbon follow the partner found by JoinAt.
    const bool fromEnd = road.GetFromPointOffset() == 0;
    const bool toEnd = road.GetToPointOffset() == 0;
    const uint32_t caps = (fromEnd ? CRoadGeometry::kCapStart : 0) | (toEnd ? CRoadGeometry::kCapEnd : 0);
    const LONGPOSITION previous = fromEnd ? LONGPOSITION::Invalid : joins.previous;
    const LONGPOSITION next = toEnd ? LONGPOSITION::Invalid : joins.next;

    for (TileList& list : m_tiles)
    {
        const int level = LevelOf(list.tile);
        const LONGRECT& rect = list.tile.GetRect();
        if (Contains(rect, area))
        {
            if (level == 0)
            {
                Densify(points, m_densified);
                if (m_densified.size() >= 2)
                    AddPart(list, {m_densified, type, direction, caps, previous, next});
            }
            else
            {
                // Above level 0 a road that lies wholly in the tile has no caps and takes both
                // join points, whatever its offsets are.
                AddPart(list, {points, type, direction, 0, joins.previous, joins.next});
            }
            continue;
        }
        if (Disjoint(rect, area))
            continue;
        // The clipper keeps a pointer to its points, so this copy must stay unchanged until the
        // loop over the parts ends.
        m_clip.assign(points.begin(), points.end());
        CRoadIntersectTemplate<LONGPOSITION> clipper(rect, m_clip);
        std::vector<LONGPOSITION> part;
        while (clipper.NextPart(part, nullptr))
        {
            if (level == 0)
            {
                Densify(part, m_densified);
                if (m_densified.size() < 2)
                    continue;
                part.swap(m_densified);
            }
            // Clipped parts are matched to the road's ends by position. A part that crosses the
            // tile from border to border holds neither end, so it gets no caps and no join points.
            const bool starts = points.front() == part.front() || points.front() == part.back();
            const bool ends = points.back() == part.front() || points.back() == part.back();
            const uint32_t partCaps = level != 0 ? 0
                                                 : (fromEnd && starts ? CRoadGeometry::kCapStart : 0) |
                                                       (toEnd && ends ? CRoadGeometry::kCapEnd : 0);
            // The distance covered before the part begins goes along with it: a road that has run
            // 60 units when it enters the tile starts this part at 60, so a pattern goes on across
            // the edge.
            AddPart(list, {part, type, direction, partCaps, !fromEnd && starts ? joins.previous : LONGPOSITION::Invalid,
                           !toEnd && ends ? joins.next : LONGPOSITION::Invalid,
                           AlongTo(points, clipper.GetPartStart(), part.front(), TileScale(rect))});
        }
    }
}

void CRoadDataSplitter::AddPart(TileList& list, TRoadPart part)
{
    // Repeated neighbouring points would make segments without length or direction. Only adjacent
    // copies go: A, A, B, C, A becomes A, B, C, A, so a ring stays closed. A single point may
    // remain, which Build skips.
    part.points.erase(std::unique(part.points.begin(), part.points.end()), part.points.end());
    list.parts.push_back(std::move(part));
}

RoadGeometryTile CRoadDataSplitter::Build(const TileList& list) const
{
    const LONGRECT& rect = list.tile.GetRect();
    const int level = LevelOf(list.tile);
    // The tile's left bottom corner is the origin handed to the geometry, and the join points stay
    // invalid until each part sets its own.
    CRoadGeometry::CSettings settings(TileScale(rect), LONGPOSITION(rect.lLeft, rect.lBottom), /*flat=*/true, -1.0f, 0,
                                      LONGPOSITION::Invalid, LONGPOSITION::Invalid);
    RoadGeometryTile result{list.tile, {}};
    auto& types = result.geometry.types;
    size_t dropped = 0;
    for (const TRoadPart& part : list.parts)
    {
        if (part.points.size() < 2)
            continue;
        settings.SetWidth(kRibbonWidth);
        if (level == 0)
            settings.SetDetails(part.caps);
        settings.SetPrevAndNext(part.previous, part.next);
        // The entries stay sorted by type, which the binary search depends on; a type's entry is
        // made when its first part arrives.
        auto slot = std::lower_bound(types.begin(), types.end(), part.type,
                                     [](const auto& entry, CRoadType::EType type) { return entry.first < type; });
        if (slot == types.end() || slot->first != part.type)
            slot = types.insert(slot, {part.type, {}});
        // The reference is taken after the insertion, which may move the entries, and is used for
        // this part only.
        RoadTile3DGeometry::TRoadTypeGeometry& geometry = slot->second;
        const size_t firstVertex = geometry.vertices.size();
        const size_t firstIndex = geometry.indices.size();
        const float value = AddRibbon(settings, geometry, part.points, part.type, part.direction, level);
        const size_t added = geometry.vertices.size() - firstVertex;
        // Nothing was appended, so the piece must not enter the part list either; it is counted
        // for the single warning per tile.
        if (added == 0)
        {
            ++dropped;
            continue;
        }
        if (value >= 0.0f)
            ShiftAlong(geometry, firstVertex, level == 0 ? part.caps : 0, part.along);
        // Growing the array fills just the new places: with 100 vertices present and 24 added,
        // entries 100 to 123 get this part's direction. Directions beyond PdClosed are stored as
        // PdNone.
        geometry.directions.resize(geometry.vertices.size(),
                                   part.direction <= PdClosed ? static_cast<EPathDirection>(part.direction) : PdNone);
        geometry.pathValues.resize(geometry.vertices.size(), value);
        // The ranges let one part be found again in the shared arrays. A part of 12 vertices and
        // 18 indices that follows 24 and 36 is stored as 24, 12, 36, 18.
        geometry.parts.push_back({static_cast<int32_t>(firstVertex), static_cast<int32_t>(added),
                                  static_cast<int32_t>(firstIndex),
                                  static_cast<int32_t>(geometry.indices.size() - firstIndex)});
    }
    if (dropped != 0)
        MORVA_LOG(Warn) << "SplitRoadData: " << dropped << " road pieces of tile " << rect
                        << " left out, their road types already hold 65536 vertices";
    return result;
}
}  // namespace Map
