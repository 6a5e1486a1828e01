#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The route step (RouteCases.h) through Morva::Router's route manager.
void ComputeTheRoute(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
