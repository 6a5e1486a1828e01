/*
 * Finds where lanes begin, end or bend between consecutive route roads and records each place as a
 * taper or a join, next to the junction areas from AddJunctions. One rule carries it: lane i of a
 * road continues as lane i − m_nLaneOffset of the road after it. Lanes without such a partner feed
 * BuildTapers, lanes with one feed BuildJoins. Tapers are looked for at each pair of neighbouring
 * route roads, joins only where the junction kind is None, but there into the leaving roads too.
 * The prepared roads are only read; lanes are copied into the pieces.
 */
#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldConnections.h"

#include <algorithm>

namespace Map::LaneAssistOld
{
namespace
{
// One side of a road transition whose lanes begin (in the road after) or end (in the road before).
struct TaperSide
{
    const CRoad3D& lanesOf;  // the road whose lanes begin or end
    int32_t firstFree;       // lanes 0 … firstFree − 1 have no partner on the −normal side
    int32_t lastFree;        // lanes count − lastFree … count − 1 none on the +normal side
    bool CLane3D::*flag;
};

// Only the divider type and the highlight carry over. The flags and texture offsets of the road's
// lane stay behind, so the copy starts with the defaults of CLane3D.
CLane3D TaperLane(const CLane3D& lane)
{
    CLane3D copy;
    copy.m_nDividerType = lane.m_nDividerType;
    copy.m_bHighlighted = lane.m_bHighlighted;
    return copy;
}

// The innermost lane counts as one triangle, each further lane as a quad of two. Two highlighted
// lanes give 3 + 4 = 7 vertices and 3 + 6 = 9 indices.
void CountTaperHighlight(CTaper3D& taper)
{
    for (size_t i = 0; i < taper.m_vLanes.size(); ++i)
    {
        if (!taper.m_vLanes[i].m_bHighlighted)
            continue;
        taper.m_nHighlightVertices += i == 0 ? 3 : 4;
        taper.m_nHighlightIndices += i == 0 ? 3 : 6;
    }
}

// The tapers of one transition: corner and directions for each side are given, the lanes are found here.
void AddTapers(const TaperSide& side, const Library::Point2& middle, const Library::Point2& across,
               const Library::Point2& along, bool atStart, const CRoad3D& from, const CRoad3D& to,
               std::vector<CTaper3D>& out)
{
    const std::vector<CLane3D>& lanes = side.lanesOf.m_vLanes;
    const auto count = static_cast<int32_t>(lanes.size());
    // The returned reference points into out and holds only until the next call, which may
    // reallocate the vector.
    const auto make = [&](bool positive) -> CTaper3D&
    {
        CTaper3D& taper = out.emplace_back();
        taper.m_ptPoint = positive ? middle + across : middle - across;
        taper.m_ptNormal = positive ? Unit(across) : -Unit(across);
        taper.m_ptDir = along;
        taper.m_bPositiveSide = positive;
        taper.m_bAtStart = atStart;
        taper.m_idFrom = from.m_idRoad;
        taper.m_idTo = to.m_idRoad;
        return taper;
    };
    if (side.firstFree > 0)
    {
        int32_t innermost = 0;
        // Looks for the flagged lane farthest from the shared lanes. The taper reaches from lane
        // firstFree − 1 out to it and takes in unflagged lanes between; with no flagged lane there
        // is no taper. For firstFree = 3 and the flag on lane 1 alone, lanes 2 and 1 are stored.
        while (innermost < side.firstFree && !(lanes[static_cast<size_t>(innermost)].*side.flag))
            ++innermost;
        if (innermost < side.firstFree)
        {
            CTaper3D& taper = make(/*positive=*/false);
            for (int32_t l = side.firstFree - 1; l >= innermost; --l)
                taper.m_vLanes.push_back(TaperLane(lanes[static_cast<size_t>(l)]));
            CountTaperHighlight(taper);
        }
    }
    if (side.lastFree > 0)
    {
        const int32_t first = count - side.lastFree;
        int32_t outermost = count - 1;
        while (outermost >= first && !(lanes[static_cast<size_t>(outermost)].*side.flag))
            --outermost;
        if (outermost >= first)
        {
            CTaper3D& taper = make(/*positive=*/true);
            for (int32_t l = first; l <= outermost; ++l)
                taper.m_vLanes.push_back(TaperLane(lanes[static_cast<size_t>(l)]));
            // Changes the taper's copy only; the road's own lane keeps its divider type.
            taper.m_vLanes.back().m_nDividerType = 0;
            CountTaperHighlight(taper);
        }
    }
}

void BuildTapers(const std::vector<CRouteRoad3D>& route, std::vector<CTaper3D>& out)
{
    // Lanes of the road after that continue no lane of the road before begin: forming tapers at the end of the
    // road before; lanes of the road before that no lane continues end: ending tapers at the start of the road after.
    for (const bool ending : {false, true})
    {
        for (size_t k = 1; k < route.size(); ++k)
        {
            const CRoad3D& r = route[k - 1];
            const CRoad3D& s = route[k];
            const auto p = static_cast<int32_t>(r.m_nLaneCount);
            const auto c = static_cast<int32_t>(s.m_nLaneCount);
            // With p = 2, c = 3 and o = −1, lane 0 of s has no partner in r: firstFree is min(3,
            // 1) = 1 and lastFree min(3, 3 − 2 − 1) = 0, so one lane can form on the −normal side.
            // Counts may come out negative, which AddTapers takes as none.
            const int32_t o = s.m_nLaneOffset;
            if (!ending)
                AddTapers({s, std::min(c, -o), std::min(c, c - p + o), &CLane3D::m_bForming}, r.Last(),
                          r.m_ptEndNormal * (kLaneWidth * static_cast<float>(p) * 0.5f), Unit(r.Prev() - r.Last()),
                          /*atStart=*/false, r, s, out);
            else
                AddTapers({r, std::min(p, o), std::min(p, p - c - o), &CLane3D::m_bEnding}, s.First(),
                          s.m_ptStartNormal * (kLaneWidth * static_cast<float>(c) * 0.5f), Unit(s.Second() - s.First()),
                          /*atStart=*/true, r, s, out);
        }
    }
}

// The lanes of the road from that continue into the road to.
void AddJoin(const CRoad3D& from, const CRoad3D& to, const MapReader::CObjectId& nextRouteRoad,
             std::vector<CJoin3D>& out)
{
    CJoin3D join;
    for (size_t i = 0; i < from.m_vLanes.size(); ++i)
    {
        // Signed, since j can fall below zero. i and j rise in step, so the shared lanes are one
        // unbroken run and its first pair is enough to place it.
        const int64_t j = static_cast<int64_t>(i) - to.m_nLaneOffset;
        if (j < 0 || j >= static_cast<int64_t>(to.m_vLanes.size()))
            continue;
        if (join.m_nFromLane < 0)
        {
            join.m_nFromLane = static_cast<int32_t>(i);
            join.m_nToLane = static_cast<int32_t>(j);
        }
        join.m_vLanes.push_back(from.m_vLanes[i]);
    }
    if (_SetupJoin(join, from.m_idRoad, nextRouteRoad, from, to))
        out.push_back(std::move(join));
}

void BuildJoins(const CPreparedRoads& roads, std::vector<CJoin3D>& out)
{
    const std::vector<CRouteRoad3D>& route = roads.m_vRouteRoads;
    for (size_t k = 0; k + 1 < route.size(); ++k)
    {
        const CRouteRoad3D& r = route[k];
        if (r.m_eJunction != EJunctionKind::None)
            continue;
        const CRouteRoad3D& n = route[k + 1];
        if (!n.m_bStartSnapped)
            AddJoin(r, n, n.m_idRoad, out);
        for (const int32_t index : r.m_vLeavingRoads)
        {
            const CLeavingRoad3D& leaving = roads.m_vLeavingRoads[static_cast<size_t>(index)];
            if (!leaving.m_bStartSnapped)
                AddJoin(r, leaving, n.m_idRoad, out);
        }
    }
}
}  // namespace

bool _SetupJoin(CJoin3D& join, const MapReader::CObjectId& fromId, const MapReader::CObjectId& toId,
                const CRoad3D& from, const CRoad3D& to)
{
    if (join.m_vLanes.empty())
        return false;
    join.m_ptFromNormal = from.m_ptEndNormal;
    join.m_ptToNormal = to.m_ptStartNormal;
    // Cross product of the two normals. Its sign tells which way the route bends, and the pivot
    // has to lie on the inner side. Normals (1, 0) and then (0, −1) give −1, a bend towards
    // +normal.
    const float turn = to.m_ptStartNormal.y * from.m_ptEndNormal.x - to.m_ptStartNormal.x * from.m_ptEndNormal.y;
    join.m_bReversed = turn < 0.0f;
    join.m_idFrom = fromId;
    join.m_idTo = toId;
    int32_t a = join.m_nFromLane;
    int32_t b = join.m_nToLane;
    if (join.m_bReversed)
    {
        std::reverse(join.m_vLanes.begin(), join.m_vLanes.end());
        // Moves from the −normal boundary of the run to its +normal one. On a three-lane road with
        // lanes 1 and 2 shared, a goes from 1 to 3 and sa from 0.5 to −1.5 lane widths, which is
        // the +normal edge.
        a += static_cast<int32_t>(join.m_vLanes.size());
        b += static_cast<int32_t>(join.m_vLanes.size());
    }
    // The lines of lane boundary a of the from road and b of the to road.
    const float sa = (static_cast<float>(from.m_nLaneCount) * 0.5f - static_cast<float>(a)) * kLaneWidth;
    const float sb = (static_cast<float>(to.m_nLaneCount) * 0.5f - static_cast<float>(b)) * kLaneWidth;
    const Library::Point2 offFrom = from.m_ptEndNormal * sa;
    const Library::Point2 offTo = to.m_ptStartNormal * sb;
    // Exactly parallel boundary lines never cross, so a straight continuation yields no join. The
    // join is already partly filled when this fails and has to be dropped, as AddJoin does.
    if (!SegmentsCross(from.Prev() - offFrom, from.Last() - offFrom, to.First() - offTo, to.Second() - offTo,
                       join.m_ptPoint))
        return false;
    if (join.m_bReversed)
    {
        // Flipped, both normals point from the pivot across the lanes, as they do unflipped in a
        // bend the other way, and match the reversed lane order.
        join.m_ptFromNormal = -join.m_ptFromNormal;
        join.m_ptToNormal = -join.m_ptToNormal;
    }
    for (size_t i = 0; i < join.m_vLanes.size(); ++i)
    {
        if (!join.m_vLanes[i].m_bHighlighted)
            continue;
        // 27 indices are nine triangles, as in a fan from the pivot over ten arc points; 54 are
        // nine quads between two rows of ten.
        join.m_nHighlightVertices += i == 0 ? 11 : 20;
        join.m_nHighlightIndices += i == 0 ? 27 : 54;
    }
    return true;
}

CConnections BuildConnections(const LaneAssistGeneratorSettings& settings, const CPreparedRoads& roads)
{
    CConnections connections;
    if (settings.m_bGenerateJunctions)
    {
        AddJunctions(roads, EJunctionKind::Complex, connections.m_vComplexJunctions);
        AddJunctions(roads, EJunctionKind::Simple, connections.m_vSimpleJunctions);
    }
    if (settings.m_bGenerateJoins)
    {
        BuildTapers(roads.m_vRouteRoads, connections.m_vTapers);
        BuildJoins(roads, connections.m_vJoins);
    }
    return connections;
}
}  // namespace Map::LaneAssistOld
