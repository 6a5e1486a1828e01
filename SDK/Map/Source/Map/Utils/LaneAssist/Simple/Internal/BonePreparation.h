#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include <cstddef>

namespace Map::LaneAssistSimple
{
// Readies a finished bone for drawing: the edges of every lane in road half widths (a forming or ending lane shrinks
// to nothing on its edge nearer the middle of the road), the path length, a normal and half width per point of its
// m_Polyline (widened by the miter at inner points when the settings ask) and the path parameter from 0 to 1.
void PrepareBone(SkeletBone& bone);

// A lane edge at path parameter t, between its edge at the start and at the end of the bone.
inline float LeftEdgeAt(const SkeletLane& lane, float t)
{
    return lane.m_fStartLeft + (lane.m_fEndLeft - lane.m_fStartLeft) * t;
}

inline float RightEdgeAt(const SkeletLane& lane, float t)
{
    return lane.m_fStartRight + (lane.m_fEndRight - lane.m_fStartRight) * t;
}

// The point `across` road half widths to the left of point k of a prepared centre line.
inline Library::Point2 Across(const Polyline& line, size_t k, float across)
{
    return line.m_vPoints[k] + line.m_vNormals[k] * (line.m_vHalfWidths[k] * across);
}
}  // namespace Map::LaneAssistSimple
