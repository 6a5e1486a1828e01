#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The navigation step (NavigationCases.h) through MVRouting, MVNavigation with its delegate and audio-feedback
// delegate, and MVPositioning with a replayed NMEA log (MVLoggedPositionSource), or along the route itself
// (MVRoutePositionSimulator); what it says comes through MVAudioManager's PCM redirect.
void NavigateTheDrive(const StepRun& step, const std::filesystem::path& log, const std::filesystem::path& wav);
void NavigateTheRoute(const StepRun& step, const std::filesystem::path& wav);
}  // namespace MorvaApiDemo
