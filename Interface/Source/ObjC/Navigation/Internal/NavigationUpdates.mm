#import "ObjC/Navigation/Internal/NavigationUpdates.h"

#import "ObjC/Navigation/MVNavigation.h"

#import <Foundation/NSArray.h>

#include "Core/Private/SignalToLambda.h"

#include <cmath>
#include <memory>
#include <vector>

namespace ObjCNavigation
{
namespace
{
using namespace Morva::Navigation;
using Morva::Router::ETransportMode;

// The adapter of one signal: nothing converted unless the delegate answers the selector, the delegate read again
// for the call.
template <class... Args, class Send>
Morva::PermanentSignals::Slot* Forward(const ObjCRuntime::WeakReference& weakSelf,
                                       Morva::Sigslot::signal<Args...>& signal, SEL selector, Send send)
{
    return Morva::SignalToLambda<Args...>::Create(
        [weakSelf, selector, send](Args... args)
        {
            MVNavigation* const navigation = weakSelf.Get();
            if (![[navigation delegate] respondsToSelector:selector])
                return;
            send(navigation, args...);
        },
        signal);
}

// A camera of no kind has no object: MVRadar refuses the kind None.
MVRadar* RadarOf(const RadarInfo& radar)
{
    return radar.type != ERadarType::None ? [[[MVRadar alloc] initWithRadar:radar] autorelease] : nil;
}

MVRoute* RouteOf(const std::shared_ptr<Morva::Router::Route>& route)
{
    return route ? [[[MVRoute alloc] initWithSdkRoute:route] autorelease] : nil;
}

MVAlternativeRoute* AlternativeOf(const AlternativeRouteInfo& alternative)
{
    return alternative.route ? [[[MVAlternativeRoute alloc] initWithRouteInfo:alternative] autorelease] : nil;
}

// The object made of each record, in order; empty for none.
template <class Record, class Make> NSMutableArray* Objects(const std::vector<Record>& records, Make make)
{
    NSMutableArray* const objects = [NSMutableArray arrayWithCapacity:records.size()];
    for (const Record& record : records)
        if (id const made = make(record))
            [objects addObject:made];
    return objects;
}

// The same, immutable, and nil for none.
template <class Record, class Make> NSArray* ListOrNil(const std::vector<Record>& records, Make make)
{
    return records.empty() ? nil : [NSArray arrayWithArray:Objects(records, make)];
}

// The transport mode's constant, or Unknown where transportModeFrom: has none.
MVTransportMode KnownTransportMode(ETransportMode mode)
{
    if (mode != ETransportMode::Pedestrian && mode != ETransportMode::Car && mode != ETransportMode::TransportTruck)
        return MVTransportModeUnknown;
    return [MVNavigation transportModeFrom:mode];
}
}  // namespace

std::unordered_set<Morva::PermanentSignals::Slot*> ForwardUpdates(const ObjCRuntime::WeakReference& weakSelf,
                                                                  NavigationManager& manager)
{
    std::unordered_set<Morva::PermanentSignals::Slot*> slots;
    slots.insert(Forward(weakSelf, manager.OnCurrentStreetChanged, @selector(navigation:didUpdatePositionInfo:),
                         [](MVNavigation* navigation, const StreetInfo& street)
                         {
                             MVPositionInfo* const info =
                                 street.coordinate.IsValidGeo()
                                     ? [[[MVPositionInfo alloc] initWithStreetInfo:street] autorelease]
                                     : nil;
                             [[navigation delegate] navigation:navigation didUpdatePositionInfo:info];
                         }));
    slots.insert(Forward(weakSelf, manager.OnSpeedLimitChanged, @selector(navigation:didUpdateSpeedLimit:),
                         [](MVNavigation* navigation, const SpeedLimitInfo& limit)
                         {
                             MVSpeedLimit* const made =
                                 limit.speedLimit > 0.0f || std::isnan(limit.speedLimit)
                                     ? [[[MVSpeedLimit alloc] initWithSpeedLimit:limit] autorelease]
                                     : nil;
                             [[navigation delegate] navigation:navigation didUpdateSpeedLimit:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnLaneAssistChanged, @selector(navigation:didUpdateLanesInformation:),
                         [](MVNavigation* navigation, const LaneAssistInfo& lanes)
                         {
                             MVLanesInformation* const made =
                                 !lanes.roadsInLevels.empty()
                                     ? [[[MVLanesInformation alloc] initWithLaneInfo:lanes] autorelease]
                                     : nil;
                             [[navigation delegate] navigation:navigation didUpdateLanesInformation:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnSignpostsChanged, @selector(navigation:didUpdateSignpost:),
                         [](MVNavigation* navigation, const std::vector<NaviSignInfo>& signs)
                         {
                             NSArray* const made =
                                 ListOrNil(signs, [](const NaviSignInfo& sign)
                                           { return [[[MVSignpost alloc] initWithSignpostInfo:sign] autorelease]; });
                             [[navigation delegate] navigation:navigation didUpdateSignpost:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnDirectionChanged, @selector(navigation:didUpdateDirection:),
                         [](MVNavigation* navigation, const DirectionInfo& direction)
                         {
                             MVInstruction* const made =
                                 direction.primaryManeuver.valid
                                     ? [[[MVInstruction alloc] initWithDirectionInfo:direction] autorelease]
                                     : nil;
                             [[navigation delegate] navigation:navigation didUpdateDirection:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnRailwayCrossingChanged, @selector(navigation:didUpdateRailwayCrossing:),
                         [](MVNavigation* navigation, const RailwayInfo& crossing)
                         {
                             MVRailwayCrossing* const made =
                                 crossing.position.IsValidGeo()
                                     ? [[[MVRailwayCrossing alloc] initWithRailway:crossing] autorelease]
                                     : nil;
                             [[navigation delegate] navigation:navigation didUpdateRailwayCrossing:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnSharpCurveChanged, @selector(navigation:didUpdateSharpCurve:),
                         [](MVNavigation* navigation, const TurnInfo& turn)
                         {
                             MVSharpCurve* const made = turn.position.IsValidGeo()
                                                            ? [[[MVSharpCurve alloc] initWithTurnInfo:turn] autorelease]
                                                            : nil;
                             [[navigation delegate] navigation:navigation didUpdateSharpCurve:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnPoisOnRouteChanged, @selector(navigation:didUpdatePoisOnRoute:),
                         [](MVNavigation* navigation, const std::vector<PoiOnRouteInfo>& pois)
                         {
                             NSMutableArray* const made =
                                 Objects(pois, [](const PoiOnRouteInfo& poi)
                                         { return [[[MVPoiOnRoute alloc] initWithPoiOnRoute:poi] autorelease]; });
                             [[navigation delegate] navigation:navigation didUpdatePoisOnRoute:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnPoisChanged, @selector(navigation:didUpdatePois:),
                         [](MVNavigation* navigation, const std::vector<Morva::Places::PoiQuickInfo>& pois)
                         {
                             NSMutableArray* const made =
                                 Objects(pois, [](const Morva::Places::PoiQuickInfo& poi)
                                         { return [[[MVPoiInfo alloc] initWithSdkPoiInfo:poi] autorelease]; });
                             [[navigation delegate] navigation:navigation didUpdatePois:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnBetterRouteFound, @selector(navigation:didFindBetterRoute:),
                         [](MVNavigation* navigation, const AlternativeRouteInfo& alternative)
                         {
                             MVAlternativeRoute* const made = AlternativeOf(alternative);
                             [[navigation delegate] navigation:navigation didFindBetterRoute:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnHighwayExitsChanged, @selector(navigation:didUpdateHighwayExit:),
                         [](MVNavigation* navigation, const std::vector<HighwayExitInfo>& exits)
                         {
                             NSArray* const made =
                                 ListOrNil(exits, [](const HighwayExitInfo& exit)
                                           { return [[[MVHighwayExit alloc] initWithHighwayInfo:exit] autorelease]; });
                             [[navigation delegate] navigation:navigation didUpdateHighwayExit:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnRadarChanged, @selector(navigation:didUpdateRadar:),
                         [](MVNavigation* navigation, const RadarInfo& radar)
                         {
                             MVRadar* const made = RadarOf(radar);
                             [[navigation delegate] navigation:navigation didUpdateRadar:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnWaypointPassed, @selector(navigation:didPassWaypointWithIndex:),
                         [](MVNavigation* navigation, unsigned int index)
                         { [[navigation delegate] navigation:navigation didPassWaypointWithIndex:index]; }));
    slots.insert(Forward(weakSelf, manager.OnFinishReached, @selector(navigationManagerDidReachFinish:),
                         [](MVNavigation* navigation)
                         { [[navigation delegate] navigationManagerDidReachFinish:navigation]; }));
    slots.insert(Forward(weakSelf, manager.OnTransportModeChanged, @selector(navigation:didUpdateTransportMode:),
                         [](MVNavigation* navigation, ETransportMode mode)
                         {
                             const MVTransportMode made = KnownTransportMode(mode);
                             [[navigation delegate] navigation:navigation didUpdateTransportMode:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnRouteInfoChanged, @selector(navigation:didUpdateOnRouteInfo:),
                         [](MVNavigation* navigation, const OnRouteInfo& info)
                         {
                             MVOnRouteInfo* const made = [[[MVOnRouteInfo alloc] initWithOnRouteInfo:info] autorelease];
                             [[navigation delegate] navigation:navigation didUpdateOnRouteInfo:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnRouteUpdated, @selector(navigation:didUpdateRoute:),
                         [](MVNavigation* navigation, const std::shared_ptr<Morva::Router::Route>& route)
                         {
                             MVRoute* const made = RouteOf(route);
                             [[navigation delegate] navigation:navigation didUpdateRoute:made];
                         }));
    slots.insert(Forward(weakSelf, manager.OnRadarsOnRoute, @selector(navigation:didUpdateRadars:onRoute:),
                         [](MVNavigation* navigation, const std::vector<RadarInfo>& radars,
                            const std::shared_ptr<Morva::Router::Route>& route)
                         {
                             NSMutableArray* const made = Objects(radars, RadarOf);
                             MVRoute* const asked = RouteOf(route);
                             [[navigation delegate] navigation:navigation didUpdateRadars:made onRoute:asked];
                         }));
    return slots;
}
}  // namespace ObjCNavigation
