#pragma once

#include "Library/Source/Async/CFuture.h"

#include <chrono>
#include <functional>
#include <memory>

// The clock a host command runs on, and how the host waits for the engine. With --virtual it is a virtual clock that
// starts at the host's wall time and that the host moves itself, to one due event after another, each time the
// engine is idle (Library::CIdleBarrier): what the command prints then depends on its input alone, the same on one
// loaded core as on fifteen quiet ones. Without, the host's clocks.
//
//   const MorvaHost::CommandClock clock(arguments.virtualClock);   // before the engine starts
//   PositionSession session;
//   if (!MorvaHost::CommandClock::RunUntil([&] { return Done(); }, std::chrono::seconds(30)))
//       throw std::runtime_error("not done within 30 s");
namespace MorvaHost
{
class CommandClock
{
public:
    explicit CommandClock(bool virtualClock);
    ~CommandClock();
    CommandClock(const CommandClock&) = delete;
    CommandClock& operator=(const CommandClock&) = delete;

    // Lets the engine run until done() holds, at most timeout on the engine's clock; false when the time ran out
    // first. done() is asked every poll of the host's time, or, on a virtual clock, each time the engine is idle,
    // before the clock moves on (std::runtime_error when the engine does not become idle).
    static bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                         std::chrono::milliseconds poll = std::chrono::milliseconds(50));

    // Lets the engine run for step on its clock: on a virtual clock event by event, each time the engine is idle
    // (std::runtime_error when it does not become idle); on the host's clocks by sleeping.
    static void Advance(std::chrono::milliseconds step);

    // True when the future is resolved within timeout on the engine's clock.
    template <class T> static bool Await(const Library::CFuture<T>& future, std::chrono::milliseconds timeout)
    {
        if (!IsVirtual())
            return future.WaitFor(timeout) == Library::EFutureStatus::Ready;
        return RunUntil([&future] { return future.IsReady(); }, timeout);
    }

private:
    struct Virtual;

    static bool IsVirtual() { return ms_pRunning != nullptr; }

    // The virtual clock of the command that runs, if it has one.
    static Virtual* ms_pRunning;
    std::unique_ptr<Virtual> m_pVirtual;
};
}  // namespace MorvaHost
