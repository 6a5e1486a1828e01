#pragma once

#include "MapBuilder/Network/RoadGuidance.h"
#include "MapWriter/SpeedCams/SpeedCamDatabase.h"

#include <vector>

// The cameras of the guidance as the records of the maps folder's speed-camera database.
namespace MapBuilder
{
// Where the database lies below the maps storage folder.
inline constexpr const char* kSpeedCamFile = "speedcams/offlinespeedcams.dat";

std::vector<MapWriter::SpeedCamRecord> SpeedCamRecordsOf(const std::vector<SpeedCamera>& cameras);
}  // namespace MapBuilder
