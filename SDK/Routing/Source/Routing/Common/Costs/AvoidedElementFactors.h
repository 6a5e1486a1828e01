#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include <cstdint>

namespace Routing
{
class CAvoids;
}  // namespace Routing

namespace RouteCompute
{
// The road kinds an avoid can make dearer, as bits, in the order they are tested.
enum EAvoidedKind : uint8_t
{
    AvoidedCountry = 1,
    AvoidedToll = 2,
    AvoidedMotorway = 4,
    AvoidedFerry = 8,
    AvoidedSpecialArea = 16,
    AvoidedUnpaved = 32,
};

struct AvoidedElementFactor
{
    double factor = 1.0;  // multiplies the element's cost
    uint8_t kinds = 0;    // EAvoidedKind bits of the avoids that applied
};

// How much dearer the avoids make a road: a whole avoided country × 10, then × 13 for a toll road, × 13 for a
// motorway, × 10 for a ferry, × 10 for a special area and × 13 for an unpaved road, each when the avoids' global
// switch or the country flag of the road's country asks for it, except the kinds the traveller leaves aside
// (EAvoidedKind bits). Road avoids are not looked at.
//
//   const auto avoided = RouteCompute::GetAvoidedElementFactor(avoids, context.Road());
//   cost *= avoided.factor;
AvoidedElementFactor GetAvoidedElementFactor(const Routing::CAvoids& avoids, CandidateRoad road,
                                             uint8_t kindsLeftAside = 0);
}  // namespace RouteCompute
