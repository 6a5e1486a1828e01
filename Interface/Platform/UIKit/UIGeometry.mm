#import "UIKit/UIGeometry.h"

NSString* NSStringFromCGPoint(CGPoint point)
{
    return [NSString stringWithFormat:@"{%g, %g}", point.x, point.y];
}

NSString* NSStringFromCGSize(CGSize size)
{
    return [NSString stringWithFormat:@"{%g, %g}", size.width, size.height];
}
