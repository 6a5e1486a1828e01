#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The install step (InstallCases.h) through Morva::MapLoader's map loader.
void ListInstallAndLoad(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
