#include "MapBuilder/Osm/LandUseReader.h"

#include "MapBuilder/Osm/AreaTags.h"
#include "MapBuilder/Osm/OsmItems.h"

#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <string>
#include <string_view>

namespace MapBuilder
{
void LandUseReader::relation(const osmium::Relation& relation)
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

void LandUseReader::relationsRead()
{
    for (auto& [id, relation] : m_relations)
        for (const auto& [way, inner] : relation.rings.members)
            m_relationsOfWay[way].push_back(&relation.rings);
}

void LandUseReader::way(const osmium::Way& way)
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

LandUseExtract LandUseReader::Take(const std::optional<ExtractBounds>& bounds, Skipped& skipped)
{
    skipped.areas += m_skipped.areas;
    for (std::string& message : m_skipped.messages)
        skipped.Note(std::move(message));
    LandUseExtract extract = std::move(m_extract);
    const auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
    std::sort(extract.outlines.begin(), extract.outlines.end(), byId);
    std::sort(extract.waterLines.begin(), extract.waterLines.end(),
              [](const WaterLine& a, const WaterLine& b) { return a.way < b.way; });
    for (const auto& [id, relation] : m_relations)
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
