#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadSettings.h"

#include "MapReader/Source/MapReader/Lod.h"

namespace Map
{
// How a road type's settings read at the current camera: whether the type (or its labels) shows from a tile, and
// its ribbon width, border width and colours at a zoom level, with the fallbacks of settings that name no function.
//
//   if (Map::IsTypeVisibleBase(tile.GetLod(), groundKm, settings.m_fMaxGroundDistance, tileDistance,
//                              settings.m_resMaxDistanceByGroundDistance, 1000.0f))
//       width = Map::GetRoadWidth(zoom, settings);
//
// Engine thread only (the functions load on first use).

// Hidden above maxGroundDistance (km); always shown from the coarsest level (3); else shown while the tile is
// nearer than f(groundDistance) × factor. Without a usable function nothing but the ground distance bounds it.
bool IsTypeVisibleBase(const MapReader::Lod& lod, float groundDistance, float maxGroundDistance, float distance,
                       const Library::ResPtr<CLinearFunction>& maxDistanceByGroundDistance, float factor);
// The scale times the width function at the zoom, or times 5 without one.
float GetRoadWidth(float zoom, const CRoadSettings& settings);
// The border scale times the border-width function at the zoom, or times 2 without one.
float GetBorderWidth(float zoom, const CRoadSettings& settings);
// Points across a road of the type at the zoom: its width and both its borders.
float GetRoadAcross(float zoom, const CRoadSettings& settings);
// A road narrower than this many points is not drawn at its zoom; up to kFadedRoadAcross it is drawn paler, as far
// as it is narrower: minor roads thin and fade out as the camera rises.
inline constexpr float kLeastRoadAcross = 1.5f;
inline constexpr float kFadedRoadAcross = 2.5f;
// Road colour then border colour at the zoom; white and black without a colour function.
CLinearSeqmentsTwoColorsFunction::Colors GetRoadColors(float zoom, const CRoadSettings& settings);
}  // namespace Map
