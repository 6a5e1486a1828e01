#pragma once

// The steps of the demo, run as an application's run loop runs its work: each step starts from a delivery of the
// main queue, prints what it got on the standard output and finishes, at once or from a later delivery, before the
// next one starts. The first failure stops the run with its reason on the standard error.
//
//   void ShowValues(const MorvaApiDemo::StepRun& step) { step.Print("..."); step.Finish(); }
//   const MorvaApiDemo::Step steps[] = {{"values", ShowValues}};
//   return MorvaApiDemo::RunSteps(steps) ? 0 : 1;

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace MorvaApiDemo
{
struct StepsRun;

// A step's hold on the run, copied into whatever finishes it later. On the main thread only.
class StepRun
{
public:
    StepRun(std::shared_ptr<StepsRun> run, const char* name) : m_run(std::move(run)), m_name(name) {}

    // A line of the step's output: "name: text".
    void Print(const std::string& text) const;
    // Once: with nothing when the step went as it should, else with the reason, which ends the run.
    void Finish(const std::string& failure = {}) const;

private:
    std::shared_ptr<StepsRun> m_run;
    const char* m_name;
};

struct Step
{
    const char* name;
    std::function<void(const StepRun& step)> run;
};

// False when a step failed or the steps did not all finish within ten minutes each of the engine's clock
// (DemoClock.h: kStepTime).
bool RunSteps(std::span<const Step> steps);
}  // namespace MorvaApiDemo
