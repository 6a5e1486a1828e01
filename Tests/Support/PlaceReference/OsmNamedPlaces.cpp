/*
 * Collects the named nodes and closed ways of an OpenStreetMap extract and measures how far a
 * point lies from the nearest one of a given name. ReadOsmExtract feeds a NamedReader, whose map
 * is then moved out to the caller. Names may repeat, so a lookup walks the whole range of equal
 * keys.
 */
#include "Support/PlaceReference/OsmNamedPlaces.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include <osmium/osm/node.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace MorvaTest::PlaceReference
{
namespace
{
class NamedReader : public OsmExtractHandler
{
public:
    void node(const osmium::Node& node) override
    {
        if (const char* name = node.tags().get_value_by_key("name"); name && node.location().valid())
            places.emplace(name, OsmPoint{node.location().lat(), node.location().lon()});
    }
    void way(const osmium::Way& way) override
    {
        const char* name = way.tags().get_value_by_key("name");
        const osmium::WayNodeList& nodes = way.nodes();
        // A closed way repeats its first node id at the end, so four references are the least that
        // enclose an area: a triangle.
        if (!name || nodes.size() < 4 || nodes.front().ref() != nodes.back().ref())
            return;
        OsmPoint sum;
        for (auto node = nodes.begin(); node + 1 != nodes.end(); ++node)
        {
            // One node without a location drops the whole way, since a mean of the rest would be
            // shifted.
            if (!node->location().valid())
                return;
            sum.latitude += node->location().lat();
            sum.longitude += node->location().lon();
        }
        const auto count = static_cast<double>(nodes.size() - 1);
        places.emplace(name, OsmPoint{sum.latitude / count, sum.longitude / count});
    }

    OsmNamedPlaces places;
};

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double Haversine(const OsmPoint& a, const OsmPoint& b)
{
    constexpr double kEarthRadius = 6371008.8;
    const double dLat = Radians(b.latitude - a.latitude);
    const double dLon = Radians(b.longitude - a.longitude);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(Radians(a.latitude)) *
                                                                   std::cos(Radians(b.latitude)) * std::sin(dLon / 2) *
                                                                   std::sin(dLon / 2);
    // Rounding can lift the root just above 1 for opposite points, where asin would return NaN.
    return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}
}  // namespace

OsmNamedPlaces ReadOsmNamedPlaces(const std::string& extract)
{
    NamedReader reader;
    ReadOsmExtract(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, reader);
    // A member of a local object is not moved implicitly; without std::move the map would be
    // copied.
    return std::move(reader.places);
}

double MetresToNamed(const OsmNamedPlaces& places, const std::string& name, const OsmPoint& point)
{
    double nearest = std::numeric_limits<double>::infinity();
    const auto [first, last] = places.equal_range(name);
    for (auto place = first; place != last; ++place)
        nearest = std::min(nearest, Haversine(place->second, point));
    return nearest;
}
}  // namespace MorvaTest::PlaceReference
