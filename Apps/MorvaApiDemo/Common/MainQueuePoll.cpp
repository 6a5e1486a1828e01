/*
 * Polls by rescheduling itself: a check either answers or queues the next one, whose block keeps
 * the shared state alive. The first check runs inside the caller's own call, so an answer can come
 * before PollMainQueue returns.
 */
#include "MorvaApiDemo/Common/MainQueuePoll.h"

#include <memory>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
constexpr std::chrono::milliseconds kPollPeriod{10};

struct Polling
{
    // Only the pointer is held, so the text must outlive the poll, as a literal does.
    const char* what;
    MainQueueClock::time_point deadline;
    std::function<bool()> done;
    std::function<void()> then;
    std::function<void(const std::string&)> failed;
};

void Check(const std::shared_ptr<Polling>& polling)
{
    if (polling->done())
        return polling->then();
    // Tested after the condition, so a late check that finds it holding still succeeds.
    if (MainQueueClock::now() > polling->deadline)
        return polling->failed(std::string(polling->what) + " within a minute");
    AfterOnMainQueue(kPollPeriod, [polling] { Check(polling); });
}
}  // namespace

void AfterOnMainQueue(MainQueueClock::duration delay, dispatch_block_t work)
{
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, delay.count()), dispatch_get_main_queue(), std::move(work));
}

void PollMainQueue(const char* what, std::function<bool()> done, std::function<void()> then,
                   std::function<void(const std::string& reason)> failed)
{
    Check(std::make_shared<Polling>(Polling{what, MainQueueClock::now() + std::chrono::minutes(1), std::move(done),
                                            std::move(then), std::move(failed)}));
}
}  // namespace MorvaApiDemo
