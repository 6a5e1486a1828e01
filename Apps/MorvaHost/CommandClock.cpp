/*
 * Waits for the engine either by sleeping on the host's clocks or by moving a virtual clock while
 * the engine is idle. The constructor publishes its virtual clock, if it has one, in a static
 * pointer that RunUntil and Advance branch on, so a caller can wait without being handed the
 * object. With the pointer null, both sleep.
 */
#include "MorvaHost/CommandClock.h"

#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "PAL/System/CVirtualClock.h"

#include <stdexcept>
#include <thread>

namespace MorvaHost
{
struct CommandClock::Virtual
{
    // Whole seconds of the host's wall time: the engine's calendar time counts in seconds.
    PAL::CVirtualClock clock{std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
    // Initialised from clock, so it has to stay declared after it; destruction runs in reverse.
    PAL::CInstalledClock installed{clock};
    Library::CIdleBarrier idle;
};

CommandClock::Virtual* CommandClock::ms_pRunning = nullptr;

CommandClock::CommandClock(bool virtualClock) : m_pVirtual(virtualClock ? std::make_unique<Virtual>() : nullptr)
{
    ms_pRunning = m_pVirtual.get();
}

CommandClock::~CommandClock()
{
    // The body runs before m_pVirtual is destroyed, so the pointer is cleared while its target
    // still exists.
    ms_pRunning = nullptr;
}

bool CommandClock::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                            std::chrono::milliseconds poll)
{
    if (!ms_pRunning)
    {
        const PAL::EngineClock::time_point end = PAL::EngineClock::now() + timeout;
        // done() is asked before the deadline is checked, so a condition that already holds
        // succeeds even with a zero timeout.
        while (!done())
        {
            if (PAL::EngineClock::now() >= end)
                return false;
            std::this_thread::sleep_for(poll);
        }
        return true;
    }
    Virtual& time = *ms_pRunning;
    switch (time.idle.RunUntil(time.clock, done, timeout))
    {
    case Library::CIdleBarrier::ERun::Done:
        return true;
    case Library::CIdleBarrier::ERun::TimeRanOut:
        return false;
    case Library::CIdleBarrier::ERun::NotIdle:
        break;
    }
    throw std::runtime_error("the engine did not become idle: " + time.idle.Describe());
}

void CommandClock::Advance(std::chrono::milliseconds step)
{
    if (!ms_pRunning)
    {
        std::this_thread::sleep_for(step);
        return;
    }
    if (!ms_pRunning->idle.Advance(ms_pRunning->clock, step))
        throw std::runtime_error("the engine did not become idle: " + ms_pRunning->idle.Describe());
}
}  // namespace MorvaHost
