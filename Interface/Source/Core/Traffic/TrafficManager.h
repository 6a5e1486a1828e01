#pragma once

// Traffic for any route: the online traffic service switched on and off, the traffic along a route fetched from
// it, and the traffic the engine holds laid onto a route. Answers come on the main thread, in the order the engine
// finishes them; none when the engine's work fails. The process's one manager; every call returns at once and
// throws std::logic_error while no engine runs.
//
//   Morva::Traffic::TrafficManager* traffic = Morva::Traffic::TrafficManager::SharedTrafficManager();
//   traffic->OnTrafficData.connect(&listener, &CListener::OnTraffic);
//   traffic->RequestTrafficOnRoute(route);   // OnTrafficDataReady(route) once the service answered
//   traffic->GetTrafficDataOnRoute(route);   // OnTrafficData: the delay, the level and the events on it

#include "Core/Navigation/TrafficNotification.h"
#include "Core/Private/MorvaSigslot.h"
#include "Core/Routing/Route.h"

#include <memory>

namespace Morva::Traffic
{
class TrafficManagerSignals
{
public:
    // The route asked about: the service has answered, with traffic or without (as a stopped service, or an engine
    // without one, answers).
    Sigslot::signal<const std::shared_ptr<Router::Route>&> OnTrafficDataReady;
    // The traffic on a route as the engine holds it, from the route's start: the delay rounded up to whole minutes.
    Sigslot::signal<const TrafficNotification&> OnTrafficData;
};

class TrafficManager : public TrafficManagerSignals
{
public:
    // Never null.
    static TrafficManager* SharedTrafficManager();

    // The online traffic service on or off; nothing without one.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Nothing for an empty route.
    virtual void RequestTrafficOnRoute(std::shared_ptr<Router::Route> route) = 0;
    // Nothing for an empty route, nor for one the route manager did not make.
    virtual void GetTrafficDataOnRoute(std::shared_ptr<Router::Route> route) = 0;
    virtual ~TrafficManager() = default;
};
}  // namespace Morva::Traffic
