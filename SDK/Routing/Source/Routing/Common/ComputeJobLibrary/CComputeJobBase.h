#pragma once

#include "Routing/Source/Routing/Common/ComputeJobLibrary/ComputeJobTypes.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"

#include "Library/Source/Threading/ITask.h"
#include "PAL/System/Sigslot.h"

#include <atomic>
#include <memory>

namespace RouteCompute
{
class CComputeJobDispatcher;

// One offline computation, run once on the route compute pool: its body (ExecuteJob) never lets an exception out,
// which the job reports instead (SignalException); a cancel request with its id or no id stops its provider. A job
// cancelled before it runs, or dropped unrun (the pool stopped, a post refused), reports that it was cancelled, so
// that every computation ends in one signal.
class CComputeJobBase : public Library::ITask, public sigslot::has_slots<>
{
public:
    using Id = std::shared_ptr<Routing::IRouteID>;
    using ProgressReporter = Routing::CComputeStatus::ProgressCallback;

    // Without a reporter the job emits JobProgress, always queued on the dispatcher.
    CComputeJobBase(CComputeJobDispatcher& dispatcher, Id id, Routing::ERouteComputeJobType type,
                    ProgressReporter reporter = nullptr);
    ~CComputeJobBase() override;
    CComputeJobBase(const CComputeJobBase&) = delete;
    CComputeJobBase& operator=(const CComputeJobBase&) = delete;

    void Execute() final;
    const char* GetTag() const override { return "CComputeJobBase"; }
    unsigned long GetId() const override { return 0; }

    void CancelRouteRequest(Id id);
    // Whoever refused the job reports it; it stays silent when destroyed.
    void MarkReported() { m_bReported = true; }

protected:
    virtual void ExecuteJob() = 0;
    virtual void SignalException() = 0;

    // The start and the end signal of the job's type; the end first disconnects the job, which then no longer
    // hears cancel requests.
    void SignalJobStart();
    void SignalJobEnd(const Routing::IRoutingSignals::Route& route);

    Routing::IRoutingSignals& Signals() const;
    CComputeJobDispatcher& Dispatcher() const { return m_dispatcher; }
    const Id& RouteId() const { return m_pId; }
    Routing::ERouteComputeJobType JobType() const { return m_eJobType; }
    MapReaderServiceProvider& MapAccess() { return m_mapAccess; }
    OfflineComputeProvider& Provider() { return m_provider; }
    // The provider's last error, or a general failure where it recorded none.
    Routing::CComputeStatus::EResult FailureResult() const;

private:
    void SignalDropped();

    CComputeJobDispatcher& m_dispatcher;
    Id m_pId;
    Routing::ERouteComputeJobType m_eJobType;
    MapReaderServiceProvider m_mapAccess;
    OfflineComputeProvider m_provider;
    std::atomic<bool> m_bReported{false};
    // The provider forgets a stop asked for before its computation starts.
    std::atomic<bool> m_bCancelled{false};
};
}  // namespace RouteCompute
