#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The custom POI step (CustomPoiCases.h) through Morva::CustomContent's JSON POI provider and Morva::Search's
// geocoder.
void LoadAndFindCustomPois(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
