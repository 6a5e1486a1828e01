#pragma once

#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"
#include "Position/Source/Position/Interpolation/CourseAnimator.h"
#include "Position/Source/Position/Module/Interface/CPositionModifierInterface.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Math/Interpolators.h"
#include "PAL/System/Sigslot.h"

#include <units.h>

#include <cstdint>
#include <memory>
#include <mutex>

namespace Position
{
// The position module: fixes from the source are queued to the dispatcher, road-snapped, stored as the current
// bundle and published; the device heading is eased; the trace along the current route follows the snapped
// positions. Everything but the source's slots and GetCurrentRouteTrace runs on the dispatcher.
//
// Not wired yet: the vehicle interpolator (the interpolated location stays as the snapper left it, and no tunnel
// position is carried on) and the position logger.
class CSDKPosition final : public ISDKPosition, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // The module itself, which SharedInstance hands out as its interface.
    static CSDKPosition& SharedPrivateInstance();

    CSDKPosition();
    ~CSDKPosition() override;

    void Initialize() override;
    void Deinitialize() override;
    void StartUpdating() override;
    void StopUpdating() override;
    void UpdateInterpolator() override;
    void SetLocationDistanceMax(int) override {}
    void SetTimeIntervalMax(int) override {}
    bool HeadingAvailable() override { return false; }
    const CLocationBundle& GetLocation() override { return m_bundle; }
    const CLocationAttitude& GetAttitude() override { return m_bundle.m_attitude; }
    std::vector<Library::DOUBLEPOSITION> GetMapMatchingDebugPoints() override { return {}; }
    // Any thread: road snapping and trajectory creation read it off the dispatcher.
    std::shared_ptr<Routing::CRouteTrace> GetCurrentRouteTrace() override;
    bool SetCurrentRoute(std::shared_ptr<Routing::IRoute> route, double distanceTravelled) override;
    Routing::ERouteVehicle GetCurrentVehicleType() override;
    void SetPositionDataSource(std::shared_ptr<IPositionDataSource> source) override;
    std::shared_ptr<IPositionDataSource> GetPositionDataSource() override { return m_source; }

    Trajectory::TrajectoryCacheProvider& GetTrajectoryCache() { return m_trajectoryCache; }

    // The source's three signals; each copies its argument and queues it to the dispatcher.
    void DataSourceLocationUpdated(const CLocationBundle& bundle);
    void DataSourceHeadingUpdated(const CLocationAttitude& attitude);
    void DataSourceStatusChanged(const CLocationStatus& status);

    // Replaces the road snapping (between Initialize and Deinitialize), as Initialize creates it.
    void SetRoadSnapping(std::shared_ptr<CPositionModifierInterface> snapping);
    void ResetRoadSnapping();

private:
    void ProcessFix(const CLocationBundle& bundle);
    // fix: the number ProcessFix gave it. A snap that ends after a newer fix went out is not published.
    void PublishSnapped(const CLocationBundle& snapped, uint64_t fix);
    void PublishUnsnapped(const CLocationBundle& bundle, uint64_t fix);
    bool TakeTurn(uint64_t fix);
    void ProcessHeading(const CLocationAttitude& attitude, Library::Timestamp::Runtime_t received);
    void ProcessStatus(const CLocationStatus& status);
    void OnRoutePosition(units::length::meter_t distance, uint32_t routeId, bool onRoute);
    void DisconnectSource();

    CLocationBundle m_bundle;
    bool m_initialised = false;
    uint64_t m_nFixes = 0;         // fixes handed to road snapping
    uint64_t m_nPublishedFix = 0;  // the number of the newest fix published
    std::shared_ptr<Routing::CRouteTrace> m_routeTrace;
    mutable std::mutex m_routeTraceMutex;  // the trace is copied off the dispatcher
    std::shared_ptr<CPositionModifierInterface> m_roadSnapping;
    std::shared_ptr<IPositionDataSource> m_source;
    Trajectory::TrajectoryCacheProvider m_trajectoryCache;
    std::unique_ptr<Library::AccelerateDecelerateInterpolator> m_courseCurve;
    // Set up and read on the dispatcher alone, so that it needs no lock.
    std::unique_ptr<InterpolationState::CourseAnimator> m_courseAnimator;
};
}  // namespace Position
