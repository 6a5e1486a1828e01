#pragma once

#include "MapBuilder/Extract/Coastline.h"
#include "MapBuilder/Extract/Outline.h"
#include "MapBuilder/Extract/Skipped.h"

#include <optional>
#include <string>
#include <vector>

// The land use of an extract in two passes (the multipolygon relations, then the nodes and ways): the closed ways
// and multipolygons of the kinds the area table knows (AreaTags.h), and the water lines it gives a width.
namespace MapBuilder
{
struct LandUseExtract
{
    std::vector<Outline> outlines;  // closed ways by id, then multipolygons by id
    std::vector<WaterLine> waterLines;  // by way id
};

// What is left out (a node outside the extract, a ring that does not close) is counted and named in skipped; a
// multipolygon the extract was cut through is cut to the bounds (RingsOf, Rings.h).
// Throws as VisitExtract (ExtractFile.h).
LandUseExtract ReadLandUse(const std::string& path, const std::optional<ExtractBounds>& bounds, Skipped& skipped);
}  // namespace MapBuilder
