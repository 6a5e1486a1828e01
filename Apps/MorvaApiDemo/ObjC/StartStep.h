#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The framework started and stopped through MVContext against each server in turn: its bundle and the override
// folder are the application's, found as MVContext finds them.
void StartAndStop(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
