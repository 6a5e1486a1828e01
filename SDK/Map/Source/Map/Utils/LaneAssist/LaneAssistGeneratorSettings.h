#pragma once

#include "Map/Source/Map/Utils/LaneAssist/StaticDebugObject.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <cstdint>
#include <memory>

namespace Map
{
// What the lane-assist view hands every generation; the developer panel edits the fields in place. Lengths are in
// frame units (1e-5 degree). Movable, not copyable: it owns the debug object.
struct LaneAssistGeneratorSettings
{
    // Origin of the local frame; the view sets it to the vehicle position before every generation.
    Library::DOUBLEPOSITION m_posOrigin = Library::DOUBLEPOSITION::Invalid;
    float m_fLaneWidth = 5.0f;
    // Most sub-segments a centre-line span is smoothed into; a negative value counts as 0.
    int32_t m_nLaneInterpolation = 6;
    // Texture v per frame unit of length along a lane.
    float m_fLaneTexCoordScale = 0.07f;
    // Angle step between two vertices of a circular arc (10 degrees).
    float m_fVertPerRadians = 0.17453289f;
    // A joint is a junction when the smallest dot product of the arriving and a following road's directions is below.
    float m_fJunctionThreshold = 0.4f;
    // The best-aligned following road goes straight on when that dot product is above.
    float m_fStraightThreshold = 0.8f;
    // Least distance between a cut of a centre line and an existing vertex.
    float m_fPolylineMinCutLength = 0.5f;
    float m_fRoadBorderOuter = 0.5f;
    float m_fRoadBorderInner = 0.1f;
    bool m_bConnectRoads = true;
    bool m_bGenerateMiters = true;
    bool m_bGenerateJunctions = true;
    bool m_bGenerateJoins = true;
    // When set, the generator may draw debug lines into it.
    std::unique_ptr<StaticDebugObject> m_ptrDebugObject;
};
}  // namespace Map
