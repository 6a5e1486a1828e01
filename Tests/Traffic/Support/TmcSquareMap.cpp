/*
 * Builds the square's four roads and a traffic file whose locations refer to them. The roads go
 * into the map first, because the traffic records store words made from the roads' offsets in the
 * finished block.
 */
#include "Traffic/Support/TmcSquareMap.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapWriter/Roads/RoadAttributes.h"
#include "MapWriter/Traffic/TrafficFile.h"

namespace MorvaTest::TmcSquare
{
RoadMaps::RoadMap SquareMap()
{
    RoadMaps::RoadMap map;
    std::vector<MapWriter::Level0Road> roads;
    for (uint32_t i = 0; i < 4; ++i)
    {
        MapWriter::Level0Road road;
        road.first = {kCorners[i].lX, kCorners[i].lY};
        road.points = {{kCorners[(i + 1) % 4].lX, kCorners[(i + 1) % 4].lY}};
        road.fromPointOffset = 100 + i;
        // Roads that meet share a point offset: road 0 runs from 100 to 101, road 1 starts at 101,
        // and the modulo brings road 3 back to 100.
        road.toPointOffset = 100 + (i + 1) % 4;
        road.attributes[MapReader::SpeedCategory] = MapWriter::StoredSpeedCategory(4);  // 60 km/h
        roads.push_back(road);
    }
    map.level0[0] = RoadMaps::UnitedLevel0Block(std::move(roads));
    const auto word = [&map](size_t road)
    { return MapWriter::TrafficRoadWord(RoadMaps::Level0RoadOffset(map, 0, road), false); };
    const auto detail = [](std::vector<uint32_t> words) {
        return MapWriter::TrafficDetail{{100000, 4100100, 100100, 4100000}, std::move(words), {}, {}, {}};
    };
    MapWriter::TrafficFile traffic;
    // The chain's second field is the offset of record 1, so kAfterChain must stay second in this
    // list. The chain lists its roads as 1, 0, 2, not in the order of travel.
    traffic.locations = {{kChain,
                          static_cast<int32_t>(MapWriter::TrafficRecordOffset(1)),
                          0,
                          detail({word(1), word(0), word(2)}),
                          {},
                          {}},
                         {kAfterChain, 0, 0, detail({word(2)}), {}, {}},
                         {kRing, 0, 0, detail({word(0), word(1), word(2), word(3)}), {}, {}},
                         {kNowhere, 0, 0, detail({}), {}, {}}};
    map.traffic = MapWriter::EncodeTrafficFile(traffic);
    return map;
}

}  // namespace MorvaTest::TmcSquare
