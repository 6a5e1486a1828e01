#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The route step (RouteCases.h) through MVRouting.
void ComputeTheRoute(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
