#include "MorvaApiDemo/Common/MainQueuePoll.h"

#include "Dispatch/Dispatch.h"

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
struct Polling
{
    const char* what;
    std::chrono::steady_clock::time_point deadline;
    std::function<bool()> done;
    std::function<void()> then;
    std::function<void(const std::string&)> failed;
};

void Check(const std::shared_ptr<Polling>& polling)
{
    if (polling->done())
        return polling->then();
    if (std::chrono::steady_clock::now() > polling->deadline)
        return polling->failed(std::string(polling->what) + " within a minute");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    dispatch_async(dispatch_get_main_queue(), [polling] { Check(polling); });
}
}  // namespace

void PollMainQueue(const char* what, std::function<bool()> done, std::function<void()> then,
                   std::function<void(const std::string& reason)> failed)
{
    Check(std::make_shared<Polling>(Polling{what, std::chrono::steady_clock::now() + std::chrono::minutes(1),
                                            std::move(done), std::move(then), std::move(failed)}));
}
}  // namespace MorvaApiDemo
