#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The custom POI step (CustomPoiCases.h) through MVCustomJsonPoiContent and MVSearch.
void LoadAndFindCustomPois(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
