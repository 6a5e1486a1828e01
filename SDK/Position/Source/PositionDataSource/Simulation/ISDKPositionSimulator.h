#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/IPositionDataSource.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Root
{
class CFilePath;
}

namespace Routing
{
class IRoute;
}

namespace Position
{
enum class ESimulationState : int32_t
{
    Unavailable = 0,  // nothing to play: a log not (yet) loaded or failed, a route not ready, a closed log
    Stopped = 1,
    Paused = 2,  // a later StartUpdating resumes where it paused
    Running = 3,
    Finished = 4,  // the end of the log or route was reached without repeat
};

class ISDKPositionSimulationSignals
{
public:
    virtual ~ISDKPositionSimulationSignals() = default;

    // Each simulated bundle with the progress through the simulation, 0 to 1, before m_locationUpdated.
    sigslot::signal<const CLocationBundle&, float> m_simulatedLocationUpdated;
    sigslot::signal<ESimulationState> m_simulationStateChanged;
};

// A position source without a device, with transport controls: a list of points, a drive along a computed route,
// or the replay of an NMEA log. Background updates mean nothing to it. Its bundles carry only the raw location.
//
//   auto drive = Position::ISDKPositionSimulator::RouteSimulator(route);
//   drive->SetSpeedMultiplier(2.0f);
//   position.SetPositionDataSource(drive);
//   position.StartUpdating();
class ISDKPositionSimulator : public IPositionDataSource, public ISDKPositionSimulationSignals
{
public:
    void SetBackgroundUpdatesEnabled(bool) override {}
    bool GetBackgroundUpdatesEnabled() override { return false; }

    virtual void Pause() = 0;
    virtual void Repeat(bool repeat) = 0;
    virtual void SeekTo(int percent) = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;

    // The sources of the running engine, on its dispatcher, timer and pool (defined with the engine context,
    // Context/Source/ContextEngine/SharedInstances.cpp).

    // One point every 500 ms.
    static std::shared_ptr<ISDKPositionSimulator> PositionSimulator(const std::vector<Library::DOUBLEPOSITION>& points);
    // Along the route once a second at the speed of its roads, over the trajectories of the engine's position module.
    static std::shared_ptr<ISDKPositionSimulator> RouteSimulator(std::shared_ptr<Routing::IRoute> route);
    // The NMEA log's epochs as they were recorded.
    static std::shared_ptr<ISDKPositionSimulator> GPSLogSimulator(const Root::CFilePath& path);
};

// What every simulated source emits: the location as the raw one, everything else at its default.
CLocationBundle SimulatedBundle(const CLocation& location);
}  // namespace Position
