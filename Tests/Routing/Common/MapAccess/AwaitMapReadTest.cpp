#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"

#include "Library/Source/Async/CPromise.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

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

TEST(AwaitMapReadTest, AReadThatNeverAnswersFailsAtTheDeadline)
{
    Library::CPromise<int> dropped;  // kept alive: its future is never fulfilled, not broken
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(FailureOf(dropped.GetFuture()), kFailure);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 50ms);
}

TEST(AwaitMapReadTest, AFailedReadBecomesTheOperationsError)
{
    EXPECT_EQ(FailureOf(Library::MakeExceptionalFuture<int>(ReadError("disk gone"))), kFailure);
    EXPECT_EQ(RouteCompute::AwaitMapRead(Library::MakeReadyFuture(7), kFailure), 7);
}
}  // namespace
