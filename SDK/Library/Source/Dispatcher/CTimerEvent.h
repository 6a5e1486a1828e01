#pragma once

#include "Library/Source/Dispatcher/CDispatchedHandler.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace Library
{
class CTimer;

// What a callback scheduled with CTimer::ScheduleEx learns about its firing.
struct CTimerArgs
{
    uint32_t m_nTimerId = 0;
    // Milliseconds since this event's previous firing; -1 on its first firing.
    int32_t m_nElapsed = -1;
};

using TimerIdDeltaFunction = std::function<void(const CTimerArgs&)>;

// One timer event, handed to the dispatcher when due: its main function runs the callback, its
// after-function re-arms a repeating event once the callback has returned, so that at most one firing of an
// event waits or runs at a time. Made and driven by CTimer.
class CTimerEvent : public CDispatchedHandler
{
    struct CPassKey
    {
    };

public:
    // timer is the one that made the event and re-arms and cancels it.
    CTimerEvent(CTimer& timer, const char* name, int32_t period, std::function<void()> callback, bool repeat);
    CTimerEvent(CTimer& timer, const char* name, int32_t period, TimerIdDeltaFunction callback, bool repeat);
    CTimerEvent(CPassKey, int32_t period, CTimerEvent& old);

    // The replacement of old with a new period: same id, name, kind, repeat flag and last firing; the
    // callback moves over. Due one new period after the last firing with arguments, else at once.
    static std::shared_ptr<CTimerEvent> Create(int32_t period, const std::shared_ptr<CTimerEvent>& old);

    uint32_t GetId() const { return m_nId; }
    int32_t GetPeriod() const { return m_nPeriod; }
    bool IsRepeating() const { return m_bRepeat; }
    // Application tick in milliseconds, 64 bits wide so that it never wraps.
    int64_t GetDue() const { return m_nDue; }
    void SetDue(int64_t due) { m_nDue = due; }

    bool IsCancelled() const;
    void SetCancelled();
    // A one-shot event is cancelled after its next run.
    void SetFired();

    // The callback, unless cancelled; then the cancel a fired one-shot event asked for.
    void RunStep();

private:
    // Both callback kinds live behind shared pointers, so a run keeps its callback alive while SetDelta
    // moves it to the replacement event from inside that very callback.
    using Callback = std::shared_ptr<std::function<void()>>;
    using CallbackEx = std::shared_ptr<TimerIdDeltaFunction>;

    void RearmStep();

    CTimer& m_timer;
    mutable std::mutex m_mutex;
    bool m_bCancelled = false;
    bool m_bFired = false;
    // Precise application tick (ns) of the last run of a callback with arguments; -1 = never.
    int64_t m_nLastFiring = -1;
    Callback m_pCallback;
    CallbackEx m_pCallbackEx;
    bool m_bRepeat;
    int32_t m_nPeriod;
    int64_t m_nDue;
    uint32_t m_nId;

    // The last id handed out; the first event gets 1.
    static std::atomic<uint32_t> m_snTimerId;
};
}  // namespace Library
