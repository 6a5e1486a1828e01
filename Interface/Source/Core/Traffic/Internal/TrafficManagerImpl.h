#pragma once

#include "Core/Traffic/TrafficManager.h"

namespace Morva::Traffic
{
// Each call queued on the running engine's thread, the answers handed to the main thread; nothing kept between
// calls. Lives to the process's end, so what it queues for the main thread is bound to no sender.
class TrafficManagerImpl final : public TrafficManager
{
public:
    void Start() override;
    void Stop() override;
    void RequestTrafficOnRoute(std::shared_ptr<Router::Route> route) override;
    void GetTrafficDataOnRoute(std::shared_ptr<Router::Route> route) override;

private:
    void Run(bool run) const;
};
}  // namespace Morva::Traffic
