#include "MapBuilder/Output/Logistics.h"

#include "MapWriter/Roads/LogisticRecord.h"

#include <map>

namespace MapBuilder
{
namespace
{
// No record at offset 0.
constexpr size_t kLeadingFiller = 16;
constexpr uint8_t kTotalWeight = 0;
// The vehicle classes a limit binds, as the records' masks count them.
constexpr uint16_t kCampers = 0x100;
constexpr uint16_t kTrucks = 0x400;
}  // namespace

LogisticsFile EncodeLogistics(const RoadNetwork& network)
{
    LogisticsFile file{{}, std::vector<uint32_t>(network.roads.size(), kNoLogistics)};
    std::map<uint32_t, uint32_t> recordOf;  // by weight: roads of one limit share a record
    for (size_t road = 0; road < network.roads.size(); ++road)
    {
        const uint32_t weight = network.roads[road].attributes.maxWeight;
        if (weight == 0)
            continue;
        if (file.content.empty())
            file.content.resize(kLeadingFiller, 0);
        const auto [found, added] = recordOf.emplace(weight, static_cast<uint32_t>(file.content.size()));
        if (added)
        {
            MapWriter::LogisticRecord record;
            record.entries = {{kTotalWeight, kTrucks | kCampers, 0, weight, {}}};
            MapWriter::AppendBytes(file.content, MapWriter::EncodeLogisticRecord(record));
        }
        file.recordOffsets[road] = found->second;
    }
    return file;
}
}  // namespace MapBuilder
