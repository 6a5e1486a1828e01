/*
 * Checks that joining several futures waits until the last of them has resolved, then hands back
 * the input futures themselves, in the order they were passed and with their failures still
 * inside. Promises are resolved from the test or from threads, and each future in the result is
 * then asked for its own value or exception. Both the iterator form and the form taking separate
 * arguments are exercised.
 */
#include "Library/Source/Async/WhenAll.h"

#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using Library::CFuture;
using Library::CPromise;

TEST(WhenAllTest, KeepsInputOrderWithMixedFailures)
{
    // Inputs 0 and 4 succeed with 0 and 40, inputs 1, 3 and 5 fail on threads, and input 2 has
    // failed beforehand.
    constexpr int kInputs = 6;
    std::vector<std::shared_ptr<CPromise<int>>> promises;
    std::vector<CFuture<int>> inputs;
    for (int i = 0; i < kInputs; ++i)
    {
        promises.push_back(std::make_shared<CPromise<int>>());
        inputs.push_back(promises.back()->GetFuture());
    }
    // One input has failed before the call; it must not end the join early.
    promises[2]->SetException(ReadError("input 2"));

    CFuture<std::vector<CFuture<int>>> all = Library::WhenAll(inputs.begin(), inputs.end());
    EXPECT_FALSE(all.IsReady());

    // The rest resolve in reverse order from other threads; odd ones fail.
    std::vector<std::thread> producers;
    // The loop fixes the starting order alone; the scheduler decides which thread finishes first,
    // and the assertions hold for whatever order results.
    for (int i = kInputs - 1; i >= 0; --i)
    {
        if (i == 2)
        {
            continue;
        }
        producers.emplace_back(
            [promise = promises[i], i]
            {
                if (i % 2 == 1)
                {
                    promise->SetException(ReadError("input " + std::to_string(i)));
                }
                else
                {
                    promise->SetValue(i * 10);
                }
            });
    }
    // Joined before the first ASSERT that could leave the test, since destroying a thread that is
    // still joinable ends the process.
    for (std::thread& producer : producers)
    {
        producer.join();
    }

    std::vector<CFuture<int>> results = all.GetValue();
    ASSERT_EQ(static_cast<size_t>(kInputs), results.size());
    for (int i = 0; i < kInputs; ++i)
    {
        SCOPED_TRACE(i);
        if (i % 2 == 1 || i == 2)
        {
            try
            {
                results[i].GetValue();
                ADD_FAILURE() << "expected a failure";
            }
            catch (const read_error& error)
            {
                // The text carries the index, so a failure that landed in the wrong slot shows up.
                EXPECT_EQ("input " + std::to_string(i), error.what());
            }
        }
        else
        {
            EXPECT_EQ(i * 10, results[i].GetValue());
        }
    }
}

TEST(WhenAllTest, EmptyRangeIsReadyAtOnce)
{
    std::vector<CFuture<int>> none;
    // With no input there is nothing that could complete the join later, so it has to be ready on
    // return.
    CFuture<std::vector<CFuture<int>>> all = Library::WhenAll(none.begin(), none.end());
    ASSERT_TRUE(all.IsReady());
    EXPECT_TRUE(all.GetValue().empty());
}

TEST(WhenAllTest, ResolvedInputsGiveAResolvedJoin)
{
    std::vector<CFuture<std::string>> inputs = {Library::MakeReadyFuture(std::string("a")),
                                                Library::MakeReadyFuture(std::string("b"))};
    CFuture<std::vector<CFuture<std::string>>> all = Library::WhenAll(inputs.begin(), inputs.end());
    ASSERT_TRUE(all.IsReady());
    std::vector<CFuture<std::string>> results = all.GetValue();
    EXPECT_EQ("a", results[0].GetValue());
    EXPECT_EQ("b", results[1].GetValue());
}

TEST(WhenAllTest, TupleFormTakesFuturesAndPlainValues)
{
    auto promise = std::make_shared<CPromise<std::string>>();
    CFuture<std::string> header = promise->GetFuture();
    auto all = Library::WhenAll(header, 42);
    EXPECT_FALSE(all.IsReady());

    promise->SetException(ReadError("no header"));
    // The plain 42 comes back wrapped in a future like the header, which is why it is read through
    // GetValue.
    auto [headerResult, number] = all.GetValue();
    EXPECT_THROW(headerResult.GetValue(), read_error);
    EXPECT_EQ(42, number.GetValue());
}
