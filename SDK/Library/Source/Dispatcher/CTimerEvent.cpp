/*
 * Runs a timer event's callback and decides whether the event goes on afterwards. RunStep takes
 * what it needs under the event's lock and calls back without it; RearmStep follows and asks the
 * timer for the next period. The event's state is shared between the dispatcher and threads that
 * cancel or replace it.
 */
#include "Library/Source/Dispatcher/CTimerEvent.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Dispatcher/Internal/TimerTick.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <limits>
#include <utility>

namespace Library
{
std::atomic<uint32_t> CTimerEvent::m_snTimerId{0};

namespace
{
std::atomic<uint32_t> g_negativeElapsedReports{0};
}  // namespace

CTimerEvent::CTimerEvent(CTimer& timer, const char* name, int32_t period, std::function<void()> callback, bool repeat)
    : CDispatchedHandler(
          name, [this] { RunStep(); }, [this] { RearmStep(); }),
      m_timer(timer), m_pCallback(std::make_shared<std::function<void()>>(std::move(callback))), m_bRepeat(repeat),
      m_nPeriod(period), m_nDue(Internal::TimerNow() + period), m_nId(++m_snTimerId)
{
}

CTimerEvent::CTimerEvent(CTimer& timer, const char* name, int32_t period, TimerIdDeltaFunction callback, bool repeat)
    : CDispatchedHandler(
          name, [this] { RunStep(); }, [this] { RearmStep(); }),
      m_timer(timer), m_pCallbackEx(std::make_shared<TimerIdDeltaFunction>(std::move(callback))), m_bRepeat(repeat),
      m_nPeriod(period), m_nDue(Internal::TimerNow() + period), m_nId(++m_snTimerId)
{
}

CTimerEvent::CTimerEvent(CPassKey, int32_t period, CTimerEvent& old)
    : CDispatchedHandler(
          old.GetName(), [this] { RunStep(); }, [this] { RearmStep(); }),
      m_timer(old.m_timer), m_bRepeat(old.m_bRepeat), m_nPeriod(period), m_nDue(0), m_nId(old.m_nId)
{
    // A run of the old event may be copying these pointers at this moment. For a last firing at
    // 5000 ms and a new period of 16, the due time becomes 5016.
    std::lock_guard lock(old.m_mutex);
    m_pCallback = std::move(old.m_pCallback);
    m_pCallbackEx = std::move(old.m_pCallbackEx);
    m_nLastFiring = old.m_nLastFiring;
    // -1 / 10^6 truncates to 0: an event that never fired with arguments is due at once.
    m_nDue = m_nLastFiring / Internal::kNanosecondsPerMillisecond + period;
}

std::shared_ptr<CTimerEvent> CTimerEvent::Create(int32_t period, const std::shared_ptr<CTimerEvent>& old)
{
    return std::make_shared<CTimerEvent>(CPassKey{}, period, *old);
}

bool CTimerEvent::IsCancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_bCancelled;
}

void CTimerEvent::SetCancelled()
{
    std::lock_guard lock(m_mutex);
    m_bCancelled = true;
}

void CTimerEvent::SetFired()
{
    std::lock_guard lock(m_mutex);
    m_bFired = true;
}

void CTimerEvent::RunStep()
{
    Callback callback;
    CallbackEx callbackEx;
    CTimerArgs args{m_nId, -1};
    bool bFirstFiring = true;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bCancelled)
        {
            // Copied, not moved: a repeating event needs its callback again. When cancelled, both
            // stay null and nothing is called.
            callback = m_pCallback;
            callbackEx = m_pCallbackEx;
        }
        if (callbackEx)
        {
            const int64_t now = CLowTime::TimeGetTickAppPrecise();
            bFirstFiring = m_nLastFiring < 0;
            if (!bFirstFiring)
                args.m_nElapsed = static_cast<int32_t>((now - m_nLastFiring) / Internal::kNanosecondsPerMillisecond);
            // Stored before the call, so the elapsed time runs from start to start and includes
            // the callback's own duration.
            m_nLastFiring = now;
        }
    }
    if (callbackEx)
    {
        // The first firing carries -1 on purpose, so it is told apart from a clock that went back.
        if (!bFirstFiring && args.m_nElapsed < 0)
            MORVA_LOG(Warn) << g_negativeElapsedReports++ << " Negative elapsed time, timer id " << m_nId;
        (*callbackEx)(args);
    }
    else if (callback)
    {
        (*callback)();
    }
    std::unique_lock lock(m_mutex);
    if (m_bFired)
    {
        // Cancel locks this same mutex through SetCancelled, so holding it here would deadlock.
        lock.unlock();
        m_timer.Cancel(m_nId);
    }
}

void CTimerEvent::RearmStep()
{
    // If the callback changed its own period, the id now names the replacement, which is already
    // queued; without the cancelled check it would be queued twice.
    if (m_bRepeat && !IsCancelled())
        m_timer.Reschedule(m_nId);
}
}  // namespace Library
