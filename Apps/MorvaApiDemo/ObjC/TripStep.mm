#import "MorvaApiDemo/ObjC/TripStep.h"

#import "Dispatch/Dispatch.h"
#import "MorvaApiDemo/ObjC/StartStep.h"
#import "ObjC/Position/Sources/MVLoggedPositionSource.h"
#import "ObjC/Positioning/MVPositioning.h"

#import <Foundation/NSString.h>
#import <Foundation/NSURL.h>

#include "MorvaApiDemo/Common/TripCases.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace
{
using Clock = std::chrono::steady_clock;

// How long without a position before the replay counts as at its end: at eight times its pace the log gives one
// every eighth of a second.
constexpr std::chrono::seconds kReplayEnded{3};

// What the replay's watch knows; held through a pointer of a C++ class, since the compiler cannot encode a
// std::function member as an instance variable.
struct Watch
{
    std::function<void()> replayed;
    Clock::time_point lastPosition = Clock::now();
    bool ended = false;
    bool stopped = false;
};

// From the main queue, as a run loop's timer would: the replay is at its end once the positions stop coming.
void WatchTheReplay(const std::shared_ptr<Watch>& watch)
{
    if (watch->ended)
        return;
    if (Clock::now() - watch->lastPosition > kReplayEnded)
    {
        watch->ended = true;
        return std::exchange(watch->replayed, {})();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    dispatch_async(dispatch_get_main_queue(), [watch] { WatchTheReplay(watch); });
}
}  // namespace

// The log as MVPositioning's source, the application's positioning delegate hearing its positions.
@interface DemoTripReplay : NSObject <MVPositioningDelegate>
{
@public
    std::shared_ptr<Watch> _watch;
}
- (void)replay:(const std::filesystem::path&)log pace:(double)pace;
- (void)end;
@end

@implementation DemoTripReplay

- (void)replay:(const std::filesystem::path&)log pace:(double)pace
{
    MVPositioning* const positioning = [MVPositioning sharedPositioning];
    MVLoggedPositionSource* const source = [[[MVLoggedPositionSource alloc]
        initWithLogFile:[NSURL fileURLWithPath:[NSString stringWithUTF8String:log.c_str()]]] autorelease];
    [source setSpeedMultiplier:pace];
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
    if (std::exchange(_watch->stopped, true))
        return;
    if (MVPositioning* const positioning = [MVPositioning sharedPositioning])
    {
        [positioning stopUpdatingPosition];
        [positioning setDataSource:nil];
        [positioning setDelegate:nil];
    }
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
    api.replay = [replay](const std::filesystem::path& log, double pace, std::function<void()> replayed)
    {
        replay.get()->_watch->replayed = std::move(replayed);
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
}  // namespace MorvaApiDemo
