/*
 * Checks the eight bytes of a chunk header: a four-byte tag, the features, two version bytes and a
 * check byte. The check byte is derived unless the caller gives one.
 */
#include "MapWriter/Header/ChunkHeader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapWriter::Bytes;
using MapWriter::ChunkHeader;
using MapWriter::EncodeChunkHeader;

// The check is the sum of the version bytes, cut to eight bits: 0x31 + 0x30 = 0x61, and 0xF0 +
// 0x20 = 0x110 leaves 0x10. Tag and features do not enter it. A given 0x62 is written as it
// stands.
TEST(ChunkHeaderTest, WritesTagFeaturesVersionsAndTheirCheckByte)
{
    struct
    {
        const char* name;
        ChunkHeader header;
        Bytes expected;
    } const cases[] = {
        {"printed example", {"ABCD", 0x11, '1', '0', {}}, {'A', 'B', 'C', 'D', 0x11, 0x31, 0x30, 0x61}},
        {"no feature bits", {"2VEL", 0x00, '1', '0', {}}, {0x32, 0x56, 0x45, 0x4C, 0x00, 0x31, 0x30, 0x61}},
        {"POI chunk", {"POIR", 0x05, '1', '0', {}}, {0x50, 0x4F, 0x49, 0x52, 0x05, 0x31, 0x30, 0x61}},
        {"wrong check byte", {"2VEL", 0x00, '1', '0', 0x62}, {0x32, 0x56, 0x45, 0x4C, 0x00, 0x31, 0x30, 0x62}},
        {"check wraps", {"2VEL", 0x00, 0xF0, 0x20, {}}, {0x32, 0x56, 0x45, 0x4C, 0x00, 0xF0, 0x20, 0x10}},
        {"zero versions", {"2VEL", 0x00, 0, 0, {}}, {0x32, 0x56, 0x45, 0x4C, 0, 0, 0, 0}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(EncodeChunkHeader(testCase.header), testCase.expected);
    }
}

TEST(ChunkHeaderTest, RefusesATagThatIsNotFourBytes)
{
    EXPECT_THROW(EncodeChunkHeader({"LEV", 0, '1', '0', {}}), std::invalid_argument);
    EXPECT_THROW(EncodeChunkHeader({"LEVEL", 0, '1', '0', {}}), std::invalid_argument);
}
}  // namespace
