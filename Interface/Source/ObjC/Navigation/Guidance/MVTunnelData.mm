#import "ObjC/Navigation/Guidance/MVTunnelData.h"

#import <Foundation/NSString.h>

@implementation MVTunnelData

- (instancetype)initWithIsInTunnel:(BOOL)isInTunnel remainingDistance:(NSUInteger)remainingDistance
{
    if (!(self = [super init]))
        return nil;
    _isInTunnel = isInTunnel;
    _remainingTunnelDistance = isInTunnel ? remainingDistance : 0;
    return self;
}

- (BOOL)isInTunnel
{
    return _isInTunnel;
}

- (NSUInteger)remainingTunnelDistance
{
    return _remainingTunnelDistance;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nInTunnel %d\nRemainingTunnelDistance: %lum", _isInTunnel,
                                      static_cast<unsigned long>(_remainingTunnelDistance)];
}

@end
