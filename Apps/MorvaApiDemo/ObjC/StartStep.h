#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The application's folder: its main bundle, where GNUstep finds the program's.
std::filesystem::path ApplicationFolder();

// How this flavour starts and stops the framework: through MVContext, its bundle and the override folder the
// application's, found as MVContext finds them.
Framework ObjCFramework();

// The framework started and stopped through MVContext against each server in turn: its bundle and the override
// folder are the application's, found as MVContext finds them.
void StartAndStop(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
