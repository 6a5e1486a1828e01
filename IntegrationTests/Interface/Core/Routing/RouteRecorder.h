/*
 * Turns the route manager's separate signals into one list of events that a test can search by
 * job. Each slot builds an event and hands it to Add, which fills in the job's process id and
 * appends it; the queries then read that list. The slots run when the main queue does, so a caller
 * has to run that queue between two looks at the recorder. Nothing is ever removed, so events of
 * earlier jobs stay in the list.
 */
#pragma once

#include "Core/Routing/Manager/RouteManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace InterfaceTest
{
// Every signal of the route manager while it lives, in the order the main thread received them.
class RouteRecorder : public Morva::Sigslot::has_slots<>
{
public:
    struct Event
    {
        std::string signal;  // "primary", "failed", ...
        int64_t processId = 0;
        // Null for started, finished and failed.
        Morva::Router::RoutePtr route;
        Morva::Router::ERouteManagerError error = Morva::Router::ERouteManagerError::Success;
        std::shared_ptr<Morva::Router::RouteID> id;
    };

    using RouteIDPtr = Morva::Router::RouteManager::RouteIDPtr;
    using Error = Morva::Router::ERouteManagerError;

    explicit RouteRecorder(Morva::Router::RouteManager& manager)
    {
        manager.PrimaryRouteComputed.connect(this, &RouteRecorder::OnPrimary);
        manager.AlternativeRouteComputed.connect(this, &RouteRecorder::OnAlternative);
        manager.RouteComputeStarted.connect(this, &RouteRecorder::OnStarted);
        manager.RouteComputeFinished.connect(this, &RouteRecorder::OnFinished);
        manager.RouteInfoComputed.connect(this, &RouteRecorder::OnInfo);
        manager.RouteComputeFailed.connect(this, &RouteRecorder::OnFailed);
    }

    // The job's events; a job is over once it failed or all its routes are done.
    std::vector<Event> Of(const Morva::Router::RouteID& job) const
    {
        // Copies in the order received; empty for a job that has sent nothing yet.
        std::vector<Event> events;
        for (const Event& event : m_events)
            if (event.processId == job.GetRouteProcessID())
                events.push_back(event);
        return events;
    }
    // The job of the latest signal, which need not be the job started last.
    std::shared_ptr<Morva::Router::RouteID> LastJob() const
    {
        return m_events.empty() ? nullptr : m_events.back().id;
    }
    // Of every job: the failures and the computations that finished.
    size_t EndedCount() const
    {
        size_t ended = 0;
        for (const Event& event : m_events)
            ended += event.signal == "failed" || event.signal == "finished" ? 1 : 0;
        return ended;
    }
    // A failure ends the wait whatever last names, so a caller waiting for "primary" does not hang
    // on a failed job, but has to look which of the two came.
    bool Ended(const Morva::Router::RouteID& job, const char* last = "finished") const
    {
        for (const Event& event : Of(job))
            if (event.signal == "failed" || event.signal == last)
                return true;
        return false;
    }

private:
    using Flags = Morva::Router::RouteManagerSignals::Flags;
    void OnPrimary(RouteIDPtr id, Morva::Router::RoutePtr route, const Error& error, const Flags& flags)
    {
        // The two names keep a flagged route apart: a search for exactly "primary", as in
        // RoutingFixture::Computed, passes it over.
        Add({flags.none() ? "primary" : "primary with flags", 0, route, error, id});
    }
    void OnAlternative(RouteIDPtr id, Morva::Router::RoutePtr route, const Error& error, const Flags&)
    {
        Add({"alternative", 0, route, error, id});
    }
    void OnStarted(RouteIDPtr id) { Add({"started", 0, {}, {}, id}); }
    void OnFinished(RouteIDPtr id) { Add({"finished", 0, {}, {}, id}); }
    void OnInfo(RouteIDPtr id, const std::shared_ptr<Morva::Router::RouteInfo>& info)
    {
        // The route is null when the info is not a Route.
        Add({"info", 0, std::dynamic_pointer_cast<Morva::Router::Route>(info), {}, id});
    }
    void OnFailed(RouteIDPtr id, const Error& error) { Add({"failed", 0, {}, error, id}); }

    void Add(Event event)
    {
        // The slots pass 0 as the process id and it is set here. A signal without an id gets -1.
        event.processId = event.id ? event.id->GetRouteProcessID() : -1;
        m_events.push_back(std::move(event));
    }

    std::vector<Event> m_events;
};
}  // namespace InterfaceTest
