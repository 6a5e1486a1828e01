#pragma once

#include "MapBuilder/Extract/Coastline.h"
#include "MapBuilder/Extract/Outline.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Osm/ExtractFile.h"
#include "MapBuilder/Osm/Rings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The land use of an extract, read in the shared passes (ExtractFile.h): the closed ways and multipolygons of the
// kinds the area table knows (AreaTags.h), and the water lines it gives a width.
namespace MapBuilder
{
struct LandUseExtract
{
    std::vector<Outline> outlines;  // closed ways by id, then multipolygons by id
    std::vector<WaterLine> waterLines;  // by way id
};

class LandUseReader : public ExtractVisitor
{
public:
    void relation(const osmium::Relation& relation) override;
    void relationsRead() override;
    void way(const osmium::Way& way) override;

    // What is left out (a node outside the extract, a ring that does not close) is counted and named in skipped,
    // after what it already names; a multipolygon the extract was cut through is cut to the bounds (RingsOf,
    // Rings.h).
    LandUseExtract Take(const std::optional<ExtractBounds>& bounds, Skipped& skipped);

private:
    struct LandUseRelation
    {
        uint8_t kind = 0;
        AreaRelation rings;
    };

    std::map<int64_t, LandUseRelation> m_relations;
    std::map<int64_t, std::vector<AreaRelation*>> m_relationsOfWay;
    LandUseExtract m_extract;
    Skipped m_skipped;  // of the ways, until taken
};
}  // namespace MapBuilder
