#include "Support/RoadReference/OsmRoads.h"

#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/visitor.hpp>

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace MorvaTest::RoadReference
{
namespace
{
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

class RoadReader : public osmium::handler::Handler
{
public:
    void way(const osmium::Way& way)
    {
        const char* highway = way.tags().get_value_by_key("highway");
        const std::optional<ERoadStyle> style = highway ? StyleOf(highway) : std::nullopt;
        if (!style)
            return;
        OsmRoad road{*style, {}};
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (!node.location().valid())
                continue;
            road.line.emplace_back(static_cast<int32_t>(std::lround(node.location().lon() * 1e5)),
                                   static_cast<int32_t>(std::lround(node.location().lat() * 1e5)));
        }
        if (road.line.size() >= 2)
            roads.push_back(std::move(road));
    }

    std::vector<OsmRoad> roads;
};
}  // namespace

std::vector<OsmRoad> ReadOsmRoads(const std::string& extract)
{
    osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location> index;
    osmium::handler::NodeLocationsForWays<decltype(index)> locations(index);
    RoadReader reader;
    osmium::io::Reader file(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way);
    osmium::apply(file, locations, reader);
    file.close();
    return std::move(reader.roads);
}
}  // namespace MorvaTest::RoadReference
