#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The navigation step (NavigationCases.h) through Morva::Router's route manager, Morva::Navigation's navigation
// manager with a delegate of its own and Morva::Position's positioning with a replayed NMEA log, or, for an empty
// log, Morva::Router's simulated source of the route; what it says comes through Morva::Audio's PCM redirect.
void NavigateTheDrive(const StepRun& step, const std::filesystem::path& log, const std::filesystem::path& wav);
void NavigateTheRoute(const StepRun& step, const std::filesystem::path& wav);
}  // namespace MorvaApiDemo
