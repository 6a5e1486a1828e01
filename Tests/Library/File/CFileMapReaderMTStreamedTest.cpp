/*
 * Drives a streamed map whose blocks arrive only when the test allows it. The map file is written
 * and opened as usual, then a block source is attached that reports held blocks as pending and
 * hands out promises for them. Releasing a block fulfils those promises, which lets the waiting
 * read go on. The test uses this to show that a multi-part read with a failing part doesn't finish
 * while an earlier part is still outstanding.
 */
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/File/IStreamedBlockSource.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include "MapReaderTestBase.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

namespace
{
using Library::CFile;
using Library::CReadState;
using Library::EReadState;
using Library::IStreamedBlockSource;
using MorvaTest::Bytes;
using MapWriter::MapFileWriter;

// Bounds the wait, so that a read that never finishes fails the test instead of hanging it.
constexpr auto kWait = std::chrono::seconds(10);

// The blocks of a map file as a streamed file gets them: at hand, or held back until the test releases them.
class CHeldBlockSource : public IStreamedBlockSource
{
public:
    CHeldBlockSource(MapFileWriter writer, std::set<uint32_t> held)
        : m_writer(std::move(writer)), m_held(std::move(held))
    {
    }

    // A held block leaves the buffer and the outputs untouched. Otherwise the stored chunk is
    // built from the writer and copied in.
    CReadState ReadBlock(uint32_t index, std::vector<uint8_t>& buffer, bool& custom, uint16_t& size) override
    {
        std::lock_guard lock(m_mutex);
        if (m_held.count(index) != 0)
            return EReadState::Pending;
        const Bytes chunk = m_writer.BuildChunk(index);
        // The buffer only grows, so it may be longer than the chunk; size tells how many bytes
        // count.
        if (buffer.size() < chunk.size())
            buffer.resize(chunk.size());
        std::memcpy(buffer.data(), chunk.data(), chunk.size());
        // The length travels in 16 bits, so a chunk may have at most 65535 bytes.
        size = static_cast<uint16_t>(chunk.size());
        custom = false;
        return EReadState::Success;
    }

    // Takes the range with both ends included and adds one future for each held block in it. With
    // block 0 held, the range 0 to 2 adds one future and answers Pending; with none held it adds
    // nothing and answers Success.
    CReadState WaitForBlocks(uint32_t first, uint32_t last, std::vector<BlockFuture>& futures) override
    {
        std::lock_guard lock(m_mutex);
        // The caller's vector may already hold futures, so only growth counts.
        const size_t before = futures.size();
        for (uint32_t index = first; index <= last; ++index)
        {
            if (m_held.count(index) != 0)
                futures.push_back(m_waiting[index].emplace_back().GetFuture());
        }
        return futures.size() == before ? EReadState::Success : EReadState::Pending;
    }

    void DiscardBlock(uint32_t) override {}

    // Unholding the block and taking its promises happen under one lock. A concurrent
    // WaitForBlocks therefore either has its promise taken here or finds the block free, and no
    // waiter is left behind.
    void Release(uint32_t index)
    {
        std::vector<Library::CPromise<Library::CVoid>> waiting;
        {
            std::lock_guard lock(m_mutex);
            m_held.erase(index);
            waiting.swap(m_waiting[index]);
        }
        // Fulfilled outside the lock, because a continuation may call ReadBlock at once, which
        // locks the same mutex.
        for (Library::CPromise<Library::CVoid>& promise : waiting)
            promise.SetValue(Library::CVoid{});
    }

private:
    MapFileWriter m_writer;
    std::mutex m_mutex;
    std::set<uint32_t> m_held;
    std::map<uint32_t, std::vector<Library::CPromise<Library::CVoid>>> m_waiting;
};

class CFileMapReaderMTStreamedTest : public MapReaderTestBase
{
protected:
    // Streamed reads go on on the common pool.
    const MorvaTest::ScopedCommonPool m_commonPool;

    // A map of three blocks read through a source that holds back the given blocks.
    void Stream(std::set<uint32_t> held)
    {
        m_content = MorvaTest::SampleText(3 * kBlockLength, 31);
        const MapFileWriter writer = MapFileWriter(MapWriter::EMapFileTag::Map5, kBlockLength).SetContent(m_content);
        m_reader = OpenReader(Write("streamed.map", writer));
        // The source builds its chunks from the same writer as the file, so they agree with the
        // header that the reader opened.
        auto source = std::make_unique<CHeldBlockSource>(writer, std::move(held));
        // Kept before ownership moves to the reader; the pointer is good only as long as the
        // reader keeps the source.
        m_pSource = source.get();
        m_reader->AttachStreamedSource(std::move(source), Library::CThreadPoolManager::CommonThreadPool());
    }

    Bytes m_content;
    // Declared after m_commonPool, so the reader goes first at teardown, while the pool still
    // exists.
    std::unique_ptr<Library::CFileMapReaderMT> m_reader;
    CHeldBlockSource* m_pSource = nullptr;
};

TEST_F(CFileMapReaderMTStreamedTest, MultiPartReadThatFailsAtOnceEndsOnlyAfterThePartsBeforeIt)
{
    Stream({0});
    CLogCapture log;  // keeps the expected out-of-bounds error off the console
    // The second part starts exactly at the length, where nothing is left to read, and fails at
    // once. The first lies in block 0, which is held.
    auto read = m_reader->MultiReadAsync(Request({{10, 20}, {m_reader->GetLength(), 4}}));
    // The first part still writes into the request's buffer once its block comes.
    EXPECT_FALSE(read.IsReady());
    m_pSource->Release(0);
    // Waits with a limit before GetValue, which would otherwise block if the read never ended.
    ASSERT_EQ(read.WaitFor(kWait), Library::EFutureStatus::Ready);
    EXPECT_THROW(read.GetValue(), CFile::read_error);
}
}  // namespace
