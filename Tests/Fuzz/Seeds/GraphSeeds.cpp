// Seeds of the routing graph: level-0 graph files with junctions of both forms, a junction of an upper level in
// the same bytes, the longest junction record at the end of its file, prohibited-manoeuvre blocks short and long,
// a connection block, and element records of an upper level.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/GraphInput.h"

#include "MapWriter/Graph/ConnectionBlock.h"
#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/LxElementRecord.h"
#include "MapWriter/Graph/ProhibitedManeuvers.h"
#include "MapWriter/Overlay/OverlayFile.h"

#include <cstdint>

namespace MorvaFuzz
{
namespace
{
constexpr const char* kTarget = "GraphFuzzer";

MapWriter::GraphFile LevelZeroFile()
{
    MapWriter::GraphHeader header;
    header.levels.resize(5);
    header.levels[1].interconnected = false;
    return MapWriter::GraphFile(MapWriter::EncodeGraphHeader(header));
}

MapWriter::JunctionRecord Junction(uint8_t level, bool compact, uint32_t roads)
{
    MapWriter::JunctionRecord junction;
    junction.level = level;
    junction.compact = compact;
    junction.x = 1000000;
    junction.y = 4800000;
    for (uint32_t i = 0; i < roads; ++i)
        junction.roads.push_back({5000 + 7 * i, i % 2 == 1});
    return junction;
}

void AddJunctionWithBlock(const CSeedFolder& seeds, const char* name, uint8_t level, bool compact,
                          const MapWriter::ProhibitedManeuverBlock& block)
{
    MapWriter::GraphFile file = LevelZeroFile();
    const auto blockAt = static_cast<int32_t>(file.Append(MapWriter::EncodeProhibitedManeuvers(block)));
    MapWriter::JunctionRecord junction = Junction(level, compact, 15);
    junction.prohibitedOffset = static_cast<uint32_t>(blockAt);
    junction.continuesInOtherMap = true;
    if (level != 0)
        junction.downLevelOffset = 40;
    const auto junctionAt = static_cast<int32_t>(file.Append(MapWriter::EncodeJunctionRecord(junction)));
    seeds.Add(kTarget, name, GraphInput::Encode(level, junctionAt, blockAt, file.Content()));
}
}  // namespace

void WriteGraphSeeds(const CSeedFolder& seeds)
{
    // Overlay files: one level, then three nested levels over six junctions.
    seeds.Add("OverlayCellsFuzzer", "one-level", MapWriter::EncodeOverlayFile({{16, 40, 64}, {0, 1, 1}, {2}, {}}));
    seeds.Add("OverlayCellsFuzzer", "three-levels",
              MapWriter::EncodeOverlayFile(
                  {{16, 40, 64, 90, 120, 200}, {0, 1, 1, 2, 3, 3}, {4, 2, 1}, {{0, 0, 1, 1}, {0, 0}}}));
    MapWriter::ProhibitedManeuverBlock small;
    small.records = {{1, 2, 7}, {7, 3}, {7}, {}};
    AddJunctionWithBlock(seeds, "level0-compact", 0, true, small);
    AddJunctionWithBlock(seeds, "level0-full", 0, false, small);
    AddJunctionWithBlock(seeds, "level2-compact", 2, true, small);

    MapWriter::ProhibitedManeuverBlock large;
    for (uint32_t i = 0; i < 200; ++i)
        large.records.push_back({i, 7});
    large.records.emplace_back(31, 7);
    AddJunctionWithBlock(seeds, "long-block", 0, false, large);

    // The longest record, 73 bytes, ends the file.
    MapWriter::GraphFile file = LevelZeroFile();
    MapWriter::JunctionRecord longest = Junction(4, false, 15);
    longest.downLevelOffset = 1;
    longest.prohibitedOffset = 2;
    longest.upLevelOffset = 3;
    const auto at = static_cast<int32_t>(file.Append(MapWriter::EncodeJunctionRecord(longest)));
    seeds.Add(kTarget, "longest-record", GraphInput::Encode(4, at, 2, file.Content()));

    // A level-0 connection block right behind the header; the input's offsets spell its first position.
    MapWriter::GraphHeader header;
    header.levels.resize(5);
    MapWriter::ConnectionBlock block;
    block.records = {{300, 400, 0, 77}, {300, -400, 2, 78}};
    const MapWriter::Bytes blockBytes = MapWriter::EncodeConnectionBlock(block);
    const auto start = static_cast<int32_t>(MapWriter::EncodeGraphHeader(header).size());
    header.levels[0].connectionsStart = start;
    header.levels[0].connectionsEnd = start + static_cast<int32_t>(blockBytes.size());
    MapWriter::GraphFile bordered(MapWriter::EncodeGraphHeader(header));
    bordered.Append(blockBytes);
    seeds.Add(kTarget, "connections", GraphInput::Encode(0, 300, 400, bordered.Content()));

    // A level-2 junction whose roads are element records of the same bytes, one of each end-road form.
    MapWriter::GraphFile records = LevelZeroFile();
    MapWriter::LxElementRecord element;
    element.road = 4000;
    element.endRoad = 4100;
    const uint32_t absolute = records.Append(MapWriter::EncodeLxElementRecord(element));
    element.endRoadAbsolute = false;
    element.lengthWidth = 1;
    const uint32_t delta = records.Append(MapWriter::EncodeLxElementRecord(element));
    MapWriter::JunctionRecord upper = Junction(2, false, 0);
    upper.roads = {{absolute, false}, {delta, true}};
    const auto upperAt = static_cast<int32_t>(records.Append(MapWriter::EncodeJunctionRecord(upper)));
    seeds.Add(kTarget, "level2-records", GraphInput::Encode(2, upperAt, 0, records.Content()));
}
}  // namespace MorvaFuzz
