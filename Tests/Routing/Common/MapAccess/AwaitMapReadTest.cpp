#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/VirtualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

namespace
{
using namespace std::chrono_literals;

constexpr const char* kFailure = "Reading of simple road failed, maps are not available?";

std::string FailureOf(Library::CFuture<int> read)
{
    try
    {
        RouteCompute::AwaitMapRead(std::move(read), kFailure, 50ms);
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "no failure";
}

// On a compute worker, on the virtual clock: the wait ends when the clock reaches the deadline, and not before.
class AwaitMapReadOnTheClock : public MorvaTest::CVirtualTimeTest
{
};

TEST_F(AwaitMapReadOnTheClock, AReadThatNeverAnswersFailsAtTheDeadline)
{
    Library::CPromise<int> dropped;  // kept alive: its future is never fulfilled, not broken
    std::atomic<bool> failed{false};
    Library::CThreadPoolManager::CommonThreadPool().Post("Await", 0, 0,
                                                         [&] { failed = FailureOf(dropped.GetFuture()) == kFailure; });
    ASSERT_TRUE(m_time.Advance(49ms));
    EXPECT_FALSE(failed.load());
    ASSERT_TRUE(m_time.Advance(1ms));
    EXPECT_TRUE(failed.load());
}

TEST(AwaitMapReadTest, AFailedReadBecomesTheOperationsError)
{
    EXPECT_EQ(FailureOf(Library::MakeExceptionalFuture<int>(ReadError("disk gone"))), kFailure);
    EXPECT_EQ(RouteCompute::AwaitMapRead(Library::MakeReadyFuture(7), kFailure), 7);
}
}  // namespace
