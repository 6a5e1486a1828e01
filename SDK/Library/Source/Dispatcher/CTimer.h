#pragma once

// One-shot and repeating timers in milliseconds of the engine's clock whose callbacks run on the dispatcher thread.
// One "CTimer" thread, started by the first Schedule, sleeps until the earliest event is due and hands it to the
// dispatcher; a repeating event is re-armed only after its callback ran, keeping the rhythm of its due
// times, and one that fell behind fires once at once rather than once per missed period.
//
//   auto& timer = Root::CSingleton<Library::CTimer>::ref();
//   uint32_t id = timer.Schedule("SyncResources", 100, [] { SyncResources(); }, /*repeat=*/true);
//   timer.ScheduleEx("Frame", 33, [](const Library::CTimerArgs& args) { Draw(args.m_nElapsed); }, true);
//   timer.SetDelta(16, id);
//   timer.Cancel(id);
//
// Any thread may call these; the engine calls them on the dispatcher thread.

#include "Library/Source/Dispatcher/CTimerEvent.h"
#include "Library/Source/Dispatcher/TimerQueue.h"
#include "PAL/System/CLowThread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Library
{
class CTimer
{
public:
    CTimer();
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    // Both return the id by which the event is named from now on.
    uint32_t Schedule(const char* name, int32_t period, std::function<void()> callback, bool repeat);
    uint32_t ScheduleEx(const char* name, int32_t period, TimerIdDeltaFunction callback, bool repeat);

    // Unknown ids are ignored. A firing already on its way to the dispatcher runs neither callback nor
    // re-arm.
    void Cancel(uint32_t id);
    // Arms the event for its next period (at once when that is already past).
    void Reschedule(uint32_t id);
    // Runs the callback now, once, on the dispatcher; a one-shot event is cancelled after that run.
    void Fire(uint32_t id);
    // Replaces the period, keeping the id; false for an unknown id.
    bool SetDelta(int32_t period, uint32_t id);
    // The period, or -1 for an unknown id.
    int32_t GetDelta(uint32_t id) const;

    // Starts the "CTimer" thread unless it runs.
    void CreateThread();
    // Stops and joins the thread and cancels every event; a later Schedule starts a new thread.
    void Terminate();

private:
    uint32_t Add(std::shared_ptr<CTimerEvent> event);
    std::shared_ptr<CTimerEvent> Find(uint32_t id) const;
    void StartThreadLocked();
    void Run();

    std::shared_ptr<CThreadHandle> m_thread;
    bool m_bThreadCreated = false;
    TimerQueue m_queue;
    std::unordered_map<uint32_t, std::shared_ptr<CTimerEvent>> m_events;
    // Guards the id map and the thread fields; never held while a callback runs.
    mutable std::mutex m_mutex;
};
}  // namespace Library
