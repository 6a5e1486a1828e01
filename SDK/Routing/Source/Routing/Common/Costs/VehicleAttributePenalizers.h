#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionAttributePenalization.h"

namespace RouteCompute
{
// The road-kind rules of the two search set-ups, made from the defaults (which do nothing).
// Car: an IPM block × 13, a motorway × 0.98, a ramp + min(10 %, 0.17).
CostFunctionAttributePenalization::AttributePenalizers CarAttributePenalizers();
// Pedestrian: a motorway or a ramp × 50, a paved road × 1.1.
CostFunctionAttributePenalization::AttributePenalizers PedestrianAttributePenalizers();
}  // namespace RouteCompute
