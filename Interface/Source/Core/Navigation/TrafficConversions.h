#pragma once

// The engine's traffic on a route as the public notification, on the engine thread, where the route's traffic is
// written: its delay and level, and one event for each of the route's traffic stretches as it holds them now.
//
//   const Morva::Traffic::TrafficNotification notification = Morva::Traffic::MakeTrafficNotification(info);

#include "Core/Navigation/TrafficNotification.h"

#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"

namespace Morva::Traffic
{
TrafficNotification MakeTrafficNotification(const ::Navigation::CTrafficInfo& engine);
}  // namespace Morva::Traffic
