#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The framework started and stopped through Morva::Context against each server in turn, its resources the
// framework's bundle beside the program and its override folder there too.
void StartAndStop(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
