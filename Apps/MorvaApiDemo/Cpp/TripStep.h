#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>

namespace MorvaApiDemo
{
// The trips step (TripCases.h) with the drive replayed by Morva::Position's positioning from a GPSLogDataSource.
void RecordAndListTheDrive(const StepRun& step, const std::filesystem::path& log);
void RecordAndListTheRoute(const StepRun& step);
}  // namespace MorvaApiDemo
