/*
 * Reads administrative borders in two passes over the extract. The first collects the member ways
 * of matching relations, the second the geometry of the ways, and ReadOsmBorders then joins the
 * two by way id. A way shared by two relations therefore comes out once for each, with the same
 * points.
 */
#include "Support/AreaReference/OsmBorders.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>

#include <map>
#include <string_view>

namespace MorvaTest::AreaReference
{
namespace
{
// One way as a member of one relation; the member list keeps the order in which relations and
// their members were read, and the result takes its order from it.
struct Member
{
    int64_t relation;
    int adminLevel;
    int64_t way;
};

class RelationReader : public OsmExtractHandler
{
public:
    void relation(const osmium::Relation& relation) override
    {
        const char* boundary = relation.tags().get_value_by_key("boundary");
        const char* level = relation.tags().get_value_by_key("admin_level");
        if (!boundary || !level || std::string_view(boundary) != "administrative")
            return;
        const std::string_view text(level);
        // Compared as text, so a value such as "2;4" or "02" is passed over.
        if (text != "2" && text != "4")
            return;
        for (const osmium::RelationMember& member : relation.members())
        {
            const std::string_view role = member.role();
            if (member.type() == osmium::item_type::way && (role == "outer" || role.empty()))
                members.push_back({relation.id(), text == "2" ? 2 : 4, member.ref()});
        }
    }

    std::vector<Member> members;
};

class WayReader : public OsmExtractHandler
{
public:
    void way(const osmium::Way& way) override
    {
        // Split at nodes without a location, so that no line is drawn across a gap: with the third
        // of six nodes absent, the runs hold two and three points.
        std::vector<std::vector<Point>> runs(1);
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (!node.location().valid())
            {
                runs.emplace_back();
                continue;
            }
            runs.back().push_back({node.location().lon() * 1e5, node.location().lat() * 1e5});
        }
        // A gap at either end, or two in a row, leaves empty runs, and a lone node makes no line.
        std::erase_if(runs, [](const std::vector<Point>& run) { return run.size() < 2; });
        if (!runs.empty())
            ways.emplace(way.id(), std::move(runs));
    }

    std::map<int64_t, std::vector<std::vector<Point>>> ways;
};
}  // namespace

std::vector<OsmBorder> ReadOsmBorders(const std::string& extract)
{
    RelationReader relations;
    ReadOsmExtract(extract, osmium::osm_entity_bits::relation, relations);
    WayReader ways;
    // Nodes are asked for along with the ways because the points come from the node locations.
    ReadOsmExtract(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, ways);
    std::vector<OsmBorder> borders;
    for (const Member& member : relations.members)
    {
        const auto found = ways.ways.find(member.way);
        // A member way may have no entry, its nodes lying outside the extract or the way itself
        // being absent.
        if (found == ways.ways.end())
            continue;
        for (const std::vector<Point>& run : found->second)
            borders.push_back({member.relation, member.adminLevel, member.way, run});
    }
    return borders;
}
}  // namespace MorvaTest::AreaReference
