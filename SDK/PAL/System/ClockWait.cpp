#include "PAL/System/ClockWait.h"

#include "PAL/System/ParkOnWord.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace PAL
{
// A thread that StartClockThread started, as the hold sees it.
struct ClockThread
{
    std::string name;
    // Its order of start, which orders those of one name.
    std::uint64_t started = 0;
    // Read without the lock by the thread's looks at the time.
    std::atomic<bool> held{false};
    ClockThread* next = nullptr;
};

namespace
{
// The count that the calling thread's work is in, null while it runs nothing counted.
thread_local std::atomic<std::size_t>* t_pBusy = nullptr;
// Set on a thread that StartClockThread started.
thread_local bool t_bClockThread = false;
thread_local ClockThread* t_pClockThread = nullptr;

// A wait is listed where the clock's moves must reach it: on a clock that moves only when told, and on a clock
// thread whatever the clock, as one may be installed while it waits. Other waits on the host's clocks are not,
// so that a pool task that parks on a future takes no lock that every other park takes too.
bool MustList()
{
    return t_bClockThread || !ClockMovesByItself();
}
}  // namespace

// The waits that the clock's moves wake and the barrier reads. Its lock is the last one taken anywhere: nothing is
// called under it that locks.
class CClockWaitList
{
public:
    // Never destroyed: threads that outlive the process's static objects still wait.
    static CClockWaitList& Get()
    {
        static CClockWaitList* const list = new CClockWaitList();
        return *list;
    }

    void Enter(CClockWait& wait)
    {
        std::lock_guard lock(m_mutex);
        wait.m_bListed = true;
        wait.m_pBusy = t_pBusy;
        wait.m_pThread = t_pClockThread;
        wait.m_pNext = m_pFirst;
        if (m_pFirst)
            m_pFirst->m_pPrev = &wait;
        m_pFirst = &wait;
        Changed(wait);
        m_nListed.fetch_add(1);
    }

    void Leave(CClockWait& wait)
    {
        std::lock_guard lock(m_mutex);
        (wait.m_pPrev ? wait.m_pPrev->m_pNext : m_pFirst) = wait.m_pNext;
        if (wait.m_pNext)
            wait.m_pNext->m_pPrev = wait.m_pPrev;
        wait.m_bListed = false;
        Changed(wait);
        m_nListed.fetch_sub(1);
    }

    // Takes the thread's work out of its count for the park, unless the word has moved from seen: a wake that
    // changed it before this look is seen here, one after it finds the wait listed and marks it woken.
    bool StartPark(CClockWait& wait, std::uint32_t seen)
    {
        std::lock_guard lock(m_mutex);
        if (wait.m_word.load() != seen)
            return false;
        if (wait.m_pBusy)
            wait.m_pBusy->fetch_sub(1);
        wait.m_bParked = true;
        Changed(wait);
        return true;
    }

    void EndPark(CClockWait& wait)
    {
        std::lock_guard lock(m_mutex);
        if (wait.m_pBusy)
            wait.m_pBusy->fetch_add(1);
        wait.m_bParked = false;
        Changed(wait);
    }

    bool MarkWoken(const void* key)
    {
        if (m_nListed.load() == 0)
            return false;
        std::lock_guard lock(m_mutex);
        return MarkWokenLocked(key);
    }

    bool MarkWokenLocked(const void* key)
    {
        bool listed = false;
        for (CClockWait* wait = m_pFirst; wait; wait = wait->m_pNext)
        {
            if (wait->m_pKey != key)
                continue;
            listed = true;
            if (!wait->m_bWoken)
            {
                wait->m_bWoken = true;
                Changed(*wait);
            }
        }
        return listed;
    }

    bool Bump(const void* key, std::atomic<std::uint32_t>& word)
    {
        std::lock_guard lock(m_mutex);
        const bool listed = MarkWokenLocked(key);
        word.fetch_add(1);
        return listed;
    }

    std::uint32_t Arm(CClockWait& wait)
    {
        std::lock_guard lock(m_mutex);
        if (wait.m_bWoken)
        {
            wait.m_bWoken = false;
            Changed(wait);
        }
        return wait.m_word.load();
    }

    void WakeAll()
    {
        std::lock_guard lock(m_mutex);
        for (CClockWait* wait = m_pFirst; wait; wait = wait->m_pNext)
        {
            // A wait without a deadline ends on its notifier's wake alone: woken by every move, each idle pool
            // worker went round its park for nothing, and a drive spent most of its time in those switches. A held
            // thread is woken when it is let go.
            if (wait->m_deadline == CClockWait::kNever || (wait->m_pThread && wait->m_pThread->held))
                continue;
            wait->m_word.fetch_add(wait->m_nBump);
            WakeParked(wait->m_word);
        }
    }

    // Work away starts or ends: a change the barrier sees.
    void StartAway()
    {
        std::lock_guard lock(m_mutex);
        ++m_nAway;
        ++m_nChanges;
    }

    void EndAway(CWorkAway& work)
    {
        std::lock_guard lock(m_mutex);
        if (work.m_bEnded)
            return;
        work.m_bEnded = true;
        --m_nAway;
        if (work.m_bLimitPending)
            --m_nAwayOnLimit;
        ++m_nChanges;
    }

    void SetLimitPending(CWorkAway& work, bool bPending)
    {
        std::lock_guard lock(m_mutex);
        if (work.m_bEnded || work.m_bLimitPending == bPending)
            return;
        work.m_bLimitPending = bPending;
        bPending ? ++m_nAwayOnLimit : --m_nAwayOnLimit;
        ++m_nChanges;
    }

    void Hold(bool starts)
    {
        std::lock_guard lock(m_mutex);
        starts ? ++m_nHeld : --m_nHeld;
        ++m_nChanges;
    }

    void AddThread(ClockThread& thread)
    {
        std::lock_guard lock(m_mutex);
        thread.started = m_nThreadsStarted++;
        thread.next = m_pThreads;
        m_pThreads = &thread;
    }

    void RemoveThread(ClockThread& thread)
    {
        std::lock_guard lock(m_mutex);
        for (ClockThread** link = &m_pThreads; *link; link = &(*link)->next)
        {
            if (*link == &thread)
            {
                *link = thread.next;
                break;
            }
        }
    }

    // Marks the clock threads parked with a deadline at or before the moment held, at the time before the move.
    void Hold(EngineClock::time_point moment)
    {
        std::lock_guard lock(m_mutex);
        m_heldTime = HeldTime{ClockSource().TickNs(), ClockSource().UnixNs()};
        for (CClockWait* wait = m_pFirst; wait; wait = wait->m_pNext)
        {
            if (wait->m_pThread && wait->m_bParked && wait->m_deadline <= moment)
                wait->m_pThread->held = true;
        }
        ++m_nChanges;
    }

    // Lets go of the threads still held and wakes their waits alone: a wake of every wait sent the threads let go
    // already round their waits, between two of which the next hold missed them.
    void EndHold()
    {
        std::lock_guard lock(m_mutex);
        std::vector<const ClockThread*> held;
        for (ClockThread* thread = m_pThreads; thread; thread = thread->next)
        {
            if (thread->held.exchange(false))
                held.push_back(thread);
        }
        ++m_nChanges;
        for (CClockWait* wait = m_pFirst; wait; wait = wait->m_pNext)
        {
            if (std::find(held.begin(), held.end(), wait->m_pThread) != held.end())
            {
                wait->m_word.fetch_add(wait->m_nBump);
                WakeParked(wait->m_word);
            }
        }
    }

    std::optional<HeldTime> HeldTimeOf(const ClockThread& thread)
    {
        std::lock_guard lock(m_mutex);
        if (!thread.held)
            return std::nullopt;
        return m_heldTime;
    }

    bool ReleaseNext()
    {
        std::lock_guard lock(m_mutex);
        ClockThread* first = nullptr;
        for (ClockThread* thread = m_pThreads; thread; thread = thread->next)
        {
            if (thread->held && (!first || thread->name < first->name ||
                                 (thread->name == first->name && thread->started < first->started)))
                first = thread;
        }
        if (!first)
            return false;
        first->held = false;
        ++m_nChanges;
        for (CClockWait* wait = m_pFirst; wait; wait = wait->m_pNext)
        {
            if (wait->m_pThread == first)
            {
                wait->m_word.fetch_add(wait->m_nBump);
                WakeParked(wait->m_word);
            }
        }
        return true;
    }

    ClockWaitsState Read()
    {
        const EngineClock::time_point now = EngineClock::now();
        std::lock_guard lock(m_mutex);
        ClockWaitsState state;
        state.changes = m_nChanges;
        state.away = m_nAway - std::min(m_nHeld, m_nAwayOnLimit);
        state.busy = m_nClockThreadsBusy.load() + state.away;
        for (const CClockWait* wait = m_pFirst; wait; wait = wait->m_pNext)
        {
            // A held thread waits for its turn, unless a wake for something else has it looking again.
            if (!wait->m_pBusy || !wait->m_bParked || (wait->m_pThread && wait->m_pThread->held && !wait->m_bWoken))
                continue;
            if (wait->m_bWoken || wait->m_deadline <= now)
                ++state.busy;
            else if (wait->m_deadline != CClockWait::kNever)
                state.nextDue = std::min(state.nextDue.value_or(CClockWait::kNever), wait->m_deadline);
        }
        return state;
    }

    // Clock threads, but while they wait with nothing due.
    std::atomic<std::size_t> m_nClockThreadsBusy{0};

private:
    // Only a wait of counted work is a change: a thread outside it (the dispatcher's between handlers, a test's)
    // starts and ends its waits while the engine is idle, and the barrier reads none of them.
    void Changed(const CClockWait& wait)
    {
        if (wait.m_pBusy)
            ++m_nChanges;
    }

    std::mutex m_mutex;
    CClockWait* m_pFirst = nullptr;
    uint64_t m_nChanges = 0;
    ClockThread* m_pThreads = nullptr;
    std::uint64_t m_nThreadsStarted = 0;
    // The time before the move of the hold that lives.
    HeldTime m_heldTime{0, 0};
    std::size_t m_nAway = 0;
    // Of the work away, what waits on a pending time limit; and the peers that hold an answer back.
    std::size_t m_nAwayOnLimit = 0;
    std::size_t m_nHeld = 0;
    // Read without the lock by the wakes, which pass over an empty list.
    std::atomic<std::size_t> m_nListed{0};
};

CCountedWork::CCountedWork(std::atomic<std::size_t>& busy, ECounted counted) : m_busy(busy), m_pOuter(t_pBusy)
{
    if (counted == ECounted::Here)
        m_busy.fetch_add(1);
    t_pBusy = &m_busy;
}

CCountedWork::~CCountedWork()
{
    t_pBusy = m_pOuter;
    m_busy.fetch_sub(1);
}

std::shared_ptr<CThreadHandle> StartClockThread(std::function<void()> fn, const std::string& name,
                                                CLowThread::Priority priority)
{
    std::atomic<std::size_t>& busy = CClockWaitList::Get().m_nClockThreadsBusy;
    if (!fn)
        return nullptr;
    busy.fetch_add(1);
    auto thread = CLowThread::ThreadCreate(
        [fn = std::move(fn), &busy, name]
        {
            ClockThread thread;
            thread.name = name;
            CClockWaitList::Get().AddThread(thread);
            t_bClockThread = true;
            t_pClockThread = &thread;
            {
                const CCountedWork counted(busy, CCountedWork::ECounted::Already);
                fn();
            }
            t_pClockThread = nullptr;
            CClockWaitList::Get().RemoveThread(thread);
        },
        name, priority);
    if (!thread)
        busy.fetch_sub(1);
    return thread;
}

CWorkAway::CWorkAway()
{
    CClockWaitList::Get().StartAway();
}

CWorkAway::~CWorkAway()
{
    End();
}

void CWorkAway::End()
{
    CClockWaitList::Get().EndAway(*this);
}

void CWorkAway::SetLimitPending(bool bPending)
{
    CClockWaitList::Get().SetLimitPending(*this, bPending);
}

CPeerHold::CPeerHold()
{
    CClockWaitList::Get().Hold(/*starts=*/true);
}

CPeerHold::~CPeerHold()
{
    CClockWaitList::Get().Hold(/*starts=*/false);
}

CClockWait::CClockWait(const void* key, std::atomic<std::uint32_t>& word, std::uint32_t bump,
                       EngineClock::time_point deadline)
    : m_pKey(key), m_word(word), m_nBump(bump), m_deadline(deadline)
{
    if (MustList())
        CClockWaitList::Get().Enter(*this);
}

CClockWait::~CClockWait()
{
    if (m_bListed)
        CClockWaitList::Get().Leave(*this);
}

void CClockWait::Park(std::uint32_t seen)
{
    if (!m_bListed && MustList())
    {
        // A clock that moves only when told came in since the wait began: listed from now, and the caller looks
        // again, so that no move between its look at the time and this park is missed.
        CClockWaitList::Get().Enter(*this);
        return;
    }
    if (m_bListed && !CClockWaitList::Get().StartPark(*this, seen))
        return;
    ParkOnWord(seen);
    if (m_bListed)
        CClockWaitList::Get().EndPark(*this);
}

void CClockWait::ParkOnWord(std::uint32_t seen) const
{
    if (m_deadline == kNever || !ClockMovesByItself())
    {
        ParkWhileWordIs(m_word, seen);
        return;
    }
    // At most a day at a time, so that a far deadline never overflows the host's clock.
    const EngineClock::duration left =
        std::min<EngineClock::duration>(m_deadline - EngineClock::now(), std::chrono::hours(24));
    if (left <= EngineClock::duration::zero())
        return;
    ParkWhileWordIs(m_word, seen, std::chrono::steady_clock::now() + left);
}

CClockHold::CClockHold(EngineClock::time_point moment)
{
    CClockWaitList::Get().Hold(moment);
}

CClockHold::~CClockHold()
{
    CClockWaitList::Get().EndHold();
}

bool CClockHold::ReleaseNext() const
{
    return CClockWaitList::Get().ReleaseNext();
}

std::optional<HeldTime> HeldTimeOfThisThread()
{
    if (!t_pClockThread || !t_pClockThread->held.load())
        return std::nullopt;
    return CClockWaitList::Get().HeldTimeOf(*t_pClockThread);
}

bool MarkClockWaitsWoken(const void* key)
{
    return CClockWaitList::Get().MarkWoken(key);
}

bool BumpClockWord(const void* key, std::atomic<std::uint32_t>& word)
{
    return CClockWaitList::Get().Bump(key, word);
}

std::uint32_t CClockWait::Arm()
{
    if (!m_bListed)
        return m_word.load();
    return CClockWaitList::Get().Arm(*this);
}

void WakeClockWaits()
{
    CClockWaitList::Get().WakeAll();
}

ClockWaitsState ReadClockWaits()
{
    return CClockWaitList::Get().Read();
}
}  // namespace PAL
