#include "MorvaApiDemo/Common/DemoClock.h"

#include "Dispatch/MainQueueLoop.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "PAL/System/CVirtualClock.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace MorvaApiDemo
{
namespace
{
// Where the virtual clock starts: both flavours' runs are at the same moment, so that the times the clock stamps
// (a simulated drive's fixes, the trip log's) are the same too.
constexpr std::chrono::sys_seconds kStart{std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} +
                                          std::chrono::hours(9)};

struct VirtualTime
{
    PAL::CVirtualClock clock{kStart};
    PAL::CInstalledClock installed{clock};
    const PAL::EngineClock::time_point start = PAL::EngineClock::now();
};

// For the rest of the process once chosen.
std::unique_ptr<VirtualTime> s_virtual;

// A delivery of the main queue is there to run.
bool Delivered()
{
    const std::optional<PAL::EngineClock::time_point> next = Dispatch::NextDelivery();
    return next && *next <= PAL::EngineClock::now();
}

// Once the engine has done what the last delivery of the main queue started; at once while none runs.
void Settle()
{
    const Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (engine && !engine->Idle().WaitForIdle())
        throw std::runtime_error("the engine did not become idle: " + engine->Idle().Describe());
}

// Moves the clock at most to until, event by event while the engine is idle, and no further once a delivery of the
// main queue is there. Without an engine running only the main queue's times are due.
void MoveOn(PAL::CVirtualClock& clock, PAL::EngineClock::time_point until)
{
    const Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
        return clock.AdvanceTo(until);
    if (engine->Idle().RunUntil(clock, Delivered, until - PAL::EngineClock::now()) ==
        Library::CIdleBarrier::ERun::NotIdle)
        throw std::runtime_error("the engine did not become idle: " + engine->Idle().Describe());
}
}  // namespace

std::vector<char*> WordsAfterTheClockChoice(int argc, char** argv)
{
    std::vector<char*> words(argv, argv + argc);
    if (argc < 2 || std::string(argv[1]) != "--virtual")
        return words;
    s_virtual = std::make_unique<VirtualTime>();
    words.erase(words.begin() + 1);
    return words;
}

std::optional<dispatch_time_t> StepStart(std::size_t step)
{
    if (!s_virtual)
        return std::nullopt;
    const std::chrono::nanoseconds start(s_virtual->start.time_since_epoch());
    return static_cast<dispatch_time_t>((start + kStepTime * static_cast<int>(step)).count());
}

bool RunMainQueueUntil(const std::function<bool()>& done, std::chrono::nanoseconds timeout)
{
    if (!s_virtual)
        return Dispatch::RunMainQueueUntil(done, timeout);
    // One delivery at a time, each once the engine has settled what the one before started: the main thread's work
    // meets the engine's in the same order on every run.
    const PAL::EngineClock::time_point end = PAL::EngineClock::now() + timeout;
    while (!done())
    {
        if (Dispatch::RunOneDelivery())
        {
            Settle();
            continue;
        }
        if (PAL::EngineClock::now() >= end)
            return false;
        MoveOn(s_virtual->clock, std::min(end, Dispatch::NextDelivery().value_or(end)));
    }
    return true;
}
}  // namespace MorvaApiDemo
