#include "PAL/System/ParkOnWord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kLongDeadline{20};
}  // namespace

// A word that no longer holds the value, and a deadline already gone, return at once; a long deadline that
// is waited out would fail the test's time.
TEST(ParkOnWordTest, ReturnsAtOnceWhenTheWordDiffersOrTheDeadlineIsGone)
{
    const std::atomic<std::uint32_t> word{1};
    const auto start = Clock::now();
    PAL::ParkWhileWordIs(word, 0, start + kLongDeadline);
    PAL::ParkWhileWordIs(word, 0);
    PAL::ParkWhileWordIs(word, 1, start - std::chrono::seconds(1));
    EXPECT_LT(Clock::now() - start, kLongDeadline / 2);
}

TEST(ParkOnWordTest, ParksUntilTheDeadline)
{
    const std::atomic<std::uint32_t> word{0};
    const auto deadline = Clock::now() + std::chrono::milliseconds(5);
    PAL::ParkWhileWordIs(word, 0, deadline);
    EXPECT_GE(Clock::now(), deadline);
}

// Every thread parked on the word wakes when it is changed and woken, long before their deadline.
TEST(ParkOnWordTest, WakeParkedWakesEveryParkedThread)
{
    constexpr int kParkers = 3;
    std::atomic<std::uint32_t> word{0};
    std::atomic<int> woken{0};
    const auto deadline = Clock::now() + kLongDeadline;
    std::thread parkers[kParkers];
    for (std::thread& parker : parkers)
    {
        parker = std::thread(
            [&]
            {
                while (word.load() == 0 && Clock::now() < deadline)
                {
                    PAL::ParkWhileWordIs(word, 0, deadline);
                }
                ++woken;
            });
    }
    // Most likely parked by then; one that parks later finds the word changed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    word.store(1);
    PAL::WakeParked(word);
    for (std::thread& parker : parkers)
    {
        parker.join();
    }
    EXPECT_EQ(kParkers, woken.load());
    EXPECT_LT(Clock::now(), deadline);
}
