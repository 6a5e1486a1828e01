#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Debug/CFileOpStats.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include "OnlineMapsTestBase.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using Library::COnlineMapCache;
using Library::EReadState;
using EReason = Library::COnlineChunkError::EReason;
using MorvaTest::Bytes;
using MorvaTest::HttpReply;

// Replies of earlier tests' requests may still come in and wait for a step: steps count at least this test's.
class OnlineMapCacheTest : public OnlineMapsTestBase
{
protected:
    // The chunk through the synchronous read; Pending until it came or the time ran out.
    static EReadState WaitForChunk(const StreamedMap& map, int32_t index, Bytes& data)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;)
        {
            bool custom = true;
            uint16_t size = 0;
            const EReadState state = COnlineMapCache::GetChunk(data, custom, size, index, map.file).Get();
            if (state != EReadState::Pending || std::chrono::steady_clock::now() > deadline)
            {
                if (state == EReadState::Success)
                {
                    EXPECT_FALSE(custom);
                    data.resize(size);
                }
                return state;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Bytes ChunkBytes(const StreamedMap& map, uint32_t index) const
    {
        const std::string body = Chunk(map, index).body;
        return Bytes(body.begin(), body.end());
    }

    // Present in the cache file: no future, no request.
    static bool IsStored(const StreamedMap& map, int32_t index)
    {
        std::vector<ChunkFuture> futures;
        return COnlineMapCache::GetChunkFutures(map.file, index, index, futures).IsSuccess() && futures.empty();
    }
};

TEST_F(OnlineMapCacheTest, EveryWaitingReaderGetsTheOneReplyOfAChunk)
{
    const StreamedMap map = Stream();
    std::vector<ChunkFuture> first = RequestChunks(map, 0, 0);
    std::vector<ChunkFuture> second = RequestChunks(map, 0, 0);
    ASSERT_EQ(Await(first[0]), eLowHttpStatusSuccess);
    ASSERT_EQ(Await(second[0]), eLowHttpStatusSuccess);
    EXPECT_EQ(RequestsFor(map, 0), 1u);

    // Received but not yet written: served from memory, nothing new is asked.
    Bytes data;
    ASSERT_EQ(WaitForChunk(map, 0, data), EReadState::Success);
    EXPECT_EQ(data, ChunkBytes(map, 0));
    std::vector<ChunkFuture> none;
    EXPECT_TRUE(COnlineMapCache::GetChunkFutures(map.file, 0, 0, none).IsSuccess());
    EXPECT_TRUE(none.empty());

    EXPECT_GE(COnlineMapCache::Sync(), 1u);
    EXPECT_TRUE(IsStored(map, 0));
    Bytes stored;
    EXPECT_EQ(WaitForChunk(map, 0, stored), EReadState::Success);
    EXPECT_EQ(stored, data);
    EXPECT_EQ(RequestsFor(map, 0), 1u);
    EXPECT_EQ(m_server.Requests().back().Header("connection"), "keep-alive");
}

TEST_F(OnlineMapCacheTest, SynchronousReadRequestsOnceAndAnswersPendingMeanwhile)
{
    const StreamedMap map = Stream();
    HttpReply slow = Chunk(map, 2);
    slow.delay = std::chrono::milliseconds(300);
    ServeChunk(map, 2, slow);
    Bytes data;
    bool custom = false;
    uint16_t size = 0;
    EXPECT_EQ(COnlineMapCache::GetChunk(data, custom, size, 2, map.file).Get(), EReadState::Pending);
    EXPECT_EQ(COnlineMapCache::GetChunk(data, custom, size, 2, map.file).Get(), EReadState::Pending);
    ASSERT_EQ(WaitForChunk(map, 2, data), EReadState::Success);
    EXPECT_EQ(data, ChunkBytes(map, 2));
    EXPECT_EQ(RequestsFor(map, 2), 1u);
}

TEST_F(OnlineMapCacheTest, BadAnswersFailTheirWaitersWithTheReasonAndAreFetchedAgain)
{
    struct Case
    {
        const char* name;
        HttpReply reply;
        EReason reason;
        int32_t httpCode = 0;
    };
    HttpReply truncated = HttpReply::Answer(200, std::string(500, 'x'));
    truncated.cutAfter = 100;
    HttpReply dropped = HttpReply::Act(HttpReply::EAction::Close);
    dropped.delay = std::chrono::milliseconds(50);
    const Case cases[] = {
        {"not found", HttpReply::Answer(404, "no such chunk"), EReason::HttpStatus, 404},
        {"server error", HttpReply::Answer(503, "busy"), EReason::HttpStatus, 503},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset), EReason::ConnectionFailed},
        {"dropped", dropped, EReason::ConnectionFailed},
        {"truncated", truncated, EReason::ConnectionFailed},
        {"garbage", HttpReply::Raw("HTTP/1.1 banana\r\n\r\n"), EReason::ConnectionFailed},
        {"empty", HttpReply::Answer(200, ""), EReason::EmptyBody},
        {"oversized", HttpReply::Answer(200, std::string(70000, 'x')), EReason::OversizedBody},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const StreamedMap map = Stream();
        ServeChunk(map, 1, c.reply);
        std::vector<ChunkFuture> futures = RequestChunks(map, 0, 1);
        EXPECT_EQ(Await(futures[0]), eLowHttpStatusSuccess);
        const std::optional<Library::COnlineChunkError> failure = AwaitChunkError(futures[1]);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->Reason(), c.reason);
        EXPECT_EQ(failure->HttpCode(), c.httpCode);

        // Until the next step the failure stands: no second request.
        std::vector<ChunkFuture> again;
        EXPECT_TRUE(COnlineMapCache::GetChunkFutures(map.file, 1, 1, again).IsError());
        Bytes data;
        bool custom = false;
        uint16_t size = 0;
        EXPECT_EQ(COnlineMapCache::GetChunk(data, custom, size, 1, map.file).Get(), EReadState::Pending);
        EXPECT_GE(COnlineMapCache::Sync(), 2u);
        EXPECT_TRUE(IsStored(map, 0));

        ServeChunk(map, 1, Chunk(map, 1));
        std::vector<ChunkFuture> retry = RequestChunks(map, 1, 1);
        EXPECT_EQ(Await(retry[0]), eLowHttpStatusSuccess);
        EXPECT_GE(COnlineMapCache::Sync(), 1u);
        ASSERT_EQ(WaitForChunk(map, 1, data), EReadState::Success);
        EXPECT_EQ(data, ChunkBytes(map, 1));
        EXPECT_EQ(RequestsFor(map, 1), 2u);
    }
}

TEST_F(OnlineMapCacheTest, ServerThatNeverAnswersTimesOut)
{
    const StreamedMap map = Stream();
    ServeChunk(map, 0, HttpReply::Act(HttpReply::EAction::Silence));
    std::vector<ChunkFuture> futures = RequestChunks(map, 0, 0);
    const std::optional<Library::COnlineChunkError> failure = AwaitChunkError(futures[0], std::chrono::seconds(20));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Reason(), EReason::TimedOut);
    EXPECT_GE(COnlineMapCache::Sync(), 1u);
    EXPECT_FALSE(IsStored(map, 0));
}

TEST_F(OnlineMapCacheTest, WithoutStreamingOrNetworkOnlyStoredChunksAreRead)
{
    const StreamedMap map = Stream();
    ASSERT_EQ(Await(RequestChunks(map, 1, 1)[0]), eLowHttpStatusSuccess);
    ASSERT_GE(COnlineMapCache::Sync(), 1u);
    const size_t requests = m_server.Requests().size();

    for (const char* off : {"streaming", "network"})
    {
        SCOPED_TRACE(off);
        if (std::string(off) == "streaming")
            Manager().EnableStreaming(false);
        else
            CLowNet::NetDeinitialize();
        Bytes data;
        bool custom = false;
        uint16_t size = 0;
        EXPECT_EQ(COnlineMapCache::GetChunk(data, custom, size, 1, map.file).Get(), EReadState::Success);
        EXPECT_EQ(COnlineMapCache::GetChunk(data, custom, size, 0, map.file).Get(), EReadState::Error);
        std::vector<ChunkFuture> futures;
        EXPECT_TRUE(COnlineMapCache::GetChunkFutures(map.file, 1, 1, futures).IsSuccess());
        EXPECT_TRUE(COnlineMapCache::GetChunkFutures(map.file, 0, 2, futures).IsError());
        EXPECT_TRUE(futures.empty());
        Manager().EnableStreaming(true);
        ASSERT_TRUE(CLowNet::NetInitialize());
    }
    EXPECT_EQ(m_server.Requests().size(), requests);
}

TEST_F(OnlineMapCacheTest, ChunkFuturesKeepWhatTheCallerHeldAndRefuseIndexesOutsideTheFile)
{
    const StreamedMap map = Stream();
    std::vector<ChunkFuture> futures;
    EXPECT_TRUE(COnlineMapCache::GetChunkFutures(map.file, 2, 1, futures).IsSuccess());
    futures = RequestChunks(map, 3, 3);
    EXPECT_TRUE(COnlineMapCache::GetChunkFutures(map.file, 2, 1, futures).IsPending());
    EXPECT_EQ(futures.size(), 1u);
    EXPECT_TRUE(COnlineMapCache::GetChunkFutures(map.file, 3, 4, futures).IsError());
    EXPECT_TRUE(COnlineMapCache::GetChunkFutures(map.file, -1, 0, futures).IsError());
    Bytes data;
    bool custom = false;
    uint16_t size = 0;
    EXPECT_EQ(COnlineMapCache::GetChunk(data, custom, size, 4, map.file).Get(), EReadState::Error);
    EXPECT_EQ(Await(futures[0]), eLowHttpStatusSuccess);
    // A record the cache never registered reads nothing.
    Library::COnlineMapCache::TOnlineFile stranger = map.file;
    stranger.m_key = Library::TOnlineMapFileKey("zzz.lv9");
    EXPECT_EQ(COnlineMapCache::GetChunk(data, custom, size, 0, stranger).Get(), EReadState::Error);
    EXPECT_TRUE(COnlineMapCache::GetChunkFutures(stranger, 0, 0, futures).IsError());
}

TEST_F(OnlineMapCacheTest, DamagedChunkIsReportedAndFetchedAgain)
{
    const StreamedMap map = Stream();
    ASSERT_EQ(Await(RequestChunks(map, 0, 0)[0]), eLowHttpStatusSuccess);
    ASSERT_GE(COnlineMapCache::Sync(), 1u);
    // The first record starts behind the table of 4 entries and the table word.
    const uint8_t flipped = static_cast<uint8_t>(ChunkBytes(map, 0)[3] ^ 0x40);
    Library::Filesystem::FileSetPointer(map.file.m_hFile, 40 + 2 + 3, 1);
    ASSERT_TRUE(Library::Filesystem::FileWrite(map.file.m_hFile, &flipped, 1, nullptr));

    CLogCapture log;
    Bytes data;
    ASSERT_EQ(WaitForChunk(map, 0, data), EReadState::Success);
    EXPECT_EQ(data, ChunkBytes(map, 0));
    EXPECT_EQ(RequestsFor(map, 0), 2u);
    EXPECT_EQ(log.Lines().at(0), "E Reloading corrupted chunk in " + map.key + " : 0");
}

TEST_F(OnlineMapCacheTest, RegistrationOpensTheCacheFileAgainAfterARestart)
{
    const StreamedMap map = Stream();
    ASSERT_EQ(Await(RequestChunks(map, 2, 2)[0]), eLowHttpStatusSuccess);
    ASSERT_GE(COnlineMapCache::Sync(), 1u);
    EXPECT_FALSE(COnlineMapCache::Empty());

    // The key alone names a cache file: another folder's file of the same name gets the first record.
    COnlineMapCache::TOnlineFile same;
    Root::CFilePath samePath;
    ASSERT_TRUE(COnlineMapCache::CreateOnlineMap(("other/" + map.key).c_str(), samePath, same).IsSuccess());
    EXPECT_EQ(same.m_hFile, map.file.m_hFile);
    EXPECT_EQ(samePath, Root::CFilePath(("other/" + map.key + ".online").c_str()));

    COnlineMapCache::Destroy();
    EXPECT_TRUE(COnlineMapCache::Empty());
    COnlineMapCache::Init();
    StreamedMap again = map;
    ASSERT_TRUE(COnlineMapCache::CreateOnlineMap(map.mapPath.c_str(), again.cachePath, again.file).IsSuccess());
    EXPECT_EQ(again.cachePath, map.cachePath);
    EXPECT_TRUE(IsStored(again, 2));
    EXPECT_FALSE(IsStored(again, 1));
}

TEST_F(OnlineMapCacheTest, RegistrationNeedsAKeyAndAHeader)
{
    COnlineMapCache::TOnlineFile file;
    Root::CFilePath cachePath;
    EXPECT_TRUE(COnlineMapCache::CreateOnlineMap("streamed/toolong.lv0", cachePath, file).IsError());
    EXPECT_TRUE(COnlineMapCache::CreateOnlineMap("streamed/nohdr.lv0", cachePath, file).IsError());
    EXPECT_EQ(file.m_hFile, Library::Filesystem::InvalidFileHandle());
    EXPECT_TRUE(COnlineMapCache::Empty());
}

TEST_F(OnlineMapCacheTest, DestroyBreaksThePromisesOfRepliesStillOnTheirWay)
{
    const StreamedMap map = Stream();
    ServeChunk(map, 0, HttpReply::Act(HttpReply::EAction::Silence));
    std::vector<ChunkFuture> futures = RequestChunks(map, 0, 0);
    ASSERT_TRUE(m_server.WaitForRequests(1));
    COnlineMapCache::Destroy();
    ASSERT_EQ(futures[0].WaitFor(std::chrono::seconds(5)), Library::EFutureStatus::Ready);
    EXPECT_THROW(futures[0].GetValue(), Library::CFutureError);
}

TEST_F(OnlineMapCacheTest, WhileThePoolsAreLockedNoChunkIsLeftWaiting)
{
    const StreamedMap map = Stream();
    HttpReply slow = Chunk(map, 0);
    slow.delay = std::chrono::milliseconds(300);
    ServeChunk(map, 0, slow);
    std::vector<ChunkFuture> arriving = RequestChunks(map, 0, 0);
    ASSERT_TRUE(m_server.WaitForRequests(1));

    Library::CThreadPoolManager& pools = Root::CSingleton<Library::CThreadPoolManager>::ref();
    pools.LockThreadPools();
    // The reply that comes meanwhile is not kept, but its reader learns of it.
    const std::optional<Library::COnlineChunkError> dropped = AwaitChunkError(arriving[0]);
    EXPECT_TRUE(dropped && dropped->Reason() == EReason::NotFetched);
    // A refused request reaches the caller; the chunk's waiters fail with it.
    std::vector<ChunkFuture> refused;
    EXPECT_THROW(COnlineMapCache::GetChunkFutures(map.file, 1, 1, refused), Library::work_queue_done);
    ASSERT_EQ(refused.size(), 1u);
    const std::optional<Library::COnlineChunkError> unsent = AwaitChunkError(refused[0]);
    EXPECT_TRUE(unsent && unsent->Reason() == EReason::NotFetched);
    pools.UnlockThreadPools();

    EXPECT_GE(COnlineMapCache::Sync(), 2u);
    std::vector<ChunkFuture> later = RequestChunks(map, 0, 1);
    EXPECT_EQ(Await(later[0]), eLowHttpStatusSuccess);
    EXPECT_EQ(Await(later[1]), eLowHttpStatusSuccess);
}

TEST_F(OnlineMapCacheTest, StepsTraceEveryChunkWhileTheLogSwitchIsOnAndCountTheStoredOnes)
{
    const StreamedMap map = Stream();
    ServeChunk(map, 1, HttpReply::Answer(500, ""));
    std::vector<ChunkFuture> futures = RequestChunks(map, 0, 1);
    Await(futures[0]);
    AwaitChunkError(futures[1]);
    Library::CFileOpStats& stats = Root::CSingleton<Library::CFileOpStats>::ref();
    const unsigned long stored = stats.GetFilteredStats(Library::CFileOpStats::TotalChunks);
    CLogCapture log;
    COnlineMapCache::Sync();
    const std::string size = std::to_string(ChunkBytes(map, 0).size());
    EXPECT_EQ(log.Count("T js:handlers.onlineio.onChunkReceived({file:'" + map.key + "', chunk:0, size:" + size +
                        ", level: 0});\n"),
              1u);
    EXPECT_EQ(
        log.Count("T js:handlers.onlineio.onChunkTimedOut({file:'" + map.key + "', chunk:1, size:0, level: 0});\n"),
        1u);
    EXPECT_EQ(stats.GetFilteredStats(Library::CFileOpStats::TotalChunks), stored + 1);

    Manager().SetLogEnabled(false);
    ServeChunk(map, 1, Chunk(map, 1));
    Await(RequestChunks(map, 1, 1)[0]);
    log.Take();
    COnlineMapCache::Sync();
    Manager().SetLogEnabled(true);
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("js:"), std::string::npos) << line;
}

TEST_F(OnlineMapCacheTest, SyncOnTheEngineThreadLeavesTheWritingToThePool)
{
    ASSERT_NE(nullptr, Library::CDispatcher::CreateThread());
    const StreamedMap map = Stream();
    ASSERT_EQ(Await(RequestChunks(map, 1, 1)[0]), eLowHttpStatusSuccess);
    uint32_t processed = 1;
    OnDispatcher([&] { processed = COnlineMapCache::Sync(); });
    EXPECT_EQ(processed, 0u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!IsStored(map, 1) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(IsStored(map, 1));
    StopDispatcher();
}
}  // namespace
