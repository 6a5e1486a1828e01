#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The install step (InstallCases.h) through MVMapLoader and its delegate.
void ListInstallAndLoad(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
