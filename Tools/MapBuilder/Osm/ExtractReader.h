#pragma once

#include "MapBuilder/Extract/Extract.h"
#include "MapBuilder/Osm/ExtractFile.h"

#include <memory>
#include <string>

// Reads the roads, turn restrictions, named places, land-use outlines and points of interest of an OpenStreetMap
// extract (.osm.pbf) with libosmium.
namespace MapBuilder
{
// A way that leaves the extract (a cut extract holds some of its nodes only) keeps each run of two or more
// neighbouring nodes the extract holds, as a way of the same id; the rest is counted. Ways of fewer than two
// distinct points are left out and counted. Nodes, ways and relations with an address are counted: the map has
// no addresses yet. Throws std::runtime_error, with libosmium's reason, for an extract that cannot be read to
// its end.
Extract ReadExtract(const std::string& path);
// ReadExtract's reader, to read the extract at the path with others in the shared passes (VisitExtract).
std::unique_ptr<PassReader<Extract>> ExtractPassReader(const std::string& path);
}  // namespace MapBuilder
