#include "MorvaApiDemo/Common/DemoSteps.h"

#include "Dispatch/Dispatch.h"
#include "Dispatch/MainQueueLoop.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace MorvaApiDemo
{
struct StepsRun
{
    std::span<const Step> steps;
    std::size_t next = 0;
    bool finished = false;
    std::optional<std::string> failure;
};

namespace
{
void StartNext(const std::shared_ptr<StepsRun>& run)
{
    if (run->next == run->steps.size())
    {
        run->finished = true;
        return;
    }
    const Step& step = run->steps[run->next++];
    dispatch_async(dispatch_get_main_queue(), [run, &step] { step.run(StepRun(run, step.name)); });
}
}  // namespace

void StepRun::Print(const std::string& text) const
{
    std::printf("%s: %s\n", m_name, text.c_str());
    std::fflush(stdout);
}

void StepRun::Finish(const std::string& failure) const
{
    if (failure.empty())
        return StartNext(m_run);
    m_run->failure = std::string(m_name) + ": " + failure;
    m_run->finished = true;
}

bool RunSteps(std::span<const Step> steps)
{
    auto run = std::make_shared<StepsRun>();
    run->steps = steps;
    StartNext(run);
    if (!Dispatch::RunMainQueueUntil([&] { return run->finished; }, std::chrono::minutes(10)))
        run->failure = "the steps did not finish within ten minutes";
    if (run->failure)
        std::fprintf(stderr, "MorvaApiDemo: %s\n", run->failure->c_str());
    return !run->failure;
}
}  // namespace MorvaApiDemo
