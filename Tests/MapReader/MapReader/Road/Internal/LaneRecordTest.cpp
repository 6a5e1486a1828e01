#include "MapReader/Source/MapReader/Road/Internal/LaneRecord.h"

#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/Library/CountryCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::LanesInfo::CVechDirInfo;
using MapReader::LanesInfo::LaneRecord;

using MorvaTest::kAustria;

LaneRecord LaneRecordOf(const std::vector<uint8_t>& payload)
{
    return MapReader::LanesInfo::ParseLaneRecord(kAustria, payload.data(), payload.size());
}

std::vector<uint16_t> EntryWords(const LaneRecord& record, size_t lane)
{
    std::vector<uint16_t> words;
    for (const CVechDirInfo& entry : record.entries.at(lane))
        words.push_back(entry.m_wEntry);
    return words;
}

// The record examples of the lane format, as golden payload bytes.
TEST(LaneRecordTest, TheFormatExamplesParse)
{
    const LaneRecord none = LaneRecordOf({0x00});
    EXPECT_EQ(none.connectivity.GetLanesCount(), 0);
    EXPECT_EQ(none.connectivity.GetConectivityCount(), 0u);

    // A lane word with bit 31 set has no entries and keeps its word without the bit.
    const LaneRecord bare = LaneRecordOf({0x02, 0x05, 0x00, 0x00, 0x80});
    EXPECT_EQ(bare.connectivity.GetLane(0).GetLaneData(), 5u);
    EXPECT_TRUE(bare.entries.at(0).empty());

    // 0x002B: direction 1, vehicle types 5, another entry follows; 0x002A ends the lane's list. One more byte C = 0
    // is an empty connection list.
    const LaneRecord twoEntries = LaneRecordOf({0x02, 0x01, 0x00, 0x00, 0x00, 0x2B, 0x00, 0x2A, 0x00, 0x00});
    EXPECT_EQ(EntryWords(twoEntries, 0), (std::vector<uint16_t>{0x2B, 0x2A}));
    EXPECT_EQ(twoEntries.entries[0].front().m_dwTimePeriod, CVechDirInfo::kNoPeriod);
    EXPECT_EQ(twoEntries.connectivity.GetConectivityCount(), 0u);

    // With time periods each entry carries its text offset.
    const LaneRecord timed =
        LaneRecordOf({0x03, 0x01, 0x00, 0x00, 0x00, 0x2B, 0x00, 0x10, 0x00, 0x2A, 0x00, 0x20, 0x01});
    ASSERT_TRUE(timed.hasTimePeriods);
    EXPECT_EQ(timed.entries[0].front().m_dwTimePeriod, 0x10u);
    EXPECT_EQ(timed.entries[0].back().m_dwTimePeriod, 0x120u);

    // A connection set with K = 2 road offsets and M = 3 pairs.
    LaneRecord connected =
        LaneRecordOf({0x00, 0x01, 0x02, 0x08, 0x00, 0x00, 0x00, 0x09, 0x01, 0x00, 0x00, 0x03, 0x01, 0x10, 0x31});
    ASSERT_EQ(connected.connectivity.GetConectivityCount(), 1u);
    const CConectedArray& set = connected.connectivity.GetConnectivity(0);
    ASSERT_EQ(set.GetOffsetsCount(), 2u);
    EXPECT_EQ(set.GetIdAt(0), MapReader::CRoadIdImpl::Create(kAustria, 8, MapReader::Lod::FromNew(0)));
    EXPECT_EQ(set.GetIdAt(1), MapReader::CRoadIdImpl::Create(kAustria, 0x109, MapReader::Lod::FromNew(0)));
    EXPECT_EQ(set.GetCLanesCount(), 3u);
    EXPECT_EQ(set.GetFromRoadIndex(2), 3u);
}

TEST(LaneRecordTest, APayloadThatEndsInsideAFieldIsRefused)
{
    const std::vector<std::vector<uint8_t>> cut = {
        {},                                                // no head byte (L = 0)
        {0x02, 0x01, 0x00, 0x00},                          // lane word cut
        {0x02, 0x01, 0x00, 0x00, 0x00, 0x2B},              // entry cut
        {0x02, 0x01, 0x00, 0x00, 0x00, 0x2B, 0x00},        // another entry announced, none there
        {0x03, 0x01, 0x00, 0x00, 0x00, 0x2A, 0x00, 0x10},  // time period cut
        {0x00, 0x01, 0x02, 0x08, 0x00, 0x00, 0x00},        // second road offset missing
        {0x00, 0x01, 0x00, 0x02, 0x31},                    // second pair missing
    };
    for (const std::vector<uint8_t>& payload : cut)
    {
        SCOPED_TRACE(payload.size());
        EXPECT_THROW(LaneRecordOf(payload), Library::IStream<unsigned char>::out_of_range);
    }
}
}  // namespace
