#pragma once

#include "MapBuilder/Extract/Cameras.h"
#include "MapBuilder/Osm/TagList.h"

#include <optional>
#include <string_view>

// The cameras of OSM nodes and enforcement relations through their tables (CameraTags.cpp). A node or relation of
// no camera kind the tables know gives none.
namespace MapBuilder
{
// "highway=speed_camera", or a red-light camera ("enforcement=traffic_signals"), with its "maxspeed" and
// "direction" (degrees or a compass point).
std::optional<CameraNodeTags> MapCameraNodeTags(const TagList& tags);
// "type=enforcement" with "enforcement" maxspeed, traffic_signals or average_speed, and its "maxspeed".
std::optional<EnforcementTags> MapEnforcementTags(const TagList& tags);
// "50" or "30 mph"; none for signed values ("FR:urban") and other units.
std::optional<SpeedValue> SpeedValueOf(std::string_view value);
}  // namespace MapBuilder
