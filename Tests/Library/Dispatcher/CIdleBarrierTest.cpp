// The idle barrier over the dispatcher, the pools and the clock threads, on a virtual clock: not idle while any of
// them has work, idle only once a chain of hand-offs between them has ended.
#include "Library/Source/Dispatcher/CIdleBarrier.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include "Support/Library/VirtualTime.h"
#include "Support/Threads/CGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace
{
using namespace std::chrono_literals;

Library::CTimer& Timer()
{
    return Root::CSingleton<Library::CTimer>::ref();
}

Library::LFThreadPool& Pool()
{
    return Library::CThreadPoolManager::CommonThreadPool();
}

// Held work: a wait that the clock's waits do not see, so that it counts as work going on.
class CHeld
{
public:
    void Wait() { m_released.wait(); }
    void Release() { m_release.set_value(); }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future().share();
};

class CIdleBarrierTest : public MorvaTest::CVirtualTimeTest
{
protected:
    const Library::CIdleBarrier& m_idle = m_time.Idle();
    PAL::CVirtualClock& m_clock = m_time.Clock();
};

TEST_F(CIdleBarrierTest, NotIdleWhileAPoolTaskOrAHandlerRuns)
{
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_EQ(m_idle.Describe(), "");
    CHeld task;
    Pool().Post("Held", 0, 0, [&] { task.Wait(); });
    EXPECT_FALSE(m_idle.IsIdle());
    EXPECT_NE(m_idle.Describe().find("Common threadpool: "), std::string::npos) << m_idle.Describe();
    task.Release();
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();

    CHeld handler;
    Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Held", [&] { handler.Wait(); }));
    EXPECT_FALSE(m_idle.IsIdle());
    EXPECT_NE(m_idle.Describe().find("dispatcher: 1 handlers"), std::string::npos) << m_idle.Describe();
    handler.Release();
    EXPECT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
}

// A task that waits on the engine's clock, at a gate that only the test opens, waits for nothing the engine does:
// the engine is idle meanwhile, and busy again once the gate opens, until the task has ended.
TEST_F(CIdleBarrierTest, ATaskWaitingOnTheClockLeavesTheEngineIdle)
{
    CGate gate;
    std::atomic<bool> passed{false};
    Pool().Post("AtTheGate", 0, 0, [&] { passed = gate.Wait(); });
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_FALSE(passed.load());
    gate.Open();
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_TRUE(passed.load());
}

// The timer is due once the clock reaches it: from then until its callback has run the engine is not idle.
TEST_F(CIdleBarrierTest, NotIdleWhileATimerIsDue)
{
    CHeld callback;
    std::atomic<bool> fired{false};
    OnDispatcher(
        [&]
        {
            Timer().Schedule(
                "Due", 100,
                [&]
                {
                    callback.Wait();
                    fired = true;
                },
                /*repeat=*/false);
        });
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_EQ(m_idle.NextDue(), PAL::EngineClock::time_point(100ms));
    m_clock.Advance(100ms);
    EXPECT_FALSE(m_idle.IsIdle());
    callback.Release();
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_TRUE(fired.load());
    EXPECT_EQ(m_idle.NextDue(), std::nullopt);
}

// Each step hands the next to another thread: a pool, the dispatcher, the timer. The barrier is idle only after the
// last one; one look that missed a step between two threads would end the wait early.
TEST_F(CIdleBarrierTest, IdleOnlyOnceAChainOfHandOffsHasEnded)
{
    constexpr int kSteps = 300;
    auto done = std::make_shared<std::atomic<int>>(0);
    struct Chain
    {
        static void Step(std::shared_ptr<std::atomic<int>> done, int left)
        {
            if (left == 0)
                return;
            ++*done;
            const auto next = [done, left] { Step(done, left - 1); };
            switch (left % 3)
            {
            case 0:
                Pool().Post("Step", 0, 0, next);
                break;
            case 1:
                Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Step", next));
                break;
            default:
                Timer().Schedule("Step", 0, next, /*repeat=*/false);
                break;
            }
        }
    };
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        done->store(0);
        Pool().Post("Start", 0, 0, [done] { Chain::Step(done, kSteps); });
        ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
        ASSERT_EQ(done->load(), kSteps);
    }
}
}  // namespace
