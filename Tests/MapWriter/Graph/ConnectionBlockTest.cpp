/*
 * Encodes a block of two connection records and reads the bytes back at fixed offsets: a 4-byte
 * count, then 12 bytes per record, so the second starts at 16.
 */
#include "MapWriter/Graph/ConnectionBlock.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

namespace
{
using MorvaTest::I32At;
using MorvaTest::U32At;

TEST(ConnectionBlockWriterTest, CountThenRecordsWithTheLatitudePackedAboveZ)
{
    MapWriter::ConnectionBlock block;
    block.records = {{-7, -100, 31, 1234}, {5, 4800000, 0, -1}};
    const MapWriter::Bytes bytes = MapWriter::EncodeConnectionBlock(block);
    ASSERT_EQ(bytes.size(), 4u + 2u * 12u);
    EXPECT_EQ(U32At(bytes, 0), 2u);
    EXPECT_EQ(I32At(bytes, 4), -7);
    EXPECT_EQ(I32At(bytes, 8) >> 5, -100);  // the sign survives the shift
    EXPECT_EQ(I32At(bytes, 8) & 0x1F, 31);
    EXPECT_EQ(I32At(bytes, 12), 1234);
    EXPECT_EQ(U32At(bytes, 20), 4800000u << 5);
    EXPECT_EQ(I32At(bytes, 24), -1);

    // A set recordCount is written in place of the real number, so a block can announce 99 records
    // while holding two.
    block.recordCount = 99;
    EXPECT_EQ(U32At(MapWriter::EncodeConnectionBlock(block), 0), 99u);
}
}  // namespace
