#pragma once

// What the map object classes share in converting their values: colours and images that may be nil (a struct or an
// object from a message to nil is garbage on this runtime, so nil is converted explicitly), the equality rules of
// colours and images, and points to pixels. Main thread.

#import "ObjC/Private/UIColor+SDK.h"
#import "ObjC/Private/UIImage+SDK.h"
#import "UIKit/UIScreen.h"

#import <Foundation/NSData.h>

#include "Core/Values/Color.h"
#include "Core/Values/Image.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace MapObjectValues
{
// No colour (four zero bytes) for nil.
inline Morva::Color SdkColor(UIColor* color)
{
    return color != nil ? [color sdkColor] : Morva::Color{};
}

// None for nil.
inline std::shared_ptr<const Morva::Map::Image> SdkImage(UIImage* image)
{
    return image != nil ? std::shared_ptr<const Morva::Map::Image>([image sdkImage]) : nullptr;
}

// Equal, or both nil.
inline bool SameColor(UIColor* a, UIColor* b)
{
    return a == b || (a != nil && b != nil && [a isEqual:b]);
}

// Equal, both nil, or both with the same PNG bytes.
inline bool SameImage(UIImage* a, UIImage* b)
{
    if (a == b || (a != nil && b != nil && [a isEqual:b]))
        return true;
    if (a == nil || b == nil)
        return false;
    NSData* const first = UIImagePNGRepresentation(a);
    NSData* const second = UIImagePNGRepresentation(b);
    return first != nil && second != nil && [first isEqualToData:second];
}

// A value as a 32-bit integer: truncated (rounded to the nearest, halves away from zero, with round) toward zero,
// held to the integer's range; NaN is 0.
inline std::int32_t Int32(double value, bool round = false)
{
    const double whole = round ? std::round(value) : std::trunc(value);
    if (std::isnan(whole))
        return 0;
    if (whole <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

// Points of the view as pixels of the main screen, truncated toward zero.
inline std::int32_t Pixels(double points)
{
    return Int32(points * [[UIScreen mainScreen] scale]);
}

inline double Points(std::int32_t pixels)
{
    return pixels / [[UIScreen mainScreen] scale];
}
}  // namespace MapObjectValues
