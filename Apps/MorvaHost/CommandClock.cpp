#include "MorvaHost/CommandClock.h"

#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "PAL/System/CVirtualClock.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace MorvaHost
{
struct CommandClock::Virtual
{
    // Whole seconds of the host's wall time: the engine's calendar time counts in seconds.
    PAL::CVirtualClock clock{std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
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
    ms_pRunning = nullptr;
}

bool CommandClock::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                            std::chrono::milliseconds poll)
{
    const PAL::EngineClock::time_point end = PAL::EngineClock::now() + timeout;
    if (!ms_pRunning)
    {
        while (!done())
        {
            if (PAL::EngineClock::now() >= end)
                return false;
            std::this_thread::sleep_for(poll);
        }
        return true;
    }
    Virtual& time = *ms_pRunning;
    for (;;)
    {
        if (!time.idle.WaitForIdle())
            throw std::runtime_error("the engine did not become idle: " + time.idle.Describe());
        if (done())
            return true;
        if (PAL::EngineClock::now() >= end)
            return false;
        time.clock.AdvanceTo(std::min(time.idle.NextDue().value_or(end), end));
    }
}
}  // namespace MorvaHost
