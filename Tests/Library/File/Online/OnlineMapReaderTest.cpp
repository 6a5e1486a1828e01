/*
 * Reads a streamed map through the map-file reader while its chunks are fetched from a local
 * server. A synchronous Read returns Pending and has to be repeated by the caller, while ReadAsync
 * and MultiReadAsync return futures that resolve once the chunks of their range are settled.
 * Counting the server's requests shows which chunks were really fetched, and a Sync of the cache
 * between reads lets it forget failures before the next attempt.
 */
#include "Library/Source/Async/CFutureError.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"

#include "OnlineMapsTestBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace
{
using Library::CFile;
using Library::COnlineMapCache;
using Library::EReadState;
using MorvaTest::Bytes;
using MorvaTest::HttpReply;

constexpr auto kWait = std::chrono::seconds(10);

// A map streamed in four chunks of 4096 bytes (the last one of 100), read through the map-file reader.
class OnlineMapReaderTest : public OnlineMapsTestBase
{
protected:
    void SetUp() override
    {
        OnlineMapsTestBase::SetUp();
        // The map has to be registered first, as the reader opens the cache file that this
        // creates.
        m_map = Stream();
        m_reader = OpenStreamed(m_map);
    }

    std::string Expected(size_t offset, size_t size) const
    {
        const Bytes slice = Slice(m_map.content, offset, size);
        return std::string(slice.begin(), slice.end());
    }

    template <class T> static T Take(Library::CFuture<T> future)
    {
        // Thrown on into the test body, which fails.
        if (!ResolvesInTime(future, kWait))
            throw std::runtime_error("the read did not complete in time");
        return future.GetValue();
    }

    // Stores every chunk in the cache file.
    void FetchAll()
    {
        std::vector<ChunkFuture> futures;
        // Both ends of the range count, so 0 to 3 covers all four chunks. Pending is the expected
        // answer here; only an error stops the test.
        ASSERT_FALSE(COnlineMapCache::GetChunkFutures(m_map.file, 0, 3, futures).IsError());
        for (ChunkFuture& future : futures)
            ASSERT_EQ(Await(future), eLowHttpStatusSuccess);
        COnlineMapCache::Sync();
    }

    StreamedMap m_map;
    std::unique_ptr<Library::CFileMapReaderMT> m_reader;
    // Large enough for the longest read into it, 8000 bytes.
    char m_buffer[9000] = {};
};

TEST_F(OnlineMapReaderTest, SynchronousReadIsPendingUntilTheChunkArrives)
{
    EXPECT_TRUE(m_reader->IsOnline());
    // The length is known before any chunk has been fetched.
    EXPECT_EQ(m_reader->GetLength(), m_map.content.size());
    // Bytes 4000 to 4199 cross the chunk border at 4096, so the read needs chunks 0 and 1 and
    // delivers nothing until both are there.
    m_reader->Seek(4000, CFile::ESeekMode::Begin);
    unsigned int got = 0;
    EXPECT_EQ(m_reader->Read(m_buffer, 200, &got).Get(), EReadState::Pending);
    EXPECT_EQ(got, 0u);

    const auto deadline = std::chrono::steady_clock::now() + kWait;
    EReadState state = EReadState::Pending;
    while (state == EReadState::Pending && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Set again for each try, so the result does not depend on where a pending read leaves the
        // position.
        m_reader->Seek(4000, CFile::ESeekMode::Begin);
        state = m_reader->Read(m_buffer, 200, &got).Get();
    }
    ASSERT_EQ(state, EReadState::Success);
    EXPECT_EQ(std::string(m_buffer, got), Expected(4000, 200));
    // However often the read was repeated, each chunk was requested once.
    EXPECT_EQ(RequestsFor(m_map, 0), 1u);
    EXPECT_EQ(RequestsFor(m_map, 1), 1u);
}

TEST_F(OnlineMapReaderTest, AsynchronousReadWaitsForTheChunksOfItsRangeOnly)
{
    struct Case
    {
        uint32_t offset;
        uint32_t size;
        std::vector<uint32_t> chunks;
    };
    // The first range ends exactly with chunk 0. The second needs chunk 0 again and chunk 1. The
    // third starts in chunk 3, which begins at 12288, and is cut at the end of the map: 12388 -
    // 12300 = 88 bytes.
    const Case cases[] = {{0, 4096, {0}}, {4000, 200, {0, 1}}, {12300, 5000, {3}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        const size_t before = m_server.Requests().size();
        const CFile::AsyncReadResult read = Take(m_reader->ReadAsync(m_buffer, c.offset, c.size));
        EXPECT_TRUE(read.m_bSuccess);
        EXPECT_EQ(std::string(m_buffer, read.m_nBytesRead), Expected(c.offset, c.size));
        for (uint32_t chunk : c.chunks)
            EXPECT_EQ(RequestsFor(m_map, chunk), 1u) << chunk;
        // An upper limit, because the second case finds chunk 0 already stored and requests only
        // chunk 1.
        EXPECT_LE(m_server.Requests().size() - before, c.chunks.size());
        COnlineMapCache::Sync();
    }
    EXPECT_EQ(RequestsFor(m_map, 2), 0u);
}

TEST_F(OnlineMapReaderTest, ReadsOfStoredChunksCompleteAtOnce)
{
    FetchAll();
    // Covers bytes 100 to 8099, from chunk 0 into chunk 1; being ready without a wait shows that
    // the stored data was used.
    auto single = m_reader->ReadAsync(m_buffer, 100, 8000);
    ASSERT_TRUE(single.IsReady());
    EXPECT_EQ(std::string(m_buffer, single.GetValue().m_nBytesRead), Expected(100, 8000));

    // The second part runs from 12280 to 12329 and so crosses from chunk 2 into the short chunk 3.
    auto multi = m_reader->MultiReadAsync(Request({{5, 10}, {12280, 50}}));
    ASSERT_TRUE(multi.IsReady());
    const CFile::MultiReadAsyncDesc result = multi.GetValue();
    EXPECT_FALSE(result.m_reads[1].m_bFailed);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(result.m_reads[1].m_pData), result.m_reads[1].m_nBytesRead),
              Expected(12280, 50));
}

TEST_F(OnlineMapReaderTest, MultiPartReadWaitsForEveryPartOrFailsWhole)
{
    // The parts lie in chunks 0 and 2, so the result has to wait for two separate downloads.
    const CFile::MultiReadAsyncDesc result = Take(m_reader->MultiReadAsync(Request({{10, 20}, {8200, 30}})));
    for (size_t part : {0, 1})
    {
        const CFile::ReadDescriptor& read = result.m_reads[part];
        EXPECT_FALSE(read.m_bFailed);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(read.m_pData), read.m_nBytesRead),
                  Expected(read.m_nOffset, read.m_nSize));
    }

    CLogCapture log;
    // The second part starts one past the last byte. The first part is valid, yet the whole
    // request fails, and at once.
    auto failed = m_reader->MultiReadAsync(Request({{10, 20}, {static_cast<uint32_t>(m_map.content.size()), 4}}));
    EXPECT_EQ(log.CountContaining("CFileMapReaderMT::MultiReadAsync reading out of file boundaries"), 1u);
    ASSERT_TRUE(failed.IsReady());
    EXPECT_THROW(failed.GetValue(), CFile::read_error);
}

TEST_F(OnlineMapReaderTest, ReadAtTheEndFailsWithAReadError)
{
    CLogCapture log;
    auto atEnd = m_reader->ReadAsync(m_buffer, static_cast<uint32_t>(m_map.content.size()), 1);
    EXPECT_EQ(log.CountContaining("CFileMapReaderMT::ReadAsync reading out of file boundaries"), 1u);
    ASSERT_TRUE(atEnd.IsReady());
    EXPECT_THROW(atEnd.GetValue(), CFile::read_error);
    // The range is refused before any chunk is requested.
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(OnlineMapReaderTest, StreamingErrorsFailEveryReadAndWarnOnceIn5Seconds)
{
    // No other test warns from ReadAsync, so the first warning of the process comes here.
    Manager().EnableStreaming(false);
    CLogCapture log;
    auto first = m_reader->ReadAsync(m_buffer, 0, 10);
    // Lies in another chunk than the first read, yet both failures share a single warning.
    auto second = m_reader->ReadAsync(m_buffer, 5000, 10);
    for (auto* read : {&first, &second})
    {
        ASSERT_TRUE(read->IsReady());
        EXPECT_THROW(read->GetValue(), CFile::read_error);
    }
    const std::string warning =
        "(File Reader) Online maps streaming is disabled or network error " + std::string(m_map.cachePath.GetBuffer());
    EXPECT_EQ(log.CountContaining(warning), 1u);

    unsigned int got = 0;
    // The synchronous read reports the same failure as a state and not as an exception.
    EXPECT_EQ(m_reader->Read(m_buffer, 10, &got).Get(), EReadState::Error);
}

TEST_F(OnlineMapReaderTest, OneFailedChunkFailsTheReadOfItsRange)
{
    // Chunk 0 still arrives, so the read fails because of one of its two chunks alone.
    ServeChunk(m_map, 1, HttpReply::Act(HttpReply::EAction::Reset));
    auto failed = m_reader->ReadAsync(m_buffer, 4000, 200);
    // The read fails with why the chunk could not be fetched, a read error.
    const std::optional<Library::COnlineChunkError> failure = AwaitChunkError(failed);
    EXPECT_TRUE(failure && failure->Reason() == Library::COnlineChunkError::EReason::ConnectionFailed);
    // The helper above took its own copy of the future, so the failure can be asked for a second
    // time.
    EXPECT_THROW(failed.GetValue(), CFile::read_error);
    EXPECT_EQ(RequestsFor(m_map, 0), 1u);

    // Once the step forgot the failure, the chunk is fetched again.
    COnlineMapCache::Sync();
    ServeChunk(m_map, 1, Chunk(m_map, 1));
    const CFile::AsyncReadResult read = Take(m_reader->ReadAsync(m_buffer, 4000, 200));
    EXPECT_EQ(std::string(m_buffer, read.m_nBytesRead), Expected(4000, 200));
}

TEST_F(OnlineMapReaderTest, ChunkThatDoesNotDecodeIsFetchedAgain)
{
    // The request succeeds with status 200, so the failure appears only when the chunk is decoded:
    // the future resolves with m_bSuccess false instead of throwing.
    ServeChunk(m_map, 2, HttpReply::Answer(200, "not a zstd frame"));
    const CFile::AsyncReadResult broken = Take(m_reader->ReadAsync(m_buffer, 8192, 100));
    EXPECT_FALSE(broken.m_bSuccess);
    COnlineMapCache::Sync();
    // Stored, then refused by the decoder and dropped again.
    unsigned int got = 0;
    m_reader->Seek(8192, CFile::ESeekMode::Begin);
    EXPECT_EQ(m_reader->Read(m_buffer, 100, &got).Get(), EReadState::Error);

    ServeChunk(m_map, 2, Chunk(m_map, 2));
    const CFile::AsyncReadResult read = Take(m_reader->ReadAsync(m_buffer, 8192, 100));
    EXPECT_TRUE(read.m_bSuccess);
    EXPECT_EQ(std::string(m_buffer, read.m_nBytesRead), Expected(8192, 100));
    // One request for the broken chunk and one for its replacement; the synchronous read that
    // returned the error added none.
    EXPECT_EQ(RequestsFor(m_map, 2), 2u);
}

TEST_F(OnlineMapReaderTest, ReadWaitingWhenTheCacheStopsFailsWithTheBrokenPromise)
{
    ServeChunk(m_map, 0, HttpReply::Act(HttpReply::EAction::Silence));
    auto waiting = m_reader->ReadAsync(m_buffer, 0, 10);
    // Makes sure the fetch is under way, so the cache is stopped while a read really waits for it.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    // TearDown destroys the cache again, so the call has to tolerate being repeated.
    COnlineMapCache::Destroy();
    // A timeout in Take throws another type and would fail this check.
    EXPECT_THROW(Take(std::move(waiting)), Library::CFutureError);
}
}  // namespace
