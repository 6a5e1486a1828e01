#import "ObjC/Positioning/MVPositioning.h"
#import "ObjC/Position/Sources/MVCustomPositionSource.h"
#import "ObjC/Position/Sources/MVDevicePositionSource.h"
#import "ObjC/Position/Sources/MVLoggedPositionSource.h"

#import <Foundation/NSString.h>
#import <Foundation/NSURL.h>

#include "Interface/ObjC/Positioning/PositioningFixture.h"
#include "Interface/ObjC/Positioning/RemoteControlRecorder.h"

#include "Dispatch/MainQueueLoop.h"
#include "Support/Log/CLogCapture.h"

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

// Notes the positions it is given, and whether each came on the main thread.
@interface MVPositioningTestDelegate : NSObject <MVPositioningDelegate>
{
@public
    std::vector<double> latitudes;
    std::vector<double> speeds;
    bool onTheMainThread;
}
@end

@implementation MVPositioningTestDelegate
- (instancetype)init
{
    if ((self = [super init]))
        onTheMainThread = true;
    return self;
}
- (void)positioning:(MVPositioning*)positioning didUpdatePosition:(MVPosition*)position
{
    onTheMainThread = onTheMainThread && Dispatch::IsMainThread() && positioning != nil;
    latitudes.push_back(std::round([[position coordinate] latitude] * 1e5) / 1e5);
    speeds.push_back([position speed]);
}
@end

// At its first position, chooses a source of its own.
@interface MVReplacingDelegate : MVPositioningTestDelegate
{
@public
    MVCustomPositionSource* replacement;
}
@end

@implementation MVReplacingDelegate
- (void)positioning:(MVPositioning*)positioning didUpdatePosition:(MVPosition*)position
{
    [super positioning:positioning didUpdatePosition:position];
    if ([positioning dataSource] != replacement)
        [positioning setDataSource:replacement];
}
@end

// Counts its starts and stops.
@interface MVCountingPositionSource : MVCustomPositionSource
{
@public
    int starts;
    int stops;
}
@end

@implementation MVCountingPositionSource
- (void)start
{
    ++starts;
}
- (void)stop
{
    ++stops;
}
@end

namespace
{
using namespace std::chrono_literals;
using MorvaTest::Text;

// What the simulator controls reach, in order.
class CRecordingSimulator : public Morva::Position::PositionDataSourceSimulator
{
public:
    void Start() override { calls.push_back("start"); }
    void Stop() override { calls.push_back("stop"); }
    void SetBackgroundUpdatesEnabled(bool) override {}
    bool GetBackgroundUpdatesEnabled() override { return false; }
    void Pause() override { calls.push_back("pause"); }
    void Repeat(bool repeat) override { calls.push_back(repeat ? "repeat" : "once"); }
    void SeekTo(int percent) override { calls.push_back("seek " + std::to_string(percent)); }
    void SetSpeedMultiplier(float multiplier) override { multipliers.push_back(multiplier); }

    std::vector<std::string> calls;
    std::vector<float> multipliers;
};

class MVPositioningTest : public InterfaceTest::PositioningFixture
{
protected:
    void Advance(std::chrono::milliseconds time) { ASSERT_TRUE(m_engine->Advance(time)); }

    static MVPosition* At(double latitude, double speed = 36.0)
    {
        return PositioningFixture::At(latitude, speed, 90.0);
    }
    // The positions fed one at a time, the engine settled after each.
    void Feed(MVCustomPositionSource* source, const std::vector<double>& latitudes)
    {
        for (const double latitude : latitudes)
        {
            [source updateCurrentPosition:At(latitude)];
            Advance(100ms);
        }
    }
    static MVPositioningTestDelegate* Listener() { return [[MVPositioningTestDelegate new] autorelease]; }
    static MVCustomPositionSource* Custom() { return [[[MVCustomPositionSource alloc] init] autorelease]; }
};

// Without the framework there is no shared object, and whatever reaches the engine is logged instead of thrown.
TEST_F(MVPositioningTest, WithoutTheFrameworkNothingReachesTheEngineAndItIsLogged)
{
    EXPECT_EQ([MVPositioning sharedPositioning], nil);
    CLogCapture log;
    m_positioning = [[MVPositioning alloc] initSingleton];
    [m_positioning startUpdatingPosition];
    EXPECT_EQ([[m_positioning dataSource] class], [MVDevicePositionSource class]);
    EXPECT_EQ([m_positioning lastKnownLocation], nil);
    [m_positioning setLogType:MVLogTypeNmea];
    EXPECT_EQ([m_positioning logType], MVLogTypeNmea);
    [Custom() updateCurrentPosition:At(43.73)];
    MVLoggedPositionSource* const logged =
        [[[MVLoggedPositionSource alloc] initWithLogFile:[NSURL fileURLWithPath:@"/nowhere/drive.nmea"]] autorelease];
    [logged start];
    [m_positioning stopUpdatingPosition];
    for (const char* line :
         {"E startUpdatingPosition failed: no engine context runs",
          "E lastKnownLocation failed: no engine context runs", "E setLogType: failed: no engine context runs",
          "E updateCurrentPosition: failed: no engine context runs",
          "E stopUpdatingPosition failed: no engine context runs"})
        EXPECT_EQ(log.Count(line), 1u) << line;
    EXPECT_EQ(log.CountContaining("E initWithLogFile: failed: "), 1u);
}

// The chosen source's positions reach the delegate converted, on the main thread once the engine has them; the last
// one is the last known location. A delegate that goes first, or has no such method, is not called.
TEST_F(MVPositioningTest, PositionsOfTheChosenSourceReachTheDelegate)
{
    Start();
    MVPositioningTestDelegate* const listener = Listener();
    [m_positioning setDelegate:listener];
    EXPECT_EQ([m_positioning lastKnownLocation], nil);
    MVCustomPositionSource* const custom = Custom();
    [m_positioning setDataSource:custom];
    EXPECT_EQ([m_positioning dataSource], custom);
    [m_positioning startUpdatingPosition];
    [custom updateCurrentPosition:At(43.731, 18.0)];
    EXPECT_TRUE(listener->latitudes.empty());
    Advance(100ms);
    Feed(custom, {43.732});
    EXPECT_EQ(listener->latitudes, (std::vector<double>{43.731, 43.732}));
    ASSERT_EQ(listener->speeds.size(), 2u);
    EXPECT_NEAR(listener->speeds[0], 18.0, 1e-9);
    EXPECT_TRUE(listener->onTheMainThread);
    MVPosition* const last = [m_positioning lastKnownLocation];
    ASSERT_NE(last, nil);
    EXPECT_NEAR([[last coordinate] latitude], 43.732, 1e-5);

    [m_positioning setDelegate:[[NSObject new] autorelease]];
    Feed(custom, {43.733});
    MVPositioningTestDelegate* gone = [MVPositioningTestDelegate new];
    [m_positioning setDelegate:gone];
    [gone release];
    EXPECT_EQ([m_positioning delegate], nil);
    Feed(custom, {43.734});
    EXPECT_EQ(listener->latitudes.size(), 2u);

    // No position is a fix without a place, never one at latitude 0, longitude 0: the delegate hears a position
    // whose coordinate is no valid one, and no location is known.
    [m_positioning setDelegate:listener];
    [custom updateCurrentPosition:nil];
    Advance(100ms);
    ASSERT_EQ(listener->latitudes.size(), 3u);
    EXPECT_LT(listener->latitudes.back(), -90.0);
    EXPECT_EQ([m_positioning lastKnownLocation], nil);
}

// A new source stops the one before; the engine takes the new one's positions only; nil leaves it with none.
TEST_F(MVPositioningTest, ChoosingASourceStopsTheOneBefore)
{
    Start();
    MVPositioningTestDelegate* const listener = Listener();
    [m_positioning setDelegate:listener];
    MVCountingPositionSource* const first = [[[MVCountingPositionSource alloc] init] autorelease];
    MVCountingPositionSource* const second = [[[MVCountingPositionSource alloc] init] autorelease];
    [m_positioning setDataSource:first];
    [m_positioning startUpdatingPosition];
    EXPECT_EQ(first->starts, 1);
    Feed(first, {43.701});
    [m_positioning setDataSource:second];
    EXPECT_EQ(first->stops, 1);
    [m_positioning startUpdatingPosition];
    Feed(first, {43.702});
    Feed(second, {43.801});
    [m_positioning setDataSource:nil];
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ([m_positioning dataSource], nil);
    Feed(second, {43.802});
    EXPECT_EQ(listener->latitudes, (std::vector<double>{43.701, 43.801}));

    [second setBackgroundUpdatesEnabled:YES];  // the custom source itself ignores it
    EXPECT_TRUE([second backgroundUpdatesEnabled]);
    MVPositionDataSource* const plain = [[MVPositionDataSource new] autorelease];
    const char* const reason = "Use class derived from MVPositionDataSource, not MVPositionDataSource itself!";
    const MorvaTest::Raised raised = MorvaTest::CatchRaised([&] { [plain setBackgroundUpdatesEnabled:YES]; });
    EXPECT_EQ(raised.name, "NSGenericException");
    EXPECT_EQ(raised.reason, reason);
    EXPECT_TRUE([plain backgroundUpdatesEnabled]);
    EXPECT_EQ(MorvaTest::CatchRaised([&] { [m_positioning setDataSource:plain]; }).reason, reason);
}

// The delegate chooses another source while it is told of a position: the call returns, and the positions of the new
// source follow; those of the old one no longer come.
TEST_F(MVPositioningTest, ASourceChosenFromInsideTheDelegateTakesOver)
{
    Start();
    MVReplacingDelegate* const delegate = [[MVReplacingDelegate new] autorelease];
    delegate->replacement = Custom();
    [m_positioning setDelegate:delegate];
    MVCustomPositionSource* const first = Custom();
    [m_positioning setDataSource:first];
    [m_positioning startUpdatingPosition];
    Feed(first, {43.701});
    EXPECT_EQ([m_positioning dataSource], delegate -> replacement);
    [m_positioning startUpdatingPosition];
    Feed(first, {43.702});
    Feed(delegate->replacement, {43.801, 43.802});
    EXPECT_EQ(delegate->latitudes, (std::vector<double>{43.701, 43.801, 43.802}));
}

// An NMEA log named after the date in the application's documents folder (the engine's writable folder), every
// position while it is on; another type is kept and changes nothing.
TEST_F(MVPositioningTest, TheNmeaLogRecordsThePositionsWhileItIsOn)
{
    Start();
    MVCustomPositionSource* const custom = Custom();
    [m_positioning setDataSource:custom];
    [m_positioning startUpdatingPosition];
    const std::vector<std::string> before = m_engine->WritableFiles();
    [m_positioning setLogType:MVLogTypeNmea];
    Feed(custom, {43.731, 43.732});
    [m_positioning setLogType:static_cast<MVLogType>(2)];
    EXPECT_EQ([m_positioning logType], 2u);
    Feed(custom, {43.733});
    [m_positioning setLogType:MVLogTypeNone];
    EXPECT_EQ([m_positioning logType], MVLogTypeNone);
    Feed(custom, {43.734});

    std::vector<std::string> made;
    for (const std::string& name : m_engine->WritableFiles())
        if (std::find(before.begin(), before.end(), name) == before.end())
            made.push_back(name);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].find(':'), std::string::npos) << made[0];
    ASSERT_GT(made[0].size(), 5u);
    EXPECT_EQ(made[0].substr(made[0].size() - 5), ".nmea");
    const std::string text = m_engine->ReadWritable(made[0]);
    size_t fixes = 0;
    for (size_t at = text.find("$GPRMC"); at != std::string::npos; at = text.find("$GPRMC", at + 1))
        ++fixes;
    EXPECT_EQ(fixes, 3u) << text;
}

// The controls reach the replay, the object keeping its own account of them: the speed it reports is the replay's.
TEST_F(MVPositioningTest, SimulatorControlsReachItsSource)
{
    MVSimulatorPositionSource* const simulator = [[MVSimulatorPositionSource new] autorelease];
    EXPECT_EQ(Text([simulator debugDescription]), "\nRepeat: 0\nSpeedMultiplier: 1.00\nIsPaused: 1\n");
    [simulator pause];  // no source yet: nothing to reach
    const auto recording = std::make_shared<CRecordingSimulator>();
    [simulator setSdkPositionSource:recording];
    EXPECT_EQ([simulator sdkDataSource], recording);

    const struct
    {
        double set;
        double kept;
        float given;
    } multipliers[] = {{0.25, 0.5, 0.5f}, {2.0, 2.0, 2.0f}, {1e300, 1e300, FLT_MAX}, {-1.0, 0.5, 0.5f}};
    for (const auto& c : multipliers)
    {
        SCOPED_TRACE(c.set);
        [simulator setSpeedMultiplier:c.set];
        EXPECT_EQ([simulator speedMultiplier], c.kept);
        EXPECT_EQ(recording->multipliers.back(), c.given);
    }
    const size_t given = recording->multipliers.size();
    [simulator setSpeedMultiplier:std::nan("")];
    EXPECT_EQ([simulator speedMultiplier], 0.5);
    EXPECT_EQ(recording->multipliers.size(), given);

    [simulator start];
    EXPECT_FALSE([simulator isPaused]);
    [simulator pause];
    [simulator pause];
    EXPECT_TRUE([simulator isPaused]);
    [simulator stop];
    EXPECT_FALSE([simulator isPaused]);
    [simulator setRepeat:YES];
    EXPECT_TRUE([simulator repeat]);
    [simulator seekTo:50];
    [simulator seekTo:NSUIntegerMax];
    EXPECT_EQ(recording->calls, (std::vector<std::string>{"start", "pause", "stop", "repeat", "seek 50",
                                                          "seek " + std::to_string(INT_MAX)}));
}

// A log replayed at its pace through the engine's position module reaches the delegate as any other source's; a URL
// that is no file's gives a source that replays nothing.
TEST_F(MVPositioningTest, ALoggedSourceReplaysThroughPositioning)
{
    Start();
    MVPositioningTestDelegate* const listener = Listener();
    [m_positioning setDelegate:listener];
    const std::string path = m_engine->WriteNmeaLog("drive.nmea", {43.7301, 43.7302, 43.7303});
    MVLoggedPositionSource* const logged = [[[MVLoggedPositionSource alloc]
        initWithLogFile:[NSURL fileURLWithPath:[NSString stringWithUTF8String:path.c_str()]]] autorelease];
    ASSERT_NE([logged sdkPositionSource], nullptr);
    Advance(0ms);
    [m_positioning setDataSource:logged];
    [m_positioning startUpdatingPosition];
    Advance(2500ms);
    EXPECT_EQ(listener->latitudes, (std::vector<double>{43.7301, 43.7302, 43.7303}));
    ASSERT_FALSE(listener->speeds.empty());
    EXPECT_NEAR(listener->speeds[0], 36.0, 0.1);

    CLogCapture log;
    MVLoggedPositionSource* const remote = [[[MVLoggedPositionSource alloc]
        initWithLogFile:[NSURL URLWithString:@"https://example.org/drive.nmea"]] autorelease];
    EXPECT_EQ([remote sdkPositionSource], nullptr);
    [remote start];
    EXPECT_EQ(log.Count("E initWithLogFile: no file URL: https://example.org/drive.nmea"), 1u);
}
}  // namespace

// The developer remote control switched through the debug interface: a stop before any start stops the servers and
// hands the remote control no command function; a start starts them and hands it the command language (a command
// of it taken, a value it does not know refused); nil stops them and takes the language back.
TEST_F(MVPositioningTest, SwitchesTheRemoteControl)
{
    Start();
    const InterfaceTest::RemoteControlRecorder remote;
    [m_positioning enableRemotePositioningService:[NSNumber numberWithBool:NO]];
    Advance(0ms);
    EXPECT_EQ(remote.Runs(), std::vector<bool>{false});
    EXPECT_FALSE(remote.Command("Route.SetMode(\"car\");"));

    [m_positioning enableRemotePositioningService:[NSNumber numberWithBool:YES]];
    Advance(0ms);
    EXPECT_EQ(remote.Runs(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(remote.Command("Route.SetMode(\"car\");"));
    EXPECT_FALSE(remote.Command("Route.SetMode(\"bicycle\");"));

    [m_positioning enableRemotePositioningService:nil];
    Advance(0ms);
    EXPECT_EQ(remote.Runs(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(remote.Command("Route.SetMode(\"car\");"));
}
