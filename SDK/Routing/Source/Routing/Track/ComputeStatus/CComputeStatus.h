#pragma once

#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Routing
{
class IRouteID;

// The state of one running computation: phase, progress, result and the stop flag the search polls. Every
// operation takes the status's own lock; the progress callback runs under it, so it must not call back into the
// status.
//
//   Routing::CComputeStatus status(id, [](auto id, float progress, int routeId) { Report(progress); });
//   status.SetState(Routing::CComputeStatus::Computing);
//   status.SetPhase(Routing::CComputeStatus::Search);
//   status.SetProgessTotal(100);
//   status.SetProgressPassed(2);   // reports 0.012
class CComputeStatus
{
public:
    enum EResult : int32_t
    {
        csESuccess = 1,
        csEGeneral = 0,
        csEDiscontinuousNetwork = -1,
        csEUserCanceled = -2,
        csELowMemory = -3,
        csERoadsLimitReached = -4,
        csEFrontEmpty = -5,
        csEOptLogicInitFailed = -6,
        csEReconstructRouteFailed = -7,
        csEWrongFromPoint = -8,
        // The search ran out of roads, and the start's roads (or the destination's) are cut off from the other's.
        csEStartCutOff = -9,
        csETargetCutOff = -13,
        csEOutOfMap = -14,
        csEAlternativeFailed = -15,
        csEOnlineRequestFailed = -16,
        csEOnlineNotPossible = -17,
        csEOnlineParseFailed = -18,
        csEOnlineTimeout = -19,
        csEFromAndToPointsTooClose = -20,
        csEOfflineNotPossible = -21,
        csEWaypointOnOnlineMap = -23,
        csEMapNotLoaded = -99,
    };

    enum EState : int32_t
    {
        Idle = 0,
        Computing = 1,
        Recomputing = 2,
    };

    // Each phase has its band of the overall progress.
    enum EPhase : int32_t
    {
        None = 0,
        Preparation = 1,
        Search = 2,
        Reconstruction = 3,
        Geometry = 4,
        Junctions = 5,
        Done = 6,
    };

    enum ERecomputeType : int32_t
    {
        NoRecompute = 0,
        PartialApproved = 1,
        PartialRefused = 2,
    };

    using ProgressCallback = std::function<void(const std::shared_ptr<IRouteID>&, float, int)>;

    CComputeStatus(std::shared_ptr<IRouteID> id, ProgressCallback callback);

    void Reset();
    void PartialReset();
    void ResetProgress();
    void ResetError();

    // The first error after a reset stays.
    void SetError(EResult result);
    void StopCompute(EResult result);
    // Stops with -99; false, for callers that return it.
    bool NullHellResult();
    EResult GetLastError() const { return ReadLocked(m_eResult); }
    static Root::CString GetErrorToResText(EResult result);
    // What the result means, in words, for a person: "no route: the destination cannot be reached by car from
    // the start". Empty for success.
    static std::string GetErrorWords(EResult result, bool onFoot = false);

    void SetState(EState state) { WriteLocked(m_eState, state); }
    EState GetState() const { return ReadLocked(m_eState); }
    void SetPhase(EPhase phase);
    EPhase GetPhase() const { return ReadLocked(m_ePhase); }
    void SetRecomputeType(ERecomputeType type) { WriteLocked(m_eRecomputeType, type); }
    ERecomputeType GetRecomputeType() const { return ReadLocked(m_eRecomputeType); }

    void SetProgessTotal(int64_t total) { WriteLocked(m_nProgressTotal, total); }
    // Reports the phase's share of the overall progress when it has moved by 0.01 or more, or passes 0.999;
    // only while computing or recomputing.
    void SetProgressPassed(uint64_t passed);
    void SetProgressValue(uint32_t value) { WriteLocked(m_nProgressValue, value); }
    // A search's step under one lock: its progress value and closest ETA, and as passed the total less the
    // metres of its closest approach to the target (0 beyond the total), reported as SetProgressPassed reports.
    void SetSearchProgress(uint32_t value, double closestMetres, uint32_t closestEta);
    // Phase 6 and a report of 1.0, whatever the state.
    void SetProgressAllDone();
    int64_t GetProgressTotal() const { return ReadLocked(m_nProgressTotal); }
    uint64_t GetProgressPassed() const { return ReadLocked(m_nProgressPassed); }
    int64_t GetProgressPart() const { return ReadLocked(m_nProgressPart); }
    uint32_t GetProgressValue() const { return ReadLocked(m_nProgressValue); }

    // Without the lock: the search asks at every expansion. Written under it with the result it stops with.
    bool IsComputeStoped() const { return m_bStop.load(std::memory_order_acquire); }
    void SetTimeRestrictedTarget(bool restricted) { WriteLocked(m_bTimeRestrictedTarget, restricted); }
    void SetClosestETA(uint32_t eta) { WriteLocked(m_nClosestETA, eta); }
    uint32_t GetClosestETA() const { return ReadLocked(m_nClosestETA); }
    void SetAlternative(uint32_t alternative) { WriteLocked(m_nAlternative, alternative); }
    uint32_t GetAlternative() const { return ReadLocked(m_nAlternative); }
    void SetAlterCount(uint32_t count) { WriteLocked(m_nAlterCount, count); }
    uint32_t GetAlterCount() const { return ReadLocked(m_nAlterCount); }
    void SetSelectedRoute(int32_t route) { WriteLocked(m_nSelectedRoute, route); }
    int32_t GetSelectedRoute() const { return ReadLocked(m_nSelectedRoute); }
    void SetComputedRouteID(int32_t routeId) { WriteLocked(m_nComputedRouteId, routeId); }

private:
    template <typename T>
    T ReadLocked(const T& field) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return field;
    }

    template <typename T>
    void WriteLocked(T& field, T value)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        field = value;
    }

    void RecordLocked(EResult result);
    // SetProgressPassed's work under the caller's lock, which a report releases.
    void SetProgressPassedLocked(std::unique_lock<std::mutex>& lock, uint64_t passed);
    void ResetProgressLocked();
    void PartialResetLocked();
    void ResetLocked();

    mutable std::mutex m_mutex;
    std::shared_ptr<IRouteID> m_pId;
    EResult m_eResult = csESuccess;
    bool m_bTimeRestrictedTarget = false;
    EState m_eState = Idle;
    EPhase m_ePhase = None;
    ERecomputeType m_eRecomputeType = NoRecompute;
    int64_t m_nProgressTotal = 0;
    uint64_t m_nProgressPassed = 0;
    int64_t m_nProgressPart = 0;
    uint32_t m_nProgressValue = 0;
    double m_dLastReportedProgress = 0.0;
    std::atomic<bool> m_bStop = false;
    uint32_t m_nLastChange = 0;
    uint32_t m_nAlterCount = 0;
    uint32_t m_nAlternative = 0;
    uint32_t m_nClosestETA = 0;
    int32_t m_nSelectedRoute = 0;
    int32_t m_nComputedRouteId = -1;
    ProgressCallback m_callback;
};
}  // namespace Routing
