#pragma once

#include "MapBuilder/Extract/BorderLine.h"
#include "MapBuilder/Osm/ExtractFile.h"

#include <memory>
#include <string>
#include <vector>

// The country and state borders of an OpenStreetMap extract: the outer ways (role "outer" or none) of its
// "boundary=administrative" relations with "admin_level" 2 or 4, read in the two passes over the extract (the
// relations, then their ways; ExtractFile.h). A way cut by the extract keeps each run of two or more neighbouring
// nodes it holds.
namespace MapBuilder
{
// By way id, a cut way's runs in its order. Throws as VisitExtract.
std::vector<BorderLine> ReadBorders(const std::string& path);
// Its reader, to read an extract with others in the shared passes (VisitExtract).
std::unique_ptr<PassReader<std::vector<BorderLine>>> BorderPassReader();
}  // namespace MapBuilder
