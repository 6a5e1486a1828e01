#pragma once

// Whether the vehicle is in a tunnel, and how far its exit lies. Immutable; made by the framework. Any thread.

#import <Foundation/NSObject.h>

@class NSString;

@interface MVTunnelData : NSObject
{
    BOOL _isInTunnel;
    NSUInteger _remainingTunnelDistance;
}

// The distance counts only in a tunnel: out of one it is 0.
- (instancetype)initWithIsInTunnel:(BOOL)isInTunnel remainingDistance:(NSUInteger)remainingDistance;
- (BOOL)isInTunnel;
// Metres to the exit.
- (NSUInteger)remainingTunnelDistance;
- (NSString*)debugDescription;
@end
