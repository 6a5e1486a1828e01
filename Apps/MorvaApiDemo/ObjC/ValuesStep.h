#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"

namespace MorvaApiDemo
{
// The public values as an Objective-C application receives them: the departure time as an NSDate, the colours as
// UIColors (nil for no colour) and the marker's picture as a UIImage, printed as those classes read them, and
// converted back to the values they came from.
void ShowValues(const StepRun& step);
}  // namespace MorvaApiDemo
