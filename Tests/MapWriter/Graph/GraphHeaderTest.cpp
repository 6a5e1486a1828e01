/*
 * Encodes graph headers and checks the bytes at fixed offsets. The first test fills the fields
 * with distinct values so that a shifted or swapped field shows up; the second overrides the
 * derived values and tries a malformed chunk id.
 */
#include "MapWriter/Graph/GraphHeader.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MorvaTest::I32At;
using MorvaTest::U32At;

TEST(GraphHeaderWriterTest, FieldsSitWhereTheLayoutPutsThem)
{
    MapWriter::GraphHeader header;
    header.flags = 0x1;
    header.enabled = 0;
    header.keptWords = {1, 2, 3, 4};
    header.levels = {{9, 5, 6, -7, 8, 0x11, 0x7F, /*interconnected=*/true}, {1, 0, 0, 0, 0, 0, 0x01, false}};
    const MapWriter::Bytes bytes = MapWriter::EncodeGraphHeader(header);

    // The fixed part takes 30 bytes and each level 19, so the level records start at 30 and 49.
    ASSERT_EQ(bytes.size(), 30u + 19u * 2u);
    EXPECT_EQ(U32At(bytes, 0), 0x56475250u);  // "PRGV"
    EXPECT_EQ(U32At(bytes, 4), 0x1u);
    EXPECT_EQ(U32At(bytes, 8), 30u + 19u * 2u);
    EXPECT_EQ(bytes[12], 0);
    EXPECT_EQ(U32At(bytes, 13), 1u);
    EXPECT_EQ(U32At(bytes, 25), 4u);
    EXPECT_EQ(bytes[29], 2);
    EXPECT_EQ(bytes[30], 9);
    EXPECT_EQ(U32At(bytes, 31), 5u);
    EXPECT_EQ(U32At(bytes, 35), 6u);
    EXPECT_EQ(I32At(bytes, 39), -7);
    EXPECT_EQ(I32At(bytes, 43), 8);
    EXPECT_EQ(bytes[47], 0x11);
    EXPECT_EQ(bytes[48], 0x7F);
    // The top bit is set when a level is not interconnected. The first level is interconnected, so
    // its byte at 48 stays 0x7F.
    EXPECT_EQ(bytes[49 + 18], 0x81);  // not interconnected, kept bits 0x01
}

TEST(GraphHeaderWriterTest, LiesAreWrittenAsGivenAndImpossibleHeadersRefused)
{
    MapWriter::GraphHeader header;
    header.chunkId = "HPRG";
    header.headerLength = 29;
    // No levels are added, yet the count byte must read 7: explicit values win over the derived
    // ones.
    header.levelCount = 7;
    const MapWriter::Bytes bytes = MapWriter::EncodeGraphHeader(header);
    EXPECT_EQ(U32At(bytes, 0), 0x47525048u);
    EXPECT_EQ(U32At(bytes, 8), 29u);
    EXPECT_EQ(bytes[29], 7);

    // The id must fill its four bytes, so three letters are refused.
    header.chunkId = "PRG";
    EXPECT_THROW(MapWriter::EncodeGraphHeader(header), std::invalid_argument);
}
}  // namespace
