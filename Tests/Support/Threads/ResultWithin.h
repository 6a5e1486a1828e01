#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>

namespace MorvaTest
{
// Runs work on a thread of its own and waits for its result until the deadline; nullopt when it has not
// finished by then. A work that never ends is left running, detached, so that the test fails instead of
// hanging: work must own everything it uses.
//
//   EXPECT_EQ(MorvaTest::ResultWithin(std::chrono::seconds(10), [file] { return Parse(file); }), expected);
template <class Work>
std::optional<std::invoke_result_t<Work>> ResultWithin(std::chrono::milliseconds deadline, Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    std::thread([promise, work = std::move(work)]() mutable { promise->set_value(work()); }).detach();
    if (result.wait_for(deadline) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}
}  // namespace MorvaTest
