#pragma once

#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesTile.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <cstdint>
#include <vector>

namespace MapReader
{
class CSDKMapReader;
}  // namespace MapReader

namespace MorvaTest
{
// Where Monaco's road labels show in a 480 x 320 view looking down.
namespace MonacoRoadLabelViews
{
// Around the Casino, close enough for names on the streets' longer straight stretches.
constexpr Library::DOUBLEPOSITION kMonteCarlo{742460.0, 4374180.0};
constexpr float kStreetDistance = 250.0f;
// All of Monaco, with the motorway and the corniches above it.
constexpr Library::DOUBLEPOSITION kAllOfMonaco{742000.0, 4374000.0};
constexpr float kShieldDistance = 4000.0f;
}  // namespace MonacoRoadLabelViews

// The street names and shields of every road tile of the built Monaco at the level, extracted as the roads layer
// extracts them, into render tiles of the side (map units).
std::vector<Map::RoadNamesTile> SplitMonacoRoadNames(MapReader::CSDKMapReader& reader, int level,
                                                     int32_t tileSide = 2500);
}  // namespace MorvaTest
