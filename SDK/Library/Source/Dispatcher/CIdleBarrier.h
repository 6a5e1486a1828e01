#pragma once

// Tells when the engine is idle: the dispatcher has no handler queued or running, no pool has a task queued or
// running, no request is on the network, and every clock thread (the timer, the time watchers, a log replay, the sound
// thread) waits with nothing due (PAL/System/ClockWait.h). A test or the host moves a virtual clock only then, so that
// what deadlines decide (a snap's time limit, a recompute's hold-off) does not depend on the machine's speed or load;
// and the threads due at the moment it moves to go on one after another, in a fixed order, so that their hand-offs (a
// replayed fix and a timer's tick of the same millisecond) reach the dispatcher in the same order on every run.
//
//   PAL::CVirtualClock clock(std::chrono::sys_days{std::chrono::year{2024} / 5 / 1});
//   PAL::CInstalledClock installed(clock);         // before the engine arms its timers
//   Library::CIdleBarrier idle;
//   ... start the work ...
//   ASSERT_TRUE(idle.Advance(clock, std::chrono::seconds(2))) << idle.Describe();  // the next 2 s, event by event
//   ASSERT_TRUE(idle.WaitForIdle()) << idle.Describe();
//
// A request on the network (CHttpRequest) is work away from the engine's threads: busy from its send until its
// answer is queued. Nothing else of the network layer's threads is seen. Nor is a wait of a thread outside the
// engine's work (the test's own, the host's): on a virtual clock, its deadline passes only when the clock is moved
// past it, so such a thread waits with RunUntil rather than CFuture::WaitFor.

#include "PAL/System/ClockSource.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace PAL
{
class CVirtualClock;
}  // namespace PAL

namespace Library
{
class CDispatcher;
class CThreadPoolManager;

class CIdleBarrier
{
public:
    static constexpr std::chrono::milliseconds kIdleLimit{60000};

    // The process's dispatcher and every pool its pool manager knows.
    CIdleBarrier();
    CIdleBarrier(const CDispatcher& dispatcher, const CThreadPoolManager& pools);

    bool IsIdle() const;
    // Waits, at most limit of the host's time, until the engine is idle; false when it was not by then.
    bool WaitForIdle(std::chrono::milliseconds limit = kIdleLimit) const;
    // While idle: the earliest deadline that a clock thread or counted work waits for; none when nothing does.
    std::optional<PAL::EngineClock::time_point> NextDue() const;
    enum class ERun
    {
        Done,
        TimeRanOut,  // the clock went the whole way first
        NotIdle,     // the engine was not idle within the limit of the host's time
    };
    // Moves the clock on, to one due deadline after another, each time once the engine is idle, until done() holds
    // at an idle moment or the clock has gone timeout further; it stays idle at the end.
    ERun RunUntil(PAL::CVirtualClock& clock, const std::function<bool()>& done, std::chrono::nanoseconds timeout,
                  std::chrono::milliseconds limit = kIdleLimit) const;
    // RunUntil for nothing but the time: the clock is step further at the end; false when the engine was not idle.
    bool Advance(PAL::CVirtualClock& clock, std::chrono::nanoseconds step,
                 std::chrono::milliseconds limit = kIdleLimit) const;
    // What keeps the engine busy, for a failure's message; empty when nothing does.
    std::string Describe() const;

private:
    struct Counts;
    struct Activity;
    Counts ReadCounts() const;
    Activity ReadActivity() const;
    // The next due deadline of an idle engine (none: nothing is due); none at all when it is not idle.
    std::optional<std::optional<PAL::EngineClock::time_point>> IdleNextDue() const;
    // The clock moved to the moment, and the work due then let go one wait at a time (PAL::CClockHold), each once the
    // engine is idle again: what comes due at one moment goes on in the same order on every run. False when the
    // engine was not idle within the limit.
    bool MoveTo(PAL::CVirtualClock& clock, PAL::EngineClock::time_point moment, std::chrono::milliseconds limit) const;

    const CDispatcher& m_dispatcher;
    const CThreadPoolManager& m_pools;
};
}  // namespace Library
