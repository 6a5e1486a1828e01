#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// How this flavour starts and stops the framework: through Morva::Context, its resources the framework's bundle
// beside the program and its override folder there too.
Framework CppFramework();

// The framework started and stopped through Morva::Context against each server in turn, its resources the
// framework's bundle beside the program and its override folder there too.
void StartAndStop(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
