/*
 * Builds the area of each junction as the convex hull of points gathered around the end of one
 * route road and the start of the next. OutlinePoints collects road corners and the crossings of
 * road edges, AddJunctions turns them into a hull, and _GenerateJunctionBg grows that hull into
 * the background. Because a hull is taken, points that fall inside the area do no harm and their
 * order carries no meaning. SegmentsCross also serves the join pivots and the clipping of
 * highlight curves.
 */
#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldConnections.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

#include <algorithm>

namespace Map::LaneAssistOld
{
namespace
{
// A road edge or mid line as a segment.
struct Edge
{
    Library::Point2 from;
    Library::Point2 to;
};

// Where two edges cross, the crossing and two points beside it, reaching into the roads they bound.
void AddCrossing(std::vector<Library::Point2>& points, const Edge& a, const Edge& b, const Library::Point2& reachA,
                 const Library::Point2& reachB)
{
    Library::Point2 at;
    if (!SegmentsCross(a.from, a.to, b.from, b.to, at))
        return;
    // Each reach spans the full width of a road: from the edge at +1.5 lane widths of a three-lane
    // road it lands at −1.5, the opposite edge. The hull thus takes in the whole road at the
    // crossing and not just one side.
    points.push_back(at);
    points.push_back(at + reachA);
    points.push_back(at + reachB);
}

float Width(const CRoad3D& road)
{
    return static_cast<float>(road.m_nLaneCount) * kLaneWidth;
}

// The points whose hull is the junction area at the end of route road k.
std::vector<Library::Point2> OutlinePoints(const CPreparedRoads& roads, size_t k, EJunctionKind kind)
{
    const CRouteRoad3D& r = roads.m_vRouteRoads[k];
    const CRouteRoad3D& n = roads.m_vRouteRoads[k + 1];
    const Library::Point2 off1 = r.m_ptEndNormal * r.HalfWidth();
    const Library::Point2 off2 = n.m_ptStartNormal * n.HalfWidth();
    const Edge arrivingPlus{r.Prev() + off1, r.Last() + off1};   // Q–A
    const Edge arrivingMinus{r.Prev() - off1, r.Last() - off1};  // Q′–B
    const Edge nextPlus{n.First() + off2, n.Second() + off2};    // C–G
    const Edge nextMinus{n.First() - off2, n.Second() - off2};   // D–G′
    const Library::Point2 acrossR = r.m_ptEndNormal * Width(r);
    const Library::Point2 acrossN = n.m_ptStartNormal * Width(n);
    // These four corners go in whatever else crosses; the points added later can only widen the
    // hull.
    std::vector<Library::Point2> points{arrivingPlus.to, arrivingMinus.to, nextPlus.from, nextMinus.from};

    const bool complex = kind == EJunctionKind::Complex;
    Edge midPlus{}, midMinus{};
    Library::Point2 acrossMid;
    if (complex)
    {
        // The strip joining the two road ends is as wide as the widest road that meets here,
        // leaving roads included.
        uint32_t widest = std::max(r.m_nLaneCount, n.m_nLaneCount);
        for (const int32_t index : r.m_vLeavingRoads)
            widest = std::max(widest, roads.m_vLeavingRoads[static_cast<size_t>(index)].m_nLaneCount);
        const float w = kLaneWidth * static_cast<float>(widest);
        const Library::Point2 m = Unit(r.m_ptEndNormal + n.m_ptStartNormal);
        midPlus = {r.Last() + m * (w / 2), n.First() + m * (w / 2)};   // E–F
        midMinus = {r.Last() - m * (w / 2), n.First() - m * (w / 2)};  // E′–F′
        acrossMid = m * w;
        AddCrossing(points, midPlus, nextPlus, -acrossN, -acrossMid);
        AddCrossing(points, midMinus, nextMinus, acrossN, acrossMid);
        AddCrossing(points, arrivingPlus, midPlus, -acrossR, -acrossMid);
        AddCrossing(points, arrivingMinus, midMinus, acrossR, acrossMid);
    }
    for (const int32_t index : r.m_vLeavingRoads)
    {
        const CLeavingRoad3D& l = roads.m_vLeavingRoads[static_cast<size_t>(index)];
        const Library::Point2 offL = l.m_ptStartNormal * l.HalfWidth();
        const Edge leavingPlus{l.First() + offL, l.Second() + offL};   // H–K
        const Edge leavingMinus{l.First() - offL, l.Second() - offL};  // H′–K′
        const Library::Point2 acrossL = l.m_ptStartNormal * Width(l);
        points.push_back(leavingPlus.from);
        points.push_back(leavingMinus.from);
        // Against the arriving road, edges on the same side are paired. A leaving road shifted by
        // the next road is paired with that one instead, plus edge against minus edge, since those
        // are the edges that face each other.
        if (!l.m_bShiftedByNext)
        {
            AddCrossing(points, arrivingPlus, leavingPlus, -acrossR, -acrossL);
            AddCrossing(points, arrivingMinus, leavingMinus, acrossR, acrossL);
        }
        else
        {
            AddCrossing(points, nextPlus, leavingMinus, -acrossN, acrossL);
            AddCrossing(points, nextMinus, leavingPlus, acrossN, -acrossL);
        }
        if (complex)
        {
            AddCrossing(points, leavingPlus, midPlus, -acrossL, -acrossMid);
            AddCrossing(points, leavingMinus, midMinus, acrossL, acrossMid);
        }
    }
    return points;
}

// The lane pairs of the two roads that are both highlighted and continue one another.
std::vector<uint32_t> HighlightedPairs(const CRoad3D& from, const CRoad3D& to)
{
    std::vector<uint32_t> pairs;
    for (size_t i = 0; i < from.m_vLanes.size(); ++i)
    {
        if (!from.m_vLanes[i].m_bHighlighted)
            continue;
        // With an offset of 1, lane 2 continues as lane 1 and the pair packs to 2 + 1 · 65536 =
        // 65538. The low half is read back as a signed 16-bit number, so a from lane has to stay
        // below 32768.
        const int64_t j = static_cast<int64_t>(i) - to.m_nLaneOffset;
        if (j >= 0 && j < static_cast<int64_t>(to.m_vLanes.size()) &&
            to.m_vLanes[static_cast<size_t>(j)].m_bHighlighted)
            pairs.push_back((static_cast<uint32_t>(i) & 0xFFFFu) | (static_cast<uint32_t>(j) << 16));
    }
    return pairs;
}
}  // namespace

// The output point is written only on success, and CurveEnd relies on that to keep its default.
// Parallel segments count as not crossing even when they overlap, and so does a segment without
// length.
bool SegmentsCross(const Library::Point2& a1, const Library::Point2& a2, const Library::Point2& b1,
                   const Library::Point2& b2, Library::Point2& at)
{
    const Library::Point2 d = a2 - a1;
    const Library::Point2 e = b2 - b1;
    const float c = d.x * e.y - d.y * e.x;
    if (c == 0.0f)
        return false;
    // For (0, 0)–(4, 0) and (1, −1)–(1, 3), c is 16, w is (1, −1) and both t and u are 4 / 16 =
    // 0.25, so the crossing is (1, 0).
    const Library::Point2 w = b1 - a1;
    const float t = (w.x * e.y - w.y * e.x) / c;
    const float u = (w.x * d.y - w.y * d.x) / c;
    // Written so that NaN never crosses.
    if (!(t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f))
        return false;
    at = a1 + d * t;
    return true;
}

void _GenerateJunctionBg(const std::vector<Library::Point2>& hull, std::vector<Library::Point2>& out)
{
    // Cleared before the hull is read, so out must not be the hull itself.
    out.clear();
    const size_t count = hull.size();
    for (size_t i = 0; i < count; ++i)
    {
        const Library::Point2& p = hull[i];
        // Adding count before subtracting 1 keeps the unsigned index from wrapping at i = 0. At a
        // right-angled corner the point moves along the diagonal, so each edge shifts by only
        // about 0.71 of kBorderOuter.
        const Library::Point2 outwards = Unit(p - hull[(i + count - 1) % count]) + Unit(p - hull[(i + 1) % count]);
        out.push_back(p + Unit(outwards) * kBorderOuter);
    }
}

void AddJunctions(const CPreparedRoads& roads, EJunctionKind kind, std::vector<CJunction3D>& out)
{
    const std::vector<CRouteRoad3D>& route = roads.m_vRouteRoads;
    for (size_t k = 0; k + 1 < route.size(); ++k)
    {
        if (route[k].m_eJunction != kind)
            continue;
        auto [made, hull] = LaneAssist::MakeConvexHull(OutlinePoints(roads, k, kind));
        if (!made)
            continue;
        CJunction3D& junction = out.emplace_back();
        junction.m_vHull = std::move(hull);
        // Reads the junction's own hull, since the local one has just been moved from.
        _GenerateJunctionBg(junction.m_vHull, junction.m_vBackground);
        // Positions in m_vRouteRoads, not ids: they hold only while that list keeps its order.
        junction.m_nFromRoad = static_cast<int32_t>(k);
        junction.m_nToRoad = static_cast<int32_t>(k + 1);
        junction.m_vHighlights = HighlightedPairs(route[k], route[k + 1]);
        junction.m_idFrom = route[k].m_idRoad;
        junction.m_idTo = route[k + 1].m_idRoad;
    }
}
}  // namespace Map::LaneAssistOld
