#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The navigation step (NavigationCases.h) through Morva::Router's route manager, Morva::Navigation's navigation
// manager with a delegate of its own and Morva::Position's positioning with a replayed NMEA log.
void NavigateTheDrive(const StepRun& step, const std::filesystem::path& log);
}  // namespace MorvaApiDemo
