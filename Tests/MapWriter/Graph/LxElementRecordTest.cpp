/*
 * Encodes one element record with a logistic value, a relative end road and an extra byte, and
 * reads the fields back at their offsets. Those optional or variable parts decide where the later
 * fields lie.
 */
#include "MapWriter/Graph/LxElementRecord.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MorvaTest::I32At;
using MorvaTest::U32At;

TEST(LxElementRecordWriterTest, FieldsFollowTheLogisticValueWhenThereIsOne)
{
    MapWriter::LxElementRecord record;
    record.attributeWord = 0xA5;
    record.logistic = 0x77;
    record.pointA = 1;
    record.pointB = 2;
    record.xA = -3;
    record.yA = -4;
    record.road = 100;
    record.endRoad = 90;
    record.endRoadAbsolute = false;
    record.averageSpeed = 50;
    record.length = 200;
    record.lengthWidth = 2;
    record.extraByte = 0xEE;
    const MapWriter::Bytes bytes = MapWriter::EncodeLxElementRecord(record);
    // The parts are attribute word and logistic value, two points, two positions, the road word,
    // speed, length, end road and extra byte: 41 bytes.
    ASSERT_EQ(bytes.size(), 8u + 8u + 16u + 4u + 1u + 1u + 2u + 1u);
    EXPECT_EQ(U32At(bytes, 0), 0xA5u);
    EXPECT_EQ(U32At(bytes, 4), 0x77u);
    EXPECT_EQ(U32At(bytes, 8), 1u);
    EXPECT_EQ(U32At(bytes, 12), 2u);
    EXPECT_EQ(I32At(bytes, 16), -3);
    EXPECT_EQ(I32At(bytes, 20) >> 5, -4);
    EXPECT_EQ(U32At(bytes, 32), 100u << 3 | 2u);  // end road as a delta, 1-byte length
    EXPECT_EQ(bytes[36], 50);
    EXPECT_EQ(bytes[37], 200);
    EXPECT_EQ(bytes[38], 10);  // i16 100 - 90
    EXPECT_EQ(bytes[39], 0);
    EXPECT_EQ(bytes[40], 0xEE);

    // The chosen width stores the length in one byte, so 200 fits and 256 must throw rather than
    // wrap to 0.
    record.length = 256;
    EXPECT_THROW(MapWriter::EncodeLxElementRecord(record), std::invalid_argument);
}
}  // namespace
