#pragma once

#include "PAL/System/CClockCondition.h"
#include "Root/Source/String/CString.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CThreadHandle;

namespace Library
{
// Time limits on asynchronous work: each record is a deadline on the engine's clock and an action, and the
// watcher's own thread runs every action once its deadline has passed, in deadline order. Timeout (FutureTimeout.h)
// builds on it.
//
//   Library::CTimeWatcher watcher("CTimeWatcher-VehicleInterpolator");
//   watcher.AddRecord(std::chrono::milliseconds(300), [weak] { if (auto step = weak.lock()) step->Expire(); });
//
// The actions run without the watcher's lock held, so an action may add records. Destruction runs the actions of
// the records still pending before the thread ends, so whatever waits on a limit learns that it has run out
// instead of waiting for ever. Without a thread (the host refused it) an added record's action runs at once.
class CTimeWatcher
{
public:
    using Clock = PAL::EngineClock;

    explicit CTimeWatcher(const Root::CString& name);
    ~CTimeWatcher();
    CTimeWatcher(const CTimeWatcher&) = delete;
    CTimeWatcher& operator=(const CTimeWatcher&) = delete;

    // Any thread. The deadline is now + duration; a duration of 0 or less is due at the thread's next pass.
    void AddRecord(std::chrono::milliseconds duration, std::function<void()> action);

    struct record
    {
        Clock::time_point deadline;
        // The order of the records added, which orders those of one deadline: first added, first run.
        uint64_t sequence = 0;
        std::function<void()> action;
    };

private:
    void Run();
    // Under the lock, with at least one record: removes the earliest.
    record PopEarliest();

    PAL::CClockCondition m_wake;
    // Guards the records; the stop flag is set under it.
    std::mutex m_mutex;
    // A heap, earliest deadline on top.
    std::vector<record> m_records;
    uint64_t m_nAdded = 0;
    std::atomic<bool> m_bStop{false};
    std::shared_ptr<CThreadHandle> m_thread;
};
}  // namespace Library
