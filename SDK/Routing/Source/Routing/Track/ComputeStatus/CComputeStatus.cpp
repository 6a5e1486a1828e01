/*
 * Turns the step counts of a running computation into one overall progress figure from 0 to 1, and
 * keeps its first error and its stop flag. A step is reported only while the state is Computing or
 * Recomputing and a total is set: its share of the total is scaled into the band of the current
 * phase and goes to the listener if it moved far enough. Functions ending in Locked expect the
 * caller to hold the mutex. It is not recursive, so code holding it must not call the public
 * methods that lock it.
 */
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"

#include <cmath>
#include <utility>

namespace Routing
{
namespace
{
constexpr const char* kFrontEmptyText = "error.compute.csEFrontEmpty";

struct PhaseBand
{
    double weight;
    double base;
};

// The bands join end to end: 0 to 0.6, 0.6 to 0.9, 0.9 to 0.95, 0.95 to 1. With 50 of 200 passed
// in Reconstruction, the overall progress is 0.25 * 0.3 + 0.6 = 0.675.
PhaseBand BandOf(CComputeStatus::EPhase phase)
{
    switch (phase)
    {
    case CComputeStatus::Search:
        return {0.6, 0.0};
    case CComputeStatus::Reconstruction:
        return {0.3, 0.6};
    case CComputeStatus::Geometry:
        return {0.05, 0.6 + 0.3};
    case CComputeStatus::Junctions:
    case CComputeStatus::Done:
        return {0.05, 0.95};
    default:
        // None and Preparation have no share: whatever has passed gives 0.0, which after a reset
        // equals the last report and so stays silent.
        return {0.0, 0.0};
    }
}
}  // namespace

CComputeStatus::CComputeStatus(std::shared_ptr<IRouteID> id, ProgressCallback callback)
    : m_pId(std::move(id)),
      m_nLastChange(CLowTime::TimeGetTickApp()),
      // A status nobody listens to reports into nothing.
      m_callback(callback ? std::move(callback) : [](const std::shared_ptr<IRouteID>&, float, int) {})
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ResetLocked();
}

void CComputeStatus::ResetProgressLocked()
{
    // The last reported progress is left alone, so after ResetProgress the next report is still
    // measured against it. With the total at 0 nothing is reported until a new one is set.
    m_nProgressTotal = 0;
    m_nProgressPassed = 0;
    m_nProgressPart = 0;
    m_nProgressValue = 0;
}

// What a new computation of the same route starts from: no error, no progress, not stopped.
void CComputeStatus::PartialResetLocked()
{
    m_eState = Idle;
    m_eResult = csESuccess;
    ResetProgressLocked();
    m_dLastReportedProgress = 0.0;
    m_bStop.store(false, std::memory_order_release);
    m_nClosestETA = 0;
    m_nLastChange = CLowTime::TimeGetTickApp();
}

void CComputeStatus::ResetLocked()
{
    // The partial reset keeps the phase, the recompute type and the alternatives; only the full
    // one clears them. Neither touches the computed route id or the time-restricted flag.
    PartialResetLocked();
    m_ePhase = None;
    m_eRecomputeType = NoRecompute;
    m_nAlterCount = 0;
    m_nAlternative = 0;
    m_nSelectedRoute = 0;
}

void CComputeStatus::Reset()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ResetLocked();
}

void CComputeStatus::PartialReset()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    PartialResetLocked();
}

void CComputeStatus::ResetProgress()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ResetProgressLocked();
}

void CComputeStatus::ResetError()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_eResult = csESuccess;
}

void CComputeStatus::RecordLocked(EResult result)
{
    // Success is 1 and csEGeneral is 0, so "no error yet" must be tested against csESuccess, not
    // against zero.
    if (m_eResult == csESuccess)
    {
        m_eResult = result;
    }
}

void CComputeStatus::SetError(EResult result)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    RecordLocked(result);
}

void CComputeStatus::StopCompute(EResult result)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Flag and result change under one lock: a thread that sees the flag and then asks
    // GetLastError waits here until the result is recorded. After an earlier
    // SetError(csEOutOfMap), a stop with csEUserCanceled sets the flag but leaves csEOutOfMap.
    m_bStop.store(true, std::memory_order_release);
    RecordLocked(result);
}

bool CComputeStatus::NullHellResult()
{
    StopCompute(csEMapNotLoaded);
    return false;
}

Root::CString CComputeStatus::GetErrorToResText(EResult result)
{
    switch (result)
    {
    case csESuccess:
    case csEGeneral:
        return Root::CString();
    case csEDiscontinuousNetwork:
        return Root::CString("error.compute.csEDiscontinuousNetwork");
    case csEUserCanceled:
        return Root::CString("error.compute.csEUserCanceled");
    case csELowMemory:
        return Root::CString("error.compute.csELowMemory");
    case csERoadsLimitReached:
        return Root::CString("error.compute.csERoadsLimitReached");
    case csEOptLogicInitFailed:
        return Root::CString("error.compute.csEOptLogicInitFailed");
    case csEReconstructRouteFailed:
        return Root::CString("error.compute.csEReconstructRouteFailed");
    case csEWrongFromPoint:
        return Root::CString("error.compute.csEWrongFromPoint");
    case csEOutOfMap:
        return Root::CString("error.compute.csEoutofmap");
    case csEFromAndToPointsTooClose:
        return Root::CString("error.compute.csEFromAndToPointsTooClose");
    default:
        // Codes without a key of their own share the text of csEFrontEmpty.
        return Root::CString(kFrontEmptyText);
    }
}

void CComputeStatus::SetPhase(EPhase phase)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ePhase > Done)
    {
        CLowSystem::SysDbg("warning: neznama faza vypoctu\n");
    }
    m_ePhase = phase;
    m_nLastChange = CLowTime::TimeGetTickApp();
}

void CComputeStatus::SetProgressPassed(uint64_t passed)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    SetProgressPassedLocked(lock, passed);
}

void CComputeStatus::SetSearchProgress(uint32_t value, double closestMetres, uint32_t closestEta)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_nProgressValue = value;
    m_nClosestETA = closestEta;
    const int64_t total = m_nProgressTotal;
    // The comparison keeps the unsigned result from wrapping below zero. With a total of 1000, a
    // closest approach of 250.7 m passes 1000 - 250 = 750, and one of 1200 m passes 0.
    SetProgressPassedLocked(lock, closestMetres <= double(total) ? static_cast<uint64_t>(total - int64_t(closestMetres))
                                                                 : 0);
}

void CComputeStatus::SetProgressPassedLocked(std::unique_lock<std::mutex>& lock, uint64_t passed)
{
    // The listener runs outside the lock, so that it may ask the status back.
    if (passed == m_nProgressPassed || (m_eState != Computing && m_eState != Recomputing))
    {
        return;
    }
    // Stored before the checks below, so a count that was not reported is still dropped as
    // unchanged when it comes again.
    m_nProgressPassed = passed;
    const PhaseBand band = BandOf(m_ePhase);
    const double done = m_ePhase == Done ? double(m_nProgressTotal) : double(passed);
    const double progress = done / double(m_nProgressTotal) * band.weight + band.base;
    // Written as a negation so that NaN is refused too: a total of 0 makes the division give NaN
    // or infinity, and neither may reach the listener.
    if (!(progress >= 0.0 && progress <= 1.0))
    {
        return;
    }
    // Measured from the last report, not the last step, so small steps add up: after 0.012, 0.018
    // is silent and 0.024 is reported. A fall of 0.01 counts as well.
    if (progress > 0.999 || std::fabs(progress - m_dLastReportedProgress) >= 0.01)
    {
        m_dLastReportedProgress = progress;
        const int routeId = m_nComputedRouteId;
        // The caller's lock comes back released, so callers must not touch guarded fields after
        // this call. The route id is copied beforehand for the same reason.
        lock.unlock();
        m_callback(m_pId, static_cast<float>(progress), routeId);
    }
}

void CComputeStatus::SetProgressAllDone()
{
    // SetPhase takes the mutex itself, so it has to run before the lock below; the other way round
    // would deadlock.
    SetPhase(Done);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_nProgressPassed = static_cast<uint64_t>(m_nProgressTotal);
    const int routeId = m_nComputedRouteId;
    lock.unlock();
    m_callback(m_pId, 1.0f, routeId);
}
}  // namespace Routing
