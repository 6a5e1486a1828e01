#include "Library/Source/File/CFile.h"
#include "Library/Source/File/CFileMemoryMapped.h"

#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using Library::CFile;
using Mode = CFile::EAccessMode;
using Seek = CFile::ESeekMode;

class CFileTest : public MorvaTest::FileLayerFixture
{
protected:
    void OpenDigits(CFile& file)
    {
        WriteFile("digits.txt", "0123456789");
        ASSERT_TRUE(file.Open("digits.txt", Mode::Read).IsSuccess());
    }
};

TEST_F(CFileTest, FailedOpenLeavesTheFileClosed)
{
    CFile file;
    EXPECT_TRUE(file.Open("missing.txt", Mode::Read).IsError());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.GetFilename().IsEmpty());
    OpenDigits(file);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetFilename(), Root::CFilePath("digits.txt"));
}

TEST_F(CFileTest, ReadsCountWhatMoved)
{
    CFile file;
    OpenDigits(file);
    char buffer[16] = {};
    unsigned int got = 99;
    EXPECT_TRUE(file.Read(buffer, 0, &got).IsError());
    EXPECT_EQ(got, 0u);
    ASSERT_TRUE(file.Seek(-3, Seek::End));
    EXPECT_TRUE(file.Read(buffer, sizeof(buffer), &got).IsSuccess());
    EXPECT_EQ(std::string(buffer, got), "789");
    EXPECT_TRUE(file.Read(buffer, 1, &got).IsError());
    EXPECT_EQ(got, 0u);

    // A short read is Success for Read and Error for ReadData.
    uint32_t value = 0;
    file.Seek(8, Seek::Begin);
    EXPECT_TRUE(file.ReadData(value).IsError());
    file.Seek(2, Seek::Begin);
    EXPECT_TRUE(file.ReadData(value).IsSuccess());
    EXPECT_EQ(value, 0x35343332u);
    EXPECT_EQ(file.GetPosition(), 6u);
}

TEST_F(CFileTest, ThreadsKeepTheirOwnPositions)
{
    CFile file;
    OpenDigits(file);
    file.Seek(7, Seek::Begin);
    std::string other;
    std::thread([&]
                {
                    char buffer[3];
                    unsigned int got = 0;
                    file.Read(buffer, 3, &got);
                    other.assign(buffer, got);
                })
        .join();
    EXPECT_EQ(other, "012");
    EXPECT_EQ(file.GetPosition(), 7u);
}

TEST_F(CFileTest, WritesGoToPlainFilesOnly)
{
    CFile file;
    ASSERT_TRUE(file.Create("out.bin", Mode::Write));
    unsigned int written = 0;
    EXPECT_FALSE(file.Write("x", 0, &written));
    EXPECT_TRUE(file.Write("abc", 3, &written));
    EXPECT_EQ(written, 3u);
    file.Close();
    EXPECT_FALSE(file.Write("abc", 3, &written));
    EXPECT_EQ(ReadWritable("out.bin"), "abc");

    ASSERT_TRUE(file.Open("out.bin", Mode::Append).IsSuccess());
    EXPECT_EQ(file.GetPosition(), 3u);
}

// The length of a file opened for reading is asked once; one that is written follows its writes, and the same
// object opened on another file answers for that one.
TEST_F(CFileTest, LengthFollowsWritesAndReopening)
{
    CFile file;
    OpenDigits(file);
    EXPECT_EQ(file.GetLength(), 10u);
    WriteFile("three.txt", "abc");
    ASSERT_TRUE(file.Open("three.txt", Mode::Read).IsSuccess());
    EXPECT_EQ(file.GetLength(), 3u);

    ASSERT_TRUE(file.Create("grows.bin", Mode::Write));
    unsigned int written = 0;
    EXPECT_EQ(file.GetLength(), 0u);
    ASSERT_TRUE(file.Write("abc", 3, &written));
    EXPECT_EQ(file.GetLength(), 3u);
    file.Close();
    ASSERT_TRUE(file.Open("grows.bin", Mode::Append).IsSuccess());
    EXPECT_EQ(file.GetLength(), 3u);
    ASSERT_TRUE(file.Write("de", 2, &written));
    EXPECT_EQ(file.GetLength(), 5u);
}

TEST_F(CFileTest, AsynchronousReadsAreResolvedAtOnce)
{
    CFile file;
    OpenDigits(file);
    char buffer[4] = {};
    auto direct = file.ReadAsync(buffer, 8, 4);
    ASSERT_TRUE(direct.IsReady());
    const CFile::AsyncReadResult read = direct.GetValue();
    EXPECT_TRUE(read.m_bSuccess);
    EXPECT_EQ(read.m_nBytesRead, 2u);
    EXPECT_EQ(std::string(buffer, 2), "89");

    // Past the end the owned buffer keeps its capacity and shrinks to what came.
    CFile::AsyncReadBufferedResult buffered = file.ReadAsync(12, 5).GetValue();
    EXPECT_FALSE(buffered.m_bSuccess);
    EXPECT_EQ(buffered.m_data.m_nSize, 0u);
    EXPECT_EQ(buffered.m_data.m_nCapacity, 5u);
    EXPECT_THROW(buffered.CheckResult(), CFile::read_error);

    CFile::AsyncReadBufferedResult whole = file.ReadAsync(1, 3).GetValue();
    EXPECT_NO_THROW(whole.CheckResult());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(whole.m_data.m_pData), whole.m_data.m_nSize), "123");
}

TEST_F(CFileTest, PlainFilesReadAtOnceWithoutAFuture)
{
    CFile file;
    OpenDigits(file);
    char buffer[4] = {};
    const std::optional<CFile::AsyncReadResult> tail = file.ReadAtOnce(buffer, 8, 4);
    ASSERT_TRUE(tail.has_value());
    EXPECT_TRUE(tail->m_bSuccess);
    EXPECT_EQ(tail->m_nBytesRead, 2u);
    EXPECT_EQ(std::string(buffer, 2), "89");
    const std::optional<CFile::AsyncReadResult> past = file.ReadAtOnce(buffer, 12, 2);
    ASSERT_TRUE(past.has_value());
    EXPECT_FALSE(past->m_bSuccess);
    EXPECT_EQ(past->m_nBytesRead, 0u);

    // A subclass may read otherwise: it leaves the read to ReadAsync and touches nothing.
    Library::CFileMemoryMapped loaded;
    ASSERT_TRUE(loaded.Open("digits.txt", Mode::Read).IsSuccess());
    char untouched[2] = {'x', 'x'};
    EXPECT_FALSE(loaded.ReadAtOnce(untouched, 0, 2).has_value());
    EXPECT_EQ(std::string(untouched, 2), "xx");
}

TEST_F(CFileTest, MultiReadLaysPartsIntoOneAlignedBuffer)
{
    CFile file;
    OpenDigits(file);
    CFile::MultiReadAsyncDesc request;
    for (auto [offset, size] : {std::pair{0u, 1u}, {2u, 4u}, {4u, 6u}, {9u, 0u}, {20u, 2u}})
    {
        request.m_reads.push_back({});
        request.m_reads.back().m_nOffset = offset;
        request.m_reads.back().m_nSize = size;
    }
    CFile::MultiReadAsyncDesc result = file.MultiReadAsync(std::move(request)).GetValue();
    ASSERT_EQ(result.m_reads.size(), 5u);
    const unsigned char* base = result.m_buffer.m_pData;
    EXPECT_EQ(result.m_buffer.m_nSize, 20u);
    EXPECT_EQ(result.m_reads[1].m_pData - base, 4);
    EXPECT_EQ(result.m_reads[2].m_pData - base, 8);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(result.m_reads[2].m_pData), 6), "456789");
    EXPECT_FALSE(result.m_reads[0].m_bFailed);
    EXPECT_TRUE(result.m_reads[3].m_bFailed);  // nothing asked is nothing read
    EXPECT_TRUE(result.m_reads[4].m_bFailed);
    EXPECT_THROW(result.m_reads[4].CheckResult(), CFile::read_error);

    auto none = file.MultiReadAsync({});
    ASSERT_TRUE(none.IsReady());
    EXPECT_TRUE(none.GetValue().m_reads.empty());
}

// Parts that follow one another are read once as a run and point into it; a part that starts before the run or
// past its end starts another, and a run that lies past the end is read part by part.
TEST_F(CFileTest, MultiReadViewsPointIntoTheirRuns)
{
    CFile file;
    OpenDigits(file);
    CFile::MultiReadAsyncDesc request;
    for (auto [offset, size] : {std::pair{2u, 3u}, {4u, 2u}, {3u, 1u}, {6u, 2u}, {1u, 2u}, {8u, 4u}, {9u, 1u}})
    {
        request.m_reads.push_back({});
        request.m_reads.back().m_nOffset = offset;
        request.m_reads.back().m_nSize = size;
    }
    const CFile::MultiReadAsyncDesc result = file.MultiReadViewsAsync(std::move(request)).GetValue();
    ASSERT_EQ(result.m_reads.size(), 7u);
    const auto text = [](const CFile::ReadDescriptor& part)
    { return std::string(reinterpret_cast<const char*>(part.m_pData), part.m_nBytesRead); };
    const std::vector<std::string> expected = {"234", "45", "3", "67", "12", "89", "9"};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_FALSE(result.m_reads[i].m_bFailed) << i;
        EXPECT_EQ(text(result.m_reads[i]), expected[i]) << i;
    }
    // 2..8 is one run, 1..3 another, 8..12 a third past the end, whose parts came as far as the file goes.
    EXPECT_EQ(result.m_reads[1].m_pData, result.m_reads[0].m_pData + 2);
    EXPECT_EQ(result.m_reads[3].m_pData, result.m_reads[0].m_pData + 4);
    EXPECT_EQ(result.m_buffer.m_nSize, 6u + 2u + 4u);

    auto none = file.MultiReadViewsAsync({});
    ASSERT_TRUE(none.IsReady());
    EXPECT_TRUE(none.GetValue().m_reads.empty());
}

// Parts that lie close, in any order, are read as one range that covers them all, each pointing at its bytes in
// it; parts with an empty one among them, or whose range runs past the end, are not.
TEST_F(CFileTest, MultiReadViewsReadPartsThatLieCloseAsOneRange)
{
    CFile file;
    OpenDigits(file);
    const auto request = [](std::initializer_list<std::pair<uint32_t, uint32_t>> parts)
    {
        CFile::MultiReadAsyncDesc reads;
        for (const auto& [offset, size] : parts)
        {
            reads.m_reads.push_back({});
            reads.m_reads.back().m_nOffset = offset;
            reads.m_reads.back().m_nSize = size;
        }
        return reads;
    };
    const auto text = [](const CFile::ReadDescriptor& part)
    { return std::string(reinterpret_cast<const char*>(part.m_pData), part.m_nBytesRead); };

    const CFile::MultiReadAsyncDesc close =
        file.MultiReadViewsAsync(request({{6u, 2u}, {1u, 2u}, {4u, 3u}, {2u, 1u}})).GetValue();
    const std::vector<std::string> expected = {"67", "12", "456", "2"};
    ASSERT_EQ(close.m_reads.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_FALSE(close.m_reads[i].m_bFailed) << i;
        EXPECT_EQ(text(close.m_reads[i]), expected[i]) << i;
        EXPECT_EQ(close.m_reads[i].m_pData, close.m_buffer.m_pData + close.m_reads[i].m_nOffset - 1) << i;
    }
    EXPECT_EQ(close.m_buffer.m_nSize, 7u);  // bytes 1 to 8

    // Out of order, these are read as runs: each run has its own bytes, the empty part fails.
    const CFile::MultiReadAsyncDesc withEmpty =
        file.MultiReadViewsAsync(request({{6u, 2u}, {1u, 2u}, {5u, 0u}})).GetValue();
    EXPECT_EQ(text(withEmpty.m_reads[0]), "67");
    EXPECT_EQ(text(withEmpty.m_reads[1]), "12");
    EXPECT_TRUE(withEmpty.m_reads[2].m_bFailed);
    EXPECT_EQ(withEmpty.m_buffer.m_nSize, 4u);

    // More than a page between two parts: the bytes between are not read, each part is a run of its own.
    CFile wide;
    WriteFile("wide.txt", "ab" + std::string(5000, '.') + "yz");
    ASSERT_TRUE(wide.Open("wide.txt", Mode::Read).IsSuccess());
    const CFile::MultiReadAsyncDesc apart = wide.MultiReadViewsAsync(request({{5002u, 2u}, {0u, 2u}})).GetValue();
    EXPECT_EQ(text(apart.m_reads[0]), "yz");
    EXPECT_EQ(text(apart.m_reads[1]), "ab");
    EXPECT_EQ(apart.m_buffer.m_nSize, 4u);
}

TEST_F(CFileTest, StringsAreCountedUtf16)
{
    struct Case
    {
        const char* name;
        Root::CString text;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", "", std::string(2, '\0')},
        {"ascii", "ab", std::string("\x02\x00" "a\x00" "b\x00", 6)},
        {"beyond U+FFFF", "\xF0\x9F\x98\x80", std::string("\x02\x00\x3D\xD8\x00\xDE", 6)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFile file;
        ASSERT_TRUE(file.Create("text.bin", Mode::Write));
        ASSERT_TRUE(file.WriteString(c.text));
        file.Close();
        EXPECT_EQ(ReadWritable("text.bin"), c.bytes);
        ASSERT_TRUE(file.Open("text.bin", Mode::Read).IsSuccess());
        Root::CString back = "stale";
        EXPECT_TRUE(file.ReadString(back));
        EXPECT_EQ(back, c.text);
    }

    CFile file;
    ASSERT_TRUE(file.Create("long.bin", Mode::Write));
    EXPECT_FALSE(file.WriteString(Root::CString(std::string(70000, 'a'))));
    EXPECT_EQ(file.GetLength(), 0u);

    // A count that promises more units than the file holds.
    WriteFile("cut.bin", std::string("\x05\x00" "a\x00", 4));
    ASSERT_TRUE(file.Open("cut.bin", Mode::Read).IsSuccess());
    Root::CString text = "stale";
    EXPECT_FALSE(file.ReadString(text));
    EXPECT_TRUE(text.IsEmpty());
}
}  // namespace
