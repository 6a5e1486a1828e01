// Seeds of TrafficFileFuzzer: traffic files written by the map writer, and the golden file of the format; of
// TrafficDataFuzzer: online traffic data with every chunk type, and the same packed in the server's reply for
// TrafficReplyFuzzer; of TrafficUrlsFuzzer: lists of traffic files; of OpenLRBinaryFuzzer: line location
// references of both versions.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Codecs/BlockCodecs.h"
#include "MapWriter/Traffic/OpenLRReference.h"
#include "MapWriter/Traffic/TrafficData.h"
#include "MapWriter/Traffic/TrafficFile.h"
#include "MapWriter/Traffic/TrafficReply.h"
#include "Support/WriterFixtures/TrafficSamples.h"

namespace MorvaFuzz
{
namespace
{
const std::vector<MapWriter::OpenLRPoint> kLine = {
    {742000, 4374000, 90, 4, 3, 4, 180}, {742100, 4374050, 45, 4, 3, 4, 120}, {742200, 4374000, 270, 4, 3, 7, 0}};

MapWriter::Bytes AllChunks()
{
    using namespace MapWriter;
    Bytes data = TrafficChunk(1, TrafficHeader("HERE", "deu", 7));
    const TrafficTmcRecord tmc{101, 12345, 1, 3, 240, 2, 50, 60};
    for (const uint8_t type : {2, 3, 4, 5, 12, 13, 15, 16})
        AppendBytes(data, TrafficChunk(type, TmcChunkPayload(type, 13, 1, {tmc, tmc})));
    TrafficOpenLRRecord openLR;
    openLR.event = 101;
    openLR.speed = 40;
    openLR.delay = 90;
    openLR.reference = EncodeLineLocation(kLine);
    openLR.polyline = {{100000, 4100000}, {100010, 4099990}, {99990, 4100020}};
    for (const uint8_t type : {6, 7, 8, 14, 17, 18, 19})
        AppendBytes(data, TrafficChunk(type, OpenLRChunkPayload(type, {openLR})));
    for (const uint8_t type : {9, 10, 11})
        for (const uint8_t encoding : {0, 1, 2, 3})
            AppendBytes(data, TrafficChunk(type, GeoChunkPayload(type, {{101, 40, 90, 1, encoding, openLR.polyline}})));
    return data;
}
}  // namespace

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

    seeds.Add("TrafficDataFuzzer", "all-chunks", AllChunks());
    seeds.Add("TrafficReplyFuzzer", "all-chunks", MapWriter::EncodeTrafficReply(AllChunks()));
    MapWriter::TrafficReply unmarked;
    unmarked.data = AllChunks();
    unmarked.stream = MapWriter::LzmaCompressRaw(unmarked.data, /*endMarker=*/false);
    seeds.Add("TrafficReplyFuzzer", "no-end-marker", MapWriter::EncodeTrafficReply(unmarked));
    seeds.Add("TrafficUrlsFuzzer", "files",
              R"({"b":"https://traffic.morvamaps.com/files/","p":["a.bin","b.bin"],"e":0})");
    seeds.Add("TrafficUrlsFuzzer", "none", R"({"b":"https://traffic.morvamaps.com/","p":[],"e":2})");
    seeds.Add("OpenLRBinaryFuzzer", "v3", MapWriter::EncodeLineLocation(kLine));
    seeds.Add("OpenLRBinaryFuzzer", "v3-offsets", MapWriter::EncodeLineLocation(kLine, {10, 20, true, true}));
    seeds.Add("OpenLRBinaryFuzzer", "v2", MapWriter::EncodeLineLocation(kLine, {10, 0, true, false}, 2));
}
}  // namespace MorvaFuzz
