#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/SearchCases.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The search calls of this flavour, through Morva::Search's geocoder and reverse geocoder, for the steps that search.
SearchApi CppSearchApi();

// The search step (SearchCases.h) through Morva::Search's geocoder and reverse geocoder.
void SearchAndAddress(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
