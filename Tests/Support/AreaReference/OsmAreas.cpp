#include "Support/AreaReference/OsmAreas.h"

#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/visitor.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace MorvaTest::AreaReference
{
namespace
{
using Line = std::vector<std::pair<int64_t, Point>>;

std::optional<EAreaClass> ClassOf(const osmium::TagList& tags)
{
    const auto is = [&tags](const char* key, std::initializer_list<std::string_view> values)
    {
        const char* value = tags.get_value_by_key(key);
        return value && std::find(values.begin(), values.end(), std::string_view(value)) != values.end();
    };
    if (is("natural", {"water"}) || is("landuse", {"reservoir"}))
        return EAreaClass::Water;
    if (is("landuse", {"grass", "meadow", "forest"}) || is("natural", {"wood"}))
        return EAreaClass::Green;
    if (is("landuse", {"residential"}))
        return EAreaClass::BuiltUp;
    return std::nullopt;
}

class Reader : public osmium::handler::Handler
{
public:
    void way(const osmium::Way& way)
    {
        Line line;
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (!node.location().valid())
                return;
            line.push_back({node.ref(), {node.location().lon() * 1e5, node.location().lat() * 1e5}});
        }
        const char* natural = way.tags().get_value_by_key("natural");
        if (natural && std::string_view(natural) == "coastline" && line.size() >= 2)
            coast.push_back(line);
        const std::optional<EAreaClass> kind = ClassOf(way.tags());
        if (!kind || line.size() < 4 || line.front().first != line.back().first)
            return;
        Ring ring;
        for (size_t i = 0; i + 1 < line.size(); ++i)
            ring.push_back(line[i].second);
        rings[*kind].push_back(std::move(ring));
    }

    std::map<EAreaClass, std::vector<Ring>> rings;
    std::vector<Line> coast;
};

// Distance clockwise along the box's edge from its south-west corner, up the west edge first, of the edge point
// nearest p.
double AlongEdge(const Point& p, const std::array<double, 4>& box)
{
    const auto [west, south, east, north] = box;
    const double width = east - west;
    const double height = north - south;
    const std::array<double, 4> away{p[0] - west, north - p[1], east - p[0], p[1] - south};
    switch (std::min_element(away.begin(), away.end()) - away.begin())
    {
    case 0:
        return p[1] - south;
    case 1:
        return height + (p[0] - west);
    case 2:
        return height + width + (north - p[1]);
    default:
        return 2 * height + width + (east - p[0]);
    }
}

std::vector<Ring> SeaOf(const std::vector<Line>& coast, const std::array<double, 4>& box)
{
    std::map<int64_t, size_t> byFirst;
    std::set<int64_t> lasts;
    std::vector<Ring> rings;
    for (size_t i = 0; i < coast.size(); ++i)
    {
        if (coast[i].front().first == coast[i].back().first)
        {
            Ring island;
            for (size_t k = 0; k + 1 < coast[i].size(); ++k)
                island.push_back(coast[i][k].second);
            rings.push_back(island);
            continue;
        }
        byFirst[coast[i].front().first] = i;
        lasts.insert(coast[i].back().first);
    }
    // The open lines, joined, by where they begin along the edge.
    std::vector<std::pair<double, Ring>> lines;
    for (const auto& [first, index] : byFirst)
    {
        if (lasts.contains(first))
            continue;
        Ring line;
        for (auto next = byFirst.find(first); next != byFirst.end();
             next = byFirst.find(coast[next->second].back().first))
            for (const auto& [node, point] : coast[next->second])
                line.push_back(point);
        lines.push_back({AlongEdge(line.front(), box), std::move(line)});
    }
    const auto [west, south, east, north] = box;
    const double perimeter = 2 * ((east - west) + (north - south));
    const std::array<std::pair<double, Point>, 4> corners{{{north - south, {west, north}},
                                                           {(north - south) + (east - west), {east, north}},
                                                           {2 * (north - south) + (east - west), {east, south}},
                                                           {perimeter, {west, south}}}};
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each line runs on to the edge and clockwise along it to the start of the line next along the edge.
    Ring sea;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        sea.insert(sea.end(), lines[i].second.begin(), lines[i].second.end());
        const double from = AlongEdge(lines[i].second.back(), box);
        const double to = lines[(i + 1) % lines.size()].first;
        const double span = std::fmod(to - from + perimeter, perimeter);
        std::vector<std::pair<double, Point>> passed;
        for (const auto& [at, corner] : corners)
        {
            const double ahead = std::fmod(at - from + perimeter, perimeter);
            if (ahead > 0 && ahead < span)
                passed.push_back({ahead, corner});
        }
        std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [ahead, corner] : passed)
            sea.push_back(corner);
    }
    if (!sea.empty())
        rings.push_back(std::move(sea));
    return rings;
}
}  // namespace

std::vector<ClassRings> ReadOsmAreas(const std::string& extract, const std::array<double, 4>& box)
{
    osmium::io::Reader file(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way);
    osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location> index;
    osmium::handler::NodeLocationsForWays<decltype(index)> locations(index);
    locations.ignore_errors();
    Reader reader;
    osmium::apply(file, locations, reader);
    file.close();
    std::vector<ClassRings> classes;
    for (EAreaClass kind : {EAreaClass::BuiltUp, EAreaClass::Green, EAreaClass::Water})
        classes.push_back({kind, std::move(reader.rings[kind])});
    classes.push_back({EAreaClass::Sea, SeaOf(reader.coast, box)});
    return classes;
}
}  // namespace MorvaTest::AreaReference
