// Seeds of the lane record payload: records of the map writer, without their length byte.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Lanes/LaneRecord.h"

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
}  // namespace

void WriteLaneSeeds(const CSeedFolder& seeds)
{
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
