#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/SearchCases.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The search calls of this flavour, through MVSearch and MVReverseSearch, for the steps that search.
SearchApi ObjCSearchApi();

// The search step (SearchCases.h) through MVSearch and MVReverseSearch.
void SearchAndAddress(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
