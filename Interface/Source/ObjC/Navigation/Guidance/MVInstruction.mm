#import "ObjC/Navigation/Guidance/MVInstruction.h"

#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

@implementation MVInstruction

- (instancetype)initWithDirectionInfo:(const Morva::Navigation::DirectionInfo&)direction
{
    if (!(self = [self initWithManeuvers:direction.primaryManeuver
                                distance:ObjCPrivate::Widened(direction.distance)
                       secondaryManeuver:direction.secondaryManeuver
                       secondaryDistance:ObjCPrivate::Widened(direction.secondaryDistance)]))
        return nil;
    _tunnelData = [[MVTunnelData alloc] initWithIsInTunnel:direction.isInTunnel
                                         remainingDistance:ObjCPrivate::Widened(direction.remainingTunnelDistance)];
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
