/*
 * Checks how a bit reader walks a byte array and how its mask tables are laid out. Each read
 * starts where the one before ended, so the expected values in a test depend on the order of its
 * calls.
 */
#include "Traffic/Source/OpenLR/Binary/BitstreamInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using OpenLR::CByteArrayBitstreamInput;

TEST(BitstreamInputTest, FieldsReadMostSignificantBitFirstAcrossBytes)
{
    const std::vector<uint8_t> bytes{0b10110011, 0b01011100, 0xFF, 0x00, 0x12};
    CByteArrayBitstreamInput input(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(input.GetBits(1), 1u);
    EXPECT_EQ(input.GetBits(3), 0b011u);
    EXPECT_EQ(input.GetBits(6), 0b001101u);  // 4 bits of the first byte, 2 of the second
    // The six bits left of the second byte, 011100, have a leading 0, so the signed read gives
    // plain 28.
    EXPECT_EQ(input.GetSignedBits(6), 0b011100);
    EXPECT_EQ(input.GetSignedBits(8), -1);
    EXPECT_EQ(input.GetBits(16), 0x0012u);
}

TEST(BitstreamInputTest, RefusedReadsGiveZeroAndStillMoveOn)
{
    const std::vector<uint8_t> bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    CByteArrayBitstreamInput input(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(input.GetBits(0), 0u);
    // Five bytes hold 40 bits. The refused read takes the position from 0 to 33, leaving exactly
    // the seven set bits read next.
    EXPECT_EQ(input.GetBits(33), 0u);  // moves on by 33 bits
    EXPECT_EQ(input.GetBits(7), 0x7Fu);
    EXPECT_EQ(input.GetBits(1), 0u);  // past the fifth byte
    EXPECT_EQ(input.GetSignedBits(8), 0);

    CByteArrayBitstreamInput whole(bytes.data(), 4);
    EXPECT_EQ(whole.GetBits(32), 0xFFFFFFFFu);
    CByteArrayBitstreamInput sign(bytes.data(), 4);
    EXPECT_EQ(sign.GetSignedBits(32), -1);
    CByteArrayBitstreamInput one(bytes.data(), 1);
    EXPECT_EQ(one.GetSignedBits(1), 1);  // a single bit is never a sign
}

TEST(BitstreamInputTest, MaskTables)
{
    // Entry n has the n lowest bits set, so entry 5 is 31.
    EXPECT_EQ(OpenLR::BITSTREAM_BITMASK[0], 0u);
    EXPECT_EQ(OpenLR::BITSTREAM_BITMASK[5], 31u);
    EXPECT_EQ(OpenLR::BITSTREAM_BITMASK[32], 0xFFFFFFFFu);
    EXPECT_EQ(OpenLR::BITSTREAM_SIGNED_MASK[0], 0u);
    // The sign mask for n bits holds only bit n - 1: for 24 bits that is 1 << 23, or 0x800000.
    EXPECT_EQ(OpenLR::BITSTREAM_SIGNED_MASK[24], 0x800000u);
    // The complement of the 16-bit mask 0x0000FFFF.
    EXPECT_EQ(OpenLR::BITSTREAM_COMPLEMENT_MASK[16], 0xFFFF0000u);
    EXPECT_EQ(OpenLR::BITSTREAM_COMPLEMENT_MASK[32], 0u);
}
}  // namespace
