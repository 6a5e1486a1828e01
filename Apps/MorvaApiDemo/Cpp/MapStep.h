#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The map step: the framework started, a map view of 1024 × 768 pixels made on a host view in memory, the route step's
// route on the run's map (RouteCases.h) computed offline by the route manager and put on the view with a red
// pin on its start through the view's map model, the camera on the route's box, and the first frame drawn once its
// areas, roads, route and pin have loaded written as a PNG file; then the fingers of MapCases.h done through the
// view's camera and its objects at a point, as the Objective-C map view's gestures do them, each with its line; then
// the view destroyed and the framework stopped.
void ShowMap(const StepRun& step, const std::filesystem::path& picture);
}  // namespace MorvaApiDemo
