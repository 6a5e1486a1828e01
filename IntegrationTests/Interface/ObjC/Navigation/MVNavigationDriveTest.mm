// MVNavigation over the engine's navigation on the built Monaco, on the virtual clock: a route driven by the route
// position simulator through MVPositioning, every update of the public manager reaching the delegate converted, on
// the main thread and never inside a call of the application; the sounds as the audio-feedback delegate says; a
// new delegate given the last values again; the position source replaced from inside a delegate call; delegates
// released first never called.
#import "ObjC/Navigation/MVNavigation.h"
#import "ObjC/Positioning/MVPositioning.h"
#import "ObjC/Routing/PositionSource/MVRoutePositionSimulator.h"

#import <Foundation/NSString.h>

#include "Interface/ObjC/Navigation/NavigationEngine.h"

#include "Core/Routing/RouteImpl.h"

#include "Dispatch/MainQueueLoop.h"
#include "Support/Log/CLogCapture.h"
#include "Support/ObjC/ObjCTest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Set while the test calls the interface: no delegate may be called then.
bool g_inCall = false;

template <class Call> void Calling(Call&& call)
{
    g_inCall = true;
    call();
    g_inCall = false;
}

std::string Whole(NSUInteger value)
{
    return std::to_string(value);
}

std::string Bit(BOOL value)
{
    return value ? "1" : "0";
}

std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}
}  // namespace

// Each update written as the engine's side writes the record it came from (NavigationEngine.h), and where it came.
@interface MVNavigationDriveListener : NSObject <MVNavigationDelegate>
{
@public
    std::vector<std::string> lines;
    bool onTheMainThread;
    bool outsideCalls;
    bool finished;
    // At the first direction, the positioning's source replaced by a new drive along the route.
    MVPositioning* replacing;
    MVRoute* route;
    int replaced;
}
@end

@implementation MVNavigationDriveListener
- (instancetype)init
{
    if ((self = [super init]))
    {
        onTheMainThread = true;
        outsideCalls = true;
    }
    return self;
}
- (void)heard:(const std::string&)line from:(MVNavigation*)navigation
{
    lines.push_back(navigation != nil ? line : line + " from nil");
    onTheMainThread = onTheMainThread && Dispatch::IsMainThread();
    outsideCalls = outsideCalls && !g_inCall;
}
- (void)navigation:(MVNavigation*)navigation didUpdateRoute:(MVRoute*)updated
{
    [self heard:updated != nil ? "route " + Whole([updated length]) : "route nil" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateOnRouteInfo:(MVOnRouteInfo*)info
{
    char progress[32];
    std::snprintf(progress, sizeof progress, "%.4f", [info routeProgress]);
    [self heard:"onroute " + Whole([info distanceToEnd]) + " " + std::to_string(static_cast<long>([info timeToEnd])) +
                " " + progress
           from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didPassWaypointWithIndex:(NSUInteger)index
{
    [self heard:"waypoint " + Whole(index) from:navigation];
}
- (void)navigationManagerDidReachFinish:(MVNavigation*)navigation
{
    finished = true;
    [self heard:"finish" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateTransportMode:(MVTransportMode)mode
{
    [self heard:"transport " + std::to_string(mode) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didFindBetterRoute:(MVAlternativeRoute*)better
{
    [self heard:better != nil ? "better " + std::to_string(static_cast<long>([better timeDiff])) : "better nil"
           from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateRadars:(NSArray*)radars onRoute:(MVRoute*)asked
{
    [self heard:"radars " + Whole([radars count]) + " on " + (asked != nil ? Whole([asked length]) : "nil")
           from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateDirection:(MVInstruction*)instruction
{
    if (instruction == nil)
        return [self heard:"direction nil" from:navigation];
    MVManeuver* const next = [instruction primaryManeuver];
    MVManeuver* const after = [instruction secondaryManeuver];
    MVTunnelData* const tunnel = [instruction tunnelData];
    [self heard:"direction " + Whole([next distanceFromStart]) + "@" + Whole([next distanceToManeuver]) + " then " +
                Whole([after distanceFromStart]) + "@" + Whole([after distanceToManeuver]) + " tunnel " +
                Bit([tunnel isInTunnel]) + " " + Whole([tunnel remainingTunnelDistance])
           from:navigation];
    if (replacing == nil || replaced > 0)
        return;
    ++replaced;
    // The source that drives now is released by the replacement, inside this call.
    MVRoutePositionSimulator* const drive = [[[MVRoutePositionSimulator alloc] initWithRoute:route] autorelease];
    [drive setSpeedMultiplier:2.0];
    [replacing setDataSource:drive];
    [replacing startUpdatingPosition];
}
- (void)navigation:(MVNavigation*)navigation didUpdateSignpost:(NSArray*)signposts
{
    [self heard:signposts != nil ? "signs " + Whole([signposts count]) : "signs nil" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateHighwayExit:(NSArray*)exits
{
    [self heard:exits != nil ? "exits " + Whole([exits count]) : "exits nil" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateLanesInformation:(MVLanesInformation*)lanes
{
    NSUInteger roads = 0;
    for (MVRouteRoadLanes* road = [lanes comlpexLaneInformation]; road != nil; road = [road nextRoad])
        ++roads;
    [self heard:lanes != nil ? "lanes " + Whole(roads) + " " + Bit([lanes isActive]) : "lanes nil" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdatePositionInfo:(MVPositionInfo*)info
{
    [self heard:info != nil ? "street " + Text([info street]) + ", " + Text([info city]) : "street nil"
           from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateSpeedLimit:(MVSpeedLimit*)limit
{
    if (limit == nil)
        return [self heard:"speedlimit nil" from:navigation];
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.1f", [limit speedLimit]);
    [self heard:std::string("speedlimit ") + speed + " " + Bit([limit isInMunicipality]) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateRadar:(MVRadar*)radar
{
    [self heard:radar != nil ? "camera " + std::to_string([radar radarId]) : "camera nil" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateRailwayCrossing:(MVRailwayCrossing*)crossing
{
    [self heard:crossing != nil ? "railway " + Whole([crossing distance]) : "railway nil" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateSharpCurve:(MVSharpCurve*)curve
{
    [self heard:curve != nil ? "curve " + Whole([curve distance]) : "curve nil" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdatePoisOnRoute:(NSArray*)pois
{
    [self heard:"poisonroute " + Whole([pois count]) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdatePois:(NSArray*)pois
{
    [self heard:"pois " + Whole([pois count]) from:navigation];
}
@end

// Answers each sound as told, counting its answers, and where it was asked.
@interface MVNavigationDriveFeedback : NSObject <MVNavigationAudioFeedbackDelegate>
{
@public
    BOOL answer;
    size_t yes;
    size_t no;
    size_t warnings;
    bool onTheMainThread;
    bool outsideCalls;
}
@end

@implementation MVNavigationDriveFeedback
- (instancetype)init
{
    if ((self = [super init]))
    {
        onTheMainThread = true;
        outsideCalls = true;
    }
    return self;
}
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayInstructionAudioFeedback:(MVInstruction*)instruction
{
    onTheMainThread = onTheMainThread && Dispatch::IsMainThread() && navigation != nil;
    outsideCalls = outsideCalls && !g_inCall;
    ++(answer && [instruction primaryManeuver] != nil ? yes : no);
    return answer;
}
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayWarningAudioFeedback:(MVWarning*)warning
{
    warnings += navigation != nil && warning != nil;
    return YES;
}
@end

namespace
{
using namespace std::chrono_literals;

class MVNavigationDriveTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override
    {
        m_engine.Start();
        ASSERT_FALSE(HasFatalFailure());
        const std::shared_ptr<Morva::Router::Route> route = m_engine.HarbourToCosta();
        ASSERT_TRUE(route);
        m_route = [[MVRoute alloc] initWithSdkRoute:route];
        m_navigation = [[MVNavigation alloc] initSingleton];
        m_positioning = [[MVPositioning alloc] initSingleton];
    }
    void TearDown() override
    {
        [m_navigation release];
        [m_positioning release];
        [m_route release];
        m_engine.Stop();
        ObjCTest::TearDown();
    }

    // What is due now delivered, and the engine idle again.
    void Settle()
    {
        ASSERT_TRUE(m_engine.RunUntil([] { return true; }, 0ms));
    }
    // The route driven from its start, twice as fast as its roads.
    void Drive()
    {
        MVRoutePositionSimulator* const drive = [[[MVRoutePositionSimulator alloc] initWithRoute:m_route] autorelease];
        ASSERT_NE([drive sdkPositionSource], nullptr);
        [drive setSpeedMultiplier:2.0];
        Calling(
            [&]
            {
                [m_positioning setDataSource:drive];
                [m_positioning startUpdatingPosition];
                [m_navigation startNavigationWithRoute:m_route];
            });
    }
    std::vector<std::string> LinesSince(size_t first) const
    {
        const std::vector<std::string>& lines = m_engine.Lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())), lines.end()};
    }

    InterfaceTest::NavigationEngine m_engine;
    MVRoute* m_route = nil;
    MVNavigation* m_navigation = nil;
    MVPositioning* m_positioning = nil;
};

TEST_F(MVNavigationDriveTest, TheDelegateHearsEveryUpdateConvertedAndTheSoundsItAllows)
{
    // Released before anything reaches them: never called (a call would be on a freed object).
    MVNavigationDriveListener* const gone = [MVNavigationDriveListener new];
    MVNavigationDriveFeedback* const goneFeedback = [MVNavigationDriveFeedback new];
    Calling(
        [&]
        {
            [m_navigation setDelegate:gone];
            [m_navigation setAudioFeedbackDelegate:goneFeedback];
        });
    [gone release];
    [goneFeedback release];
    Settle();
    EXPECT_EQ([m_navigation delegate], nil);
    EXPECT_EQ([m_navigation audioFeedbackDelegate], nil);

    const size_t first = m_engine.Lines().size();
    MVNavigationDriveListener* const listener = [[MVNavigationDriveListener new] autorelease];
    listener->replacing = m_positioning;
    listener->route = m_route;
    MVNavigationDriveFeedback* const feedback = [[MVNavigationDriveFeedback new] autorelease];
    Calling(
        [&]
        {
            [m_navigation setDelegate:listener];
            [m_navigation setAudioFeedbackDelegate:feedback];
        });
    Drive();
    ASSERT_NO_FATAL_FAILURE();
    EXPECT_TRUE(listener->lines.empty()) << "nothing inside the calls";
    ASSERT_TRUE(m_engine.RunUntil([&] { return feedback->no > 0; }, 120s));
    EXPECT_TRUE([m_navigation isNavigating]);
    EXPECT_GT([m_navigation remainingDistance], 0u);

    // The instruction of the moment again, heard once it is allowed.
    feedback->answer = YES;
    Calling([&] { [m_navigation replayLastInstructionAudioFeedback]; });
    ASSERT_TRUE(m_engine.RunUntil([&] { return feedback->yes > 0 && m_engine.Queued("instruction") > 0; }, 10s));
    feedback->answer = NO;
    ASSERT_TRUE(m_engine.RunUntil([&] { return listener->finished; }, 240s));
    Settle();

    EXPECT_EQ(listener->lines, LinesSince(first));
    EXPECT_EQ(listener->replaced, 1);
    EXPECT_TRUE(listener->onTheMainThread);
    EXPECT_TRUE(listener->outsideCalls);
    EXPECT_TRUE(feedback->onTheMainThread);
    EXPECT_TRUE(feedback->outsideCalls);
    EXPECT_GT(feedback->no, 1u);
    EXPECT_EQ(m_engine.Queued("instruction"), feedback->yes) << "each instruction the delegate said no to is silent";
    // The curves, asked about as such; the speed limits, which it has no method for, play unasked.
    EXPECT_GT(feedback->warnings, 0u);
    EXPECT_GT(m_engine.Queued("warning"), feedback->warnings);
    for (const char* kind : {"route ", "onroute ", "direction ", "street ", "speedlimit ", "transport "})
        EXPECT_TRUE(std::any_of(listener->lines.begin(), listener->lines.end(),
                                [&](const std::string& line) { return line.rfind(kind, 0) == 0; }))
            << "no " << kind << "line";

    // A new delegate is sent the last value of each kind again, later, from the main queue.
    const size_t again = m_engine.Lines().size();
    MVNavigationDriveListener* const next = [[MVNavigationDriveListener new] autorelease];
    Calling([&] { [m_navigation setDelegate:next]; });
    EXPECT_TRUE(next->lines.empty());
    Settle();
    EXPECT_FALSE(next->lines.empty());
    EXPECT_EQ(next->lines, LinesSince(again));
    EXPECT_TRUE(next->onTheMainThread);
    EXPECT_TRUE(next->outsideCalls);

    Calling([&] { [m_navigation stopNavigation]; });
    Settle();
    EXPECT_FALSE([m_navigation isNavigating]);
    EXPECT_EQ(next->lines.back(), "route nil");
}

// Without a route, or with one the framework did not compute, the simulator has nothing to drive.
TEST_F(MVNavigationDriveTest, ASimulatorOfNoRouteDrivesNothing)
{
    CLogCapture log;
    EXPECT_EQ([[[[MVRoutePositionSimulator alloc] initWithRoute:nil] autorelease] sdkPositionSource], nullptr);
    MVRoute* const foreign =
        [[[MVRoute alloc] initWithSdkRoute:std::make_shared<Morva::Router::RouteImpl>(nullptr)] autorelease];
    MVRoutePositionSimulator* const nothing = [[[MVRoutePositionSimulator alloc] initWithRoute:foreign] autorelease];
    EXPECT_EQ([nothing sdkPositionSource], nullptr);
    [nothing start];
    EXPECT_EQ(log.CountContaining("E "), 0u);
}
}  // namespace
