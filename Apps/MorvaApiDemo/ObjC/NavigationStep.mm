#import "MorvaApiDemo/ObjC/NavigationStep.h"

#import "Dispatch/Dispatch.h"
#import "MorvaApiDemo/ObjC/HeardBuffers.h"
#import "MorvaApiDemo/ObjC/ManeuverTypes.h"
#import "MorvaApiDemo/ObjC/RouteComputation.h"
#import "MorvaApiDemo/ObjC/SharedPositioning.h"
#import "MorvaApiDemo/ObjC/StartStep.h"
#import "ObjC/Audio/MVAudioManager.h"
#import "ObjC/Navigation/MVNavigation.h"
#import "ObjC/Position/Sources/MVLoggedPositionSource.h"
#import "ObjC/Positioning/MVPositioning.h"
#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Routing/MVManeuverRoundabout.h"
#import "ObjC/Routing/PositionSource/MVRoutePositionSimulator.h"

#import <Foundation/NSURL.h>

#include "MorvaApiDemo/Common/MainQueuePoll.h"
#include "MorvaApiDemo/Common/NavigationCases.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace
{
using MorvaApiDemo::HeardWarning;
using Computed = std::function<void(int32_t, std::string)>;
using Clock = MorvaApiDemo::MainQueueClock;

// How long without a position before the replay counts as at its end: the log gives one a second.
constexpr std::chrono::seconds kReplayEnded{5};

// What the drive tells, and what its watch of the replay knows; held through a pointer of a C++ class, since the
// compiler cannot encode the events' std::function members as an instance variable.
struct Drive
{
    MorvaApiDemo::NavigationEvents events;
    Computed computed;
    std::filesystem::path log;
    Clock::time_point lastPosition = Clock::now();
    bool ended = false;

    // Once: the route's length, or its failure.
    void Answer(int32_t length, const std::string& failure)
    {
        if (computed)
            std::exchange(computed, {})(length, failure);
    }
};

// From the main queue, as a run loop's timer would: the replay is at its end once the positions stop coming.
void WatchTheReplay(const std::shared_ptr<Drive>& drive)
{
    if (drive->ended)
        return;
    const Clock::duration quiet = Clock::now() - drive->lastPosition;
    if (quiet >= kReplayEnded)
        return drive->events.replayed();
    MorvaApiDemo::AfterOnMainQueue(kReplayEnded - quiet, [drive] { WatchTheReplay(drive); });
}

HeardWarning Placed(HeardWarning::EKind kind, MVWarning* warning)
{
    HeardWarning heard;
    heard.kind = kind;
    heard.placed = true;
    heard.latitude = [[warning position] latitude];
    heard.longitude = [[warning position] longitude];
    return heard;
}

HeardWarning Of(HeardWarning::EKind kind)
{
    HeardWarning heard;
    heard.kind = kind;
    return heard;
}
}  // namespace

// The computation of the route, then the drive along it: the application's navigation and positioning delegate,
// and its audio-feedback delegate, which lets every sound be heard and tells of each warning.
@interface DemoNavigationDrive
    : NSObject <MVNavigationDelegate, MVNavigationAudioFeedbackDelegate, MVPositioningDelegate>
{
@public
    std::shared_ptr<Drive> _drive;
@private
    DemoRouteComputation* _computation;
    MVRoute* _route;
}
- (void)computeFrom:(MVWaypoint*)start to:(MVWaypoint*)end;
// Navigation started along the route, with the log's positions, or the route's simulated ones without a log.
- (void)navigate:(MVRoute*)route;
- (void)end;
@end

@implementation DemoNavigationDrive

- (void)dealloc
{
    [_computation release];
    [_route release];
    [super dealloc];
}

- (void)computeFrom:(MVWaypoint*)start to:(MVWaypoint*)end
{
    _computation = [[DemoRouteComputation alloc] init];
    // An instance variable is not reached from inside a lambda here: the drive comes in through a local.
    const std::shared_ptr<Drive> drive = _drive;
    const MorvaApiDemo::RouteComputed computed = [=](MVRoute* route, const std::string& failure)
    {
        if (route == nil)
            return drive->Answer(0, failure);
        [self navigate:route];
    };
    [_computation computeFrom:start to:end answer:computed];
}

- (void)navigate:(MVRoute*)route
{
    MVNavigation* const navigation = [MVNavigation sharedNavigation];
    if (navigation == nil)
        return _drive->Answer(0, "navigation did not start along the route");
    MVAudioManager* const audio = [MVAudioManager sharedAudioManager];
    if (audio == nil)
        return _drive->Answer(0, "the framework has no audio manager");
    // An instance variable is not reached from inside a lambda here: the drive comes in through a local.
    const std::shared_ptr<Drive> drive = _drive;
    [audio redirectPCMOutput:MVAudioPCMRedirect(
                                 [drive](NSArray* buffers)
                                 {
                                     MorvaApiDemo::HeardSound sentence;
                                     MorvaApiDemo::AppendBuffers(buffers, sentence);
                                     if (drive->events.said)
                                         drive->events.said(std::move(sentence));
                                 })];
    [route retain];
    [_route release];
    _route = route;
    [navigation startNavigationWithRoute:route];
    [navigation setDelegate:self];
    [navigation setAudioFeedbackDelegate:self];
    MVPositioning* const positioning = [MVPositioning sharedPositioning];
    [positioning setDelegate:self];
    if (_drive->log.empty())
    {
        MVRoutePositionSimulator* const simulator =
            [[[MVRoutePositionSimulator alloc] initWithRoute:route] autorelease];
        [simulator setSpeedMultiplier:MorvaApiDemo::kRoutePace];
        [positioning setDataSource:simulator];
    }
    else
    {
        NSURL* const log = [NSURL fileURLWithPath:[NSString stringWithUTF8String:_drive->log.c_str()]];
        [positioning setDataSource:[[[MVLoggedPositionSource alloc] initWithLogFile:log] autorelease]];
    }
    [positioning startUpdatingPosition];
    drive->lastPosition = Clock::now();
    dispatch_async(dispatch_get_main_queue(), [drive] { WatchTheReplay(drive); });
    drive->Answer(static_cast<int32_t>([route length]), std::string());
}

// Only the shared navigation's and positioning's are the drive's.
- (void)navigation:(MVNavigation*)navigation didUpdateDirection:(MVInstruction*)instruction
{
    MVManeuver* const next = [instruction primaryManeuver];
    if (navigation != [MVNavigation sharedNavigation] || next == nil)
        return;
    MVManeuverRoundabout* const roundabout = [MVManeuverRoundabout cast:next];
    NSString* const road = [[next nextRoad] roadName];
    _drive->events.maneuver({static_cast<uint32_t>(MorvaApiDemo::SdkManeuverType(next)),
                             roundabout != nil ? static_cast<uint32_t>([roundabout roundaboutExitIndex]) : 0u,
                             road != nil ? [road UTF8String] : "",
                             static_cast<int32_t>(static_cast<NSInteger>([next distanceFromStart]))});
}

- (void)navigationManagerDidReachFinish:(MVNavigation*)navigation
{
    if (navigation == [MVNavigation sharedNavigation])
        _drive->events.arrived();
}

- (void)positioning:(MVPositioning*)positioning didUpdatePosition:(MVPosition*)position
{
    (void)position;
    if (positioning == [MVPositioning sharedPositioning])
        _drive->lastPosition = Clock::now();
}

- (BOOL)navigation:(MVNavigation*)navigation shouldPlayInstructionAudioFeedback:(MVInstruction*)instruction
{
    (void)navigation;
    (void)instruction;
    return YES;
}

- (BOOL)navigation:(MVNavigation*)navigation shouldPlayWarningAudioFeedback:(MVWarning*)warning
{
    if (navigation != [MVNavigation sharedNavigation])
        return YES;
    if ([MVRadar cast:warning] != nil)
        _drive->events.warning(Placed(HeardWarning::EKind::SpeedCamera, warning));
    else if ([MVRailwayCrossing cast:warning] != nil)
        _drive->events.warning(Placed(HeardWarning::EKind::LevelCrossing, warning));
    else if ([MVSharpCurve cast:warning] != nil)
        _drive->events.warning(Placed(HeardWarning::EKind::DangerousCurve, warning));
    return YES;
}

- (BOOL)navigation:(MVNavigation*)navigation shouldPlaySpeedLimitAudioFeedback:(MVSpeedLimit*)limit
{
    if (navigation != [MVNavigation sharedNavigation])
        return YES;
    HeardWarning speeding = Of(HeardWarning::EKind::Speeding);
    speeding.limit = static_cast<int32_t>([limit speedLimit] + 0.5);
    _drive->events.warning(speeding);
    return YES;
}

- (BOOL)navigation:(MVNavigation*)navigation shouldPlayBetterRouteAudioFeedback:(MVAlternativeRoute*)route
{
    (void)route;
    if (navigation == [MVNavigation sharedNavigation])
        _drive->events.warning(Of(HeardWarning::EKind::FasterRoute));
    return YES;
}

- (BOOL)navigation:(MVNavigation*)navigation shouldPlayTrafficAudioFeedback:(MVTrafficInfo*)traffic
{
    (void)traffic;
    if (navigation == [MVNavigation sharedNavigation])
        _drive->events.warning(Of(HeardWarning::EKind::Traffic));
    return YES;
}

- (void)end
{
    _drive->ended = true;
    // The events hold the step's run, which holds this drive.
    _drive->events = {};
    _drive->computed = {};
    [_computation release];
    _computation = nil;
    if (MVAudioManager* const audio = [MVAudioManager sharedAudioManager])
        [audio redirectPCMOutput:MVAudioPCMRedirect()];
    if (MVNavigation* const navigation = [MVNavigation sharedNavigation])
    {
        [navigation setDelegate:nil];
        [navigation setAudioFeedbackDelegate:nil];
        [navigation stopNavigation];
    }
    MorvaApiDemo::StopSharedPositioning();
}

@end

namespace MorvaApiDemo
{
namespace
{
NavigationApi ObjCNavigationApi()
{
    // Released with the step's run, which the navigation API's copies keep.
    const std::shared_ptr<DemoNavigationDrive> drive([[DemoNavigationDrive alloc] init],
                                                     [](DemoNavigationDrive* made) { [made release]; });
    drive.get()->_drive = std::make_shared<Drive>();
    NavigationApi api;
    api.navigate = [drive](double fromLatitude, double fromLongitude, double toLatitude, double toLongitude,
                           const std::filesystem::path& log, NavigationEvents events, Computed computed)
    {
        drive.get()->_drive->events = std::move(events);
        drive.get()->_drive->computed = std::move(computed);
        drive.get()->_drive->log = log;
        using MorvaApiDemo::Waypoint;
        [drive.get() computeFrom:Waypoint({TheMap().start.street, fromLatitude, fromLongitude}, MVWaypointTypeStart)
                              to:Waypoint({TheMap().end.street, toLatitude, toLongitude}, MVWaypointTypeEnd)];
    };
    api.end = [drive] { [drive.get() end]; };
    return api;
}
}  // namespace

void NavigateTheDrive(const StepRun& step, const std::filesystem::path& log, const std::filesystem::path& wav)
{
    RunNavigationStep(step, ObjCFramework(), ObjCNavigationApi(), std::filesystem::absolute(log), ApplicationFolder(),
                      std::filesystem::absolute(wav));
}

void NavigateTheRoute(const StepRun& step, const std::filesystem::path& wav)
{
    RunNavigationStep(step, ObjCFramework(), ObjCNavigationApi(), {}, ApplicationFolder(),
                      std::filesystem::absolute(wav));
}
}  // namespace MorvaApiDemo
