#import "ObjC/MapView/MVAnnotation.h"

#import "ObjC/MapView/MVAnnotationView.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>
#import <Foundation/NSString.h>

@implementation MVAnnotation

- (void)dealloc
{
    [_coordinate release];
    [_containerView release];
    [super dealloc];
}

- (MVGeoCoordinate*)coordinate
{
    const std::lock_guard<std::mutex> lock(_placementLock);
    return [[_coordinate retain] autorelease];
}

- (void)setCoordinate:(MVGeoCoordinate*)coordinate
{
    [coordinate retain];
    MVGeoCoordinate* replaced = nil;
    {
        const std::lock_guard<std::mutex> lock(_placementLock);
        replaced = _coordinate;
        _coordinate = coordinate;
    }
    [replaced release];
}

- (std::int64_t)tag
{
    return _tag;
}

- (void)setTag:(std::int64_t)tag
{
    _tag = tag;
}

- (UIView*)containerView
{
    return _containerView;
}

- (void)setContainerView:(UIView*)containerView
{
    [containerView retain];
    [_containerView release];
    _containerView = containerView;
}

- (CGPoint)screenPoint
{
    const std::lock_guard<std::mutex> lock(_placementLock);
    return _screenPoint;
}

- (void)setScreenPoint:(CGPoint)screenPoint
{
    const std::lock_guard<std::mutex> lock(_placementLock);
    _screenPoint = screenPoint;
}

- (MVAnnotationView*)annotationView
{
    NSArray* const subviews = [_containerView subviews];
    if ([subviews count] == 0)
        return nil;
    id const first = [subviews objectAtIndex:0];
    if (![first isKindOfClass:[MVAnnotationView class]])
        [NSException raise:NSInternalInconsistencyException
                    format:@"Annotation's container view must contain only one subview of type MVViewAnnotation"];
    return first;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> Coordinate: {%@}\n", [self class], self,
                                      [[self coordinate] debugDescription]];
}

@end
