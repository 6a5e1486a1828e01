#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The navigation step (NavigationCases.h) through Morva::Router's route manager, Morva::Navigation's navigation
// manager with a delegate of its own and Morva::Position's positioning with a replayed NMEA log, or, for an empty
// log, Morva::Router's simulated source of the route.
void NavigateTheDrive(const StepRun& step, const std::filesystem::path& log);
void NavigateTheRoute(const StepRun& step);
}  // namespace MorvaApiDemo
