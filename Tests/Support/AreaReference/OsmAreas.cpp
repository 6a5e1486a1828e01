/*
 * Reads the water, green and built-up areas, the waterways and the coastline of an OpenStreetMap
 * extract and returns them in drawing order: land, water areas, waterway lines, sea. The relations
 * are read first, because they tell which ways to keep; the read of nodes and ways then fills one
 * Reader with raw ways and with the areas libosmium assembles. What libosmium leaves out is added
 * afterwards: multipolygons with missing member ways, cut to the box, and closed ways that cross
 * themselves. Points are longitude first, in hundred-thousandths of a degree, and rings do not
 * repeat their first point.
 */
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
#include <limits>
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

// The classes are asked in a fixed order, so an object tagged natural=water and landuse=grass is
// water. Values are compared whole; tags that match none give no class, and callers then skip the
// object.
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

// The shoelace sum, with its sign: positive for a ring that turns counter-clockwise, negative for
// a clockwise one. The square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2. The modulo adds
// the side from the last point back to the first, which is why rings are kept without a closing
// point. Callers that want a size take the absolute value.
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

// Longitude 7.4246 becomes x = 742460. The box must be given in the same units, since it is
// compared with these points directly.
Point PointOf(const osmium::Location& location)
{
    return {location.lon() * 1e5, location.lat() * 1e5};
}

// A multipolygon of a class, by its member ways.
struct CutRelation
{
    EAreaClass areaClass = EAreaClass::Water;
    std::vector<int64_t> outers;
    std::vector<int64_t> inners;
};

// Runs in a read of its own before the ways, so that the set of member ways is complete when
// Reader meets the first way.
class MultipolygonReader : public osmium::handler::Handler
{
public:
    void relation(const osmium::Relation& relation)
    {
        const char* type = relation.tags().get_value_by_key("type");
        const std::optional<EAreaClass> kind = ClassOf(relation.tags());
        // The class comes from the relation's own tags; a multipolygon whose tags stand only on
        // its member ways is not collected.
        if (!type || std::string_view(type) != "multipolygon" || !kind)
            return;
        CutRelation& cut = relations[relation.id()];
        cut.areaClass = *kind;
        // Every role but "inner", the empty one too, counts as outer.
        for (const osmium::RelationMember& member : relation.members())
            if (member.type() == osmium::item_type::way)
            {
                (std::string_view(member.role()) == "inner" ? cut.inners : cut.outers).push_back(member.ref());
                ways.insert(member.ref());
            }
    }

    std::map<int64_t, CutRelation> relations;
    std::set<int64_t> ways;  // of every member, to be found in the extract
};

// Fed from two sides during one read: way() gets the ways of the file with their locations filled
// in, area() the areas libosmium has assembled from ways and relations. ReadOsmAreas then
// completes and sorts what has gathered here. The set of member ways is held by reference and must
// outlive the reader.
class Reader : public osmium::handler::Handler
{
public:
    explicit Reader(const std::set<int64_t>& members) : m_members(members) {}

    void way(const osmium::Way& way)
    {
        Line line;
        for (const osmium::NodeRef& node : way.nodes())
        {
            // Returns before anything is stored, so a member way with a single unknown node later
            // counts as one the extract does not hold, and its multipolygon as cut.
            if (!node.location().valid())
                return;
            line.push_back({node.ref(), PointOf(node.location())});
        }
        // Copied, not moved, because the same way can also be a closed area, a coastline or a
        // waterway below.
        if (m_members.contains(way.id()))
            members[way.id()] = line;
        // Closed means that the first and last node are the same by id, not merely at the same
        // place. Four entries are the least: three corners and the first node again.
        if (const std::optional<EAreaClass> kind = ClassOf(way.tags());
            kind && line.size() >= 4 && line.front().first == line.back().first)
        {
            Ring ring;
            for (size_t k = 0; k + 1 < line.size(); ++k)
                ring.push_back(line[k].second);
            // Kept aside for now: whether libosmium makes rings of this way is known only at the
            // end of the read.
            closed[way.id()] = {*kind, std::move(ring)};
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
        // Of an outline that crosses itself libosmium makes an area without rings.
        if (area.num_rings().first == 0)
            return;
        // An area has an id of its own; orig_id gives back the way's id, by which the closed ways
        // are looked up.
        if (area.from_way())
            assembled.insert(area.orig_id());
        const auto ringOf = [](const auto& osmRing)
        {
            Ring ring;
            for (const osmium::NodeRef& node : osmRing)
                ring.push_back(PointOf(node.location()));
            // libosmium ends a ring with its first node again, which the rings here leave out.
            if (!ring.empty())
                ring.pop_back();
            return ring;
        };
        ClassRings shape{*kind, {}, {}};
        // Twice the area of the outer rings less that of their holes: an outer ring of 100 with a
        // hole of 20 sorts as 80. The absolute values make it independent of which way round a
        // ring runs.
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
    std::map<int64_t, Line> members;  // the multipolygons' member ways the extract holds
    // The closed ways of a class, by way, and those of them libosmium made rings of.
    std::map<int64_t, std::pair<EAreaClass, Ring>> closed;
    std::set<int64_t> assembled;

private:
    const std::set<int64_t>& m_members;
};

// Distance clockwise along the box's edge from its south-west corner, up the west edge first, of the edge point
// nearest p.
double AlongEdge(const Point& p, const std::array<double, 4>& box)
{
    // With a box of width 10 and height 5 the west edge covers 0 to 5, the north edge 5 to 15, the
    // east edge 15 to 20 and the south edge 20 to 30. The point (10, 2) in the box from (0, 0) is
    // on the east edge, at 5 + 10 + 3 = 18.
    const auto [west, south, east, north] = box;
    const double width = east - west;
    const double height = north - south;
    // The order west, north, east, south must match the cases below. On a tie the first wins, so
    // the south-west corner gives 0 and not the whole perimeter.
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

// By the OpenStreetMap convention a coastline has the water on its right, so a line that leaves
// the box is closed clockwise along the edge to enclose the sea. A coast way that is closed by
// itself becomes a ring of its own, which an even-odd fill cuts out of the sea as an island.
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
        // Open ways are indexed by their first node, and their last nodes are noted, so that the
        // next loop can tell where a chain of ways begins and which way continues it.
        byFirst[coast[i].front().first] = i;
        lasts.insert(coast[i].back().first);
    }
    // The open lines, joined, by where they begin along the edge.
    std::vector<std::pair<double, Ring>> lines;
    for (const auto& [first, index] : byFirst)
    {
        // Another way ends where this one begins, so it is taken up in the chain of that way and
        // must not start a line as well.
        if (lasts.contains(first))
            continue;
        Ring line;
        // Follows the last node of each way to the way that begins there, until none does. The
        // shared point goes in twice in a row, which adds just a side of no length.
        for (auto next = byFirst.find(first); next != byFirst.end();
             next = byFirst.find(coast[next->second].back().first))
            for (const auto& [node, point] : coast[next->second])
                line.push_back(point);
        lines.push_back({AlongEdge(line.front(), box), std::move(line)});
    }
    const auto [west, south, east, north] = box;
    const double perimeter = 2 * ((east - west) + (north - south));
    // The corners by their place along the edge, clockwise. The south-west one stands at the full
    // perimeter, which the modulo below makes equal to 0.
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
        // The way clockwise from this line's end to the next start, past the south-west corner if
        // need be: with a perimeter of 30, from 28 to 2 is 4. A line that is alone has itself as
        // the next one and closes on its own start.
        const double span = std::fmod(to - from + perimeter, perimeter);
        std::vector<std::pair<double, Point>> passed;
        for (const auto& [at, corner] : corners)
        {
            const double ahead = std::fmod(at - from + perimeter, perimeter);
            if (ahead > 0 && ahead < span)
                passed.push_back({ahead, corner});
        }
        // The walk may begin anywhere, so the corners need sorting by how far ahead they lie. In
        // the box of 10 by 5, going from 18 to 8 meets the south-east corner after 2, the
        // south-west after 12 and the north-west after 17; the north-east one, 27 ahead, is beyond
        // the span of 20.
        std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [ahead, corner] : passed)
            sea.push_back(corner);
    }
    // All open lines end up in one ring; without any, just the islands are returned.
    if (!sea.empty())
        rings.push_back(std::move(sea));
    return rings;
}

// The member ways the extract holds, joined at their shared end nodes: the rings they close, and the lines left
// open.
std::pair<std::vector<Ring>, std::vector<Line>> Joined(const std::vector<int64_t>& ways,
                                                       const std::map<int64_t, Line>& members)
{
    std::vector<Line> pieces;
    // Ways that are not held, or too short to have a segment, are passed over, and the chain stays
    // open at that place.
    for (const int64_t way : ways)
        if (const auto found = members.find(way); found != members.end() && found->second.size() >= 2)
            pieces.push_back(found->second);
    std::vector<Ring> rings;
    std::vector<Line> open;
    while (!pieces.empty())
    {
        Line line = std::move(pieces.back());
        pieces.pop_back();
        // Grows the line at either end until it closes or a whole pass finds no piece that fits.
        // After each hit the search begins again from the first piece, since one that was passed
        // over may fit the new end.
        for (bool joined = true; joined && line.front().first != line.back().first;)
        {
            joined = false;
            for (size_t i = 0; i < pieces.size() && !joined; ++i)
            {
                Line piece = pieces[i];
                if (piece.back().first == line.back().first || piece.front().first == line.front().first)
                    std::reverse(piece.begin(), piece.end());
                if (piece.front().first == line.back().first)
                    line.insert(line.end(), piece.begin() + 1, piece.end());
                else if (piece.back().first == line.front().first)
                    line.insert(line.begin(), piece.begin(), piece.end() - 1);
                else
                    continue;
                // The erase shifts the indices behind it; setting joined ends the inner loop
                // before it could use one.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
            }
        }
        if (line.front().first == line.back().first)
        {
            Ring ring;
            for (size_t k = 0; k + 1 < line.size(); ++k)
                ring.push_back(line[k].second);
            rings.push_back(std::move(ring));
        }
        else
            open.push_back(std::move(line));
    }
    return {std::move(rings), std::move(open)};
}

// For the holes of a cut multipolygon: what does not close is dropped, not cut to the box.
std::vector<Ring> ClosedRings(const std::vector<int64_t>& ways, const std::map<int64_t, Line>& members)
{
    return Joined(ways, members).first;
}

// The runs of the line within the box, each ending on the box's edge where the line leaves it; each run's ends
// numbered apart (from next on, downwards) so that no two runs join.
std::vector<Line> RunsInBox(const Line& line, const std::array<double, 4>& box, int64_t& next)
{
    const auto [west, south, east, north] = box;
    std::vector<Line> runs;
    Line run;
    // Ends the current run. One of fewer than two points, such as a line merely touching the box,
    // is discarded. The clear also gives the moved-from run a known empty state for its next use.
    const auto end = [&]
    {
        if (run.size() >= 2)
        {
            run.front().first = next--;
            run.back().first = next--;
            runs.push_back(std::move(run));
        }
        run.clear();
    };
    for (size_t i = 0; i + 1 < line.size(); ++i)
    {
        const Point& a = line[i].second;
        const Point& b = line[i + 1].second;
        // The part of the segment within the box, as parameters along it.
        double from = 0.0;
        double to = 1.0;
        // Each side is written as p * t <= q for the point at t along the segment, in the order
        // west, east, south, north. A negative p means the segment comes in across that side and
        // raises from, a positive one that it goes out and lowers to. With west 0 and east 10, a
        // segment from x = -5 to x = 15 gets from = 5 / 20 = 0.25 and to = 15 / 20 = 0.75.
        const std::array<std::pair<double, double>, 4> sides{{{-(b[0] - a[0]), a[0] - west},
                                                              {b[0] - a[0], east - a[0]},
                                                              {-(b[1] - a[1]), a[1] - south},
                                                              {b[1] - a[1], north - a[1]}}};
        bool outside = false;
        for (const auto& [p, q] : sides)
        {
            // Parallel to this side: the segment is wholly on one side of it, and dividing by p is
            // not possible.
            if (p == 0.0)
                outside = outside || q < 0.0;
            else if (p < 0.0)
                from = std::max(from, q / p);
            else
                to = std::min(to, q / p);
        }
        // It comes in only after it has gone out, so it passes the box by.
        if (outside || from > to)
        {
            end();
            continue;
        }
        const auto along = [&](double t) { return Point{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])}; };
        // A from above 0 means that the line enters here, so a new run begins on the edge.
        // Otherwise the run goes on and just the segment's end is added.
        if (run.empty() || from > 0.0)
        {
            end();
            run.push_back({0, along(from)});
        }
        run.push_back({0, along(to)});
        if (to < 1.0)
            end();
    }
    // A line that ends within the box still has a run open here. Such an end is not on the edge,
    // and AlongEdge later takes the edge point nearest to it.
    end();
    return runs;
}

// The outer ways of a multipolygon the extract holds only some of: those that close as they are; the others the way
// round that the ring they make with the gaps crossed straight turns clockwise (the area on their right), cut to
// the box and closed along its edge as the sea is.
std::vector<Ring> CutRings(const std::vector<int64_t>& outers, const std::map<int64_t, Line>& members,
                           const std::array<double, 4>& box)
{
    auto [rings, open] = Joined(outers, members);
    // When all held outer ways close, the rings are returned whole, without being cut to the box.
    if (open.empty())
        return rings;
    // The straight-closed ring: from each line, either way round, on to the nearest end of another; of those, the
    // one whose straight gaps are shortest in all.
    Ring straight;
    double shortest = std::numeric_limits<double>::max();
    // Tries each open line as the start, either way round: first / 2 picks the line and first % 2
    // its direction, so three lines make six tries.
    for (size_t first = 0; first < 2 * open.size(); ++first)
    {
        std::vector<Line> rest = open;
        Line chain = rest[first / 2];
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(first / 2));
        if (first % 2 == 1)
            std::reverse(chain.begin(), chain.end());
        Ring ring;
        double gaps = 0.0;
        for (;;)
        {
            for (const auto& [node, point] : chain)
                ring.push_back(point);
            // A copy, because apart goes on using it while the ring can grow.
            const Point end = ring.back();
            const auto apart = [&end](const Point& p) { return std::hypot(p[0] - end[0], p[1] - end[1]); };
            if (rest.empty())
            {
                // The gap from the last line back to the start counts too, so that the tries are
                // compared as closed rings.
                gaps += apart(ring.front());
                break;
            }
            const auto nearer = [&apart](const Line& line)
            { return std::min(apart(line.front().second), apart(line.back().second)); };
            size_t nearest = 0;
            for (size_t i = 1; i < rest.size(); ++i)
                if (nearer(rest[i]) < nearer(rest[nearest]))
                    nearest = i;
            gaps += nearer(rest[nearest]);
            chain = rest[nearest];
            // Turned so that the chain is entered at its nearer end, the one whose gap was just
            // counted.
            if (apart(chain.back().second) < apart(chain.front().second))
                std::reverse(chain.begin(), chain.end());
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(nearest));
        }
        if (gaps < shortest)
        {
            shortest = gaps;
            straight = std::move(ring);
        }
    }
    std::vector<Line> runs;
    // Passed on by reference, so the numbers keep falling from one line to the next and the ends
    // of different runs differ.
    int64_t next = -1;
    for (Line& line : open)
    {
        if (TwiceArea(straight) > 0)
            std::reverse(line.begin(), line.end());
        for (Line& run : RunsInBox(line, box, next))
            runs.push_back(std::move(run));
    }
    // From each run's end clockwise along the edge, past the corners, to the nearest run's start ahead; on until the
    // ring comes back to its first run.
    const auto [west, south, east, north] = box;
    const double perimeter = 2 * ((east - west) + (north - south));
    const std::array<Point, 4> corners{{{west, north}, {east, north}, {east, south}, {west, south}}};
    // Distance clockwise from one place on the edge to another. Places lie between 0 and the
    // perimeter, so the added multiple keeps the value under fmod from going negative.
    const auto ahead = [&](double from, double to) { return std::fmod(to - from + 2 * perimeter, perimeter); };
    // Marks the runs already put into a ring, so that a run goes into one ring only. Depending on
    // how the runs lie, they make one ring or several.
    std::vector<bool> used(runs.size(), false);
    for (size_t first = 0; first < runs.size(); ++first)
    {
        if (used[first])
            continue;
        Ring ring;
        for (size_t current = first;;)
        {
            used[current] = true;
            for (const auto& [node, point] : runs[current])
                ring.push_back(point);
            const double from = AlongEdge(runs[current].back().second, box);
            // Starts with the ring's first run, which stays a candidate although it is used: the
            // ring closes when no unused run starts nearer ahead.
            size_t next = first;
            for (size_t other = 0; other < runs.size(); ++other)
                if ((!used[other] || other == first) &&
                    ahead(from, AlongEdge(runs[other].front().second, box)) <
                        ahead(from, AlongEdge(runs[next].front().second, box)))
                    next = other;
            const double span = ahead(from, AlongEdge(runs[next].front().second, box));
            std::vector<std::pair<double, Point>> passed;
            // Just the corners strictly between the run's end and the next start; one that
            // coincides with either would repeat a point.
            for (const Point& corner : corners)
                if (const double at = ahead(from, AlongEdge(corner, box)); at > 0 && at < span)
                    passed.push_back({at, corner});
            std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [at, corner] : passed)
                ring.push_back(corner);
            // This point is always reached: each further turn uses up one more run, and with none
            // left the first is the only choice.
            if (next == first)
                break;
            current = next;
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}
}  // namespace

// The box is west, south, east, north in the units of PointOf. It serves to close the sea and the
// cut multipolygons; other areas and the waterways are returned uncut.
std::vector<ClassRings> ReadOsmAreas(const std::string& extract, const std::array<double, 4>& box)
{
    // Filters by key alone and so lets through more than ClassOf knows; Reader::area drops the
    // rest.
    osmium::TagsFilter areaTags{false};
    for (const char* key : {"natural", "landuse", "waterway"})
        areaTags.add_rule(true, osmium::TagMatcher{key});
    osmium::area::MultipolygonManager<osmium::area::Assembler> areas{osmium::area::Assembler::config_type{},
                                                                     areaTags};
    // The manager has to know the relations before it is shown any way, so this read comes before
    // the main one.
    osmium::relations::read_relations(osmium::io::File(extract), areas);
    MultipolygonReader relations;
    {
        osmium::io::Reader file(extract, osmium::osm_entity_bits::relation);
        osmium::apply(file, relations);
        file.close();
    }
    osmium::io::Reader file(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way);
    osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location> index;
    osmium::handler::NodeLocationsForWays<decltype(index)> locations(index);
    // Without this a way with a node outside the extract would end the read with an exception.
    // With it the location stays invalid, which Reader::way checks for.
    locations.ignore_errors();
    Reader reader(relations.ways);
    // The handlers run in this order for each object: locations must come first, since it fills in
    // the way's nodes that the reader and the assembler use. Finished areas come back in buffers
    // and go to the same reader.
    osmium::apply(file, locations, reader,
                  areas.handler([&reader](osmium::memory::Buffer&& buffer) { osmium::apply(buffer, reader); }));
    file.close();
    // The multipolygons the extract was cut through (a member way left out), which libosmium does not assemble,
    // cut to the box; their holes that close, and the others.
    for (const auto& [id, relation] : relations.relations)
    {
        const auto held = [&reader](int64_t way) { return reader.members.contains(way); };
        // A multipolygon with all its ways held is left to libosmium; adding it here too would
        // give the area twice.
        if (std::all_of(relation.outers.begin(), relation.outers.end(), held) &&
            std::all_of(relation.inners.begin(), relation.inners.end(), held))
            continue;
        // The rings are cut to the box first and the holes follow as they are. The trailing true
        // is set for these shapes alone.
        ClassRings shape{relation.areaClass, CutRings(relation.outers, reader.members, box), {}, true};
        double size = 0.0;
        for (const Ring& ring : shape.rings)
            size += std::abs(TwiceArea(ring));
        for (Ring& hole : ClosedRings(relation.inners, reader.members))
        {
            // Measured before the ring is moved away on the next line.
            size -= std::abs(TwiceArea(hole));
            shape.rings.push_back(std::move(hole));
        }
        // None of the outer ways may reach into the box, and no hole may close; then there is
        // nothing to draw.
        if (!shape.rings.empty())
            reader.areas.push_back({size, std::move(shape)});
    }
    // A closed way whose outline crosses itself, of which libosmium makes no rings, is still drawn by a map (a strip
    // of forest along a motorway): its ring as it is, filled even-odd.
    for (auto& [way, shape] : reader.closed)
        if (!reader.assembled.contains(way))
        {
            // Taken before the ring is moved into the new entry.
            const double size = std::abs(TwiceArea(shape.second));
            reader.areas.push_back({size, {shape.first, {std::move(shape.second)}, {}}});
        }
    // Land, then water; within each the larger first.
    std::stable_sort(reader.areas.begin(), reader.areas.end(),
                     [](const auto& a, const auto& b)
                     {
                         // Larger areas come first so that smaller ones are drawn over them: green
                         // of 50, water of 90 and green of 70 come out as green 70, green 50,
                         // water 90. The stable sort keeps equal sizes in the order they were
                         // added.
                         const bool aWater = a.second.areaClass == EAreaClass::Water;
                         const bool bWater = b.second.areaClass == EAreaClass::Water;
                         return aWater != bWater ? bWater : a.first > b.first;
                     });
    std::vector<ClassRings> classes;
    for (auto& [size, area] : reader.areas)
        classes.push_back(std::move(area));
    // These two entries are there even when they are empty: one with all waterway lines, and last
    // the sea. Being added after the sort, they keep their places whatever their size.
    classes.push_back({EAreaClass::Water, {}, std::move(reader.lines)});
    classes.push_back({EAreaClass::Sea, SeaOf(reader.coast, box), {}});
    return classes;
}
}  // namespace MorvaTest::AreaReference
