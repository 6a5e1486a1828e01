#include "MapBuilder/Network/HouseNumbers.h"

#include "MapBuilder/Network/Length.h"
#include "MapBuilder/Network/StreetNames.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace MapBuilder
{
namespace
{
constexpr double kMetresPerUnit = 6371008.8 * std::numbers::pi / 180.0 / 1e5;
// The side of a cell of the roads' grid, 1e-5 degree: more than the reach even where a degree of longitude is short.
constexpr int32_t kCell = 512;

// The nearest point of a road to a house, in a plane around the house (metres east and north of it).
struct Foot
{
    double distance = kHouseReach;
    uint32_t road = 0;
    size_t segment = 0;
    double t = 0;  // along the segment
    bool left = false;
};

// Whether the road comes nearer the house than best, which it then replaces.
bool Measure(const Road& road, uint32_t index, const GeoPoint& house, Foot& best)
{
    const double east = std::cos(house.y / 1e5 * std::numbers::pi / 180.0) * kMetresPerUnit;
    const auto plane = [&](const GeoPoint& point)
    { return std::make_pair((point.x - house.x) * east, (point.y - house.y) * kMetresPerUnit); };
    bool nearer = false;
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
        {
            // The house (the origin) lies left of the segment when it turns counter-clockwise from a to b.
            best = {distance, index, i - 1, t, dx * -ay - dy * -ax > 0};
            nearer = true;
        }
    }
    return nearer;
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

// The roads by the cells of a grid their points' boxes touch, and the compact keys of their names: the roads near a
// house found without measuring every road.
class NearRoads
{
public:
    explicit NearRoads(const RoadNetwork& network) : m_network(network), m_keys(network.roads.size())
    {
        for (uint32_t road = 0; road < network.roads.size(); ++road)
        {
            const std::vector<GeoPoint>& points = network.roads[road].points;
            for (const Name& name : network.roads[road].names)
                m_keys[road].push_back(CompactStreetKey(name.text));
            for (size_t i = 1; i < points.size(); ++i)
            {
                for (int64_t x = Cell(std::min(points[i - 1].x, points[i].x));
                     x <= Cell(std::max(points[i - 1].x, points[i].x)); ++x)
                {
                    for (int64_t y = Cell(std::min(points[i - 1].y, points[i].y));
                         y <= Cell(std::max(points[i - 1].y, points[i].y)); ++y)
                    {
                        std::vector<uint32_t>& roads = m_cells[Key(x, y)];
                        if (roads.empty() || roads.back() != road)
                            roads.push_back(road);
                    }
                }
            }
        }
    }

    // Of the roads within reach whose name is a spelling of the street, the one spelled nearest, then the nearest.
    std::optional<Foot> Spelled(const std::string& street, const GeoPoint& house) const
    {
        const std::string key = CompactStreetKey(street);
        std::optional<std::pair<int, Foot>> best;
        ForEachNear(house,
                    [&](uint32_t road)
                    {
                        std::optional<int> edits;
                        for (const std::string& name : m_keys[road])
                        {
                            const std::optional<int> spelled = SpellingEdits(key, name);
                            if (spelled && (!edits || *spelled < *edits))
                                edits = spelled;
                        }
                        if (!edits || (best && best->first < *edits))
                            return;
                        Foot foot = best && best->first == *edits ? best->second : Foot{};
                        if (Measure(m_network.roads[road], road, house, foot))
                            best = {*edits, foot};
                    });
        return best ? std::optional<Foot>(best->second) : std::nullopt;
    }

    // The nearest road of any name: within reach, else of all the roads; nothing for a network without roads.
    std::optional<Foot> Nearest(const GeoPoint& house) const
    {
        Foot foot;
        ForEachNear(house, [&](uint32_t road) { Measure(m_network.roads[road], road, house, foot); });
        if (foot.distance >= kHouseReach)
        {
            foot.distance = HUGE_VAL;
            for (uint32_t road = 0; road < m_network.roads.size(); ++road)
                Measure(m_network.roads[road], road, house, foot);
        }
        return foot.distance < HUGE_VAL ? std::optional<Foot>(foot) : std::nullopt;
    }

private:
    static int64_t Cell(int32_t unit) { return (int64_t{unit} - (unit < 0 ? kCell - 1 : 0)) / kCell; }
    static int64_t Key(int64_t x, int64_t y) { return (x << 32) ^ (y & 0xFFFFFFFF); }

    // Each road of the cells around the house, once.
    template <class Visit> void ForEachNear(const GeoPoint& house, Visit visit) const
    {
        std::vector<uint32_t> seen;
        for (int64_t x = Cell(house.x) - 1; x <= Cell(house.x) + 1; ++x)
        {
            for (int64_t y = Cell(house.y) - 1; y <= Cell(house.y) + 1; ++y)
            {
                const auto cell = m_cells.find(Key(x, y));
                if (cell != m_cells.end())
                    seen.insert(seen.end(), cell->second.begin(), cell->second.end());
            }
        }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        for (const uint32_t road : seen)
            visit(road);
    }

    const RoadNetwork& m_network;
    std::vector<std::vector<std::string>> m_keys;  // by road, of each of its names
    std::unordered_map<int64_t, std::vector<uint32_t>> m_cells;
};
}  // namespace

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
    const NearRoads near(network);
    network.houses.clear();
    for (const HouseAddress& address : addresses)
    {
        Foot foot;
        bool found = false;
        for (const int64_t way : address.streetWays)
            found = MeasureRoads(network, roadsOfWay, way, address.position, foot) || found;
        if (!found && !address.street.empty())
            found = MeasureRoads(network, roadsNamed, StreetKey(address.street), address.position, foot);
        std::optional<Foot> placed = found ? std::optional<Foot>(foot) : std::nullopt;
        if (!placed && !address.street.empty())
            placed = near.Spelled(address.street, address.position);
        const bool alone = !placed;
        if (alone && !address.street.empty())
            placed = near.Nearest(address.position);
        if (!placed)
        {
            ++skipped.houseNumbers[address.street.empty() && address.streetWays.empty() ? kHouseWithoutStreet
                                                                                        : kHouseFarFromStreet];
            continue;
        }
        const Road& road = network.roads[placed->road];
        network.houses.push_back({placed->road, placed->left, Along(road, *placed), address.number, address.position,
                                  address.street, alone, address.fromWay});
    }
    std::stable_sort(network.houses.begin(), network.houses.end(), [](const House& a, const House& b)
                     { return std::tie(a.road, a.along) < std::tie(b.road, b.along); });
}
}  // namespace MapBuilder
