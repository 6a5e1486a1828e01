#include "Library/Source/File/IStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

using Library::IStream;

TEST(IStreamTest, ReadsLittleEndianNumbersInOrder)
{
    const std::vector<unsigned char> bytes{0x2A, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x80, 0x3F};
    IStream<unsigned char> stream(bytes.data(), bytes.size());
    EXPECT_EQ(0x2A, stream.Read<uint8_t>());
    EXPECT_EQ(0x1234, stream.Read<uint16_t>());
    EXPECT_EQ(0x12345678u, stream.Read<uint32_t>());
    EXPECT_EQ(-1, stream.Read<int32_t>());
    EXPECT_EQ(static_cast<int64_t>(0x8000000000000001ull), stream.Read<int64_t>());
    EXPECT_EQ(1.0f, stream.Read<float>());
    EXPECT_EQ(0u, stream.GetRemaining());
}

TEST(IStreamTest, ReadPastTheEndThrowsAndLeavesThePosition)
{
    const std::vector<char> bytes{1, 2, 3};
    IStream<char> stream(bytes.data(), bytes.size());
    stream.Skip(1);
    EXPECT_THROW(stream.Read<uint32_t>(), IStream<char>::out_of_range);
    EXPECT_EQ(1u, stream.GetPosition());
    char two[2];
    EXPECT_THROW(stream.ReadBytes(two, 3), IStream<char>::out_of_range);
    EXPECT_THROW(stream.Skip(static_cast<size_t>(-1)), IStream<char>::out_of_range);
    EXPECT_THROW(stream.SetPosition(4), IStream<char>::out_of_range);
    EXPECT_EQ(1u, stream.GetPosition());

    stream.ReadBytes(two, 2);
    EXPECT_EQ(3, two[1]);
    EXPECT_THROW(stream.Read<signed char>(), IStream<char>::out_of_range);
    stream.SetPosition(0);
    EXPECT_EQ(0x0201, stream.Read<int16_t>());
}

TEST(IStreamTest, TheErrorNamesTheReadAndWhereItFailed)
{
    const std::vector<char> bytes{1, 2, 3};
    IStream<char> stream(bytes.data(), bytes.size());
    stream.Skip(1);
    char buffer[8];
    struct Case
    {
        std::function<void()> fault;
        const char* message;
    };
    const Case cases[] = {
        {[&] { stream.Read<uint32_t>(); }, "read of 4 bytes at offset 1 of a stream of 3 bytes"},
        {[&] { stream.ReadBytes(buffer, 8); }, "read of 8 bytes at offset 1 of a stream of 3 bytes"},
        {[&] { stream.Skip(3); }, "skip of 3 bytes at offset 1 of a stream of 3 bytes"},
        {[&] { stream.SetPosition(7); }, "move by 6 bytes at offset 1 of a stream of 3 bytes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        try
        {
            c.fault();
            ADD_FAILURE() << "no throw";
        }
        catch (const std::exception& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(IStreamTest, EmptyOrNullRangeHasNothingToRead)
{
    IStream<signed char> stream(nullptr, 16);
    EXPECT_EQ(0u, stream.GetLength());
    EXPECT_THROW(stream.Read<int8_t>(), IStream<signed char>::out_of_range);
    stream.Skip(0);
}
