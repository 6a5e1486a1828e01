#pragma once

#include "Routing/Source/Routing/Common/Restrictions/RecomputeTargetReached.h"
#include "Routing/Source/Routing/Common/Restrictions/RestrictionManager.h"
#include "Routing/Source/Routing/Common/Restrictions/TargetReachedRestrictions.h"
#include "Routing/Source/Routing/Common/Restrictions/TechnicalComputeRestrictions.h"

// What decides after every expansion of a search whether it goes on: the target test with its limits, the
// technical stops and, for a partial recompute, the rejoin of the old route. One chain per search profile:
//
//   auto restrictions = std::make_unique<RouteCompute::CarRestrictionManager>(
//       RouteCompute::CarTargetReached(provider, target, settings.m_routingSettings),
//       RouteCompute::TechnicalComputeRestrictions(status, front));
namespace RouteCompute
{
using CarTargetReached = TargetReachedRestrictions<3500u, 25000u, false>;
using RecomputeFirstArrival = TargetReachedRestrictions<1u, 1u, false>;
using PedestrianTargetReached = TargetReachedRestrictions<3500u, 7000u, true>;

using CarRestrictionManager = RestrictionManager<CarTargetReached, TechnicalComputeRestrictions>;
using RecomputeRestrictionManager =
    RestrictionManager<RecomputeFirstArrival, TechnicalComputeRestrictions, RecomputeTargetReached>;
using PedestrianRestrictionManager = RestrictionManager<PedestrianTargetReached, TechnicalComputeRestrictions>;
}  // namespace RouteCompute
