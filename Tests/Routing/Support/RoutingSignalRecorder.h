/*
 * Turns each connected routing signal into a named event that a test can list or wait for. The
 * slots all go through Record, which appends under one mutex; the readers take the same mutex and
 * hand out copies, so signals may arrive on other threads while a test looks. WaitFor is built on
 * Names and therefore sees exactly what Names would return for the id.
 */
#pragma once

#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"

#include "PAL/System/CLowThread.h"
#include "Support/Threads/WaitUntil.h"

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace RoutingTest
{
// What the routing signals said, in order, told as "PrimaryComputeFinished" or "RouteComputeError -14", each with
// its id and route; with progress also the three progress signals. Counts slots that ran off the dispatcher thread.
class RoutingSignalRecorder : public sigslot::has_slots<>
{
public:
    using Id = Routing::IRoutingSignals::Id;
    using Route = Routing::IRoutingSignals::Route;
    using Trace = Routing::IRoutingSignals::Trace;
    using Result = Routing::IRoutingSignals::Result;

    // The route is null where the signal carries none, and also where it carried a null one.
    struct Event
    {
        std::string name;
        Id id;
        Route route;
    };

    explicit RoutingSignalRecorder(Routing::IRoutingSignals& signals, bool progress = false)
    {
        signals.PrimaryComputeStarted.connect(this, &RoutingSignalRecorder::PrimaryComputeStarted);
        signals.PrimaryComputeFinished.connect(this, &RoutingSignalRecorder::PrimaryComputeFinished);
        signals.RecomputeStarted.connect(this, &RoutingSignalRecorder::RecomputeStarted);
        signals.RecomputeFinished.connect(this, &RoutingSignalRecorder::RecomputeFinished);
        signals.RecomputeError.connect(this, &RoutingSignalRecorder::RecomputeError);
        signals.AlternativeRegister.connect(this, &RoutingSignalRecorder::AlternativeRegister);
        signals.AlternativeComputeStarted.connect(this, &RoutingSignalRecorder::AlternativeComputeStarted);
        signals.AlternativeComputeFinished.connect(this, &RoutingSignalRecorder::AlternativeComputeFinished);
        signals.AlternativeComputeFinishedAll.connect(this, &RoutingSignalRecorder::AlternativeComputeFinishedAll);
        signals.ScoutComputeFinished.connect(this, &RoutingSignalRecorder::ScoutComputeFinished);
        signals.ScoutPathFinished.connect(this, &RoutingSignalRecorder::ScoutPathFinished);
        signals.RouteComputeError.connect(this, &RoutingSignalRecorder::RouteComputeError);
        signals.ComputeCancelRequest.connect(this, &RoutingSignalRecorder::ComputeCancelRequest);
        // Without progress these signals stay unconnected, so Names and Events hold no progress
        // entries between the other events.
        if (!progress)
            return;
        signals.JobProgress.connect(this, &RoutingSignalRecorder::JobProgress);
        signals.FirstJobProgress.connect(this, &RoutingSignalRecorder::FirstJobProgress);
        signals.RouteProgress.connect(this, &RoutingSignalRecorder::RouteProgress);
    }

    // The names of the events of the id (all events for an empty id), in order.
    std::vector<std::string> Names(const Id& id = nullptr) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> names;
        for (const Event& event : m_events)
        {
            // An event recorded with a null id passes only the empty filter: of events for A, B
            // and null, asking for A gives the first alone, asking for null gives all three.
            if (!id || event.id == id)
                names.push_back(event.name);
        }
        return names;
    }
    // Filters as Names does, but keeps id and route, for tests that look at the route itself.
    std::vector<Event> Events(const Id& id = nullptr) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Event> events;
        for (const Event& event : m_events)
        {
            if (!id || event.id == id)
                events.push_back(event);
        }
        return events;
    }
    // Whether the id has had the event within the time.
    bool WaitFor(const std::string& name, const Id& id, std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        // The lock is taken inside Names and released before the comparison, so slots can go on
        // recording during the wait. Events from before the call count too; Clear first to wait
        // for a new one. The whole text must match: "RouteComputeError" does not find
        // "RouteComputeError -14". A null id accepts the event from any id.
        return WaitUntil(
            [&]
            {
                for (const std::string& seen : Names(id))
                {
                    if (seen == name)
                        return true;
                }
                return false;
            },
            timeout);
    }
    // Counts over the recorder's whole life, as Clear leaves it alone.
    int OffDispatcher() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_nOffDispatcher;
    }
    // Drops the events but keeps the off-dispatcher count, so a slot on the wrong thread still
    // shows after a test has cleared between steps.
    void Clear()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

private:
    // A slot runs on the thread that fires the signal, so the check made here tells where that
    // was. The event is stored either way, and the count changes under the same lock as the list.
    void Record(std::string name, const Id& id, const Route& route = nullptr)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!CLowThread::ThreadIsMain())
            ++m_nOffDispatcher;
        m_events.push_back({std::move(name), id, route});
    }
    // With("RouteComputeError", -14) gives "RouteComputeError -14", the exact text to pass to
    // WaitFor.
    static std::string With(const char* name, int value) { return std::string(name) + " " + std::to_string(value); }

    void PrimaryComputeStarted(Id id) { Record("PrimaryComputeStarted", id); }
    void PrimaryComputeFinished(Id id, Route route) { Record("PrimaryComputeFinished", id, route); }
    void RecomputeStarted(Id id) { Record("RecomputeStarted", id); }
    // A null route gets its own name, so waiting for "RecomputeFinished" is not satisfied by a
    // recompute that ended without a route. The other finish slots make no such difference; there
    // the route in Events tells.
    void RecomputeFinished(Id id, Route route) { Record(route ? "RecomputeFinished" : "RecomputeFinished null", id, route); }
    void RecomputeError(Id id, Result result) { Record(With("RecomputeError", result), id); }
    void AlternativeRegister(Id id, Routing::ERouteAlternativeType type)
    {
        Record(With("AlternativeRegister", int(type)), id);
    }
    void AlternativeComputeStarted(Id id) { Record("AlternativeComputeStarted", id); }
    void AlternativeComputeFinished(Id id, Route route) { Record("AlternativeComputeFinished", id, route); }
    void AlternativeComputeFinishedAll(Id id) { Record("AlternativeComputeFinishedAll", id); }
    void ScoutComputeFinished(Id id, Trace, Route route) { Record("ScoutComputeFinished", id, route); }
    void ScoutPathFinished(Id id, Route route) { Record("ScoutPathFinished", id, route); }
    void RouteComputeError(Id id, Result result) { Record(With("RouteComputeError", result), id); }
    // A request with a null id is told as "all" and is found only with the empty filter.
    void ComputeCancelRequest(Id id) { Record(id ? "ComputeCancelRequest" : "ComputeCancelRequest all", id); }
    // The progress values are dropped; just the fact and order of the signals are kept.
    void JobProgress(Id id, float, int) { Record("JobProgress", id); }
    void FirstJobProgress(Id id, float, int) { Record("FirstJobProgress", id); }
    void RouteProgress(Id id, float, int) { Record("RouteProgress", id); }

    // Guards the event list and the count; mutable so that the const readers can lock it.
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
    int m_nOffDispatcher = 0;
};
}  // namespace RoutingTest
