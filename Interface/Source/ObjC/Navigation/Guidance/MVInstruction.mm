#import "ObjC/Navigation/Guidance/MVInstruction.h"

#import <Foundation/NSString.h>

namespace
{
NSUInteger Widened(int32_t distance)
{
    return static_cast<NSUInteger>(static_cast<NSInteger>(distance));
}
}  // namespace

@implementation MVInstruction

- (instancetype)initWithDirectionInfo:(const Morva::Navigation::DirectionInfo&)direction
{
    if (!(self = [self initWithManeuvers:direction.primaryManeuver
                                distance:Widened(direction.distance)
                       secondaryManeuver:direction.secondaryManeuver
                       secondaryDistance:Widened(direction.secondaryDistance)]))
        return nil;
    _tunnelData = [[MVTunnelData alloc] initWithIsInTunnel:direction.isInTunnel
                                         remainingDistance:Widened(direction.remainingTunnelDistance)];
    return self;
}

- (instancetype)initWithManeuvers:(const Morva::Router::Maneuver&)primaryManeuver
                         distance:(NSUInteger)distance
                secondaryManeuver:(const Morva::Router::Maneuver&)secondaryManeuver
                secondaryDistance:(NSUInteger)secondaryDistance
{
    if (!(self = [super init]))
        return nil;
    _primaryManeuver = [[MVManeuver maneuverWithSDKManeuver:&primaryManeuver distance:distance] retain];
    _secondaryManeuver = [[MVManeuver maneuverWithSDKManeuver:&secondaryManeuver distance:secondaryDistance] retain];
    return self;
}

- (void)dealloc
{
    [_primaryManeuver release];
    [_secondaryManeuver release];
    [_tunnelData release];
    [super dealloc];
}

- (MVManeuver*)primaryManeuver
{
    return _primaryManeuver;
}

- (MVManeuver*)secondaryManeuver
{
    return _secondaryManeuver;
}

- (MVTunnelData*)tunnelData
{
    return _tunnelData;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nPrimaryManeuver: {%@}\n\nSecondaryManeuver: {%@}\n\nTunnelData: {%@}",
                                      [_primaryManeuver debugDescription], [_secondaryManeuver debugDescription],
                                      [_tunnelData debugDescription]];
}

@end
