#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/VirtualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>

namespace
{
using namespace std::chrono_literals;

constexpr const char* kFailure = "Reading of simple road failed, maps are not available?";

// What a failed read became: the operation's text, whether it tells of a missing map, and the map reader's error
// under the text.
struct Failure
{
    std::string text;
    bool missing = false;
    std::string described;
};

Failure FailureOf(Library::CFuture<int> read)
{
    try
    {
        RouteCompute::AwaitMapRead(std::move(read), kFailure, 50ms);
    }
    catch (const RouteCompute::MapReadError& error)
    {
        return {error.what(), RouteCompute::MapWasMissing(error), RouteCompute::DescribeMapRead(error)};
    }
    return {"no failure", false, ""};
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
                                                         [&]
                                                         {
                                                             const Failure failure = FailureOf(dropped.GetFuture());
                                                             // No answer tells nothing of the map: as if it were not
                                                             // there.
                                                             failed = failure.text == kFailure && failure.missing &&
                                                                      failure.described == kFailure;
                                                         });
    ASSERT_TRUE(m_time.Advance(49ms));
    EXPECT_FALSE(failed.load());
    ASSERT_TRUE(m_time.Advance(1ms));
    EXPECT_TRUE(failed.load());
}

// The operation's text stays, and the map reader's error is nested under it: a map that is loaded but cannot be
// read (a file cut off) is no missing map.
TEST(AwaitMapReadTest, AFailedReadBecomesTheOperationsErrorWithTheReadersUnderIt)
{
    const struct
    {
        const char* name;
        std::exception_ptr error;
        bool missing;
        std::string under;
    } cases[] = {
        {"a read error", ReadError("disk gone"), false, "read_error: disk gone"},
        {"a spoilt file",
         std::make_exception_ptr(MapReader::no_file_handle(Library::CIso("mco"), "the .cof is cut off")), false,
         "MapReader::map_error<MapReader::NoFileHandleCause>: mco: the .cof is cut off"},
        {"no map", std::make_exception_ptr(MapReader::no_map(Library::CIso("mco"))), true,
         "MapReader::map_error<MapReader::NoMapCause>: mco"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Failure failure = FailureOf(Library::MakeExceptionalFuture<int>(c.error));
        EXPECT_EQ(failure.text, kFailure);
        EXPECT_EQ(failure.missing, c.missing);
        EXPECT_EQ(failure.described, std::string(kFailure) + ": " + c.under);
    }
    EXPECT_EQ(RouteCompute::AwaitMapRead(Library::MakeReadyFuture(7), kFailure), 7);
}
}  // namespace
