#pragma once

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeneratorSettings.h"
#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>
#include <vector>

// The old generator's roads in the local frame (1e-5 degree units around the origin, x scaled by the cosine of its
// latitude, y pointing south), lined up lane by lane. Lane index l grows towards a road's +normal side; the normal
// of a segment p→q is (q.y − p.y, p.x − q.x) / |q − p|.
namespace Map::LaneAssistOld
{
// Width of every lane; the old generator reads no widths from the settings.
inline constexpr float kLaneWidth = 5.0f;
inline constexpr float kBorderOuter = 0.5f;
inline constexpr float kBorderInner = 0.1f;
// Two road directions whose dot product exceeds this are one direction.
inline constexpr float kSnapCosine = 0.86f;
// Texture v per frame unit of length along a lane.
inline constexpr float kTexCoordScale = 0.07f;
inline constexpr uint32_t kNoStartRows = 0xFFFFFFFFu;

struct CPositionInfo
{
    explicit CPositionInfo(const Library::DOUBLEPOSITION& origin);

    double m_dOriginX;
    double m_dOriginY;
    float m_fLonScale;
};

struct CLane3D
{
    uint32_t m_nDividerType = 0;
    Library::Point2 m_ptStartV;  // texture v of the lane's two edges at the road start
    Library::Point2 m_ptEndV;
    bool m_bHighlighted = false;
    bool m_bForming = false;  // the lane begins in this road
    bool m_bEnding = false;   // the lane ends in this road
};

enum class EJunctionKind : int32_t
{
    None = 0,
    Simple = 1,
    Complex = 2,
};

struct CRoad3D
{
    CRoad3D();

    MapReader::CObjectId m_idRoad;
    MapReader::CObjectId m_idNextRoad;       // the route road that follows this road
    std::vector<Library::Point2> m_vPoints;  // in driving order, at least two, no two consecutive alike
    uint32_t m_nLaneCount = 1;
    uint32_t m_nHighlightedLanes = 0;
    int32_t m_nLaneOffset = 0;  // lane j of this road continues lane j + offset of the road before
    Library::Point2 m_ptStartNormal;
    Library::Point2 m_ptEndNormal;
    std::vector<CLane3D> m_vLanes;  // one all-zero lane when the road has none
    uint32_t m_nFirstVertex = 0;
    uint32_t m_nFirstStartRowVertex = kNoStartRows;
    bool m_bStartSnapped = false;  // the start normal is the end normal of the road before

    const Library::Point2& First() const { return m_vPoints.front(); }
    const Library::Point2& Second() const { return m_vPoints[1]; }
    const Library::Point2& Last() const { return m_vPoints.back(); }
    const Library::Point2& Prev() const { return m_vPoints[m_vPoints.size() - 2]; }
    float HalfWidth() const { return static_cast<float>(m_nLaneCount) * kLaneWidth * 0.5f; }
};

struct CRouteRoad3D : CRoad3D
{
    EJunctionKind m_eJunction = EJunctionKind::None;  // at the road's end
    std::vector<int32_t> m_vLeavingRoads;             // into the leaving-road list
};

struct CLeavingRoad3D : CRoad3D
{
    bool m_bShiftedByNext = false;  // aligned with the start of the route road after its parent
    int32_t m_nParent = -1;
    MapReader::CObjectId m_idParentRoad;
    MapReader::CObjectId m_idParentNextRoad;
};

// The roads of one generation: the route roads with at least two points in route order, beside them the index of
// each one's input record, and the roads that leave the route, from the last route road to the first.
struct CPreparedRoads
{
    std::vector<CRouteRoad3D> m_vRouteRoads;
    std::vector<size_t> m_vInputIndices;
    std::vector<CLeavingRoad3D> m_vLeavingRoads;
};

using LaneAssist::Unit;
// The unit normal of the segment p→q; zero for p = q.
Library::Point2 SegmentNormal(const Library::Point2& p, const Library::Point2& q);

// The road in the frame; false when fewer than two distinct points remain (a repeated point has no segment normal
// and is dropped).
bool _GenerateRoad3D(const CPositionInfo& frame, const Navigation::CRoadData& road, CRoad3D& out);

// Route roads, leaving roads, junction kinds and, with the settings' m_bConnectRoads, the alignment of the
// neighbouring roads' lanes.
CPreparedRoads PrepareRoads(const LaneAssistGeneratorSettings& settings,
                            const std::vector<Navigation::CRouteRoadData>& roads);
}  // namespace Map::LaneAssistOld
