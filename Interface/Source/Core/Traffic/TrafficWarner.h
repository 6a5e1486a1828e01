#pragma once

// The traffic on the route followed, as it changes: on while the warner is, from its first use (or Start) until
// Stop, each change of the engine's result on OnTrafficUpdated on the main thread, a notification without a route
// when no route is followed. The process's one warner; Start and Stop change what it hears at once and switch the
// engine's traffic analysis later, on the engine thread; both throw std::logic_error while no engine runs.
//
//   Morva::Traffic::TrafficWarner* warner = Morva::Traffic::TrafficWarner::SharedTrafficWarner();
//   warner->OnTrafficUpdated.connect(&listener, &CListener::OnTraffic);
//   ...
//   warner->Stop();

#include "Core/Navigation/TrafficNotification.h"
#include "Core/Private/MorvaSigslot.h"

namespace Morva::Traffic
{
class TrafficWarnerSignals
{
public:
    Sigslot::signal<const TrafficNotification&> OnTrafficUpdated;
};

class TrafficWarner : public TrafficWarnerSignals
{
public:
    // Never null; made on first use, on.
    static TrafficWarner* SharedTrafficWarner();

    // A second Start changes nothing: each change is heard once.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual ~TrafficWarner() = default;
};
}  // namespace Morva::Traffic
