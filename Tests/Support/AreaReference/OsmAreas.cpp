#include "Support/AreaReference/OsmAreas.h"

#include <osmium/area/assembler.hpp>
#include <osmium/area/multipolygon_manager.hpp>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/relations/relations_manager.hpp>
#include <osmium/tags/tags_filter.hpp>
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
    if (is("natural", {"water"}) || is("landuse", {"reservoir", "basin"}) || is("waterway", {"riverbank", "dock"}))
        return EAreaClass::Water;
    if (is("landuse", {"grass", "meadow", "forest"}) || is("natural", {"wood"}))
        return EAreaClass::Green;
    if (is("landuse", {"residential"}))
        return EAreaClass::BuiltUp;
    return std::nullopt;
}

// Typical widths of the waterways a map draws as water.
std::optional<double> WaterLineMetres(const osmium::TagList& tags)
{
    const char* waterway = tags.get_value_by_key("waterway");
    if (waterway == nullptr)
        return std::nullopt;
    const std::pair<std::string_view, double> widths[] = {
        {"river", 12.0}, {"canal", 10.0}, {"stream", 3.0}, {"drain", 2.0}, {"ditch", 1.5}};
    for (const auto& [value, metres] : widths)
        if (value == waterway)
            return metres;
    return std::nullopt;
}

double TwiceArea(const Ring& ring)
{
    double area = 0.0;
    for (size_t i = 0; i < ring.size(); ++i)
    {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        area += a[0] * b[1] - b[0] * a[1];
    }
    return area;
}

Point PointOf(const osmium::Location& location)
{
    return {location.lon() * 1e5, location.lat() * 1e5};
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
            line.push_back({node.ref(), PointOf(node.location())});
        }
        const char* natural = way.tags().get_value_by_key("natural");
        if (natural && std::string_view(natural) == "coastline" && line.size() >= 2)
            coast.push_back(line);
        if (const std::optional<double> metres = WaterLineMetres(way.tags()); metres && line.size() >= 2)
        {
            WaterLine water{{}, *metres};
            for (const auto& [node, point] : line)
                water.points.push_back(point);
            lines.push_back(std::move(water));
        }
    }

    // A closed way or a multipolygon, as libosmium's assembler made it.
    void area(const osmium::Area& area)
    {
        const std::optional<EAreaClass> kind = ClassOf(area.tags());
        if (!kind)
            return;
        const auto ringOf = [](const auto& osmRing)
        {
            Ring ring;
            for (const osmium::NodeRef& node : osmRing)
                ring.push_back(PointOf(node.location()));
            if (!ring.empty())
                ring.pop_back();
            return ring;
        };
        ClassRings shape{*kind, {}, {}};
        double size = 0.0;
        for (const osmium::OuterRing& outer : area.outer_rings())
        {
            shape.rings.push_back(ringOf(outer));
            size += std::abs(TwiceArea(shape.rings.back()));
            for (const osmium::InnerRing& inner : area.inner_rings(outer))
            {
                shape.rings.push_back(ringOf(inner));
                size -= std::abs(TwiceArea(shape.rings.back()));
            }
        }
        areas.push_back({size, std::move(shape)});
    }

    std::vector<std::pair<double, ClassRings>> areas;  // by twice their area
    std::vector<WaterLine> lines;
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
    osmium::TagsFilter areaTags{false};
    for (const char* key : {"natural", "landuse", "waterway"})
        areaTags.add_rule(true, osmium::TagMatcher{key});
    osmium::area::MultipolygonManager<osmium::area::Assembler> areas{osmium::area::Assembler::config_type{},
                                                                     areaTags};
    osmium::relations::read_relations(osmium::io::File(extract), areas);
    osmium::io::Reader file(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way);
    osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location> index;
    osmium::handler::NodeLocationsForWays<decltype(index)> locations(index);
    locations.ignore_errors();
    Reader reader;
    osmium::apply(file, locations, reader,
                  areas.handler([&reader](osmium::memory::Buffer&& buffer) { osmium::apply(buffer, reader); }));
    file.close();
    // Land, then water; within each the larger first.
    std::stable_sort(reader.areas.begin(), reader.areas.end(),
                     [](const auto& a, const auto& b)
                     {
                         const bool aWater = a.second.areaClass == EAreaClass::Water;
                         const bool bWater = b.second.areaClass == EAreaClass::Water;
                         return aWater != bWater ? bWater : a.first > b.first;
                     });
    std::vector<ClassRings> classes;
    for (auto& [size, area] : reader.areas)
        classes.push_back(std::move(area));
    classes.push_back({EAreaClass::Water, {}, std::move(reader.lines)});
    classes.push_back({EAreaClass::Sea, SeaOf(reader.coast, box), {}});
    return classes;
}
}  // namespace MorvaTest::AreaReference
