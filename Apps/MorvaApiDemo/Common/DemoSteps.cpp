/*
 * Chains the steps over the main queue: StartNext queues one, and its Finish calls StartNext for
 * the one after. The run ends when no step is left or a failure is stored, and RunSteps serves the
 * queue until then. The shared StepsRun is held by the queued work and by each StepRun.
 */
#include "MorvaApiDemo/Common/DemoSteps.h"

#include "MorvaApiDemo/Common/DemoClock.h"

#include "Dispatch/Dispatch.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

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
    const std::optional<dispatch_time_t> start = StepStart(run->next);
    // Advances the index only after StepStart has read it. The step stays in the caller's array,
    // which has to outlive the run.
    const Step& step = run->steps[run->next++];
    const auto runStep = [run, &step] { step.run(StepRun(run, step.name)); };
    if (!start)
        return dispatch_async(dispatch_get_main_queue(), runStep);
    // With ten minutes a step, the third starts at minute 20; if the clock already shows 21, the
    // second overran.
    if (dispatch_time(DISPATCH_TIME_NOW, 0) > *start)
    {
        run->failure = std::string("the step before ") + step.name + " took more than its " +
                       std::to_string(kStepTime.count()) + " minutes of the virtual clock";
        run->finished = true;
        return;
    }
    dispatch_after(*start, dispatch_get_main_queue(), runStep);
}
}  // namespace

void StepRun::Print(const std::string& text) const
{
    std::printf("%s: %s\n", m_name, text.c_str());
    // Flushed per line, so that output sent to a pipe or file is not held back.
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
    if (!RunMainQueueUntil([&] { return run->finished; }, kStepTime * static_cast<int>(steps.size())))
        run->failure = "the steps did not finish within " + std::to_string(kStepTime.count()) + " minutes each";
    if (run->failure)
        std::fprintf(stderr, "MorvaApiDemo: %s\n", run->failure->c_str());
    return !run->failure;
}
}  // namespace MorvaApiDemo
