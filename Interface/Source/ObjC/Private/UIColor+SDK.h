#pragma once

#import "UIKit/UIColor.h"

#include "Core/Values/Color.h"

// Colours to and from the Morva:: colour, whose four zero bytes stand for no colour (nil). Any thread.
@interface UIColor (SDK)
// Nil for no colour (four zero bytes); else each byte divided by 255.
+ (UIColor*)colorWithSdkColor:(const Morva::Color&)color;
// Each component × 255, truncated toward zero and held to 0 to 255 (a component of 0.5 gives 127); no colour for a
// colour without such components (a pattern).
- (Morva::Color)sdkColor;
@end
