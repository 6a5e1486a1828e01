/*
 * Copies libosmium's tags and way nodes into the builder's own types, with positions in map units.
 * A node without a valid location makes LineOf give up the whole way, while PartsOf splits the way
 * there.
 */
#include "MapBuilder/Osm/OsmItems.h"

#include "MapBuilder/Osm/ExtractFile.h"

#include <osmium/osm/tag.hpp>
#include <osmium/osm/way.hpp>

namespace MapBuilder
{
TagList TagsOf(const osmium::TagList& list)
{
    TagList tags;
    for (const osmium::Tag& tag : list)
        tags.emplace_back(tag.key(), tag.value());
    return tags;
}

std::optional<WayLine> LineOf(const osmium::Way& way)
{
    WayLine line;
    for (const osmium::NodeRef& node : way.nodes())
    {
        if (!node.location().valid())
            return std::nullopt;
        line.nodes.push_back(node.ref());
        line.points.push_back({ToMapUnits(node.location().x()), ToMapUnits(node.location().y())});
    }
    return line;
}

std::vector<WayLine> PartsOf(const osmium::Way& way)
{
    std::vector<WayLine> parts;
    WayLine part;
    // Closes the current run: a lone node makes no line and is dropped, and part starts afresh
    // either way.
    const auto end = [&]
    {
        if (part.nodes.size() >= 2)
            parts.push_back(std::move(part));
        part = {};
    };
    for (const osmium::NodeRef& node : way.nodes())
    {
        if (!node.location().valid())
        {
            end();
            continue;
        }
        part.nodes.push_back(node.ref());
        part.points.push_back({ToMapUnits(node.location().x()), ToMapUnits(node.location().y())});
    }
    // The last run has no missing node after it to close it.
    end();
    return parts;
}
}  // namespace MapBuilder
