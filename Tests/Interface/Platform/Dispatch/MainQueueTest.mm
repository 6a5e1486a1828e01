#include "Dispatch/Dispatch.h"
#include "Dispatch/MainQueueLoop.h"

#include "PAL/System/CVirtualClock.h"

#include "Support/ObjC/ObjCTest.h"

#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
class MainQueueTest : public MorvaTest::ObjCTest
{
};

TEST_F(MainQueueTest, RunsADeliveryLaterOnTheMainThreadNeverInline)
{
    std::vector<std::string> order;
    bool onMainThread = false;
    dispatch_async(dispatch_get_main_queue(),
                   [&]
                   {
                       onMainThread = Dispatch::IsMainThread();
                       order.push_back("first");
                       // Queued from a delivery: after the others queued before it, not inside this one.
                       dispatch_async(dispatch_get_main_queue(), [&] { order.push_back("queued by first"); });
                       order.push_back("first ends");
                   });
    std::thread other([&] { dispatch_async(dispatch_get_main_queue(), [&] { order.push_back("second"); }); });
    other.join();
    EXPECT_TRUE(order.empty());

    ASSERT_TRUE(RunMainQueueUntil([&] { return order.size() == 4; }));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ((std::vector<std::string>{"first", "first ends", "second", "queued by first"}), order);
}

TEST_F(MainQueueTest, StopsOnceDoneHoldsAndLeavesTheRestQueued)
{
    int runs = 0;
    for (int delivery = 0; delivery < 3; ++delivery)
        dispatch_async(dispatch_get_main_queue(), [&] { ++runs; });
    ASSERT_TRUE(RunMainQueueUntil([&] { return runs == 1; }));
    EXPECT_EQ(1, runs);
    EXPECT_FALSE(RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0)));
    EXPECT_EQ(3, runs);
}

// The wait for a delivery reads the engine's clock: on a virtual clock its time runs out only when the clock has
// been moved past its deadline. Each move is made by a thread that a delivery starts, once the wait's deadline is set.
TEST_F(MainQueueTest, WaitsOnTheEnginesClock)
{
    PAL::CVirtualClock clock(std::chrono::sys_days{std::chrono::year{2026} / 3 / 29});
    PAL::CInstalledClock installed(clock);
    std::thread mover;
    const auto moveLater = [&](std::chrono::seconds step, std::atomic<bool>& moved)
    {
        dispatch_async(dispatch_get_main_queue(),
                       [&, step]
                       {
                           mover = std::thread(
                               [&, step]
                               {
                                   clock.Advance(step);
                                   moved = true;
                                   dispatch_async(dispatch_get_main_queue(), [] {});
                               });
                       });
    };

    std::atomic<bool> withinTime{false};
    moveLater(std::chrono::seconds(59), withinTime);
    EXPECT_TRUE(RunMainQueueUntil([&] { return withinTime.load(); }, std::chrono::seconds(60)));
    mover.join();

    std::atomic<bool> pastTime{false};
    moveLater(std::chrono::seconds(2), pastTime);
    EXPECT_FALSE(RunMainQueueUntil([] { return false; }, std::chrono::seconds(1)));
    mover.join();
    EXPECT_TRUE(pastTime.load());
}

// A delivery after a time comes when the engine's clock has reached it, after what was queued before it came due;
// those of one moment in the order they were handed over. NextDelivery tells a clock that moves only when told how
// far to move: to the earliest one, and to now while one is queued.
TEST_F(MainQueueTest, DeliversAfterATimeOnTheEnginesClock)
{
    PAL::CVirtualClock clock(std::chrono::sys_days{std::chrono::year{2026} / 3 / 29});
    PAL::CInstalledClock installed(clock);
    std::vector<std::string> order;
    const dispatch_time_t start = dispatch_time(DISPATCH_TIME_NOW, 0);
    dispatch_after(dispatch_time(start, 2'000'000'000), dispatch_get_main_queue(), [&] { order.push_back("2 s"); });
    dispatch_after(dispatch_time(start, 1'000'000'000), dispatch_get_main_queue(), [&] { order.push_back("1 s"); });
    dispatch_after(dispatch_time(start, 1'000'000'000), dispatch_get_main_queue(),
                   [&] { order.push_back("1 s, second"); });
    ASSERT_EQ(Dispatch::NextDelivery(), PAL::EngineClock::now() + std::chrono::seconds(1));
    EXPECT_FALSE(RunMainQueueUntil([] { return false; }, std::chrono::seconds(0)));
    EXPECT_TRUE(order.empty());

    clock.Advance(std::chrono::seconds(1));
    dispatch_async(dispatch_get_main_queue(), [&] { order.push_back("queued"); });
    EXPECT_EQ(Dispatch::NextDelivery(), PAL::EngineClock::now());
    EXPECT_FALSE(RunMainQueueUntil([] { return false; }, std::chrono::seconds(0)));
    EXPECT_EQ((std::vector<std::string>{"queued", "1 s", "1 s, second"}), order);

    // The main loop's own wait ends at the delivery's time, before its timeout.
    std::thread mover([&] { clock.Advance(std::chrono::seconds(1)); });
    EXPECT_TRUE(RunMainQueueUntil([&] { return order.size() == 4; }, std::chrono::seconds(60)));
    mover.join();
    EXPECT_EQ("2 s", order.back());
    EXPECT_EQ(Dispatch::NextDelivery(), std::nullopt);
}

TEST_F(MainQueueTest, IsRunOnlyOnTheMainThread)
{
    EXPECT_TRUE(Dispatch::IsMainThread());
    bool refused = false;
    std::thread other(
        [&]
        {
            try
            {
                Dispatch::RunMainQueueUntil([] { return true; }, std::chrono::seconds(0));
            }
            catch (const std::logic_error&)
            {
                refused = !Dispatch::IsMainThread();
            }
        });
    other.join();
    EXPECT_TRUE(refused);
}

TEST_F(MainQueueTest, OnceRunsItsBlockOnceUntilArmedAgain)
{
    static dispatch_once_t once;
    once = 0;
    std::atomic<int> runs{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([&] { dispatch_once(&once, [&] { ++runs; }); });
    for (std::thread& thread : threads)
        thread.join();
    dispatch_once(&once, [&] { ++runs; });
    EXPECT_EQ(1, runs.load());

    once = 0;
    dispatch_once(&once,
                  [&]
                  {
                      ++runs;
                      static dispatch_once_t inner;
                      dispatch_once(&inner, [&] { ++runs; });
                  });
    EXPECT_EQ(3, runs.load());
}
}  // namespace
