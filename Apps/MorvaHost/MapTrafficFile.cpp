/*
 * Reads a traffic file whole, splits it into records with the online traffic reader, and passes
 * the resulting tile to the engine's traffic module. The entries that come back are counted
 * against the records that went in, so a caller can see how many gave a valid event. Both failures
 * checked here throw before the traffic module is asked.
 */
#include "MorvaHost/MapTrafficFile.h"

#include "MorvaHost/TakeInTime.h"
#include "MorvaHost/Words/ArgumentWords.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "OnlineServices/OnlineTraffic/Source/TrafficDataEnvelope.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Traffic/Source/Parser/TrafficParser.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace MorvaHost
{
TrafficFileEvents LoadTrafficFile(Context::CEngineContext& context, const std::string& file)
{
    std::string bytes;
    if (!ReadWholeFile(file, bytes))
        throw std::runtime_error("cannot read the traffic file " + file);
    const std::vector<unsigned char> reply(bytes.begin(), bytes.end());
    Online::TrafficDropCounts dropped;
    const Traffic::TileTrafficData tile = Online::ReadTrafficTile(reply, Traffic::CTrafficParser(), dropped);
    // Checked before decoding, so a reply without records is reported as an error and not as 0
    // events of 0 records.
    if (tile.m_records.empty())
        throw std::runtime_error("the traffic file " + file + " holds no traffic records");
    const Traffic::ISDKTraffic::Entries entries = TakeInTime(context.Traffic().DecodeTile(tile), "the traffic module");
    // A record the decoders cannot place on the map's roads, or whose event the event table lacks, gives none.
    return TrafficFileEvents{
        static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                          [](const auto& entry) { return entry != nullptr && entry->IsValid(); })),
        tile.m_records.size()};
}
}  // namespace MorvaHost
