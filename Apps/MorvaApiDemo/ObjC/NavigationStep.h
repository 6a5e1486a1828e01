#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The navigation step (NavigationCases.h) through MVRouting, MVNavigation with its delegate and audio-feedback
// delegate, and MVPositioning with a replayed NMEA log (MVLoggedPositionSource), or along the route itself
// (MVRoutePositionSimulator).
void NavigateTheDrive(const StepRun& step, const std::filesystem::path& log);
void NavigateTheRoute(const StepRun& step);
}  // namespace MorvaApiDemo
