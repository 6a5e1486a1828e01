#pragma once

#include "MapBuilder/Extract/GuidanceExtract.h"

#include <string>

// Reads what the guidance data needs of an OpenStreetMap extract (.osm.pbf) in two passes with libosmium: the
// relations first, then the nodes and ways they and the tag tables name.
namespace MapBuilder
{
// Throws std::runtime_error, with libosmium's reason, for an extract that cannot be read to its end.
GuidanceExtract ReadGuidanceExtract(const std::string& path);
}  // namespace MapBuilder
