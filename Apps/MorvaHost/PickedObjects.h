#pragma once

#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"

#include <string>
#include <vector>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

// What a tap on the host's map view picked, as the map command prints it: each object under the tap by its kind,
// its name (a POI's or a place's), a speed camera by its radar type and limit, and where it stands:
//
//   POI "Pharmacie Azurea" at 43.73958, 7.42236; map position at 43.73960, 7.42240
//   speed camera (radar type 1, limit 50) at 43.75815, 7.47251
//
// The names are read of the map reader while the engine runs on: not on the engine's thread.
namespace MorvaHost
{
std::string DescribePicked(MapReader::ISDKMapReader& maps, const std::vector<Map::CScreenLabel>& picked);
}  // namespace MorvaHost
