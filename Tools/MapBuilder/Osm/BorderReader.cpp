/*
 * Collects border lines in two steps that share m_ways: the relation pass notes which ways are
 * borders and of what kind, and the way pass turns those ways into points. The way pass finds
 * nothing unless the relations were seen first, an order VisitExtract keeps. The lines gather in
 * m_lines until Take hands them over.
 */
#include "MapBuilder/Osm/BorderReader.h"

#include "MapBuilder/Osm/ExtractFile.h"

#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace MapBuilder
{
namespace
{
std::optional<EBorderKind> KindOf(const osmium::Relation& relation)
{
    const char* boundary = relation.tags()["boundary"];
    const char* level = relation.tags()["admin_level"];
    // libosmium gives a null pointer for a missing key, so both pointers are tested before a
    // string_view is built from either.
    if (!boundary || !level || std::string_view(boundary) != "administrative")
        return std::nullopt;
    if (std::string_view(level) == "2")
        return EBorderKind::Country;
    if (std::string_view(level) == "4")
        return EBorderKind::State;
    return std::nullopt;
}

class BorderHandler : public PassReader<std::vector<BorderLine>>
{
public:
    void relation(const osmium::Relation& relation) override
    {
        const std::optional<EBorderKind> kind = KindOf(relation);
        if (!kind)
            return;
        for (const osmium::RelationMember& member : relation.members())
        {
            const std::string_view role = member.role();
            if (member.type() != osmium::item_type::way || (role != "outer" && !role.empty()))
                continue;
            // A way can belong to several relations, and emplace keeps the kind stored first. The
            // step below raises State to Country but never lowers it, so a way shared by both
            // kinds ends as Country whatever the order of the relations.
            const auto [entry, added] = m_ways.emplace(member.ref(), *kind);
            if (!added && *kind == EBorderKind::Country)
                entry->second = EBorderKind::Country;
        }
    }

    void way(const osmium::Way& way) override
    {
        const auto kind = m_ways.find(way.id());
        if (kind == m_ways.end())
            return;
        BorderLine line{way.id(), kind->second, {}};
        // Ends the current run and clears the points for the next one. The line is copied, not
        // moved, because its id and kind serve the later runs too. With nodes A B, a missing one,
        // then C, only A B is kept, since a lone point draws no line.
        const auto endRun = [this, &line]()
        {
            if (line.points.size() >= 2)
                m_lines.push_back(line);
            line.points.clear();
        };
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (!node.location().valid())
            {
                endRun();
                continue;
            }
            const GeoPoint point{ToMapUnits(node.location().x()), ToMapUnits(node.location().y())};
            // Nodes closer than the map's unit fall on one point.
            if (line.points.empty() || line.points.back() != point)
                line.points.push_back(point);
        }
        endRun();
    }

    // Moves the lines out, so it is meant to be called once, after both passes.
    std::vector<BorderLine> Take() override { return std::move(m_lines); }

private:
    std::map<int64_t, EBorderKind> m_ways;  // the outer ways of the borders
    std::vector<BorderLine> m_lines;
};
}  // namespace

std::unique_ptr<PassReader<std::vector<BorderLine>>> BorderPassReader()
{
    return std::make_unique<BorderHandler>();
}

std::vector<BorderLine> ReadBorders(const std::string& path)
{
    // The temporary reader lives until the end of this full expression, so it outlasts both the
    // passes and Take.
    return ReadAlone(path, *BorderPassReader());
}
}  // namespace MapBuilder
