#include "Position/Source/TimeWatcher/CTimeWatcher.h"

#include "Support/Threads/ScopedThreadStartRefusal.h"
#include "Support/Threads/WaitUntil.h"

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
using Clock = std::chrono::steady_clock;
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

TEST(CTimeWatcher, RunsEachActionAtOrAfterItsDeadlineInDeadlineOrder)
{
    Firings firings;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    const Clock::time_point added = Clock::now();
    watcher.AddRecord(milliseconds(400), firings.Record("late"));
    // Earlier than the deadline the thread waits for: the insertion wakes it for the new earliest.
    watcher.AddRecord(milliseconds(60), firings.Record("early"));
    watcher.AddRecord(milliseconds(150), firings.Record("same-a"));
    watcher.AddRecord(milliseconds(150), firings.Record("same-b"));

    ASSERT_TRUE(WaitUntil([&] { return firings.Count() == 4; }));
    const std::vector<std::string> names = firings.Names();
    EXPECT_EQ(names.front(), "early");
    EXPECT_EQ(names.back(), "late");
    EXPECT_TRUE((names[1] == "same-a" && names[2] == "same-b") || (names[1] == "same-b" && names[2] == "same-a"));
    EXPECT_GE(firings.TimeOf(0) - added, milliseconds(60));
    EXPECT_GE(firings.TimeOf(3) - added, milliseconds(400));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(firings.ThreadOf(i), "CTimeWatcher-Test");
}

TEST(CTimeWatcher, ZeroAndNegativeDurationsFireAtTheNextPass)
{
    Firings firings;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    watcher.AddRecord(milliseconds(0), firings.Record("zero"));
    watcher.AddRecord(milliseconds(-5), firings.Record("negative"));
    EXPECT_TRUE(WaitUntil([&] { return firings.Count() == 2; }, milliseconds(5000)));
    EXPECT_EQ(firings.ThreadOf(0), "CTimeWatcher-Test");
}

// An action may put the next limit on the same watcher: actions run without the watcher's lock.
TEST(CTimeWatcher, AnActionMayAddARecord)
{
    Firings firings;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    watcher.AddRecord(milliseconds(10), [&] { watcher.AddRecord(milliseconds(10), firings.Record("chained")); });
    EXPECT_TRUE(WaitUntil([&] { return firings.Count() == 1; }, milliseconds(5000)));
}

TEST(CTimeWatcher, AThrowingActionLeavesTheOthersFiring)
{
    Firings firings;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    watcher.AddRecord(milliseconds(5), [] { throw std::runtime_error("action failed"); });
    watcher.AddRecord(milliseconds(20), firings.Record("after"));
    EXPECT_TRUE(WaitUntil([&] { return firings.Count() == 1; }, milliseconds(5000)));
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
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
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
