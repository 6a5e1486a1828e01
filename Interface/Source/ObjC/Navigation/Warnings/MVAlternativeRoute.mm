#import "ObjC/Navigation/Warnings/MVAlternativeRoute.h"

#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

@implementation MVAlternativeRoute

- (instancetype)initWithRouteInfo:(const Morva::Navigation::AlternativeRouteInfo&)info
{
    if (!(self = [super initWithSdkRoute:info.route]))
        return nil;
    _timeDiff = info.timeDiff;
    _lengthDiff = ObjCPrivate::Widened(info.lengthDiff);
    _splitDistance = ObjCPrivate::Widened(info.splitDistance);
    if (info.detourAreaboundary.IsValid())
        _detourAreaboundary = [[MVGeoBoundingBox alloc] initWithSdkBoundingBox:info.detourAreaboundary];
    _splitPoint = [[MVGeoCoordinate alloc] initWithSdkCoordinate:info.splitPoint];
    return self;
}

- (void)dealloc
{
    [_detourAreaboundary release];
    [_splitPoint release];
    [super dealloc];
}

- (double)timeDiff
{
    return _timeDiff;
}

- (NSUInteger)lengthDiff
{
    return _lengthDiff;
}

- (NSUInteger)splitDistance
{
    return _splitDistance;
}

- (MVGeoBoundingBox*)detourAreaboundary
{
    return _detourAreaboundary;
}

- (MVGeoCoordinate*)splitPoint
{
    return _splitPoint;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@TimeDiff: %0.3lfs\nLengthDiff: %lum\nSplitDistance: %lum\n"
                                      @"DetourAreaboundary: {%@}\nSplitPoint: {%@}\n",
                                      [super debugDescription], _timeDiff, static_cast<unsigned long>(_lengthDiff),
                                      static_cast<unsigned long>(_splitDistance),
                                      [_detourAreaboundary debugDescription], [_splitPoint debugDescription]];
}

@end
