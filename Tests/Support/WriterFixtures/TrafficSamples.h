#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Traffic/TrafficFile.h"

#include <cstdint>

namespace MorvaTest::TrafficSamples
{
// The locations of the traffic file's examples: 540-00007 (no detail block, its next link to the second record,
// its second link -1) and D01+12345 (two roads and two points).
constexpr uint32_t kFirstId = 0x05280007;
constexpr uint32_t kSecondId = 0x1D013039;

// The golden file, laid out by hand from the format's tables: header, two index records, one detail block.
inline MapWriter::Bytes GoldenFile()
{
    // clang-format off
    return {
        // "FART", two records
        0x46, 0x41, 0x52, 0x54, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,
        // at 22: next 42, other -1, no detail block
        0x07, 0, 0x28, 0x05, 42, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,
        // at 42: no next, other 22, detail block at 62 of 44 bytes
        0x39, 0x30, 0x01, 0x1D, 0, 0, 0, 0, 22, 0, 0, 0, 62, 0, 0, 0, 44, 0, 0, 0,
        // at 62: left 100, top 4100020, right 100020, bottom 4100000
        100, 0, 0, 0, 0xB4, 0x8F, 0x3E, 0, 0xB4, 0x86, 0x01, 0, 0xA0, 0x8F, 0x3E, 0,
        // two roads: 16 orientation 1; 32 with bit 30 set, orientation 0
        2, 0, 0x10, 0, 0, 0x80, 0x20, 0, 0, 0x40,
        // two points: (100, 4100000), (100020, 4100020)
        2, 0, 100, 0, 0, 0, 0xA0, 0x8F, 0x3E, 0, 0xB4, 0x86, 0x01, 0, 0xB4, 0x8F, 0x3E, 0,
    };
    // clang-format on
}

// The same file as the map writer's model.
inline MapWriter::TrafficFile GoldenModel()
{
    MapWriter::TrafficFile file;
    file.locations.push_back({kFirstId, static_cast<int32_t>(MapWriter::TrafficRecordOffset(1)), -1, {}, {}, {}});
    MapWriter::TrafficDetail detail;
    detail.bounds = {100, 4100020, 100020, 4100000};
    detail.roadWords = {MapWriter::TrafficRoadWord(16, true), 0x40000000 | MapWriter::TrafficRoadWord(32, false)};
    detail.points = {{100, 4100000}, {100020, 4100020}};
    file.locations.push_back({kSecondId, 0, static_cast<int32_t>(MapWriter::TrafficRecordOffset(0)), detail, {}, {}});
    return file;
}
}  // namespace MorvaTest::TrafficSamples
