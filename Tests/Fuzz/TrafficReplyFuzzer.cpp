// Feeds arbitrary bytes to the reader of the online traffic server's traffic data reply: envelope, raw LZMA
// stream and traffic data. It never throws, never allocates beyond the unpacking limits, and a tile with records
// carries its first record's tile id.
#include "OnlineServices/OnlineTraffic/Source/TrafficDataEnvelope.h"
#include "Traffic/Source/Parser/TrafficParser.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Traffic::CTrafficParser parser;
    const std::vector<unsigned char> reply(data, data + size);
    if (const auto unpacked = Online::UnpackTrafficData(reply);
        unpacked && unpacked->size() > Online::kMaxUnpackedTrafficBytes)
        std::abort();
    Online::TrafficDropCounts dropped;
    const Traffic::TileTrafficData tile = Online::ReadTrafficTile(reply, parser, dropped);
    if (!tile.m_records.empty() && !(tile.m_records.front()->GetTileId() == tile.m_tile))
        std::abort();
    return 0;
}
