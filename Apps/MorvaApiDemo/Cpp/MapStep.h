#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The map step: the framework started, a map view of 1024 × 768 pixels made on a host view in memory with its camera
// on Monaco's harbour box, and the first frame drawn once its areas and roads have loaded written as a PNG file;
// then the view destroyed and the framework stopped.
void ShowMap(const StepRun& step, const std::filesystem::path& picture);
}  // namespace MorvaApiDemo
