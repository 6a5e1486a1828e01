#pragma once

#include "PAL/System/CLowThread.h"
#include "PAL/System/ClockSource.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The waits on the engine's clock, and the work that the idle barrier (Library::CIdleBarrier) counts. On the host's
// clocks a wait hands its deadline to the kernel; on a clock that moves only when told (CVirtualClock) it parks
// without one, and each move of the clock wakes it to look at the time again.
//
// Work is counted per thread: a pool task or a dispatcher handler in its pool's or dispatcher's count, a thread
// driven by the clock (StartClockThread) for its life. A wait on the engine's clock takes its thread out of that
// count while it is parked; its wake, or its deadline passing, counts it in again. Work away from the engine's threads
// (CWorkAway) counts until it is back. The engine is idle when nothing is counted: no work queued, running or away,
// and every clock thread waiting with nothing due. On the host's clocks only the clock threads' waits are seen:
// there a pool task that waits counts as running.
namespace PAL
{
// Counts the calling thread's work in busy for the scope, for the waits on the clock to take out and put back.
class CCountedWork
{
public:
    enum class ECounted
    {
        Here,     // counted by this scope
        Already,  // counted by the caller before the work left its queue, so that it is never uncounted in between
    };

    CCountedWork(std::atomic<std::size_t>& busy, ECounted counted);
    ~CCountedWork();
    CCountedWork(const CCountedWork&) = delete;
    CCountedWork& operator=(const CCountedWork&) = delete;

private:
    std::atomic<std::size_t>& m_busy;
    std::atomic<std::size_t>* const m_pOuter;
};

// Work that leaves the engine's threads for a while, a request on the network answered on the network layer's own
// thread: busy from its start until End (or its end of life), called once what it hands back is queued where the
// barrier sees it. Any thread may end it; a second End does nothing.
//
//   auto away = std::make_shared<PAL::CWorkAway>();
//   Send(request, [away](Answer answer) { dispatcher.RunAsync(...answer...); away->End(); });
class CWorkAway
{
public:
    CWorkAway();
    ~CWorkAway();
    CWorkAway(const CWorkAway&) = delete;
    CWorkAway& operator=(const CWorkAway&) = delete;

    void End();
    // While a time limit on the engine's clock is pending for it (a request's total time-out): a peer that holds
    // its answer back (CPeerHold) then leaves it waiting on that limit instead of busy.
    void SetLimitPending(bool bPending);

private:
    friend class CClockWaitList;

    // Under the list's lock.
    bool m_bEnded = false;
    bool m_bLimitPending = false;
};

// A peer that holds back its answer on purpose, as a test's silent server does: while it lives, one request away
// whose time limit is pending waits on that limit, so that a clock that moves only when told can reach it. A peer
// that answers late is no such hold: its request stays busy, and the clock waits for the answer.
class CPeerHold
{
public:
    CPeerHold();
    ~CPeerHold();
    CPeerHold(const CPeerHold&) = delete;
    CPeerHold& operator=(const CPeerHold&) = delete;
};

// Starts fn on a thread driven by the engine's clock (a timer, a time watcher, a log replay, a sound thread): it
// counts as busy from this call until it ends, but while it waits on the clock with nothing due. Every wait of such
// a thread goes through the clock (CClockCondition), or the engine is never idle while it waits. Empty when the host
// refuses the thread.
std::shared_ptr<CThreadHandle> StartClockThread(std::function<void()> fn, const std::string& name,
                                                CLowThread::Priority priority);

// One wait of the calling thread on a word, until a deadline on the engine's clock; for the waits that the engine
// builds on (CClockCondition, the futures). The owner of the word leaves the bits from bump up to the clock's moves,
// which add bump to it, so that a move between the look at the time and the park is never missed.
//
//   PAL::CClockWait wait(this, m_word, kClockBump, deadline);
//   for (std::uint32_t seen = m_word.load(); !Ready(); seen = m_word.load())
//   {
//       if (wait.Due()) return false;
//       wait.Park(seen);   // the other side: change what Ready reads, MarkClockWaitsWoken(this), wake the word
//   }
class CClockWait
{
public:
    static constexpr EngineClock::time_point kNever = EngineClock::time_point::max();

    CClockWait(const void* key, std::atomic<std::uint32_t>& word, std::uint32_t bump,
               EngineClock::time_point deadline = kNever);
    ~CClockWait();
    CClockWait(const CClockWait&) = delete;
    CClockWait& operator=(const CClockWait&) = delete;

    // A wait without a deadline is never due, and reads no clock: an idle worker's wait outlives any clock a test
    // or a drive installs for a while.
    bool Due() const { return m_deadline != kNever && EngineClock::now() >= m_deadline; }
    // The word's value to park on, for a word that its notifiers change with BumpClockWord: read in one step with
    // their bumps, so that a woken mark whose bump the value already holds is spent. A waiter that parks on it,
    // having seen that notification, then does not count as woken.
    std::uint32_t Arm();
    // Parks while the word holds seen, until a wake, a move of the clock or, on the host's clocks, the deadline. It
    // may return early, so the caller looks again at what it waits for.
    void Park(std::uint32_t seen);

private:
    friend class CClockWaitList;

    void ParkOnWord(std::uint32_t seen) const;

    const void* const m_pKey;
    std::atomic<std::uint32_t>& m_word;
    const std::uint32_t m_nBump;
    const EngineClock::time_point m_deadline;
    // Set while the wait is in the list of waits that the clock's moves and the barrier see.
    bool m_bListed = false;
    // The count the thread's work is taken out of while it is parked; null when it is in none.
    std::atomic<std::size_t>* m_pBusy = nullptr;
    // Under the list's lock. Until it parks the thread is still at work: a wait listed a moment before what it
    // waits for is ready never leaves the engine looking idle.
    bool m_bParked = false;
    bool m_bWoken = false;
    // The clock thread that waits; null for other threads.
    struct ClockThread* m_pThread = nullptr;
    CClockWait* m_pPrev = nullptr;
    CClockWait* m_pNext = nullptr;
};

// A move of a clock that moves only when told with the clock threads that come due at its moment kept back, for the
// mover to let go of one at a time, each once the engine is idle again: a clock thread parked with a deadline at or
// before the moment still reads the time before the move (its wait is not due, and a wake for anything else finds
// none of its work due either) until it is let go. The threads due at one moment then go on in the same order on
// every run, by name, whatever the machine runs first: a replayed fix and a timer's tick of the same millisecond
// reach the dispatcher in one order. One hold at a time; threads that are not clock threads are never held.
//
//   const PAL::CClockHold hold(due);   // before the move
//   clock.AdvanceTo(due);
//   do { WaitForIdle(); } while (hold.ReleaseNext());
class CClockHold
{
public:
    explicit CClockHold(EngineClock::time_point moment);
    // Lets go of the threads still held, all at once.
    ~CClockHold();
    CClockHold(const CClockHold&) = delete;
    CClockHold& operator=(const CClockHold&) = delete;

    // Lets the first of the held threads go and wakes it; false when none is held.
    bool ReleaseNext() const;
};

// While the calling thread is held (CClockHold), the tick and wall time it still reads; none otherwise.
struct HeldTime
{
    int64_t tickNs;
    int64_t unixNs;
};
std::optional<HeldTime> HeldTimeOfThisThread();

// Before the word of the waits on key changes and is woken: the barrier counts them busy again from here. True when
// a wait on key is listed: then wake every thread on the word, since each of them is counted as woken.
bool MarkClockWaitsWoken(const void* key);

// The notifier's side of Arm: the waits on key marked woken and the word bumped by one, in one step. True when a
// wait on key is listed: then wake every thread on the word, since each of them is counted as woken.
bool BumpClockWord(const void* key, std::atomic<std::uint32_t>& word);

// Every wait on the engine's clock with a deadline looks at the time again: the clock moved, or another was
// installed. A wait without one is left parked: nothing it waits for depends on the time.
void WakeClockWaits();

// What the idle barrier reads of the waits.
struct ClockWaitsState
{
    // Grows with every wait of counted work that starts, parks or ends and every wake marked on one, and with the
    // work away: equal at two reads, nothing moved between.
    uint64_t changes = 0;
    // Clock threads that are not waiting, or whose wait is woken or due; waits of counted work woken or due; work
    // away.
    std::size_t busy = 0;
    // Of busy: the work away.
    std::size_t away = 0;
    // The earliest deadline of a counted wait that is not due.
    std::optional<EngineClock::time_point> nextDue;
};
ClockWaitsState ReadClockWaits();
}  // namespace PAL
