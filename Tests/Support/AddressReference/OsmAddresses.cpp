/*
 * Collects the addresses and named highways of an OpenStreetMap extract, then marks the addresses
 * that lie near a highway of their street's name. The marking waits until the whole extract is
 * read, since an address may come before the ways of its street. Distances are taken on a plane
 * scaled around one of the points, which suits the few hundred metres compared here.
 */
#include "Support/AddressReference/OsmAddresses.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include <osmium/osm/node.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>

namespace MorvaTest::AddressReference
{
namespace
{
// One degree of latitude on a sphere of the earth's mean radius, about 111195 m. A degree of
// longitude is this times the cosine of the latitude.
constexpr double kMetresPerDegree = 6371008.8 * std::numbers::pi / 180;

class AddressReader : public OsmExtractHandler
{
public:
    void node(const osmium::Node& node) override
    {
        if (node.location().valid())
            Take(node.tags(), {node.location().lat(), node.location().lon()});
    }

    void way(const osmium::Way& way) override
    {
        // One node without a location drops the whole way, as a street and as a house, since both
        // its line and its mean would be wrong.
        const osmium::WayNodeList& nodes = way.nodes();
        if (std::any_of(nodes.begin(), nodes.end(),
                        [](const osmium::NodeRef& node) { return !node.location().valid(); }))
            return;
        const char* name = way.tags()["name"];
        if (name != nullptr && way.tags()["highway"] != nullptr)
        {
            // Ways of one name stay separate lines, so that no segment is measured across the gap
            // between two of them.
            std::vector<OsmPoint>& line = osm.streets[name].emplace_back();
            for (const osmium::NodeRef& node : nodes)
                line.push_back({node.location().lat(), node.location().lon()});
        }
        // A closed way names its first node again at the end, so a triangle already has four
        // entries.
        if (nodes.size() < 4 || nodes.front().ref() != nodes.back().ref())
            return;
        OsmPoint sum;
        for (auto node = nodes.begin(); node + 1 != nodes.end(); ++node)
        {
            sum.latitude += node->location().lat();
            sum.longitude += node->location().lon();
        }
        const auto count = static_cast<double>(nodes.size() - 1);
        Take(way.tags(), {sum.latitude / count, sum.longitude / count});
    }

    OsmAddresses osm;

private:
    void Take(const osmium::TagList& tags, const OsmPoint& at)
    {
        const char* street = tags["addr:street"];
        const char* number = tags["addr:housenumber"];
        if (street != nullptr && number != nullptr && *street != 0 && *number != 0)
            osm.addresses.push_back({street, number, at});
    }
};

double MetresToSegment(const OsmPoint& p, const OsmPoint& a, const OsmPoint& b)
{
    const double east = kMetresPerDegree * std::cos(p.latitude * std::numbers::pi / 180);
    const double ax = (a.longitude - p.longitude) * east;
    const double ay = (a.latitude - p.latitude) * kMetresPerDegree;
    const double dx = (b.longitude - a.longitude) * east;
    const double dy = (b.latitude - a.latitude) * kMetresPerDegree;
    const double squared = dx * dx + dy * dy;
    // With p as the origin, t is the foot of the perpendicular on the segment, clamped to its
    // ends. From a = (-3, 4) to b = (1, 4), t is 12 / 16 = 0.75 and the foot (0, 4), 4 m away. A
    // segment of no length takes t = 0, which avoids a division by zero and measures to a.
    const double t = squared > 0 ? std::clamp(-(ax * dx + ay * dy) / squared, 0.0, 1.0) : 0;
    return std::hypot(ax + t * dx, ay + t * dy);
}
}  // namespace

OsmAddresses ReadOsmAddresses(const std::string& extract)
{
    AddressReader reader;
    ReadOsmExtract(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, reader);
    for (OsmAddress& address : reader.osm.addresses)
        address.onItsStreet = MetresToStreet(reader.osm, address.street, address.at) < kStreetReach;
    // The explicit move is needed: a member of a local object is otherwise copied on return.
    return std::move(reader.osm);
}

std::string FoldedNumber(const std::string& number)
{
    std::string folded;
    for (const char c : number)
    {
        // toupper is undefined for negative values, which a plain char of a UTF-8 text can have,
        // hence the cast.
        if (c != ' ')
            folded += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return folded;
}

double Metres(const OsmPoint& a, const OsmPoint& b)
{
    // The scale comes from the latitude of a alone, so swapping the points can change the result
    // slightly.
    const double east = kMetresPerDegree * std::cos(a.latitude * std::numbers::pi / 180);
    return std::hypot((b.longitude - a.longitude) * east, (b.latitude - a.latitude) * kMetresPerDegree);
}

double MetresToStreet(const OsmAddresses& osm, const std::string& name, const OsmPoint& point)
{
    double nearest = std::numeric_limits<double>::infinity();
    const auto lines = osm.streets.find(name);
    if (lines == osm.streets.end())
        return nearest;
    for (const std::vector<OsmPoint>& line : lines->second)
    {
        // A line of fewer than two points has no segment and leaves the distance as it was.
        for (size_t i = 0; i + 1 < line.size(); ++i)
            nearest = std::min(nearest, MetresToSegment(point, line[i], line[i + 1]));
    }
    return nearest;
}
}  // namespace MorvaTest::AddressReference
