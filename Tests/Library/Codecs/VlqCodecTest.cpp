/*
 * Checks the variable-length integer codec against fixed byte sequences, then against cut and
 * overlong input. Each byte carries seven bits, lowest group first, and its top bit says that
 * another byte follows. Written and ReadFrom wrap the codec so that a test can compare bytes,
 * value and number of bytes consumed.
 */
#include "Library/Source/Codecs/VlqCodec.h"
#include "MapWriter/Bytes.h"

#include <gtest/gtest.h>

#include <climits>

using Library::VlqCodec;
using MapWriter::Bytes;

namespace
{
// T selects the signed or unsigned form, and the bytes differ: 127 takes two bytes as int but one
// as unsigned int.
template <typename T>
Bytes Written(T value)
{
    Bytes out;
    VlqCodec::WriteValue(out, value);
    return out;
}

template <typename T>
struct Read
{
    bool ok;
    T value;
    size_t consumed;
};

// The iterator is advanced by ReadValue, so its distance from the start is the count consumed,
// also after a failed read.
template <typename T>
Read<T> ReadFrom(const Bytes& bytes)
{
    VlqCodec::iterator position = bytes.cbegin();
    T value = 0;
    const bool ok = VlqCodec::ReadValue(position, bytes.cend(), value);
    return {ok, value, static_cast<size_t>(position - bytes.cbegin())};
}
}  // namespace

TEST(VlqCodec, SignedValuesRoundTrip)
{
    // Bit 0x40 of the last byte is the sign. 63 fits in one byte, but 64 would read as -64 there,
    // so it takes a second byte 0x00. For -65 the low bits 0x3F give 0xBF, and the remaining -1
    // gives 0x7F.
    const std::pair<int, Bytes> cases[] = {
        {0, {0x00}},
        {63, {0x3F}},
        {64, {0xC0, 0x00}},
        {-1, {0x7F}},
        {-64, {0x40}},
        {-65, {0xBF, 0x7F}},
        {INT_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {INT_MIN, {0x80, 0x80, 0x80, 0x80, 0x78}},
    };
    for (const auto& [value, bytes] : cases)
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(Written(value), bytes);
        const Read<int> read = ReadFrom<int>(bytes);
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.value, value);
        EXPECT_EQ(read.consumed, bytes.size());
    }
}

TEST(VlqCodec, UnsignedValuesRoundTrip)
{
    // With no sign bit a single byte reaches up to 127. The fifth byte of UINT_MAX holds the four
    // bits left over after 28.
    const std::pair<unsigned int, Bytes> cases[] = {
        {0u, {0x00}},
        {127u, {0x7F}},
        {128u, {0x80, 0x01}},
        {UINT_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const auto& [value, bytes] : cases)
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(Written(value), bytes);
        const Read<unsigned int> read = ReadFrom<unsigned int>(bytes);
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.value, value);
    }
}

TEST(VlqCodec, ReadsValuesOneAfterAnother)
{
    // The frame holds no type marks, so values must be read back with the types and order they
    // were written in. Here they take two, two and one bytes.
    Bytes frame;
    VlqCodec::WriteValue(frame, -65);
    VlqCodec::WriteValue(frame, 300u);
    VlqCodec::WriteValue(frame, 7);
    VlqCodec::iterator position = frame.cbegin();
    int first = 0, third = 0;
    unsigned int second = 0;
    EXPECT_TRUE(VlqCodec::ReadValue(position, frame.cend(), first));
    EXPECT_TRUE(VlqCodec::ReadValue(position, frame.cend(), second));
    EXPECT_TRUE(VlqCodec::ReadValue(position, frame.cend(), third));
    EXPECT_EQ(first, -65);
    EXPECT_EQ(second, 300u);
    EXPECT_EQ(third, 7);
    EXPECT_EQ(position, frame.cend());
}

TEST(VlqCodec, ARangeEndingInsideAValueFails)
{
    struct Case
    {
        Bytes bytes;
        int bitsRead;
    };
    // On failure the value keeps the bits read so far, without sign extension: 0xC0 leaves 0x40,
    // not -64, and two 0xFF bytes leave 0x3FFF.
    const Case cases[] = {{{}, 0}, {{0xC0}, 0x40}, {{0xFF, 0xFF}, 0x3FFF}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bytes.size());
        const Read<int> signedRead = ReadFrom<int>(c.bytes);
        EXPECT_FALSE(signedRead.ok);
        EXPECT_EQ(signedRead.value, c.bitsRead);
        EXPECT_EQ(signedRead.consumed, c.bytes.size());
        const Read<unsigned int> unsignedRead = ReadFrom<unsigned int>(c.bytes);
        EXPECT_FALSE(unsignedRead.ok);
        EXPECT_EQ(unsignedRead.value, static_cast<unsigned int>(c.bitsRead));
    }
}

// Longer than five bytes: the surplus groups are consumed, their bits dropped.
TEST(VlqCodec, OverlongSequencesStayDefined)
{
    // The first byte supplies the 1. The final 0x7F has its sign bit set, yet it lies beyond 32
    // bits and must not turn the result negative.
    const Bytes overlong{0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x7F};
    const Read<int> read = ReadFrom<int>(overlong);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.value, 1);
    EXPECT_EQ(read.consumed, overlong.size());
}
