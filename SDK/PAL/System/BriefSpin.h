#pragma once

#include <algorithm>
#include <chrono>

// A thread that waits for another one which is awake (about to resolve what it waits for, or to post the next
// task) does better to spin a few microseconds than to park at once: a park and its wake cost a system call on
// each side and a context switch, several times the spin. With a single core the other thread cannot run
// meanwhile, so then there is no spin.
//
//   if (!PAL::SpinBriefly([&] { return ready.load(); }, deadline))
//       ... block on the condition variable until the deadline ...
namespace PAL
{
constexpr std::chrono::microseconds kBriefSpin{8};

// More than one core to run this process's threads on, as it was started.
bool OtherCoresCanRun();

inline void PauseCore()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

// Calls done() until it holds, for at most kBriefSpin and never past deadline; its last answer.
template <class Done>
bool SpinBriefly(Done done,
                 std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max())
{
    using Clock = std::chrono::steady_clock;
    // Between two looks at the clock: well under a microsecond.
    constexpr int kPausesPerClockRead = 16;
    if (done())
    {
        return true;
    }
    if (!OtherCoresCanRun())
    {
        return false;
    }
    const Clock::time_point until = std::min(Clock::now() + kBriefSpin, deadline);
    while (Clock::now() < until)
    {
        for (int i = 0; i < kPausesPerClockRead; ++i)
        {
            if (done())
            {
                return true;
            }
            PauseCore();
        }
    }
    return done();
}

// Gives the core to another thread ready to run on it, if there is one.
void YieldCore();

// Calls done() until it holds, for at most spin and never past deadline, giving the core between looks to any
// thread ready to run on it: often the one that is to make done() hold, woken onto this very core. Its last answer.
template <class Done>
bool SpinYielding(Done done, std::chrono::nanoseconds spin,
                  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max())
{
    using Clock = std::chrono::steady_clock;
    if (done())
    {
        return true;
    }
    if (!OtherCoresCanRun())
    {
        return false;
    }
    const Clock::time_point start = Clock::now();
    const Clock::time_point until = deadline - start > spin ? start + spin : deadline;
    while (Clock::now() < until)
    {
        YieldCore();
        if (done())
        {
            return true;
        }
    }
    return done();
}
}  // namespace PAL
