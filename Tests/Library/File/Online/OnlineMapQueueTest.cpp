/*
 * Checks that the queue runs the newest task first and that a map job which is destroyed without
 * running still answers for its chunk. Such a job leaves a failed reply in a store shared by the
 * process, where GetPacketState finds it by key until Sync moves it out. Each test therefore uses
 * a key of its own and takes its reply out again.
 */
#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/File/Online/COnlineMapJob.h"

#include "Support/Threads/CGate.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace
{
using Library::COnlineMapJob;
using Library::TOnlineMapChunkKey;
using Library::TOnlineMapFileKey;

// Records its name when it runs; the first one waits for the gate.
class CNamedTask : public Library::ITask
{
public:
    // Keeps references to the list, the mutex and the gate, which must outlive the pool; a null
    // gate means no waiting.
    CNamedTask(std::string name, std::vector<std::string>& order, std::mutex& mutex, CGate* gate = nullptr)
        : m_strName(std::move(name)), m_order(order), m_mutex(mutex), m_pGate(gate)
    {
    }
    void Execute() override
    {
        // Waits before taking the mutex, so a held task does not block others that use the list.
        if (m_pGate)
            m_pGate->Wait();
        std::lock_guard lock(m_mutex);
        m_order.push_back(m_strName);
    }
    const char* GetTag() const override { return m_strName.c_str(); }
    unsigned long GetId() const override { return 0; }

private:
    std::string m_strName;
    std::vector<std::string>& m_order;
    std::mutex& m_mutex;
    CGate* m_pGate;
};

TEST(OnlineMapQueueTest, NewestTaskRunsFirst)
{
    std::vector<std::string> order;
    std::mutex mutex;
    CGate gate;
    // A single worker, since two could run tasks side by side and leave the order open.
    Library::CThreadPool<Library::NewestFirstTaskQueue> pool("Online map queue test", 1);
    ASSERT_TRUE(pool.TryCreate());
    pool.Post(std::make_shared<CNamedTask>("busy", order, mutex, &gate));
    // Nothing pending means the worker has taken "busy" and is held by the gate. Otherwise "busy"
    // would be queued with the others and, as the oldest, run last.
    ASSERT_TRUE(WaitUntil([&] { return pool.GetPendingTasks() == 0; }));
    for (const char* name : {"A", "B", "C"})
        pool.Post(std::make_shared<CNamedTask>(name, order, mutex));
    EXPECT_EQ(pool.GetPendingTasks(), 3u);
    gate.Open();
    const auto ran = [&]
    {
        std::lock_guard lock(mutex);
        return order.size();
    };
    ASSERT_TRUE(WaitUntil([&] { return ran() == 4; }));
    // With the pool gone no task can write any more, so the list is read below without the mutex.
    pool.Destroy();
    EXPECT_EQ(order, (std::vector<std::string>{"busy", "C", "B", "A"}));
}

TEST(OnlineMapQueueTest, JobDroppedUnrunLeavesAFailedReplyWithoutBytes)
{
    const TOnlineMapChunkKey key{TOnlineMapFileKey("q01.lv0"), 4};
    // Dropping the only reference destroys the job before it was ever run.
    std::make_shared<COnlineMapJob>(key).reset();

    ELowHttpResponseStatus status = eLowHttpStatusUnknown;
    ASSERT_TRUE(COnlineMapJob::GetPacketState(key, status));
    EXPECT_EQ(status, eLowHttpStatusError);
    std::vector<uint8_t> data;
    uint16_t size = 0;
    bool custom = false;
    EXPECT_FALSE(COnlineMapJob::GetPacketData(key, size, custom, data));

    COnlineMapJob::PacketMap packets;
    // At least one, because replies of other tests may be collected along with this one.
    EXPECT_GE(COnlineMapJob::Sync(packets), 1u);
    ASSERT_EQ(packets.count(key), 1u);
    EXPECT_EQ(packets[key].m_nSize, 0xFFFFFFFFu);
    EXPECT_EQ(packets[key].m_pData, nullptr);
    // Sync moved the reply into the map, so the key is unknown from here on.
    EXPECT_FALSE(COnlineMapJob::GetPacketState(key, status));

    COnlineMapJob::PacketMap none;
    // Replies of other tests may still come in.
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            COnlineMapJob::Sync(none);
            return COnlineMapJob::IsEmpty();
        }));
    EXPECT_EQ(COnlineMapJob::Sync(none), 0u);
    EXPECT_TRUE(none.empty());
}

TEST(OnlineMapQueueTest, StoppedQueueRefusesAJobAndItsChunkFails)
{
    const TOnlineMapChunkKey key{TOnlineMapFileKey("q02.lv0"), 1};
    Library::NewestFirstTaskQueue queue;
    queue.Stop();
    queue.Clear();
    // The refused job has no other owner, so it is destroyed with this statement and leaves its
    // failed reply.
    EXPECT_FALSE(queue.Push(std::make_shared<COnlineMapJob>(key)));
    EXPECT_EQ(queue.Size(), 0u);

    // Nobody will fetch the chunk: its waiters learn it now instead of waiting for ever.
    ELowHttpResponseStatus status = eLowHttpStatusUnknown;
    ASSERT_TRUE(COnlineMapJob::GetPacketState(key, status));
    EXPECT_EQ(status, eLowHttpStatusError);
    COnlineMapJob::PacketMap packets;
    // Takes the reply out so that it does not stay in the shared store.
    COnlineMapJob::Sync(packets);
}
}  // namespace
