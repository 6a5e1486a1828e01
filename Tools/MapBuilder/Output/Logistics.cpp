#include "MapBuilder/Output/Logistics.h"

#include "MapWriter/Roads/LogisticRecord.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace MapBuilder
{
namespace
{
// No record at offset 0.
constexpr size_t kLeadingFiller = 16;
// Limit types as the map reader numbers them: weights in kilograms, heights in millimetres.
constexpr uint8_t kTotalWeight = 0;
constexpr uint8_t kHeight = 15;
// The vehicle classes a limit binds, as the records' masks count them.
constexpr uint16_t kCampers = 0x100;
constexpr uint16_t kTrucks = 0x400;

// "h8m30" of 510 minutes; "h0" of none.
std::string HoursAndMinutes(int minutes)
{
    std::string text = "h" + std::to_string(minutes / 60);
    if (minutes % 60 != 0)
        text += "m" + std::to_string(minutes % 60);
    return text;
}

// The map's time domain of every day from fromMinute for as long as the limit holds: "[(h8){h2}]".
std::string DailyDomain(const TimedWeight& timed)
{
    const int length = timed.toMinute > timed.fromMinute ? timed.toMinute - timed.fromMinute
                                                         : timed.toMinute + 24 * 60 - timed.fromMinute;
    return "[(" + HoursAndMinutes(timed.fromMinute) + "){" + HoursAndMinutes(length) + "}]";
}
}  // namespace

LogisticsFile EncodeLogistics(const RoadNetwork& network, const std::map<std::string, uint32_t>& textOffsets)
{
    LogisticsFile file{{}, std::vector<uint32_t>(network.roads.size(), kNoLogistics), {}};
    std::map<std::tuple<uint32_t, TimedWeight, uint32_t>, uint32_t> recordOf;  // roads of the same limits share one
    for (size_t road = 0; road < network.roads.size(); ++road)
    {
        const RoadAttributes& attributes = network.roads[road].attributes;
        if (!attributes.HasLogistics())
            continue;
        if (file.content.empty())
            file.content.resize(kLeadingFiller, 0);
        const auto [found, added] = recordOf.emplace(
            std::make_tuple(attributes.maxWeight, attributes.timedMaxWeight, attributes.maxHeight),
            static_cast<uint32_t>(file.content.size()));
        if (added)
        {
            MapWriter::LogisticRecord record;
            // The limit at all times first: it is the one a reader asks for without a time.
            if (attributes.maxWeight != 0)
                record.entries.push_back({kTotalWeight, kTrucks | kCampers, 0, attributes.maxWeight, {}});
            if (const TimedWeight& timed = attributes.timedMaxWeight; timed.kilograms != 0)
            {
                const std::string domain = DailyDomain(timed);
                const auto offset = textOffsets.find(domain);
                record.entries.push_back({kTotalWeight, kTrucks | kCampers, 0, timed.kilograms,
                                          offset == textOffsets.end() ? 0 : offset->second});
                if (std::find(file.timeDomains.begin(), file.timeDomains.end(), domain) == file.timeDomains.end())
                    file.timeDomains.push_back(domain);
            }
            if (attributes.maxHeight != 0)
                record.entries.push_back({kHeight, kTrucks | kCampers, 0, attributes.maxHeight, {}});
            MapWriter::AppendBytes(file.content, MapWriter::EncodeLogisticRecord(record));
        }
        file.recordOffsets[road] = found->second;
    }
    return file;
}
}  // namespace MapBuilder
