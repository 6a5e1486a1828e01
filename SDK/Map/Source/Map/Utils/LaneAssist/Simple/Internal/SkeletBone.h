#pragma once

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeneratorSettings.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>
#include <vector>

// The simple generator's skeleton: one bone per road in the local frame (1e-5 degree units around the settings'
// origin, x scaled by the cosine of its latitude, y pointing south), linked into a tree by indices into the one bone
// vector a generation owns. The route roads form a chain from bone 0; a road that leaves the route hangs under the
// route road at whose end it leaves.
namespace Map::LaneAssistSimple
{
// A centre line while it is smoothed and drawn. While smoothed, m_vLengths[i] is the length of the step from point
// i − 1 to point i (0 for i = 0); once drawn, the path parameter from 0 at the first point to 1 at the last.
struct Polyline
{
    std::vector<Library::Point2> m_vPoints;
    std::vector<Library::Point2> m_vNormals;
    std::vector<float> m_vHalfWidths;
    std::vector<float> m_vLengths;
};

struct SkeletLane
{
    uint32_t m_nDividerType = 0;
    // Edge positions in road half widths, +1 at the first lane's outer edge; set when the geometry is drawn.
    float m_fStartRight = 0.0f;
    float m_fStartLeft = 0.0f;
    float m_fEndRight = 0.0f;
    float m_fEndLeft = 0.0f;
    Library::Point2 m_ptTexPhase = Library::Point2::Null;  // texture v at the lane's start, both values equal
    bool m_bHighlighted = false;
    bool m_bForming = false;  // the lane begins in this road
    bool m_bEnding = false;   // the lane ends in this road
};

// Where the highlighted path enters and leaves a bone, as lane indices of that bone.
struct HighlightInfo
{
    int32_t m_nEntryLane = 0;
    int32_t m_nExitLane = 0;

    bool operator==(const HighlightInfo&) const = default;
};

struct SkeletBone
{
    std::vector<Library::Point2> m_vPoints;  // centre line in driving order
    Library::Point2 m_ptFrontDir = Library::Point2::Null;
    float m_fFrontFactor = 1.0f;  // scale of the front phantom control point of the smoothing
    bool m_bFrontLocked = false;  // joint processing fixed the front direction
    Library::Point2 m_ptBackDir = Library::Point2::Null;
    float m_fBackFactor = 1.0f;
    bool m_bBackLocked = false;
    float m_fLength = 0.0f;  // path length of the smoothed centre line
    Polyline m_Polyline;
    std::vector<SkeletLane> m_vLanes;  // left to right as the road lists them
    int32_t m_nLaneCount = 0;
    int32_t m_nLaneOffset = 0;  // lane offset against the road before, in lanes
    std::vector<HighlightInfo> m_vHighlights;
    int32_t m_nParent = -1;
    std::vector<int32_t> m_vChildren;
    bool m_bIntersectionInternal = false;  // also set on the connectors across a junction polygon
    bool m_bComplexJunction = false;
    bool m_bJunction = false;                                  // the joint at this bone's end is a junction
    const LaneAssistGeneratorSettings* m_pSettings = nullptr;  // not owned
    std::vector<Library::Point2> m_vJunctionPolygon;           // convex polygon of the junction at this bone's end

    // Fixes the back end and moves it by `distance` to the right of `dir`: the whole bone when nothing hangs under
    // it, else its last point only (a two-point bone whose front is free then points its front along itself).
    void LockBack(float distance, const Library::Point2& dir, bool setDir);
};
}  // namespace Map::LaneAssistSimple
