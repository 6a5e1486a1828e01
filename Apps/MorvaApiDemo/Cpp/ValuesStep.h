#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

namespace MorvaApiDemo
{
// The public values as a C++ application holds them: a departure time, a route's colour, no colour and a marker's
// picture, printed as they are.
void ShowValues(const StepRun& step);
}  // namespace MorvaApiDemo
