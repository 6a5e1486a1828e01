/*
 * Gathers signs, lanes, motorway exits, cameras, enforcement relations, level crossings and
 * built-up areas into a GuidanceExtract. The relation pass notes which nodes and ways matter, and
 * relationsRead turns the area relations into an index by member way. The node and way callbacks
 * then look items up in those sets as well as testing their own tags, so an item read before the
 * relations would be missed. Rings can be joined only when all member lines are in, which is why
 * Take builds the relation areas at the end.
 */
#include "MapBuilder/Osm/GuidanceReader.h"

#include "MapBuilder/Osm/CameraTags.h"
#include "MapBuilder/Osm/ExtractFile.h"
#include "MapBuilder/Osm/LaneTags.h"
#include "MapBuilder/Osm/OsmItems.h"
#include "MapBuilder/Osm/Rings.h"
#include "MapBuilder/Osm/RoadTags.h"
#include "MapBuilder/Osm/SignTags.h"
#include "MapBuilder/Osm/UrbanTags.h"

#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/tag.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace MapBuilder
{
namespace
{
// Works across two passes: m_members and m_relationsOfWay are filled from the relations and only
// looked up afterwards.
class GuidanceHandler : public PassReader<GuidanceExtract>
{
public:
    void relation(const osmium::Relation& relation) override
    {
        const TagList tags = TagsOf(relation.tags());
        // Enforcement is tested first and ends the method, so such a relation is never read as an
        // area.
        if (std::optional<EnforcementTags> enforcement = MapEnforcementTags(tags))
        {
            ReadEnforcement(relation, std::move(*enforcement));
            return;
        }
        const std::optional<std::string_view> type = ValueOf(tags, "type");
        // A relation without a type gives an empty optional, which differs from both texts and so
        // returns here too.
        if (type != "multipolygon" && type != "boundary")
            return;
        if (!IsUrbanArea(tags))
            return;
        // Any role but "inner" is stored as false, an empty role included. The entry exists even
        // if no member is a way, so Take still has to judge it.
        AreaRelation& area = m_relations[relation.id()];
        for (const osmium::RelationMember& member : relation.members())
        {
            if (member.type() == osmium::item_type::way)
                area.members.emplace_back(member.ref(), std::string_view(member.role()) == "inner");
        }
    }

    void relationsRead() override
    {
        // The index holds pointers into m_relations. A std::map does not move its elements, so
        // they stay valid as long as none is erased; waiting until all relations are read gives
        // the way pass a full index.
        for (auto& [id, relation] : m_relations)
        {
            for (const auto& [way, inner] : relation.members)
                m_relationsOfWay[way].push_back(&relation);
        }
    }

    void node(const osmium::Node& node) override
    {
        if (!node.location().valid())
            return;
        const GeoPoint position{ToMapUnits(node.location().x()), ToMapUnits(node.location().y())};
        // Comes before the return for untagged nodes, since an enforcement relation can name a
        // node that has no tags of its own.
        if (m_members.contains(node.id()))
            m_extract.enforcementNodes.emplace(node.id(), position);
        if (node.tags().empty())
            return;
        if (node.tags().has_tag("railway", "level_crossing"))
            m_extract.levelCrossings.push_back({node.id(), position});
        const TagList tags = TagsOf(node.tags());
        if (std::optional<CameraNodeTags> camera = MapCameraNodeTags(tags))
            m_extract.cameraNodes.push_back({node.id(), position, std::move(*camera)});
        // An exit is kept even without a number or name; the missing one becomes empty text.
        if (ValueOf(tags, "highway") == "motorway_junction")
            m_extract.exits.push_back({node.id(), position, std::string(ValueOf(tags, "ref").value_or("")),
                                       std::string(ValueOf(tags, "name").value_or(""))});
    }

    void way(const osmium::Way& way) override
    {
        // Signs and lanes do not depend on areas, so they are read before the return for ways that
        // belong to none.
        ReadRoadWay(way);
        const auto relations = m_relationsOfWay.find(way.id());
        const bool member = relations != m_relationsOfWay.end();
        const bool closed = way.nodes().size() >= 4 && way.nodes().front().ref() == way.nodes().back().ref();
        const bool area = closed && IsUrbanArea(TagsOf(way.tags()));
        if (!member && !area)
            return;
        const std::optional<WayLine> line = LineOf(way);
        // The flag tells a way's id from a relation's: false here, true in AreaOf. The line is
        // copied, as the relations below may need it too.
        if (area && line)
            m_extract.urbanAreas.push_back({way.id(), false, {line->points}, {}});
        if (!member)
            return;
        // A way can border several areas, so each relation gets its own copy of the line. Without
        // a line the whole relation is marked broken.
        for (AreaRelation* relation : relations->second)
        {
            if (line)
                relation->lines[way.id()] = *line;
            else
                relation->broken = true;
        }
    }

    GuidanceExtract Take() override
    {
        GuidanceExtract extract = std::move(m_extract);
        std::sort(extract.enforcements.begin(), extract.enforcements.end(),
                  [](const Enforcement& a, const Enforcement& b) { return a.relation < b.relation; });
        std::sort(extract.exits.begin(), extract.exits.end(),
                  [](const ExitNode& a, const ExitNode& b) { return a.node < b.node; });
        std::sort(extract.cameraNodes.begin(), extract.cameraNodes.end(),
                  [](const CameraNode& a, const CameraNode& b) { return a.node < b.node; });
        std::sort(extract.levelCrossings.begin(), extract.levelCrossings.end(),
                  [](const PointNode& a, const PointNode& b) { return a.node < b.node; });
        // Sorted before the relations are appended, so the areas of ways come first by id, then
        // those of relations in the id order of the map.
        std::sort(extract.urbanAreas.begin(), extract.urbanAreas.end(),
                  [](const UrbanArea& a, const UrbanArea& b) { return a.id < b.id; });
        for (const auto& [id, relation] : m_relations)
        {
            if (std::optional<UrbanArea> area = AreaOf(id, relation))
                extract.urbanAreas.push_back(std::move(*area));
            else
                ++extract.brokenAreas;
        }
        return extract;
    }

private:
    void ReadEnforcement(const osmium::Relation& relation, EnforcementTags tags)
    {
        // The reference stays valid through the loop because nothing else is appended to
        // enforcements meanwhile.
        Enforcement& enforcement =
            m_extract.enforcements.emplace_back(Enforcement{relation.id(), std::move(tags), {}, {}, {}});
        for (const osmium::RelationMember& member : relation.members())
        {
            if (member.type() != osmium::item_type::node)
                continue;
            const std::string_view role = member.role();
            // Nodes of other roles are ignored. The ids of those kept also go to m_members, so
            // that the node pass records their positions.
            std::vector<int64_t>* nodes = role == "device" ? &enforcement.devices
                                          : role == "from" ? &enforcement.from
                                          : role == "to"   ? &enforcement.to
                                                           : nullptr;
            if (!nodes)
                continue;
            nodes->push_back(member.ref());
            m_members.insert(member.ref());
        }
    }

    // The signs and lanes of a way of a road.
    void ReadRoadWay(const osmium::Way& way)
    {
        const TagList tags = TagsOf(way.tags());
        const MappedWay road = MapWayTags(tags);
        if (!road.road)
            return;
        // A way without signs gets no entry, so a lookup that finds nothing means there are none.
        if (WaySigns signs = MapWaySignTags(tags, road.attributes.direction); !signs.Empty())
            m_extract.waySigns.emplace(way.id(), std::move(signs));
        if (std::optional<WayLanes> lanes = MapWayLaneTags(tags, road.attributes.direction))
            m_extract.wayLanes.emplace(way.id(), std::move(*lanes));
    }

    // The relation's rings as a built-up area.
    static std::optional<UrbanArea> AreaOf(int64_t id, const AreaRelation& relation)
    {
        // Passes no bounds, so no box is given to close a cut ring along, unlike in
        // LandUseReader::Take.
        std::optional<RelationRings> rings = RingsOf(relation, std::nullopt);
        if (!rings)
            return std::nullopt;
        return UrbanArea{id, true, std::move(rings->outers), std::move(rings->inners)};
    }

    std::map<int64_t, AreaRelation> m_relations;  // the built-up areas
    std::set<int64_t> m_members;                  // the node members of enforcements
    GuidanceExtract m_extract;
    // Points into m_relations and owns nothing; one way id may lead to several relations.
    std::map<int64_t, std::vector<AreaRelation*>> m_relationsOfWay;
};
}  // namespace

std::unique_ptr<PassReader<GuidanceExtract>> GuidancePassReader()
{
    return std::make_unique<GuidanceHandler>();
}

GuidanceExtract ReadGuidanceExtract(const std::string& path)
{
    return ReadAlone(path, *GuidancePassReader());
}
}  // namespace MapBuilder
