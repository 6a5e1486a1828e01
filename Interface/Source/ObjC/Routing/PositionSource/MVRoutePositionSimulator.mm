#import "ObjC/Routing/PositionSource/MVRoutePositionSimulator.h"

#import "ObjC/Private/EngineCall.h"

#include "Core/Routing/PositionSource/RoutePositionSource.h"

#include <memory>
#include <utility>

@implementation MVRoutePositionSimulator

- (instancetype)initWithRoute:(MVRoute*)route
{
    if (!(self = [super init]))
        return nil;
    const std::shared_ptr<Morva::Router::Route> sdk = route != nil ? [route sdkRoutePtr] : nullptr;
    // An instance variable is not reached from inside a lambda here: the source comes out through a local.
    std::shared_ptr<Morva::Router::RoutePositionSource> source;
    ObjCPrivate::CallEngine("initWithRoute:",
                            [&] { source = Morva::Router::RoutePositionSource::CreateRoutePositionSource(sdk); });
    [self setSdkPositionSource:source];
    return self;
}

@end
