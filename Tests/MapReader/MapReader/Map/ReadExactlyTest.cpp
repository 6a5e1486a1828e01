#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/File/CFile.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GatedFile.h"
#include "Support/Library/RecordingFile.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using MorvaTest::RecordingFile;

namespace
{
class ReadExactlyTest : public MorvaTest::MapFolderFixture
{
protected:
    std::shared_ptr<RecordingFile> OpenTen(std::optional<uint32_t> failAt = std::nullopt)
    {
        WriteMapFile("ten", "0123456789");
        auto file = std::make_shared<RecordingFile>(failAt);
        EXPECT_TRUE(file->Open(MapPath("ten").c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
        return file;
    }

    Library::IExecutor& m_pool = Library::InlineExecutor();
};

struct RangeCase
{
    const char* name;
    uint32_t offset, size;
    bool succeeds;
    std::vector<uint8_t> bytes;
    std::vector<RecordingFile::ReadAt> reads;
};

// Ranges of a ten-byte file "0123456789".
const RangeCase kRanges[] = {
    {"the middle", 2, 3, true, {'2', '3', '4'}, {{2, 3}}},
    {"the whole file", 0, 10, true, {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}, {{0, 10}}},
    {"nothing inside", 4, 0, true, {}, {}},
    {"nothing at the end", 10, 0, true, {}, {}},
    {"nothing past the end", 11, 0, false, {}, {}},
    {"one byte too many", 5, 6, false, {}, {}},
    {"a lying size", 8, 0xFFFFFFF0u, false, {}, {}},
};
}  // namespace

// A ten-byte file: a range that reaches past it is refused before any read or buffer, whatever size it asks for;
// an empty range inside it reads nothing and succeeds.
TEST_F(ReadExactlyTest, ChecksTheRangeAgainstTheFileBeforeReading)
{
    for (const RangeCase& c : kRanges)
    {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<RecordingFile> file = OpenTen();
        Library::CFuture<std::vector<uint8_t>> read = MapReader::ReadExactly(file, c.offset, c.size);
        ASSERT_TRUE(ResolvesInTime(read));
        if (c.succeeds)
            EXPECT_EQ(read.GetValue(), c.bytes);
        else
            EXPECT_THROW(read.GetValue(), Library::CFile::read_error);
        EXPECT_EQ(file->TakeReads(), c.reads);
    }
}

// The same ranges read on to a step: it is given the bytes of a whole read at once and its value resolves the
// answer; a refused range never reaches it.
TEST_F(ReadExactlyTest, ReadThenHandsTheBytesToTheStep)
{
    for (const RangeCase& c : kRanges)
    {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<RecordingFile> file = OpenTen();
        int steps = 0;
        Library::CFuture<size_t> read = MapReader::ReadExactlyThen(
            file, c.offset, c.size,
            [&steps, &c](std::vector<uint8_t> bytes)
            {
                ++steps;
                EXPECT_EQ(bytes, c.bytes);
                return bytes.size();
            },
            m_pool);
        ASSERT_TRUE(read.IsReady());
        if (c.succeeds)
            EXPECT_EQ(read.GetValue(), c.bytes.size());
        else
            EXPECT_THROW(read.GetValue(), Library::CFile::read_error);
        EXPECT_EQ(steps, c.succeeds ? 1 : 0);
        EXPECT_EQ(file->TakeReads(), c.reads);
    }
}

// A read that fails, at once or later, and a step that throws: each fails the answer with its own error.
TEST_F(ReadExactlyTest, ReadThenPassesFailuresOn)
{
    const auto never = [](std::vector<uint8_t>) -> int { throw std::logic_error("the step ran"); };
    Library::CFuture<int> failed = MapReader::ReadExactlyThen(OpenTen(/*failAt=*/2), 2, 3, never, m_pool);
    ASSERT_TRUE(failed.IsReady());
    EXPECT_THROW(failed.GetValue(), Library::CFile::read_error);

    const std::shared_ptr<RecordingFile> file = OpenTen();
    Library::CFuture<int> refused = MapReader::ReadExactlyThen(
        file, 2, 3, [](std::vector<uint8_t>) -> int { throw std::out_of_range("bad record"); }, m_pool);
    ASSERT_TRUE(refused.IsReady());
    EXPECT_THROW(refused.GetValue(), std::out_of_range);

    auto gated = std::make_shared<MorvaTest::GatedFile>();
    ASSERT_TRUE(gated->Open(MapPath("ten").c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
    Library::CFuture<int> late = MapReader::ReadExactlyThen(gated, 2, 3, never, m_pool);
    EXPECT_FALSE(late.IsReady());
    gated->OpenGate(/*fail=*/true);
    ASSERT_TRUE(ResolvesInTime(late));
    EXPECT_THROW(late.GetValue(), Library::CFile::read_error);
}

// A read still in flight: the step runs on the pool once the bytes are in, and may start the next read.
TEST_F(ReadExactlyTest, ReadThenStepsOnWhenAReadInFlightCompletes)
{
    WriteMapFile("ten", "0123456789");
    auto gated = std::make_shared<MorvaTest::GatedFile>();
    ASSERT_TRUE(gated->Open(MapPath("ten").c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
    Library::CFuture<std::vector<uint8_t>> read = MapReader::ReadExactlyThen(
        gated, 1, 1,
        [gated](std::vector<uint8_t> at)
        { return MapReader::ReadExactly(gated, static_cast<uint32_t>(at.at(0) - '0'), 2); },
        m_pool);
    EXPECT_FALSE(read.IsReady());
    gated->OpenGate(/*fail=*/false);
    EXPECT_FALSE(read.IsReady());
    gated->OpenGate(/*fail=*/false);
    ASSERT_TRUE(ResolvesInTime(read));
    EXPECT_EQ(read.GetValue(), (std::vector<uint8_t>{'1', '2'}));
    EXPECT_EQ(gated->m_nReads, 2);
}
