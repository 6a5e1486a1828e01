// Seeds of the lane record payload: records of the map writer and of the map builder, without their length byte; and
// the junction chains of the lane computation.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapBuilder/Network/GuidanceNetworks.h"
#include "Support/Lanes/LaneParts.h"

#include "MapBuilder/Network/Lanes.h"
#include "MapBuilder/Osm/LaneTags.h"
#include "MapBuilder/Output/LaneRecords.h"
#include "MapWriter/Lanes/LaneRecord.h"

#include <string>

#include <optional>
#include <vector>

namespace MorvaFuzz
{
namespace
{
void AddPayload(const CSeedFolder& seeds, std::string_view name, const MapWriter::LaneRecord& record)
{
    const MapWriter::Bytes bytes = MapWriter::EncodeLaneRecord(record);
    seeds.Add("LaneRecordFuzzer", name, MapWriter::Bytes(bytes.begin() + 1, bytes.end()));
}

//              4
//              |          way 2 (3-4), both ways, two lanes each way
//   1 ======> 3 ====> 5   way 1 (1-3), three arrowed lanes; way 4 (3-5), two lanes, a bus lane, a solid line
//              |
//              6          way 3 (3-6), both ways, no lanes
void AddBuilderPayloads(const CSeedFolder& seeds)
{
    using MapBuilder::EDirection;
    using MapBuilderTest::DrawnWay;
    MapBuilder::RoadNetwork network = MapBuilderTest::NetworkOf(
        {{1, {0, 100}}, {3, {100, 100}}, {4, {100, 200}}, {5, {200, 100}}, {6, {100, 0}}},
        {DrawnWay{1, {1, 3}, EDirection::Forward}, DrawnWay{2, {3, 4}}, DrawnWay{3, {3, 6}},
         DrawnWay{4, {3, 5}, EDirection::Forward}});
    MapBuilder::GuidanceExtract extract;
    extract.wayLanes[1] = *MapBuilder::MapWayLaneTags({{"turn:lanes", "left|through|through;right"}},
                                                      EDirection::Forward);
    extract.wayLanes[2] = *MapBuilder::MapWayLaneTags(
        {{"lanes", "4"}, {"turn:lanes:backward", "left|through;right"}, {"change:lanes:forward", "no|yes"}},
        EDirection::Both);
    extract.wayLanes[4] = *MapBuilder::MapWayLaneTags(
        {{"lanes", "2"}, {"bus:lanes", "|designated"}, {"change:lanes", "not_right|not_left"}}, EDirection::Forward);
    MapBuilder::RoadGuidance guidance;
    MapBuilder::AddLanes(network, extract, guidance, MapBuilder::ELaneCounts::Write);
    std::vector<uint32_t> roadOffsets;
    for (uint32_t road = 0; road < network.roads.size(); ++road)
        roadOffsets.push_back(4096 + 64 * road);
    const MapBuilder::LaneRecords records = MapBuilder::EncodeLaneRecords(guidance, network.roads.size(), 0, roadOffsets);
    for (const MapBuilder::RoadLanes& lanes : guidance.lanes)
    {
        const uint32_t offset = records.laneOffsets[lanes.road];
        const auto payload = records.content.begin() + offset + 1;
        seeds.Add("LaneRecordFuzzer", "builder-road-" + std::to_string(lanes.road),
                  MapWriter::Bytes(payload, payload + records.content[offset]));
    }
}
}  // namespace

void WriteLaneSeeds(const CSeedFolder& seeds)
{
    // Junction chains for the lane computation: seeds whose chains give route roads with lane paths.
    for (const uint32_t seed : {3u, 7u, 11u, 42u, 97u, 128u})
    {
        const std::vector<uint8_t> bytes = MorvaTest::RandomLaneBytes(seed);
        seeds.Add("LaneComputationFuzzer", "chain-" + std::to_string(seed), MapWriter::Bytes(bytes.begin(), bytes.end()));
        seeds.Add("LaneAssistMeshFuzzer", "chain-" + std::to_string(seed), MapWriter::Bytes(bytes.begin(), bytes.end()));
    }
    AddBuilderPayloads(seeds);
    AddPayload(seeds, "empty", MapWriter::LaneRecord{});
    MapWriter::LaneRecord plain;
    plain.lanes = {{0x1, {{1, 5, std::nullopt}, {2, 6, std::nullopt}}}, {0x40, {}}};
    AddPayload(seeds, "plain", plain);
    MapWriter::LaneRecord timed;
    timed.timePeriods = true;
    timed.lanes = {{0x1 | 1u << 29, {{1, 5, 3}, {2, 6, 17}}}, {0x100, {}}};
    timed.connections = std::vector<MapWriter::LaneConnectionSet>{{{0x40, 0x80}, {0x01, 0x12}}, {{0x44}, {}}};
    AddPayload(seeds, "timed-connected", timed);
}
}  // namespace MorvaFuzz
