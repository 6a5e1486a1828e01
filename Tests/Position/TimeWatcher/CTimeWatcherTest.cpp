#include "Position/Source/TimeWatcher/CTimeWatcher.h"

#include "Support/Library/VirtualTime.h"
#include "Support/Threads/ScopedThreadStartRefusal.h"

#include "PAL/System/CLowThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Clock = PAL::EngineClock;
using std::chrono::milliseconds;

// What fired, in order, when, and on which thread.
class Firings
{
public:
    std::function<void()> Record(std::string name)
    {
        return [this, name = std::move(name)]
        {
            std::lock_guard lock(m_mutex);
            m_names.push_back(name);
            m_times.push_back(Clock::now());
            const char* thread = CLowThread::GetThreadName();
            m_threads.push_back(thread ? thread : "");
        };
    }

    size_t Count()
    {
        std::lock_guard lock(m_mutex);
        return m_names.size();
    }
    std::vector<std::string> Names()
    {
        std::lock_guard lock(m_mutex);
        return m_names;
    }
    Clock::time_point TimeOf(size_t i)
    {
        std::lock_guard lock(m_mutex);
        return m_times.at(i);
    }
    std::string ThreadOf(size_t i)
    {
        std::lock_guard lock(m_mutex);
        return m_threads.at(i);
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_names;
    std::vector<Clock::time_point> m_times;
    std::vector<std::string> m_threads;
};

// On a virtual clock: each action at its deadline's tick; those due at one tick in the order they were added.
TEST(CTimeWatcher, RunsEachActionAtItsDeadlineInDeadlineOrder)
{
    MorvaTest::CVirtualTime time;
    Firings firings;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    watcher.AddRecord(milliseconds(400), firings.Record("late"));
    // Earlier than the deadline the thread waits for: the insertion wakes it for the new earliest.
    watcher.AddRecord(milliseconds(60), firings.Record("early"));
    watcher.AddRecord(milliseconds(150), firings.Record("same-a"));
    watcher.AddRecord(milliseconds(150), firings.Record("same-b"));

    ASSERT_TRUE(time.Advance(milliseconds(399)));
    EXPECT_EQ(firings.Names(), (std::vector<std::string>{"early", "same-a", "same-b"}));
    ASSERT_TRUE(time.Advance(milliseconds(1)));
    EXPECT_EQ(firings.Names(), (std::vector<std::string>{"early", "same-a", "same-b", "late"}));
    const milliseconds due[] = {milliseconds(60), milliseconds(150), milliseconds(150), milliseconds(400)};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(firings.TimeOf(i).time_since_epoch(), due[i]) << i;
        EXPECT_EQ(firings.ThreadOf(i), "CTimeWatcher-Test");
    }
}

TEST(CTimeWatcher, ZeroAndNegativeDurationsFireAtTheNextPass)
{
    MorvaTest::CVirtualTime time;
    Firings firings;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    watcher.AddRecord(milliseconds(0), firings.Record("zero"));
    watcher.AddRecord(milliseconds(-5), firings.Record("negative"));
    ASSERT_TRUE(time.WaitForIdle());
    EXPECT_EQ(firings.Count(), 2u);
    EXPECT_EQ(firings.ThreadOf(0), "CTimeWatcher-Test");
}

// An action may put the next limit on the same watcher: actions run without the watcher's lock.
TEST(CTimeWatcher, AnActionMayAddARecord)
{
    MorvaTest::CVirtualTime time;
    Firings firings;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    watcher.AddRecord(milliseconds(10), [&] { watcher.AddRecord(milliseconds(10), firings.Record("chained")); });
    ASSERT_TRUE(time.Advance(milliseconds(20)));
    EXPECT_EQ(firings.Count(), 1u);
    EXPECT_EQ(firings.TimeOf(0).time_since_epoch(), milliseconds(20));
}

TEST(CTimeWatcher, AThrowingActionLeavesTheOthersFiring)
{
    MorvaTest::CVirtualTime time;
    Firings firings;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    watcher.AddRecord(milliseconds(5), [] { throw std::runtime_error("action failed"); });
    watcher.AddRecord(milliseconds(20), firings.Record("after"));
    ASSERT_TRUE(time.Advance(milliseconds(20)));
    EXPECT_EQ(firings.Count(), 1u);
}

// Whatever waits on a limit must learn that it ran out when the watcher goes: the pending actions run, earliest
// first, on the watcher's thread before it ends, long before their deadlines.
TEST(CTimeWatcher, DestructionRunsThePendingActions)
{
    Firings firings;
    const Clock::time_point start = Clock::now();
    {
        Library::CTimeWatcher watcher("CTimeWatcher-Test");
        watcher.AddRecord(std::chrono::hours(2), firings.Record("second"));
        watcher.AddRecord(std::chrono::hours(1), firings.Record("first"));
    }
    EXPECT_LT(Clock::now() - start, std::chrono::hours(1));
    EXPECT_EQ(firings.Names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(firings.ThreadOf(0), "CTimeWatcher-Test");
}

TEST(CTimeWatcher, WithoutAThreadALimitRunsOutAtOnce)
{
    Firings firings;
    const MorvaTest::ScopedThreadStartRefusal refusal("CTimeWatcher-Refused");
    Library::CTimeWatcher watcher("CTimeWatcher-Refused");
    watcher.AddRecord(std::chrono::hours(1), firings.Record("refused"));
    EXPECT_EQ(firings.Count(), 1u);
}
}  // namespace
