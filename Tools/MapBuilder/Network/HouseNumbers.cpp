#include "MapBuilder/Network/HouseNumbers.h"

#include "MapBuilder/Network/Length.h"

#include "Root/Source/String/CString.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

namespace MapBuilder
{
namespace
{
constexpr double kMetresPerUnit = 6371008.8 * std::numbers::pi / 180.0 / 1e5;

// The nearest point of a road to a house, in a plane around the house (metres east and north of it).
struct Foot
{
    double distance = kHouseReach;
    uint32_t road = 0;
    size_t segment = 0;
    double t = 0;  // along the segment
    bool left = false;
};

void Measure(const Road& road, uint32_t index, const GeoPoint& house, Foot& best)
{
    const double east = std::cos(house.y / 1e5 * std::numbers::pi / 180.0) * kMetresPerUnit;
    const auto plane = [&](const GeoPoint& point)
    { return std::make_pair((point.x - house.x) * east, (point.y - house.y) * kMetresPerUnit); };
    for (size_t i = 1; i < road.points.size(); ++i)
    {
        const auto [ax, ay] = plane(road.points[i - 1]);
        const auto [bx, by] = plane(road.points[i]);
        const double dx = bx - ax;
        const double dy = by - ay;
        const double squared = dx * dx + dy * dy;
        const double t = squared > 0 ? std::clamp(-(ax * dx + ay * dy) / squared, 0.0, 1.0) : 0;
        const double distance = std::hypot(ax + t * dx, ay + t * dy);
        if (distance < best.distance)
            // The house (the origin) lies left of the segment when it turns counter-clockwise from a to b.
            best = {distance, index, i - 1, t, dx * -ay - dy * -ax > 0};
    }
}

double Along(const Road& road, const Foot& foot)
{
    const double total = LengthOf(road.points);
    if (total <= 0)
        return 0;
    const std::vector<GeoPoint> before(road.points.begin(), road.points.begin() + foot.segment + 1);
    const std::vector<GeoPoint> segment{road.points[foot.segment], road.points[foot.segment + 1]};
    return std::clamp((LengthOf(before) + foot.t * LengthOf(segment)) / total, 0.0, 1.0);
}

// The roads of each key: by way id, and by street key of any of their names.
template <class Key> using RoadsBy = std::map<Key, std::vector<uint32_t>>;

template <class Key> void AddRoad(RoadsBy<Key>& roads, const Key& key, uint32_t road)
{
    std::vector<uint32_t>& of = roads[key];
    if (of.empty() || of.back() != road)
        of.push_back(road);
}

// The nearest foot on the roads of the key within reach, when there is one.
template <class Key>
bool MeasureRoads(const RoadNetwork& network, const RoadsBy<Key>& roads, const Key& key, const GeoPoint& house,
                  Foot& foot)
{
    const auto of = roads.find(key);
    if (of == roads.end())
        return false;
    for (const uint32_t road : of->second)
        Measure(network.roads[road], road, house, foot);
    return foot.distance < kHouseReach;
}
}  // namespace

std::string StreetKey(const std::string& name)
{
    std::vector<Root::CString> words;
    Search::StringUtils::getUpperAsciiTokens(Root::CString(name), words);
    std::string key;
    for (const Root::CString& word : words)
        key += (key.empty() ? "" : " ") + std::string(word.GetBuffer());
    return key;
}

void PlaceHouses(RoadNetwork& network, const std::vector<HouseAddress>& addresses, Skipped& skipped)
{
    RoadsBy<int64_t> roadsOfWay;
    RoadsBy<std::string> roadsNamed;
    for (uint32_t i = 0; i < network.roads.size(); ++i)
    {
        AddRoad(roadsOfWay, network.roads[i].way, i);
        for (const Name& name : network.roads[i].names)
            AddRoad(roadsNamed, StreetKey(name.text), i);
    }
    network.houses.clear();
    for (const HouseAddress& address : addresses)
    {
        Foot foot;
        bool found = false;
        for (const int64_t way : address.streetWays)
            found = MeasureRoads(network, roadsOfWay, way, address.position, foot) || found;
        if (!found && !address.street.empty())
            found = MeasureRoads(network, roadsNamed, StreetKey(address.street), address.position, foot);
        if (!found)
        {
            ++skipped.houseNumbers[address.street.empty() && address.streetWays.empty() ? kHouseWithoutStreet
                                                                                        : kHouseFarFromStreet];
            continue;
        }
        const Road& road = network.roads[foot.road];
        network.houses.push_back({foot.road, foot.left, Along(road, foot), address.number, address.position});
    }
    std::stable_sort(network.houses.begin(), network.houses.end(), [](const House& a, const House& b)
                     { return std::tie(a.road, a.along) < std::tie(b.road, b.along); });
}
}  // namespace MapBuilder
