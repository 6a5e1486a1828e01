#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The map step through the MV classes: the framework started through MVContext, an MVMapView of 1024 × 768 points
// (the screen's scale is 1) in a window of the application's view hierarchy, the route step's route on the run's map
// (RouteCases.h) computed by MVRouting and shown as an MVMapRoute with an MVMapMarker pin on its start, the
// camera on the route's box, the first frame its layer presents once the map has loaded written as a PNG file; then
// the fingers of MapCases.h through the view's gesture recognizers, as the system drives them, each with its line
// (the tap's objects from the view's delegate); then the view released and the framework stopped. The same lines
// and, within the picture tests' tolerance, the same picture as the C++ flavour's.
void ShowMap(const StepRun& step, const std::filesystem::path& picture);
}  // namespace MorvaApiDemo
