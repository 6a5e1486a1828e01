#pragma once

#include "MapBuilder/Extract/GuidanceExtract.h"
#include "MapBuilder/Osm/ExtractFile.h"

#include <memory>
#include <string>

// Reads what the guidance data needs of an OpenStreetMap extract (.osm.pbf) in the two passes with libosmium
// (ExtractFile.h): the relations first, then the nodes and ways they and the tag tables name.
namespace MapBuilder
{
// Throws std::runtime_error, with libosmium's reason, for an extract that cannot be read to its end.
GuidanceExtract ReadGuidanceExtract(const std::string& path);
// Its reader, to read an extract with others in the shared passes (VisitExtract).
std::unique_ptr<PassReader<GuidanceExtract>> GuidancePassReader();
}  // namespace MapBuilder
