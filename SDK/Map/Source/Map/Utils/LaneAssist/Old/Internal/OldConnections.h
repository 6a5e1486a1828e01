#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldRoadModel.h"

#include <cstdint>
#include <vector>

// The pieces that connect the old generator's roads: junction areas, lane tapers (lanes that begin or end) and lane
// joins (bends between two roads), each keyed by the ids of the two roads it connects.
namespace Map::LaneAssistOld
{
struct CJunction3D
{
    std::vector<Library::Point2> m_vHull;        // convex, in the hull order of MakeConvexHull
    std::vector<Library::Point2> m_vBackground;  // the hull grown by the border
    int32_t m_nFromRoad = 0;
    int32_t m_nToRoad = 0;
    // Per highlighted lane pair: low 16 bits the lane of the from road, high 16 bits that of the to road.
    std::vector<uint32_t> m_vHighlights;
    MapReader::CObjectId m_idFrom;
    MapReader::CObjectId m_idTo;
};

struct CTaper3D
{
    Library::Point2 m_ptPoint;   // the corner at the road edge where the taper starts
    Library::Point2 m_ptNormal;  // across, away from the road
    Library::Point2 m_ptDir;     // along the road, away from the transition
    bool m_bPositiveSide = false;
    bool m_bAtStart = false;        // ending lanes, at the start of the following road
    std::vector<CLane3D> m_vLanes;  // innermost first
    int32_t m_nHighlightVertices = 0;
    int32_t m_nHighlightIndices = 0;
    MapReader::CObjectId m_idFrom;
    MapReader::CObjectId m_idTo;
};

struct CJoin3D
{
    Library::Point2 m_ptPoint;  // the pivot of the arcs
    Library::Point2 m_ptFromNormal;
    Library::Point2 m_ptToNormal;
    int32_t m_nFromLane = -1;
    int32_t m_nToLane = -1;
    bool m_bReversed = false;  // the bend turns towards +normal; the lanes are stored in reverse order
    std::vector<CLane3D> m_vLanes;
    int32_t m_nHighlightVertices = 0;
    int32_t m_nHighlightIndices = 0;
    MapReader::CObjectId m_idFrom;
    MapReader::CObjectId m_idTo;  // the route road after the from road, also for a join into a leaving road
};

struct CConnections
{
    std::vector<CJunction3D> m_vComplexJunctions;
    std::vector<CJunction3D> m_vSimpleJunctions;
    std::vector<CTaper3D> m_vTapers;  // forming tapers first, then ending tapers
    std::vector<CJoin3D> m_vJoins;
};

// Segments a1–a2 and b1–b2 cross, ends included, with no tolerance; the point where.
bool SegmentsCross(const Library::Point2& a1, const Library::Point2& a2, const Library::Point2& b1,
                   const Library::Point2& b2, Library::Point2& at);

// Each hull point moved half a unit outwards along the bisector of its two edges.
void _GenerateJunctionBg(const std::vector<Library::Point2>& hull, std::vector<Library::Point2>& out);

// Pivot, normals, order and highlight counts of a join whose lanes are chosen; false when it has no lanes or its
// lane boundary lines do not cross within their segments.
bool _SetupJoin(CJoin3D& join, const MapReader::CObjectId& fromId, const MapReader::CObjectId& toId,
                const CRoad3D& from, const CRoad3D& to);

// The outlines of the route roads whose junction is of the kind, in route order.
void AddJunctions(const CPreparedRoads& roads, EJunctionKind kind, std::vector<CJunction3D>& out);

// Junctions with the settings' m_bGenerateJunctions, tapers and joins with m_bGenerateJoins.
CConnections BuildConnections(const LaneAssistGeneratorSettings& settings, const CPreparedRoads& roads);
}  // namespace Map::LaneAssistOld
