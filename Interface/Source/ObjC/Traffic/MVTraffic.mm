#import "ObjC/Traffic/MVTraffic.h"

#import "Dispatch/Dispatch.h"
#import "ObjC/Private/EngineCall.h"

#include "Core/Private/SignalToLambda.h"
#include "Core/Traffic/TrafficManager.h"
#include "Core/Traffic/TrafficWarner.h"

#include <memory>

namespace
{
using Morva::Traffic::TrafficManager;
using Morva::Traffic::TrafficNotification;
using Morva::Traffic::TrafficWarner;

MVTraffic* g_sharedTraffic = nil;
dispatch_once_t g_sharedTrafficOnce = 0;

std::shared_ptr<Morva::Router::Route> SdkRoute(MVRoute* route)
{
    return route != nil ? [route sdkRoutePtr] : nullptr;
}

// Nil for no route: the route object cannot be made of none.
MVRoute* RouteOf(const std::shared_ptr<Morva::Router::Route>& route)
{
    return route ? [[[MVRoute alloc] initWithSdkRoute:route] autorelease] : nil;
}

MVTrafficInfo* InfoOf(const TrafficNotification& notification)
{
    return [[[MVTrafficInfo alloc] initWithTrafficNotification:notification] autorelease];
}
}  // namespace

@interface MVTraffic ()
- (void)connectSignals;
@end

@implementation MVTraffic

+ (MVTraffic*)sharedTraffic
{
    dispatch_once(&g_sharedTrafficOnce, [] { g_sharedTraffic = [MVTraffic new]; });
    return g_sharedTraffic;
}

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _enabled = YES;
    [self connectSignals];
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    [super dealloc];
}

- (void)connectSignals
{
    const ObjCRuntime::WeakReference weakSelf(self);
    _slots.insert(Morva::SignalToLambda<const TrafficNotification&>::Create(
        [weakSelf](const TrafficNotification& notification)
        {
            MVTraffic* const traffic = weakSelf.Get();
            const id<MVTrafficDelegate> delegate = [traffic delegate];
            if (![delegate respondsToSelector:@selector(traffic:didUpdateTraffic:onRoute:)] || !notification.route)
                return;
            [delegate traffic:traffic didUpdateTraffic:InfoOf(notification) onRoute:RouteOf(notification.route)];
        },
        TrafficWarner::SharedTrafficWarner()->OnTrafficUpdated));
    TrafficManager& manager = *TrafficManager::SharedTrafficManager();
    _slots.insert(Morva::SignalToLambda<const std::shared_ptr<Morva::Router::Route>&>::Create(
        [weakSelf](const std::shared_ptr<Morva::Router::Route>& route)
        {
            MVTraffic* const traffic = weakSelf.Get();
            const id<MVTrafficDelegate> delegate = [traffic delegate];
            if ([delegate respondsToSelector:@selector(trafficDataReady:onRoute:)])
                [delegate trafficDataReady:traffic onRoute:RouteOf(route)];
        },
        manager.OnTrafficDataReady));
    _slots.insert(Morva::SignalToLambda<const TrafficNotification&>::Create(
        [weakSelf](const TrafficNotification& notification)
        {
            MVTraffic* const traffic = weakSelf.Get();
            const id<MVTrafficDelegate> delegate = [traffic delegate];
            if ([delegate respondsToSelector:@selector(traffic:trafficData:onRoute:)])
                [delegate traffic:traffic trafficData:InfoOf(notification) onRoute:RouteOf(notification.route)];
        },
        manager.OnTrafficData));
}

- (id<MVTrafficDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVTrafficDelegate>)delegate
{
    _delegate.Reset(delegate);
}

- (BOOL)enabled
{
    return _enabled;
}

- (void)setEnabled:(BOOL)enabled
{
    _enabled = enabled;
    ObjCPrivate::CallEngine("setEnabled:",
                            [enabled]
                            {
                                TrafficManager& manager = *TrafficManager::SharedTrafficManager();
                                enabled ? manager.Start() : manager.Stop();
                            });
}

- (void)startTrafficWarning
{
    ObjCPrivate::CallEngine("startTrafficWarning", [] { TrafficWarner::SharedTrafficWarner()->Start(); });
}

- (void)stopTrafficWarning
{
    ObjCPrivate::CallEngine("stopTrafficWarning", [] { TrafficWarner::SharedTrafficWarner()->Stop(); });
}

- (void)requestTrafficOnRoute:(MVRoute*)route
{
    const std::shared_ptr<Morva::Router::Route> sdk = SdkRoute(route);
    ObjCPrivate::CallEngine("requestTrafficOnRoute:",
                            [&sdk] { TrafficManager::SharedTrafficManager()->RequestTrafficOnRoute(sdk); });
}

- (void)getTrafficDataOnRoute:(MVRoute*)route
{
    const std::shared_ptr<Morva::Router::Route> sdk = SdkRoute(route);
    ObjCPrivate::CallEngine("getTrafficDataOnRoute:",
                            [&sdk] { TrafficManager::SharedTrafficManager()->GetTrafficDataOnRoute(sdk); });
}

@end
