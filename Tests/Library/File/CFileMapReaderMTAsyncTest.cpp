/*
 * Checks the asynchronous reads of CFileMapReaderMT: single reads into a caller's or an owned
 * buffer, and requests of several parts. A local map answers before the call returns, so those
 * tests inspect the future at once. Two derived readers override the virtual single read to make
 * parts arrive late or fail, which shows how the multi-part read gathers its parts. The last test
 * starts reads on pool workers and continues them there. Expected bytes come from the 10000 bytes
 * of content that SetUp wrote to async.map.
 */
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include "MapReaderTestBase.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Library::CFile;
using Library::CFileMapReaderMT;
using Library::CFuture;
using MapWriter::EMapFileTag;
using MorvaTest::Bytes;

const MorvaTest::MapFileCase kMap2{"Map2", EMapFileTag::Map2};

class CFileMapReaderMTAsyncTest : public MapReaderTestBase
{
protected:
    void SetUp() override
    {
        // The base is set up first, since WriteMap and OpenReader below come from it.
        MapReaderTestBase::SetUp();
        m_content = MorvaTest::SampleText(10000, 21);
        m_reader = OpenReader(WriteMap("async.map", kMap2, m_content));
    }

    static std::string Text(const unsigned char* data, uint64_t size)
    {
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    std::string Expected(size_t offset, size_t size) const
    {
        // Ranges given here are already cut to the content, as in Expected(9990, 10) for a read of
        // 100 bytes at 9990.
        const Bytes slice = Slice(m_content, offset, size);
        return std::string(slice.begin(), slice.end());
    }

    Bytes m_content;
    std::unique_ptr<CFileMapReaderMT> m_reader;
};

TEST_F(CFileMapReaderMTAsyncTest, LocalReadsResolveBeforeTheCallReturns)
{
    char buffer[100] = {};
    CLogCapture log;
    // The content has 10000 bytes, so offset 10001 is refused by the seek. The failure arrives as
    // a finished future with m_bSuccess false, not as an exception.
    auto beyond = m_reader->ReadAsync(buffer, 10001, 5);
    EXPECT_EQ(log.CountContaining("CFileMapReaderMT::Seek: offset outside the file"), 1u);
    ASSERT_TRUE(beyond.IsReady());
    const CFile::AsyncReadResult failed = beyond.GetValue();
    EXPECT_FALSE(failed.m_bSuccess);
    EXPECT_EQ(failed.m_nBytesRead, 0u);

    // At the end the caller's buffer form reports the shorter read as a success, the owned form as a failure.
    const CFile::AsyncReadResult shortRead = m_reader->ReadAsync(buffer, 9990, 100).GetValue();
    EXPECT_TRUE(shortRead.m_bSuccess);
    EXPECT_EQ(shortRead.m_nBytesRead, 10u);
    auto owned = m_reader->ReadAsync(9990, 100);
    ASSERT_TRUE(owned.IsReady());
    CFile::AsyncReadBufferedResult tail = owned.GetValue();
    EXPECT_FALSE(tail.m_bSuccess);
    EXPECT_EQ(Text(tail.m_data.m_pData, tail.m_data.m_nSize), Expected(9990, 10));
    // CheckResult turns the failure flag into an exception; the bytes that were read stay
    // available in m_data either way.
    EXPECT_THROW(tail.CheckResult(), CFile::read_error);

    // Hands the earlier result's buffer back for reuse. tail.m_data is moved from here on, so all
    // checks on it have to come before this line.
    CFile::AsyncReadBufferedResult whole = m_reader->ReadAsync(4090, 20, std::move(tail.m_data)).GetValue();
    EXPECT_TRUE(whole.m_bSuccess);
    EXPECT_EQ(Text(whole.m_data.m_pData, whole.m_data.m_nSize), Expected(4090, 20));
}

TEST_F(CFileMapReaderMTAsyncTest, MultiPartReadMarksEachPart)
{
    auto none = m_reader->MultiReadAsync(Request({}));
    ASSERT_TRUE(none.IsReady());
    EXPECT_TRUE(none.GetValue().m_reads.empty());

    // The second part starts beyond the end and fails alone. The third asks for 8 bytes at 9995,
    // where 5 are left, and counts as a success with the shorter length.
    auto parts = m_reader->MultiReadAsync(Request({{4000, 200}, {20000, 4}, {9995, 8}}));
    ASSERT_TRUE(parts.IsReady());
    const CFile::MultiReadAsyncDesc result = parts.GetValue();
    EXPECT_FALSE(result.m_reads[0].m_bFailed);
    EXPECT_EQ(Text(result.m_reads[0].m_pData, result.m_reads[0].m_nBytesRead), Expected(4000, 200));
    EXPECT_TRUE(result.m_reads[1].m_bFailed);
    EXPECT_EQ(result.m_reads[1].m_nBytesRead, 0u);
    EXPECT_FALSE(result.m_reads[2].m_bFailed);
    EXPECT_EQ(Text(result.m_reads[2].m_pData, result.m_reads[2].m_nBytesRead), Expected(9995, 5));
}

// Parts side by side, as a tile's names are, each get their own bytes, across block borders and at the file's end,
// whatever the reader makes of them.
TEST_F(CFileMapReaderMTAsyncTest, PartsSideBySideGetTheirOwnBytes)
{
    // The parts overlap, touch and nest: 4090 to 4098 runs into 4094 to 4110, the next starts
    // exactly at 4110, and 4100 to 4102 lies inside the second. The last one asks for 20 bytes at
    // 9994 but only 6 remain. The lambda builds a fresh request for each file.
    const auto request = [] { return Request({{4090, 8}, {4094, 16}, {4110, 4}, {4100, 2}, {9990, 8}, {9994, 20}}); };
    std::vector<std::unique_ptr<CFile>> files;
    // The fixture's reader moves into the list, so m_reader is null for the rest of the test.
    files.push_back(std::move(m_reader));
    // A plain CFile over the same bytes has to give the same answers, so both kinds run through
    // one set of expectations.
    files.push_back(std::make_unique<CFile>());
    WriteFile("plain.bin", std::string(m_content.begin(), m_content.end()));
    ASSERT_TRUE(files.back()->Open("plain.bin", CFile::EAccessMode::Read).IsSuccess());
    for (const std::unique_ptr<CFile>& file : files)
    {
        const CFile::MultiReadAsyncDesc result = file->MultiReadAsync(request()).GetValue();
        const std::vector<std::pair<size_t, size_t>> expected = {{4090, 8}, {4094, 16}, {4110, 4},
                                                                 {4100, 2}, {9990, 8},  {9994, 6}};
        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_FALSE(result.m_reads[i].m_bFailed) << i;
            EXPECT_EQ(Text(result.m_reads[i].m_pData, result.m_reads[i].m_nBytesRead),
                      Expected(expected[i].first, expected[i].second))
                << i;
        }
        // The position is left where the last part ended, 9994 + 6.
        EXPECT_EQ(file->GetPosition(), 10000u);
    }
}

// A reader whose parts arrive later or throw, as the parts of a streamed map do.
class CDeferredReader : public CFileMapReaderMT
{
public:
    using CFileMapReaderMT::CFileMapReaderMT;
    using CFileMapReaderMT::ReadAsync;

    // The owned-buffer read and the multi-part read of the base reach their bytes through this
    // virtual overload, so overriding it alone defers both. The using-declaration for ReadAsync
    // keeps the base's other overloads visible, which this override would otherwise hide.
    CFuture<AsyncReadResult> ReadAsync(void* buffer, unsigned int offset, unsigned int size) override
    {
        // This part fails at once and is never queued, so ServeAll doesn't touch it.
        if (offset == kThrowingOffset)
            return Library::MakeExceptionalFuture<AsyncReadResult>(std::make_exception_ptr(std::runtime_error("gone")));
        auto promise = std::make_shared<Library::CPromise<AsyncReadResult>>();
        std::lock_guard lock(m_mutex);
        // The call names the base class on purpose: an unqualified call would come back to this
        // override and queue the part again. The buffer pointer is kept until the part is served,
        // so the buffer must live that long.
        m_pending.emplace_back(promise, [=, this] { return CFileMapReaderMT::ReadAsync(buffer, offset, size); });
        return promise->GetFuture();
    }

    // Serves the deferred parts from another thread, last first.
    void ServeAll()
    {
        // The lock is held until the other thread has been joined, and that thread walks m_pending
        // without taking it. Nothing that SetValue sets off there may queue another read on this
        // reader, as it would wait for this lock.
        std::lock_guard lock(m_mutex);
        std::thread(
            [this]
            {
                // Going backwards completes the parts in the opposite order to their requests, so
                // a result that relied on arrival order would show.
                for (auto part = m_pending.rbegin(); part != m_pending.rend(); ++part)
                    part->first->SetValue(part->second().GetValue());
            })
            .join();
        m_pending.clear();
    }

    static constexpr unsigned int kThrowingOffset = 7777;

private:
    std::mutex m_mutex;
    std::vector<
        std::pair<std::shared_ptr<Library::CPromise<AsyncReadResult>>, std::function<CFuture<AsyncReadResult>()>>>
        m_pending;
};

TEST_F(CFileMapReaderMTAsyncTest, LateAndFailingPartsFinishTheWholeRead)
{
    // Opens the file that SetUp wrote, through a second reader on the same cache.
    CDeferredReader reader(m_cache);
    ASSERT_TRUE(reader.Open("async.map", CFile::EAccessMode::Read).IsSuccess());

    auto owned = reader.ReadAsync(100, 50);
    auto parts = reader.MultiReadAsync(Request({{0, 10}, {5000, 30}}));
    // Three reads are queued by now, one for the owned buffer and two parts; neither future may be
    // ready before they are served.
    EXPECT_FALSE(owned.IsReady());
    EXPECT_FALSE(parts.IsReady());
    reader.ServeAll();
    CFile::AsyncReadBufferedResult read = owned.GetValue();
    EXPECT_TRUE(read.m_bSuccess);
    EXPECT_EQ(Text(read.m_data.m_pData, read.m_data.m_nSize), Expected(100, 50));
    const CFile::MultiReadAsyncDesc result = parts.GetValue();
    EXPECT_EQ(Text(result.m_reads[1].m_pData, result.m_reads[1].m_nBytesRead), Expected(5000, 30));

    // The second part has failed while the first still waits in the queue, so the queue is served
    // before the value is taken. The exception comes out of GetValue, not out of the request.
    auto throwing = reader.MultiReadAsync(Request({{0, 10}, {CDeferredReader::kThrowingOffset, 4}}));
    reader.ServeAll();
    EXPECT_THROW(throwing.GetValue(), std::runtime_error);
    // A lone failing read is never queued and needs no ServeAll.
    EXPECT_THROW(reader.ReadAsync(CDeferredReader::kThrowingOffset, 4).GetValue(), std::runtime_error);
}

// A reader whose parts all complete at once, one of them with an exception.
class CThrowingReader : public CFileMapReaderMT
{
public:
    using CFileMapReaderMT::CFileMapReaderMT;
    using CFileMapReaderMT::ReadAsync;

    // Same failure as in CDeferredReader, but the other parts go straight to the base and finish
    // within the call.
    CFuture<AsyncReadResult> ReadAsync(void* buffer, unsigned int offset, unsigned int size) override
    {
        if (offset == CDeferredReader::kThrowingOffset)
            return Library::MakeExceptionalFuture<AsyncReadResult>(std::make_exception_ptr(std::runtime_error("gone")));
        return CFileMapReaderMT::ReadAsync(buffer, offset, size);
    }
};

TEST_F(CFileMapReaderMTAsyncTest, PartsThatCompleteAtOnceFailTheReadWithTheirException)
{
    CThrowingReader reader(m_cache);
    ASSERT_TRUE(reader.Open("async.map", CFile::EAccessMode::Read).IsSuccess());
    // The failing part stands between two good ones, so the parts on either side must not hide its
    // exception.
    auto throwing = reader.MultiReadAsync(Request({{0, 10}, {CDeferredReader::kThrowingOffset, 4}, {20, 4}}));
    ASSERT_TRUE(throwing.IsReady());
    EXPECT_THROW(throwing.GetValue(), std::runtime_error);
}

TEST_F(CFileMapReaderMTAsyncTest, ReadsFromPoolWorkersContinueOnThePool)
{
    // Declared before the pool is fetched, and destroyed after the futures below.
    const MorvaTest::ScopedCommonPool commonPool;
    Library::LFThreadPool& pool = Library::CThreadPoolManager::CommonThreadPool();
    std::vector<CFuture<std::string>> reads;
    for (uint32_t i = 0; i < 16; ++i)
    {
        // Steps of 650 with reads of 700 bytes make neighbours overlap by 50 bytes.
        const uint32_t offset = i * 650;
        // The read starts only once a worker runs the task, but the test needs a future now. The
        // promise therefore carries the read's own future, and the Then below turns the nested
        // pair into one CFuture<std::string>. It is shared because the task and this loop both use
        // it.
        auto promise = std::make_shared<Library::CPromise<CFuture<std::string>>>();
        pool.Post("MapRead", i, 0,
                  [&, promise, offset]
                  {
                      promise->SetValue(m_reader->ReadAsync(offset, 700)
                                            .Then(
                                                "Check",
                                                [](CFuture<CFile::AsyncReadBufferedResult> done)
                                                {
                                                    CFile::AsyncReadBufferedResult result = done.GetValue();
                                                    // Throws for a short read; the exception travels
                                                    // through the continuation's future to the GetValue
                                                    // at the end of the test.
                                                    result.CheckResult();
                                                    return Text(result.m_data.m_pData, result.m_data.m_nSize);
                                                },
                                                pool));
                  });
        reads.push_back(promise->GetFuture().Then([](CFuture<CFuture<std::string>> inner) { return inner.GetValue(); },
                                                  Library::InlineExecutor()));
    }
    for (uint32_t i = 0; i < 16; ++i)
    {
        SCOPED_TRACE(i);
        // Reads 0 to 14 fit, the last of them ending at 9800. Read 15 covers 9750 to 10450, past
        // the end, and must throw.
        if (i * 650 + 700 <= 10000)
            EXPECT_EQ(reads[i].GetValue(), Expected(i * 650, 700));
        else
            EXPECT_THROW(reads[i].GetValue(), CFile::read_error);
    }
}
}  // namespace
