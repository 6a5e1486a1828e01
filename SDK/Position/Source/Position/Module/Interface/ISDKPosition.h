#pragma once

#include "Position/Source/Position/Module/Interface/IPositionDataSource.h"

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>
#include <vector>

namespace Root
{
class CFilePath;
}  // namespace Root

namespace Routing
{
class CRouteTrace;
class IRoute;
}  // namespace Routing

namespace Position
{
namespace Diagnostics
{
class IInterpolationDiagnostics;
}  // namespace Diagnostics

// The engine's one owner of the vehicle's position: fixes from one source at a time, road-snapped, published
// through the signals on the dispatcher, and followed along the current route. Every operation is called on the
// dispatcher thread.
//
//   auto& position = Position::ISDKPosition::SharedInstance();
//   position.SetPositionDataSource(source);
//   position.StartUpdating();
//   position.m_locationUpdated.connect(&listener, &CListener::OnLocation);
class ISDKPosition : public IPositionSignals
{
public:
    // The running engine context's module (Context::CEngineContext); throws std::logic_error while none runs.
    static ISDKPosition& SharedInstance();

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // Start or stop the current source, if one is set.
    virtual void StartUpdating() = 0;
    virtual void StopUpdating() = 0;
    // The interpolated location and the device heading of the current bundle brought up to now.
    virtual void UpdateInterpolator() = 0;
    // Accepted and ignored.
    virtual void SetLocationDistanceMax(int metres) = 0;
    virtual void SetTimeIntervalMax(int milliseconds) = 0;
    // Always false.
    virtual bool HeadingAvailable() = 0;
    virtual const CLocationBundle& GetLocation() = 0;
    virtual const CLocationAttitude& GetAttitude() = 0;
    // The vehicle interpolator's state, path and recordings.
    virtual Diagnostics::IInterpolationDiagnostics& GetInterpolationDiagnostics() = 0;
    // Always empty.
    virtual std::vector<Library::DOUBLEPOSITION> GetMapMatchingDebugPoints() = 0;
    // A copy of the trace along the current route, for its caller alone; empty when no route is set.
    virtual std::shared_ptr<Routing::CRouteTrace> GetCurrentRouteTrace() = 0;
    // An empty or invalid route clears the trace; the trace starts distanceTravelled metres along the route.
    // Always true.
    virtual bool SetCurrentRoute(std::shared_ptr<Routing::IRoute> route, double distanceTravelled) = 0;
    // The vehicle of the current route part; CarBasic without a route.
    virtual Routing::ERouteVehicle GetCurrentVehicleType() = 0;
    // Stops the previous source; the new one (it may be empty) is not started.
    virtual void SetPositionDataSource(std::shared_ptr<IPositionDataSource> source) = 0;
    virtual std::shared_ptr<IPositionDataSource> GetPositionDataSource() = 0;
    // The published positions written to an NMEA log at the path, replacing any log being written.
    virtual void StartPositionLogging(const Root::CFilePath& path) = 0;
    virtual void StopPositionLogging() = 0;
};
}  // namespace Position
