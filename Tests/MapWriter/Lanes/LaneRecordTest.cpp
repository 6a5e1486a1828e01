#include "MapWriter/Lanes/LaneRecord.h"

#include <gtest/gtest.h>

namespace
{
// Two lanes with time periods: the first with entries 0x002B (direction 1, vehicle types 5, another follows) and
// 0x002A (the same, last), the second without entries (bit 31 of its word); one connection set of two roads and
// three pairs.
TEST(LaneRecordTest, LanesEntriesAndConnectionsFollowTheRecordTable)
{
    MapWriter::LaneRecord record;
    record.timePeriods = true;
    record.lanes = {{0x00000101, {{1, 5, 0x1234}, {1, 5, 0x0010}}}, {0x20000004, {}}};
    record.connections = std::vector<MapWriter::LaneConnectionSet>{{{0x100, 0x200}, {0x01, 0x10, 0x31}}};

    const MapWriter::Bytes bytes = MapWriter::EncodeLaneRecord(record);
    const MapWriter::Bytes expected{
        31,                                      // L
        0x05,                                    // H: two lanes, time periods
        0x01, 0x01, 0x00, 0x00,                  // lane 0 word
        0x2B, 0x00, 0x34, 0x12,                  // E, T
        0x2A, 0x00, 0x10, 0x00,                  // E (last), T
        0x04, 0x00, 0x00, 0xA0,                  // lane 1 word with bit 31: no entries
        0x01,                                    // C
        0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00,  // K, two road offsets
        0x03, 0x01, 0x10, 0x31,                  // M, pairs
    };
    EXPECT_EQ(bytes, expected);
}

TEST(LaneRecordTest, RecordsStandAtTheirOffsetsBehindTheLead)
{
    MapWriter::LaneRecord empty;
    empty.lengthOverride = 9;
    const MapWriter::WrittenRecords lanes = MapWriter::EncodeLaneRecords({0xEE}, {MapWriter::LaneRecord{}, empty});
    EXPECT_EQ(lanes.content, (MapWriter::Bytes{0xEE, 1, 0, 9, 0}));
    EXPECT_EQ(lanes.offsets, (std::vector<uint32_t>{1, 3}));
}
}  // namespace
