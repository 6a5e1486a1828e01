#pragma once

#include "Position/Source/Logger/PositionLogger.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/Position/Interpolation/CourseAnimator.h"
#include "Position/Source/Position/Interpolation/VehicleInterpolator/CVehicleInterpolator.h"
#include "Position/Source/Position/Module/Interface/CPositionModifierInterface.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Math/Interpolators.h"
#include "Library/Source/Time/Runtime.h"
#include "PAL/System/Sigslot.h"

#include <units.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace Library
{
class CDispatcher;
class CTimer;
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Position
{
// The position module: fixes from the source are queued to the dispatcher, road-snapped, stored as the current
// bundle, published and handed to the vehicle interpolator; through a tunnel where the source falls silent a
// carried-on position is published once a second until its next fix; the device heading is eased; the trace along the
// current route follows the snapped positions. The published bundles are written to an NMEA log on request. Everything
// but the source's slots and GetCurrentRouteTrace runs on the dispatcher. The engine context makes it over the map
// reader facade, the map manager, the search module's reverse geocoder, its dispatcher, timer and common pool, which
// outlive it; matching and map reads run on the pool.
class CSDKPosition final : public ISDKPosition, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CSDKPosition(MapReader::ISDKMapReader& reader, MapReader::IMapManager& maps, Search::ISDKReverseGeocoder& reverse,
                 Library::CDispatcher& dispatcher, Library::CTimer& timer, Library::IExecutor& pool);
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
    Diagnostics::IInterpolationDiagnostics& GetInterpolationDiagnostics() override { return m_interpolator; }
    std::vector<Library::DOUBLEPOSITION> GetMapMatchingDebugPoints() override { return {}; }
    // Any thread: road snapping and trajectory creation read it off the dispatcher.
    std::shared_ptr<Routing::CRouteTrace> GetCurrentRouteTrace() override;
    bool SetCurrentRoute(std::shared_ptr<Routing::IRoute> route, double distanceTravelled) override;
    Routing::ERouteVehicle GetCurrentVehicleType() override;
    void SetPositionDataSource(std::shared_ptr<IPositionDataSource> source) override;
    std::shared_ptr<IPositionDataSource> GetPositionDataSource() override { return m_source; }
    void StartPositionLogging(const Root::CFilePath& path) override;
    void StopPositionLogging() override { m_logger.reset(); }

    // The trajectories of its road snapping and vehicle interpolator, along its current route or the roads ahead,
    // which a drive along a route shares.
    Trajectory::CTrajectoryFactory& Trajectories() { return m_trajectories; }

    // The source's three signals; each copies its argument and queues it to the dispatcher.
    void DataSourceLocationUpdated(const CLocationBundle& bundle);
    void DataSourceHeadingUpdated(const CLocationAttitude& attitude);
    void DataSourceStatusChanged(const CLocationStatus& status);

    // Road snapping's route position: moves the route trace to the distance, or puts it off the route. A route id
    // other than the trace's route's (all bits set: none given) is a position on a route no longer followed.
    void OnRoutePosition(units::length::meter_t distance, uint32_t routeId, bool onRoute);

    // Replaces the road snapping (between Initialize and Deinitialize), as Initialize creates it.
    void SetRoadSnapping(std::shared_ptr<CPositionModifierInterface> snapping);
    void ResetRoadSnapping();

private:
    void ProcessFix(const CLocationBundle& bundle);
    // fix: the number ProcessFix gave it. A snap that ends after a newer fix went out is not published.
    void PublishSnapped(const CLocationBundle& snapped, uint64_t fix);
    void PublishUnsnapped(const CLocationBundle& bundle, uint64_t fix);
    // A fix matched to no road, farther from where the vehicle was on its route than it could have gone, takes it
    // off the route at once.
    void LeaveRouteWhenFar(const CLocation& raw);
    bool TakeTurn(uint64_t fix);
    void ProcessHeading(const CLocationAttitude& attitude, Library::Timestamp::Runtime_t received);
    void ProcessStatus(const CLocationStatus& status);
    // Once the source's fixes stop, every second while the interpolator reports a tunnel: its position, stamped with
    // its own time, snapped, published.
    void OnTunnelTick();
    // The next tunnel tick delay milliseconds from now, in place of the one armed.
    void ArmTunnelTimer(int32_t delay);
    void DisconnectSource();
    template <class F> void OnDispatcher(const char* name, F&& work);

    MapReader::ISDKMapReader& m_reader;
    Search::ISDKReverseGeocoder& m_reverse;
    Library::CDispatcher& m_dispatcher;
    Library::CTimer& m_timer;
    Library::IExecutor& m_pool;
    CLocationBundle m_bundle;
    bool m_initialised = false;
    Trajectory::CTrajectoryFactory m_trajectories;
    CVehicleInterpolator m_interpolator;
    uint64_t m_nFixes = 0;         // fixes handed to road snapping
    uint64_t m_nPublishedFix = 0;  // the number of the newest fix published
    // When the vehicle was last placed: the newest fix published on a road, or the route set; under the route
    // trace's lock.
    std::optional<Library::Timestamp::Runtime_t> m_lastPlaced;
    std::shared_ptr<Routing::CRouteTrace> m_routeTrace;
    mutable std::mutex m_routeTraceMutex;  // the trace is copied off the dispatcher
    std::shared_ptr<CPositionModifierInterface> m_roadSnapping;
    std::shared_ptr<IPositionDataSource> m_source;
    std::unique_ptr<PositionLogger> m_logger;  // empty while not logging
    std::unique_ptr<Library::AccelerateDecelerateInterpolator> m_courseCurve;
    // Set up and read on the dispatcher alone, so that it needs no lock.
    std::unique_ptr<InterpolationState::CourseAnimator> m_courseAnimator;
    // Until the device gives an attitude heading the bundle's stays invalid, so that no one reads the animator's
    // start (north) as the device's.
    bool m_bAttitudeReceived = false;
    uint32_t m_nTunnelTimer = 0;               // 0 while none is scheduled
    std::optional<CLocation> m_lastSourceFix;  // the raw location of the source's newest fix
};
}  // namespace Position
