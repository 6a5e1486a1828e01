/*
 * Collects land-use areas from closed ways and multipolygons, and water lines from ways, keeping
 * what lies inside a cut extract. Relations are read first and indexed by member way, so that the
 * way callback can hand each its lines. Cut areas wait, because the bounds they are closed along
 * are known only in Take, which builds the rings and merges the tally kept until then.
 */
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
    // Points into m_relations, whose elements do not move, so it must run after the last relation
    // and before the first way.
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
    // A way without tags of its own still matters when a multipolygon names it.
    if (!kind && !width && relations == m_relationsOfWay.end())
        return;
    std::optional<WayLine> line = LineOf(way);
    // A way the extract's box cut keeps its parts inside, as a cut road does.
    const std::vector<WayLine> parts = line ? std::vector<WayLine>{} : PartsOf(way);
    // Copies the line or parts, and does so first, because the code below moves the line away.
    if (relations != m_relationsOfWay.end())
        for (AreaRelation* relation : relations->second)
        {
            if (line)
                relation->lines[way.id()] = *line;
            else
                relation->cutLines[way.id()] = parts;
        }
    if (!kind && !width)
        return;
    // A width takes precedence: a way with both a width and an area kind becomes a water line, not
    // an outline.
    if (width)
    {
        if (line)
            m_extract.waterLines.push_back({way.id(), *width, std::move(line->points)});
        else
            KeepCutWaterLine(way.id(), *width, parts);
        return;
    }
    // A closed way that was cut waits for the bounds, and a whole one becomes an outline at once.
    // An open way of an area kind encloses nothing and is counted, cut or not.
    const bool closed = way.nodes().size() >= 4 && way.nodes().front().ref() == way.nodes().back().ref();
    if (!line && closed)
        m_cutAreas.push_back({way.id(), *kind, parts});
    else if (line && closed)
        m_extract.outlines.push_back({way.id(), *kind, {std::move(line->points)}, {}});
    else
        ++m_skipped.areas;
}

// Writes one water line for each part, all with the way's id and width. A line left out altogether
// counts among the areas; one that keeps parts is noted but not counted.
void LandUseReader::KeepCutWaterLine(int64_t way, double width, const std::vector<WayLine>& parts)
{
    if (parts.empty())
    {
        ++m_skipped.areas;
        m_skipped.Note("waterway " + std::to_string(way) + ": no two neighbouring nodes in the extract; left out");
        return;
    }
    for (const WayLine& part : parts)
        m_extract.waterLines.push_back({way, width, part.points});
    m_skipped.Note("waterway " + std::to_string(way) + ": leaves the extract; " + std::to_string(parts.size()) +
                   " part(s) inside kept");
}

// Moves its data out, so it is called once, after the way pass.
LandUseExtract LandUseReader::Take(const std::optional<ExtractBounds>& bounds, Skipped& skipped)
{
    skipped.areas += m_skipped.areas;
    for (std::string& message : m_skipped.messages)
        skipped.Note(std::move(message));
    LandUseExtract extract = std::move(m_extract);
    const auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
    // Stable, so that the parts of one cut water line stay in order along it.
    std::stable_sort(extract.waterLines.begin(), extract.waterLines.end(),
                     [](const WaterLine& a, const WaterLine& b) { return a.way < b.way; });
    // The closed ways the box cut, closed along it.
    for (CutArea& area : m_cutAreas)
    {
        std::optional<RelationRings> rings = RingsOfCutWay(std::move(area.parts), bounds);
        if (!rings)
        {
            ++skipped.areas;
            skipped.Note("area " + std::to_string(area.way) + ": leaves the extract, nothing inside to close; left out");
            continue;
        }
        skipped.Note("area " + std::to_string(area.way) + ": leaves the extract; closed along its edge");
        extract.outlines.push_back({area.way, area.kind, std::move(rings->outers), std::move(rings->inners)});
    }
    // Sorts whole and cut ways together by id, and must come before the multipolygons are added,
    // which follow in the id order of their map.
    std::stable_sort(extract.outlines.begin(), extract.outlines.end(), byId);
    for (const auto& [id, relation] : m_relations)
    {
        // A relation without usable rings is counted and named, and the loop goes on with the
        // next.
        std::optional<RelationRings> rings = RingsOf(relation.rings, bounds);
        if (!rings)
        {
            ++skipped.areas;
            skipped.Note("multipolygon " + std::to_string(id) + ": a ring that does not close, or none inside; left out");
            continue;
        }
        extract.outlines.push_back({id, relation.kind, std::move(rings->outers), std::move(rings->inners)});
    }
    return extract;
}
}  // namespace MapBuilder
