#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include "Library/Source/File/CFile.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/RecordingFile.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using MorvaTest::RecordingFile;

namespace
{
class ReadExactlyTest : public MorvaTest::MapFolderFixture
{
};
}  // namespace

// A ten-byte file: a range that reaches past it is refused before any read or buffer, whatever size it asks for;
// an empty range inside it reads nothing and succeeds.
TEST_F(ReadExactlyTest, ChecksTheRangeAgainstTheFileBeforeReading)
{
    struct Case
    {
        const char* name;
        uint32_t offset, size;
        bool succeeds;
        std::vector<uint8_t> bytes;
        std::vector<RecordingFile::ReadAt> reads;
    };
    const Case cases[] = {
        {"the middle", 2, 3, true, {'2', '3', '4'}, {{2, 3}}},
        {"the whole file", 0, 10, true, {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}, {{0, 10}}},
        {"nothing inside", 4, 0, true, {}, {}},
        {"nothing at the end", 10, 0, true, {}, {}},
        {"nothing past the end", 11, 0, false, {}, {}},
        {"one byte too many", 5, 6, false, {}, {}},
        {"a lying size", 8, 0xFFFFFFF0u, false, {}, {}},
    };
    WriteMapFile("ten", "0123456789");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto file = std::make_shared<RecordingFile>();
        ASSERT_TRUE(file->Open(MapPath("ten").c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
        Library::CFuture<std::vector<uint8_t>> read = MapReader::ReadExactly(file, c.offset, c.size);
        ASSERT_TRUE(ResolvesInTime(read));
        if (c.succeeds)
            EXPECT_EQ(read.GetValue(), c.bytes);
        else
            EXPECT_THROW(read.GetValue(), Library::CFile::read_error);
        EXPECT_EQ(file->TakeReads(), c.reads);
    }
}
