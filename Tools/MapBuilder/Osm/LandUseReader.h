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

    // What is left out (a ring that does not close, a way with no two neighbouring nodes inside) is counted and named
    // in skipped, after what it already names. What the extract's box cut keeps its parts inside: a water line up to
    // the edge, as a cut road; a closed way, and a multipolygon the extract was cut through, closed along the bounds
    // (RingsOf, RingsOfCutWay, Rings.h).
    LandUseExtract Take(const std::optional<ExtractBounds>& bounds, Skipped& skipped);

private:
    struct LandUseRelation
    {
        uint8_t kind = 0;
        AreaRelation rings;
    };
    // A closed way of an area kind that the box cut, closed once the bounds are known.
    struct CutArea
    {
        int64_t way = 0;
        uint8_t kind = 0;
        std::vector<WayLine> parts;
    };

    void KeepCutWaterLine(int64_t way, double width, const std::vector<WayLine>& parts);

    std::map<int64_t, LandUseRelation> m_relations;
    std::map<int64_t, std::vector<AreaRelation*>> m_relationsOfWay;
    std::vector<CutArea> m_cutAreas;
    LandUseExtract m_extract;
    Skipped m_skipped;  // of the ways, until taken
};
}  // namespace MapBuilder
