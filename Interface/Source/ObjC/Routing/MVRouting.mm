#import "ObjC/Routing/MVRouting.h"

#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSException.h>

#include "Core/Private/SignalToLambda.h"

#include <string>
#include <vector>

namespace
{
using Morva::Router::ERouteManagerError;
using Morva::Router::RouteComputeModeFactory;
using Morva::Router::RouteManager;
using Morva::Router::RouteManagerSignals;
using RouteIDPtr = RouteManager::RouteIDPtr;

// What RouteComputeFailed carries when the engine found a route that it does not take as an alternative.
constexpr ERouteManagerError kAlternativeNotAccepted = ERouteManagerError(16);

std::shared_ptr<Morva::Router::Waypoint> SdkWaypoint(id waypoint)
{
    MVWaypoint* const made = [MVWaypoint cast:waypoint];
    return made != nil ? [made sdkWaypoint] : nullptr;
}

RouteManager::Waypoints SdkWaypoints(MVWaypoint* start, MVWaypoint* end, NSArray* via)
{
    RouteManager::Waypoints waypoints{SdkWaypoint(start)};
    for (NSUInteger i = 0; i < [via count]; ++i)
        waypoints.push_back(SdkWaypoint([via objectAtIndex:i]));
    waypoints.push_back(SdkWaypoint(end));
    return waypoints;
}

Morva::Router::RouteComputeMode::Ptr SdkMode(MVRoutingOptions* options)
{
    return options != nil ? [options generateSdkRoutingMode] : RouteComputeModeFactory::CreateDefaultRouteComputeMode();
}

MVRoute* Route(const Morva::Router::RoutePtr& route)
{
    return route ? [[[MVRoute alloc] initWithSdkRoute:route] autorelease] : nil;
}
}  // namespace

@interface MVRouting ()
- (void)connectSignalsWithJobId:(const RouteIDPtr&)jobId;
// The object when it lives, follows the job and its delegate answers the selector; else nil.
+ (MVRouting*)routingOf:(const ObjCRuntime::WeakReference&)weakRouting
              following:(const RouteIDPtr&)job
               answering:(SEL)selector;
- (BOOL)checkIsError:(ERouteManagerError)error;
@end

@implementation MVRouting

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_receivers);
    [_dynamicPenalty release];
    [super dealloc];
}

- (id<MVRoutingDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVRoutingDelegate>)delegate
{
    _delegate.Reset(delegate);
}

- (MVDynamicPenalty*)dynamicPenalty
{
    return _dynamicPenalty;
}

- (void)setDynamicPenalty:(MVDynamicPenalty*)penalty
{
    [penalty retain];
    [_dynamicPenalty release];
    _dynamicPenalty = penalty;
}

- (void)computeRoute:(MVWaypoint*)start
                  to:(MVWaypoint*)end
                 via:(NSArray*)via
         withOptions:(MVRoutingOptions*)options
{
    const std::shared_ptr<RouteManager> manager = RouteManager::SharedRouteManager();
    const RouteManager::Waypoints waypoints = SdkWaypoints(start, end, via);
    manager->dynamicPenalty =
        _dynamicPenalty != nil ? [_dynamicPenalty generateSdkDynamicPenalty] : Morva::Router::DynamicPenalty();
    [self connectSignalsWithJobId:manager->CalculateRouteWithStops(waypoints, SdkMode(options))];
}

- (void)computeRouteInfo:(MVWaypoint*)start
                      to:(MVWaypoint*)end
                     via:(NSArray*)via
             withOptions:(MVRoutingOptions*)options
{
    const RouteManager::Waypoints waypoints = SdkWaypoints(start, end, via);
    [self connectSignalsWithJobId:RouteManager::SharedRouteManager()->CalculateRouteInfo(waypoints, SdkMode(options))];
}

- (void)computeRouteFromJson:(NSString*)json
{
    const char* const text = [json UTF8String];
    [self connectSignalsWithJobId:RouteManager::SharedRouteManager()->CalculateRouteFromJson(text ? text : "")];
}

- (void)recomputeRoute:(MVRoute*)route
{
    if (route == nil)
        return;
    [self connectSignalsWithJobId:RouteManager::SharedRouteManager()->RecalculateRoute([route sdkRoutePtr])];
}

- (void)cancelComputing
{
    RouteManager::SharedRouteManager()->CancelCalculation(_computeJobId);
}

+ (MVRouting*)routingOf:(const ObjCRuntime::WeakReference&)weakRouting
              following:(const RouteIDPtr&)job
               answering:(SEL)selector
{
    MVRouting* const routing = weakRouting.Get();
    if (routing == nil || !routing->_computeJobId || !job ||
        job->GetRouteProcessID() != routing->_computeJobId->GetRouteProcessID())
        return nil;
    return [[routing delegate] respondsToSelector:selector] ? routing : nil;
}

- (BOOL)checkIsError:(ERouteManagerError)error
{
    if (error == ERouteManagerError::Success)
        return NO;
    const id<MVRoutingDelegate> delegate = [self delegate];
    if ([delegate respondsToSelector:@selector(routing:computingFailedWithError:)])
        [delegate routing:self computingFailedWithError:[MVRouting sdkErrorToError:error]];
    return YES;
}

// Each receiver reads the job from the object at each emission, so that only the job followed now is heard.
- (void)connectSignalsWithJobId:(const RouteIDPtr&)jobId
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_receivers);
    _receivers.clear();
    _computeJobId = jobId;
    if (!jobId || jobId->GetRouteProcessID() < 0)
        return;
    RouteManager& manager = *RouteManager::SharedRouteManager();
    const ObjCRuntime::WeakReference weakSelf(self);
    using Plain = Morva::SignalToLambda<const RouteIDPtr>;
    using Computed = Morva::SignalToLambda<const RouteIDPtr, const Morva::Router::RoutePtr, const ERouteManagerError&,
                                           const RouteManagerSignals::Flags&>;

    _receivers.insert(Plain::Create(
        [weakSelf](const RouteIDPtr job)
        {
            const SEL heard = @selector(routingDidStartRouteComputing:);
            if (MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard])
                [[routing delegate] routingDidStartRouteComputing:routing];
        },
        manager.RouteComputeStarted));
    _receivers.insert(Plain::Create(
        [weakSelf](const RouteIDPtr job)
        {
            const SEL heard = @selector(routingDidFinishRouteCompute:);
            if (MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard])
                [[routing delegate] routingDidFinishRouteCompute:routing];
        },
        manager.RouteComputeFinished));
    _receivers.insert(Morva::SignalToLambda<const RouteIDPtr, float, int>::Create(
        [weakSelf](const RouteIDPtr job, float progress, int index)
        {
            const SEL heard = @selector(routing:didUpdateComputingProgress:onRoute:);
            if (MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard])
                [[routing delegate] routing:routing didUpdateComputingProgress:progress onRoute:index];
        },
        manager.RouteComputeProgress));
    _receivers.insert(Computed::Create(
        [weakSelf](const RouteIDPtr job, const Morva::Router::RoutePtr route, const ERouteManagerError& error,
                   const RouteManagerSignals::Flags&)
        {
            const SEL heard = @selector(routing:didComputePrimaryRoute:);
            MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard];
            if (routing != nil && ![routing checkIsError:error])
                [[routing delegate] routing:routing didComputePrimaryRoute:Route(route)];
        },
        manager.PrimaryRouteComputed));
    _receivers.insert(Computed::Create(
        [weakSelf](const RouteIDPtr job, const Morva::Router::RoutePtr route, const ERouteManagerError& error,
                   const RouteManagerSignals::Flags&)
        {
            const SEL heard = @selector(routing:didComputeAlternativeRoute:);
            MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard];
            if (routing != nil && ![routing checkIsError:error])
                [[routing delegate] routing:routing didComputeAlternativeRoute:Route(route)];
        },
        manager.AlternativeRouteComputed));
    _receivers.insert(Plain::Create(
        [weakSelf](const RouteIDPtr job)
        {
            const SEL heard = @selector(routingDidStartRouteRecompute:);
            if (MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard])
                [[routing delegate] routingDidStartRouteRecompute:routing];
        },
        manager.RouteRecomputeStarted));
    _receivers.insert(
        Morva::SignalToLambda<const RouteIDPtr, Morva::Router::RoutePtr, const Morva::Router::ERecomputeType>::Create(
            [weakSelf](const RouteIDPtr job, Morva::Router::RoutePtr route, const Morva::Router::ERecomputeType)
            {
                const SEL heard = @selector(routing:didFinishRouteRecompute:);
                if (MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard])
                    [[routing delegate] routing:routing didFinishRouteRecompute:Route(route)];
            },
            manager.RouteRecomputeFinished));
    // Engine results without a code of their own arrive as Success: a failure all the same.
    _receivers.insert(Morva::SignalToLambda<const RouteIDPtr, const ERouteManagerError&>::Create(
        [weakSelf](const RouteIDPtr job, const ERouteManagerError& error)
        {
            const SEL heard = @selector(routing:computingFailedWithError:);
            MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard];
            if (routing == nil || error == kAlternativeNotAccepted)
                return;
            MVRoutingError reported = MVRoutingErrorFailure;
            if (error != ERouteManagerError::Success)
                reported = [MVRouting sdkErrorToError:error];
            [[routing delegate] routing:routing computingFailedWithError:reported];
        },
        manager.RouteComputeFailed));
    _receivers.insert(Morva::SignalToLambda<const RouteIDPtr, const std::shared_ptr<Morva::Router::RouteInfo>&>::Create(
        [weakSelf](const RouteIDPtr job, const std::shared_ptr<Morva::Router::RouteInfo>& info)
        {
            const SEL heard = @selector(routing:didComputeRouteInfo:);
            if (MVRouting* const routing = [MVRouting routingOf:weakSelf following:job answering:heard])
                [[routing delegate] routing:routing
                        didComputeRouteInfo:[[[MVRouteInfo alloc] initWithSdkRouteInfo:info] autorelease]];
        },
        manager.RouteInfoComputed));
}

+ (MVRoutingError)sdkErrorToError:(ERouteManagerError)error
{
    const auto code = static_cast<int32_t>(error);
    if (code == 0)
        [NSException raise:NSInternalInconsistencyException
                    format:@"ERouteManagerError::Success should never be converted to MVRoutingError!"];
    if (code >= 2 && code <= 21)
        return static_cast<MVRoutingError>(code - 1);
    if (code >= 22 && code <= 24)
        return static_cast<MVRoutingError>(code);
    if (code == 25)
        return MVRoutingErrorMapNotLoaded;
    return MVRoutingErrorFailure;
}

@end
