// Timers and the futures' timed waits on a virtual clock: each fires, or runs out, at its own tick of the clock as
// the idle barrier moves it, whatever the machine's speed.
#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/System/CLowTime.h"

#include "Support/Library/VirtualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

Library::CTimer& Timer()
{
    return Root::CSingleton<Library::CTimer>::ref();
}

class VirtualTimeTest : public MorvaTest::CVirtualTimeTest
{
};

TEST_F(VirtualTimeTest, TimersFireInOrderAtTheirTicksWhenTheClockIsAdvanced)
{
    std::vector<std::string> fired;  // on the dispatcher only
    const auto record = [&fired](const char* name) {
        return [&fired, name]
        { fired.push_back(std::string(name) + "@" + std::to_string(CLowTime::TimeGetTickApp())); };
    };
    OnDispatcher(
        [&]
        {
            Timer().Schedule("Late", 300, record("late"), /*repeat=*/false);
            Timer().Schedule("Early", 100, record("early"), /*repeat=*/false);
            Timer().Schedule("Every150", 150, record("every150"), /*repeat=*/true);
            const uint32_t cancelled = Timer().Schedule("Cancelled", 200, record("cancelled"), /*repeat=*/false);
            Timer().Cancel(cancelled);
        });
    ASSERT_TRUE(m_time.Advance(299ms));
    OnDispatcher([&] { EXPECT_EQ(fired, (std::vector<std::string>{"early@100", "every150@150"})); });
    ASSERT_TRUE(m_time.Advance(161ms));
    OnDispatcher(
        [&]
        {
            // Due at one tick, the event armed first fires first.
            EXPECT_EQ(fired, (std::vector<std::string>{"early@100", "every150@150", "late@300", "every150@300",
                                                       "every150@450"}));
        });
}

// A pool task waits 500 ms for a promise that nobody keeps: the wait leaves the engine idle, and it ends at the
// tick of its deadline, not one before.
TEST_F(VirtualTimeTest, ATimedFutureWaitEndsWhenTheClockPassesItsDeadlineAndNotBefore)
{
    auto never = std::make_shared<Library::CPromise<int>>();
    std::atomic<int> status{-1};
    std::atomic<uint32_t> endedAt{0};
    Library::CThreadPoolManager::CommonThreadPool().Post("Wait", 0, 0,
                                                         [&, future = never->GetFuture()]
                                                         {
                                                             status = static_cast<int>(future.WaitFor(500ms));
                                                             endedAt = CLowTime::TimeGetTickApp();
                                                         });
    ASSERT_TRUE(m_time.WaitForIdle());
    EXPECT_EQ(m_time.Idle().NextDue(), PAL::EngineClock::time_point(500ms));
    ASSERT_TRUE(m_time.Advance(499ms));
    EXPECT_EQ(status.load(), -1);
    ASSERT_TRUE(m_time.Advance(1ms));
    EXPECT_EQ(status.load(), static_cast<int>(Library::EFutureStatus::Timeout));
    EXPECT_EQ(endedAt.load(), 500u);
}

// Kept by a timer at 200 ms, the promise ends the wait then, with its value.
TEST_F(VirtualTimeTest, ATimedFutureWaitEndsWhenItsFutureIsResolvedInTime)
{
    auto kept = std::make_shared<Library::CPromise<int>>();
    Library::CFuture<int> future = kept->GetFuture();
    OnDispatcher(
        [&]
        {
            Timer().Schedule(
                "Keep", 200, [kept] { kept->SetValue(7); }, /*repeat=*/false);
        });
    std::atomic<uint32_t> endedAt{0};
    std::atomic<bool> ready{false};
    Library::CThreadPoolManager::CommonThreadPool().Post("Wait", 0, 0,
                                                         [&]
                                                         {
                                                             ready =
                                                                 future.WaitFor(500ms) == Library::EFutureStatus::Ready;
                                                             endedAt = CLowTime::TimeGetTickApp();
                                                         });
    ASSERT_TRUE(m_time.Advance(1s));
    EXPECT_TRUE(ready.load());
    EXPECT_EQ(endedAt.load(), 200u);
    EXPECT_EQ(future.GetValue(), 7);
}
}  // namespace
