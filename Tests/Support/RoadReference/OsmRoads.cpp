/*
 * Reads an OpenStreetMap extract through two handlers: one keeps the roads and ferries to draw as
 * styled lines, the other the names and numbers of the highways. Each reading function makes its
 * own handler, lets ReadOsmExtract pass the ways to it and moves the collected result out. Both
 * handlers build their lines with LineOf, so a road and its name share the same coordinates, in
 * units of 1e-5 degrees.
 */
#include "Support/RoadReference/OsmRoads.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace MorvaTest::RoadReference
{
namespace
{
// The value must match a row exactly. One without a row, such as "construction", gives no style,
// and RoadReader then drops the way.
std::optional<ERoadStyle> StyleOf(std::string_view highway)
{
    static constexpr std::pair<std::string_view, ERoadStyle> kStyles[] = {
        {"motorway", ERoadStyle::Motorway},
        {"motorway_link", ERoadStyle::Motorway},
        {"trunk", ERoadStyle::Motorway},
        {"trunk_link", ERoadStyle::Motorway},
        {"primary", ERoadStyle::Main},
        {"primary_link", ERoadStyle::Main},
        {"secondary", ERoadStyle::Major},
        {"secondary_link", ERoadStyle::Major},
        {"tertiary", ERoadStyle::LocalConnecting},
        {"tertiary_link", ERoadStyle::LocalConnecting},
        {"unclassified", ERoadStyle::LocalHigh},
        {"residential", ERoadStyle::Local},
        {"road", ERoadStyle::Local},
        {"living_street", ERoadStyle::Local},
        {"service", ERoadStyle::LocalMinor},
        {"track", ERoadStyle::LocalMinor},
        {"pedestrian", ERoadStyle::Other},
        {"footway", ERoadStyle::Other},
        {"path", ERoadStyle::Other},
        {"steps", ERoadStyle::Other},
        {"cycleway", ERoadStyle::Other},
    };
    for (const auto& [value, style] : kStyles)
        if (value == highway)
            return style;
    return std::nullopt;
}

int OnewayOf(const char* tag)
{
    // A missing tag is read as empty text, because a string_view must not be built from null. It
    // then falls through to 0, as does a value like "reversible".
    const std::string_view value = tag != nullptr ? tag : "";
    if (value == "yes" || value == "true" || value == "1")
        return 1;
    return value == "-1" ? -1 : 0;
}

bool ClosedToCars(const osmium::TagList& tags)
{
    // The keys run from the most specific to the most general and the first one present decides
    // alone: "motor_vehicle=yes" with "access=no" is open. Values other than "no", such as
    // "private", leave the way open.
    for (const char* key : {"motorcar", "motor_vehicle", "vehicle", "access"})
        if (const char* value = tags.get_value_by_key(key))
            return std::string_view(value) == "no";
    return false;
}

std::vector<Library::LONGPOSITION> LineOf(const osmium::Way& way)
{
    std::vector<Library::LONGPOSITION> line;
    // A node without a valid location is left out and its neighbours are joined directly, so the
    // line can end up shorter than the way, even empty. Longitude comes first: 24.105123 degrees
    // becomes 2410512.
    for (const osmium::NodeRef& node : way.nodes())
        if (node.location().valid())
            line.emplace_back(static_cast<int32_t>(std::lround(node.location().lon() * 1e5)),
                              static_cast<int32_t>(std::lround(node.location().lat() * 1e5)));
    return line;
}

class RoadReader : public OsmExtractHandler
{
public:
    void way(const osmium::Way& way) override
    {
        const char* highway = way.tags().get_value_by_key("highway");
        const char* route = way.tags().get_value_by_key("route");
        // A "highway" tag takes precedence: a way whose highway value has no style is dropped even
        // if it also has "route=ferry".
        const std::optional<ERoadStyle> style = highway ? StyleOf(highway)
                                                : route != nullptr && std::string_view(route) == "ferry"
                                                    ? std::optional<ERoadStyle>(ERoadStyle::Ferry)
                                                    : std::nullopt;
        if (!style)
            return;
        OsmRoad road{*style, LineOf(way), OnewayOf(way.tags().get_value_by_key("oneway")), ClosedToCars(way.tags())};
        // Checked on the finished line, not on the way's node count, since LineOf may have left
        // nodes out.
        if (road.line.size() >= 2)
            roads.push_back(std::move(road));
    }

    std::vector<OsmRoad> roads;
};

class NameReader : public OsmExtractHandler
{
public:
    void way(const osmium::Way& way) override
    {
        // Any highway value passes, including those StyleOf has no row for; a ferry without a
        // "highway" tag gives no name.
        if (way.tags().get_value_by_key("highway") == nullptr)
            return;
        if (const char* name = way.tags().get_value_by_key("name"))
            names.lines[name].push_back(LineOf(way));
        if (const char* ref = way.tags().get_value_by_key("ref"))
        {
            const std::string_view numbers = ref;
            // For "A1; 12" the first turn takes "A1" and continues at 3, the second takes " 12"
            // and trims it to "12", and begin is then 7, past the size of 6, which ends the loop.
            for (size_t begin = 0; begin <= numbers.size();)
            {
                // Without a further ';' find gives npos, and the minimum turns that into the end
                // of the text.
                const size_t end = std::min(numbers.find(';', begin), numbers.size());
                std::string_view number = numbers.substr(begin, end - begin);
                number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
                // When only spaces were there, the line above has already emptied the piece; npos
                // + 1 wraps to 0, so nothing is cut beyond its start.
                number.remove_suffix(number.size() - std::min(number.find_last_not_of(' ') + 1, number.size()));
                // A shield holds 20 code points; a longer "ref" is a name in the wrong tag, no road number.
                const auto codePoints = std::count_if(number.begin(), number.end(), [](char c)
                                                      { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
                // UTF-8 continuation bytes were not counted, so a two-byte letter takes one of the
                // 20 places.
                if (codePoints <= 20)
                    names.numbers.emplace(number);
                begin = end + 1;
            }
        }
    }

    OsmRoadNames names;
};
}  // namespace

std::vector<OsmRoad> ReadOsmRoads(const std::string& extract)
{
    RoadReader reader;
    // Nodes are requested although the handler only takes ways: a way usually refers to its nodes
    // by id, and LineOf needs their locations.
    ReadOsmExtract(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, reader);
    // A member of a local object is not moved by itself on return; without the move the whole list
    // would be copied.
    return std::move(reader.roads);
}

OsmRoadNames ReadOsmRoadNames(const std::string& extract)
{
    NameReader reader;
    ReadOsmExtract(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, reader);
    return std::move(reader.names);
}
}  // namespace MorvaTest::RoadReference
