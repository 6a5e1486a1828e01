// Seeds of TrafficFileFuzzer: traffic files written by the map writer, and the golden file of the format.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Traffic/TrafficFile.h"
#include "Support/WriterFixtures/TrafficSamples.h"

namespace MorvaFuzz
{
void WriteTrafficSeeds(const CSeedFolder& seeds)
{
    seeds.Add("TrafficFileFuzzer", "golden", MorvaTest::TrafficSamples::GoldenFile());

    // A chain of three locations over the two directions of one location code, each with roads and points.
    MapWriter::TrafficFile chain;
    const uint32_t ids[] = {0x05280007, 0x05280008, 0x15280007};
    for (uint32_t i = 0; i < 3; ++i)
    {
        MapWriter::TrafficDetail detail{
            {100, 4100020, 100020, 4100000},
            {MapWriter::TrafficRoadWord(16 * i, i % 2 == 0), MapWriter::TrafficRoadWord(8, true)},
            {{100, 4100000}, {100020, 4100020}, {50, 4100010}},
            {},
            {}};
        const int32_t next = i < 2 ? static_cast<int32_t>(MapWriter::TrafficRecordOffset(i + 1)) : 0;
        chain.locations.push_back({ids[i], next, -1, detail, {}, {}});
    }
    seeds.Add("TrafficFileFuzzer", "chain", MapWriter::EncodeTrafficFile(chain));
}
}  // namespace MorvaFuzz
