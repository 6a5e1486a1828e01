#import "UIKit/UIGeometry.h"

#include <cstring>

namespace
{
// Two doubles, which GNUstep does not read as a structure of its own.
constexpr const char* kTwoDoubles = "[2d]";

template <class Pair> Pair Unboxed(NSValue* value)
{
    Pair pair{0, 0};
    if (std::strcmp([value objCType], kTwoDoubles) == 0)
        [value getValue:&pair];
    return pair;
}
}  // namespace

NSString* NSStringFromCGPoint(CGPoint point)
{
    return [NSString stringWithFormat:@"{%g, %g}", point.x, point.y];
}

NSString* NSStringFromCGSize(CGSize size)
{
    return [NSString stringWithFormat:@"{%g, %g}", size.width, size.height];
}

@implementation NSValue (UIGeometry)

+ (NSValue*)valueWithCGPoint:(CGPoint)point
{
    return [NSValue valueWithBytes:&point objCType:kTwoDoubles];
}

+ (NSValue*)valueWithCGSize:(CGSize)size
{
    return [NSValue valueWithBytes:&size objCType:kTwoDoubles];
}

- (CGPoint)CGPointValue
{
    return Unboxed<CGPoint>(self);
}

- (CGSize)CGSizeValue
{
    return Unboxed<CGSize>(self);
}

@end
