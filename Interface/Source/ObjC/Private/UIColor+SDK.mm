#import "ObjC/Private/UIColor+SDK.h"

#include <algorithm>
#include <cmath>

namespace
{
std::uint8_t ComponentByte(CGFloat component)
{
    const CGFloat scaled = std::trunc(component * 255.0);
    return static_cast<std::uint8_t>(std::isnan(scaled) ? 0 : std::clamp<CGFloat>(scaled, 0, 255));
}
}  // namespace

@implementation UIColor (SDK)

+ (UIColor*)colorWithSdkColor:(const Morva::Color&)color
{
    if (Morva::IsNoColor(color))
        return nil;
    return [self colorWithRed:color.red / 255.0 green:color.green / 255.0 blue:color.blue / 255.0
                        alpha:color.alpha / 255.0];
}

- (Morva::Color)sdkColor
{
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 0;
    if (![self getRed:&red green:&green blue:&blue alpha:&alpha])
        return {};
    return {ComponentByte(red), ComponentByte(green), ComponentByte(blue), ComponentByte(alpha)};
}

@end
