#include "MapBuilder/Osm/LandUseReader.h"

#include "MapBuilder/Osm/AreaTags.h"
#include "MapBuilder/Osm/ExtractFile.h"
#include "MapBuilder/Osm/OsmItems.h"

#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <map>
#include <string_view>

namespace MapBuilder
{
namespace
{
struct LandUseRelation
{
    uint8_t kind = 0;
    AreaRelation rings;
};

class RelationPass : public ExtractVisitor
{
public:
    explicit RelationPass(std::map<int64_t, LandUseRelation>& relations) : m_relations(relations) {}

    void relation(const osmium::Relation& relation) override
    {
        const TagList tags = TagsOf(relation.tags());
        if (ValueOf(tags, "type") != "multipolygon")
            return;
        const std::optional<uint8_t> kind = AreaKindOf(tags);
        if (!kind)
            return;
        LandUseRelation& area = m_relations[relation.id()];
        area.kind = *kind;
        for (const osmium::RelationMember& member : relation.members())
            if (member.type() == osmium::item_type::way)
                area.rings.members.emplace_back(member.ref(), std::string_view(member.role()) == "inner");
    }

private:
    std::map<int64_t, LandUseRelation>& m_relations;
};

class WayPass : public ExtractVisitor
{
public:
    WayPass(std::map<int64_t, LandUseRelation>& relations, LandUseExtract& extract, Skipped& skipped)
        : m_extract(extract), m_skipped(skipped)
    {
        for (auto& [id, relation] : relations)
            for (const auto& [way, inner] : relation.rings.members)
                m_relationsOfWay[way].push_back(&relation.rings);
    }

    void way(const osmium::Way& way) override
    {
        const TagList tags = TagsOf(way.tags());
        const std::optional<uint8_t> kind = AreaKindOf(tags);
        const std::optional<double> width = WaterLineWidth(tags);
        const auto relations = m_relationsOfWay.find(way.id());
        if (!kind && !width && relations == m_relationsOfWay.end())
            return;
        std::optional<WayLine> line = LineOf(way);
        if (relations != m_relationsOfWay.end())
            for (AreaRelation* relation : relations->second)
            {
                if (line)
                    relation->lines[way.id()] = *line;
                else
                    relation->broken = true;
            }
        if (!kind && !width)
            return;
        if (!line)
        {
            ++m_skipped.areas;
            m_skipped.Note("area " + std::to_string(way.id()) + ": a node is not in the extract; left out");
            return;
        }
        if (width)
            m_extract.waterLines.push_back({way.id(), *width, std::move(line->points)});
        else if (line->nodes.size() >= 4 && line->nodes.front() == line->nodes.back())
            m_extract.outlines.push_back({way.id(), *kind, {std::move(line->points)}, {}});
        else
            ++m_skipped.areas;
    }

private:
    LandUseExtract& m_extract;
    Skipped& m_skipped;
    std::map<int64_t, std::vector<AreaRelation*>> m_relationsOfWay;
};
}  // namespace

LandUseExtract ReadLandUse(const std::string& path, const std::optional<ExtractBounds>& bounds, Skipped& skipped)
{
    std::map<int64_t, LandUseRelation> relations;
    RelationPass relationPass(relations);
    VisitExtract(path, osmium::osm_entity_bits::relation, relationPass);
    LandUseExtract extract;
    WayPass wayPass(relations, extract, skipped);
    VisitExtract(path, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, wayPass);
    const auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
    std::sort(extract.outlines.begin(), extract.outlines.end(), byId);
    std::sort(extract.waterLines.begin(), extract.waterLines.end(),
              [](const WaterLine& a, const WaterLine& b) { return a.way < b.way; });
    for (const auto& [id, relation] : relations)
    {
        std::optional<RelationRings> rings = RingsOf(relation.rings, bounds);
        if (!rings)
        {
            ++skipped.areas;
            skipped.Note("multipolygon " + std::to_string(id) +
                         ": a member without its nodes or a ring that does not close; left out");
            continue;
        }
        extract.outlines.push_back({id, relation.kind, std::move(rings->outers), std::move(rings->inners)});
    }
    return extract;
}
}  // namespace MapBuilder
