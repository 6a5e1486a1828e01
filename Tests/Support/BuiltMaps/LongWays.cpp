#include "Support/BuiltMaps/LongWays.h"

#include "MapBuilder/Network/NetworkBuilder.h"

#include <stdexcept>

namespace MorvaTest::BuiltMaps
{
namespace
{
constexpr int32_t kStartX = 742000;  // 1e-5 degree
constexpr int32_t kStartY = 4374000;

enum EWay : int64_t
{
    kTrack = 1,
    kFerry = 2,
    kStreet = 3,
};

// Node ids: the way's id times 1000 plus the point's number, but for the nodes the ways share.
MapBuilder::Way WayOf(int64_t id, size_t points, int32_t stepX, int32_t stepY, int32_t wiggle)
{
    MapBuilder::Way way;
    way.id = id;
    for (size_t i = 0; i < points; ++i)
    {
        const auto step = static_cast<int32_t>(i);
        way.nodes.push_back(id * 1000 + static_cast<int64_t>(i));
        way.points.push_back({kStartX + step * stepX, kStartY + step * stepY + (i % 2 == 1 ? wiggle : 0)});
    }
    return way;
}

size_t RoadOf(const MapBuilder::RoadNetwork& network, int64_t way)
{
    for (size_t road = 0; road < network.roads.size(); ++road)
    {
        if (network.roads[road].way == way)
            return road;
    }
    throw std::logic_error("a long way is no road of the network");
}
}  // namespace

LongWaysMap BuildLongWaysMap(const std::string& code, MapBuilder::EFileBlocks blocks)
{
    MapBuilder::Extract extract;
    // A track that winds north, a point every 170 m or so: steps too long for 8-bit deltas.
    MapBuilder::Way track = WayOf(kTrack, LongWaysMap::kTrackPoints, 30, 150, 40);
    track.attributes.roadClass = 4;
    track.attributes.unpaved = true;
    track.names = {{std::string(MapBuilder::kPlainNameLanguage), "Chemin des Long Points"}};
    // The ferry leaves from the track's end, a point every 500 m or so.
    MapBuilder::Way ferry = WayOf(kFerry, LongWaysMap::kFerryPoints, 400, -300, 90);
    for (MapBuilder::GeoPoint& point : ferry.points)
        point = {point.x + track.points.back().x - kStartX, point.y + track.points.back().y - kStartY};
    ferry.nodes.front() = track.nodes.back();
    ferry.attributes.ferry = true;
    ferry.names = {{std::string(MapBuilder::kPlainNameLanguage), "Navette de la Baie"}};
    MapBuilder::Way street = WayOf(kStreet, 2, -40, 0, 0);
    street.nodes.front() = track.nodes.front();
    street.names = {{std::string(MapBuilder::kPlainNameLanguage), "Rue du Départ"}};
    extract.ways = {track, ferry, street};

    LongWaysMap map;
    map.network = MapBuilder::BuildNetwork(extract);
    map.build = MapBuilder::BuildMap(map.network, {}, {}, {}, {code, 2024, 1}, blocks);
    map.track = RoadOf(map.network, kTrack);
    map.ferry = RoadOf(map.network, kFerry);
    map.street = RoadOf(map.network, kStreet);
    return map;
}
}  // namespace MorvaTest::BuiltMaps
