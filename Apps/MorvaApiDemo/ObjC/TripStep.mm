#import "MorvaApiDemo/ObjC/TripStep.h"

#import "Dispatch/Dispatch.h"
#import "MorvaApiDemo/ObjC/RouteComputation.h"
#import "MorvaApiDemo/ObjC/SharedPositioning.h"
#import "MorvaApiDemo/ObjC/StartStep.h"
#import "ObjC/Position/Sources/MVLoggedPositionSource.h"
#import "ObjC/Positioning/MVPositioning.h"
#import "ObjC/Routing/PositionSource/MVRoutePositionSimulator.h"

#import <Foundation/NSString.h>
#import <Foundation/NSURL.h>

#include "MorvaApiDemo/Common/MainQueuePoll.h"
#include "MorvaApiDemo/Common/RouteCases.h"
#include "MorvaApiDemo/Common/TripCases.h"

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace
{
using Clock = MorvaApiDemo::MainQueueClock;

// How long without a position before the replay counts as at its end: at eight times its pace the log gives one
// every eighth of a second.
constexpr std::chrono::seconds kReplayEnded{3};

// What the replay's watch knows; held through a pointer of a C++ class, since the compiler cannot encode a
// std::function member as an instance variable.
struct Watch
{
    std::function<void(std::string failure)> replayed;
    Clock::time_point lastPosition = Clock::now();
    bool ended = false;
    bool stopped = false;
};

// From the main queue, as a run loop's timer would: the replay is at its end once the positions stop coming.
void WatchTheReplay(const std::shared_ptr<Watch>& watch)
{
    if (watch->ended)
        return;
    const Clock::duration quiet = Clock::now() - watch->lastPosition;
    if (quiet >= kReplayEnded)
    {
        watch->ended = true;
        return std::exchange(watch->replayed, {})(std::string());
    }
    MorvaApiDemo::AfterOnMainQueue(kReplayEnded - quiet, [watch] { WatchTheReplay(watch); });
}
}  // namespace

// The log or the route as MVPositioning's source, the application's positioning delegate hearing its positions.
@interface DemoTripReplay : NSObject <MVPositioningDelegate>
{
@public
    std::shared_ptr<Watch> _watch;
@private
    DemoRouteComputation* _computation;
}
- (void)replay:(const std::filesystem::path&)log pace:(double)pace;
// The route step's route, computed offline, driven by its simulated source.
- (void)driveTheRouteAt:(double)pace;
// The source given to MVPositioning and started.
- (void)play:(MVPositionDataSource*)source;
- (void)end;
@end

@implementation DemoTripReplay

- (void)dealloc
{
    [_computation release];
    [super dealloc];
}

- (void)replay:(const std::filesystem::path&)log pace:(double)pace
{
    MVLoggedPositionSource* const source = [[[MVLoggedPositionSource alloc]
        initWithLogFile:[NSURL fileURLWithPath:[NSString stringWithUTF8String:log.c_str()]]] autorelease];
    [source setSpeedMultiplier:pace];
    [self play:source];
}

- (void)driveTheRouteAt:(double)pace
{
    _computation = [[DemoRouteComputation alloc] init];
    // An instance variable is not reached from inside a lambda here: the watch comes in through a local.
    const std::shared_ptr<Watch> watch = _watch;
    const MorvaApiDemo::RouteComputed computed = [=](MVRoute* route, const std::string& failure)
    {
        if (watch->ended)
            return;
        if (route == nil)
        {
            watch->ended = true;
            return std::exchange(watch->replayed, {})(failure);
        }
        MVRoutePositionSimulator* const drive = [[[MVRoutePositionSimulator alloc] initWithRoute:route] autorelease];
        [drive setSpeedMultiplier:pace];
        [self play:drive];
    };
    [_computation computeFrom:MorvaApiDemo::Waypoint(MorvaApiDemo::TheMap().start, MVWaypointTypeStart)
                           to:MorvaApiDemo::Waypoint(MorvaApiDemo::TheMap().end, MVWaypointTypeEnd)
                       answer:computed];
}

- (void)play:(MVPositionDataSource*)source
{
    MVPositioning* const positioning = [MVPositioning sharedPositioning];
    [positioning setDelegate:self];
    [positioning setDataSource:source];
    [positioning startUpdatingPosition];
    // An instance variable is not reached from inside a lambda here: the watch comes in through a local.
    const std::shared_ptr<Watch> watch = _watch;
    watch->lastPosition = Clock::now();
    dispatch_async(dispatch_get_main_queue(), [watch] { WatchTheReplay(watch); });
}

- (void)positioning:(MVPositioning*)positioning didUpdatePosition:(MVPosition*)position
{
    (void)position;
    if (positioning == [MVPositioning sharedPositioning])
        _watch->lastPosition = Clock::now();
}

- (void)end
{
    _watch->ended = true;
    // The answer holds the step's run, which holds this replay.
    _watch->replayed = {};
    [_computation release];
    _computation = nil;
    if (std::exchange(_watch->stopped, true))
        return;
    MorvaApiDemo::StopSharedPositioning();
}

@end

namespace MorvaApiDemo
{
namespace
{
TripsApi ObjCTripsApi()
{
    // Released with the step's run, which the API's copies keep.
    const std::shared_ptr<DemoTripReplay> replay([[DemoTripReplay alloc] init],
                                                 [](DemoTripReplay* made) { [made release]; });
    replay.get()->_watch = std::make_shared<Watch>();
    TripsApi api;
    api.replay = [replay](const std::filesystem::path& log, double pace, std::function<void(std::string)> replayed)
    {
        replay.get()->_watch->replayed = std::move(replayed);
        if (log.empty())
            return [replay.get() driveTheRouteAt:pace];
        [replay.get() replay:log pace:pace];
    };
    api.end = [replay] { [replay.get() end]; };
    return api;
}
}  // namespace

void RecordAndListTheDrive(const StepRun& step, const std::filesystem::path& log)
{
    RunTripsStep(step, ObjCFramework(), ObjCTripsApi(), std::filesystem::absolute(log), ApplicationFolder());
}

void RecordAndListTheRoute(const StepRun& step)
{
    RunTripsStep(step, ObjCFramework(), ObjCTripsApi(), {}, ApplicationFolder());
}
}  // namespace MorvaApiDemo
