#import "ObjC/Driving/MVDriving.h"
#import "ObjC/Position/Sources/MVCustomPositionSource.h"

#import <Foundation/NSString.h>

#include "Interface/ObjC/Positioning/PositioningFixture.h"

#include "Dispatch/MainQueueLoop.h"
#include "Support/Log/CLogCapture.h"

#include <chrono>
#include <string>
#include <vector>

// Notes every event it is told, by kind, and whether each came on the main thread.
@interface MVDrivingTestDelegate : NSObject <MVDrivingDelegate>
{
@public
    std::vector<std::string> heard;
    std::vector<double> speedChanges;
    bool onTheMainThread;
}
@end

@implementation MVDrivingTestDelegate
- (instancetype)init
{
    if ((self = [super init]))
        onTheMainThread = true;
    return self;
}
- (void)note:(const char*)kind from:(MVDriving*)driving
{
    heard.push_back(kind);
    onTheMainThread = onTheMainThread && Dispatch::IsMainThread() && driving != nil;
}
- (void)driving:(MVDriving*)driving didDetectFastCornering:(MVDrivingFastCornering*)event
{
    [self note:(event != nil ? "cornering" : "cornering without an event") from:driving];
}
- (void)driving:(MVDriving*)driving didDetectSpeeding:(MVDrivingSpeeding*)event
{
    [self note:(event != nil ? "speeding" : "speeding without an event") from:driving];
}
- (void)driving:(MVDriving*)driving didDetectHardBraking:(MVDrivingHardBraking*)event
{
    [self note:"braking" from:driving];
    speedChanges.push_back([event speedChange]);
}
- (void)driving:(MVDriving*)driving didDetectHardAccelerating:(MVDrivingHardAccelerating*)event
{
    [self note:"accelerating" from:driving];
    speedChanges.push_back([event speedChange]);
}
@end

// Answers only for hard braking.
@interface MVBrakingOnlyDelegate : NSObject <MVDrivingDelegate>
{
@public
    int braking;
}
@end

@implementation MVBrakingOnlyDelegate
- (void)driving:(MVDriving*)driving didDetectHardBraking:(MVDrivingHardBraking*)event
{
    if (driving != nil && event != nil)
        ++braking;
}
@end

namespace
{
using namespace std::chrono_literals;
using Morva::Position::GeoCoordinates;
using Morva::Position::GeoPosition;
using MorvaTest::Text;

class MVDrivingTest : public InterfaceTest::PositioningFixture
{
protected:
    // The engine started, and a custom source as the positioning's.
    void Start()
    {
        PositioningFixture::Start();
        m_source = [[[MVCustomPositionSource alloc] init] autorelease];
        [m_positioning setDataSource:m_source];
        [m_positioning startUpdatingPosition];
    }
    // Fixes a second apart at these speeds in km/h; with deliver, what the engine queued for the main thread runs.
    void Drive(const std::vector<double>& speeds, bool deliver = true)
    {
        for (size_t i = 0; i < speeds.size(); ++i)
        {
            [m_source updateCurrentPosition:At(43.73 + 0.0002 * static_cast<double>(i), speeds[i], 0.0)];
            ASSERT_TRUE(m_engine->Advance(1000ms, deliver));
        }
    }

    MVCustomPositionSource* m_source = nil;
};

// The Morva:: records become the event objects, speeds in km/h as the records have them.
TEST_F(MVDrivingTest, EventsCarryTheirRecordsValues)
{
    Morva::Driving::BehaviorEventSpeeding speeding;
    speeding.position = GeoPosition(GeoCoordinates(43.73, 7.42), 60.0, 0.0);
    speeding.speedRestriction = 50.0;
    speeding.currentSpeed = 60.0;
    MVDrivingSpeeding* const fast = [[[MVDrivingSpeeding alloc] initWithSDKEvent:&speeding] autorelease];
    EXPECT_EQ([fast currentSpeed], 60.0);
    EXPECT_EQ([fast speedRestriction], 50.0);
    EXPECT_EQ([[[fast position] coordinate] latitude], 43.73);
    EXPECT_EQ([[fast position] course], 0.0);
    const std::string description = Text([fast debugDescription]);
    EXPECT_EQ(description.rfind("<MVDrivingSpeeding: 0x", 0), 0u) << description;
    EXPECT_NE(description.find("Speed: 60.000km/h\nCourse: 0.000000\n\nCurrentSpeed: 60.000\n"
                               "SpeedRestriction: 50.000\n"),
              std::string::npos)
        << description;

    Morva::Driving::BehaviorEventDeceleration braking;
    braking.speedChange = -18.0;
    EXPECT_EQ([[[[MVDrivingHardBraking alloc] initWithSDKEvent:&braking] autorelease] speedChange], -18.0);
    Morva::Driving::BehaviorEventCurving curving;
    curving.speedOverSafeLimit = 28.8;
    curving.corneringRadius = 42.5;
    MVDrivingFastCornering* const bend = [[[MVDrivingFastCornering alloc] initWithSDKEvent:&curving] autorelease];
    EXPECT_NE(Text([bend debugDescription]).find("SpeedOverSafeLimit: 28.800\nCornerRadius: 42.500\n"),
              std::string::npos);
    EXPECT_EQ([[[[MVDrivingHardAccelerating alloc] initWithSDKEvent:nullptr] autorelease] position], nil);
}

// 36 to 90 km/h in a second and back: each object hears both from analyzers of its own, on the main thread; a
// delegate answering for braking alone hears that alone.
TEST_F(MVDrivingTest, EachObjectsDelegateHearsTheDrive)
{
    Start();
    MVDriving* const first = [[[MVDriving alloc] init] autorelease];
    MVDriving* const second = [[[MVDriving alloc] init] autorelease];
    MVDrivingTestDelegate* const heard = [[MVDrivingTestDelegate new] autorelease];
    MVBrakingOnlyDelegate* const braking = [[MVBrakingOnlyDelegate new] autorelease];
    [first setDelegate:heard];
    [second setDelegate:braking];
    Drive({36.0, 90.0, 36.0, 40.0});
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"accelerating", "braking"}));
    ASSERT_EQ(heard->speedChanges.size(), 2u);
    EXPECT_NEAR(heard->speedChanges[0], 54.0, 1e-6);
    EXPECT_NEAR(heard->speedChanges[1], -54.0, 1e-6);
    EXPECT_TRUE(heard->onTheMainThread);
    EXPECT_EQ(braking->braking, 1);
}

// Events still queued for the main thread when the object goes are not delivered; a delegate that goes first is
// not called.
TEST_F(MVDrivingTest, NothingReachesADelegateOnceItOrTheObjectIsGone)
{
    Start();
    MVDrivingTestDelegate* const heard = [[MVDrivingTestDelegate new] autorelease];
    MVDriving* const going = [[MVDriving alloc] init];
    [going setDelegate:heard];
    Drive({36.0, 90.0}, /*deliver=*/false);
    [going release];
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    EXPECT_TRUE(heard->heard.empty());

    MVDriving* const staying = [[[MVDriving alloc] init] autorelease];
    MVDrivingTestDelegate* const gone = [MVDrivingTestDelegate new];
    [staying setDelegate:gone];
    [gone release];
    Drive({36.0, 90.0});
    EXPECT_EQ([staying delegate], nil);
}

TEST_F(MVDrivingTest, WithoutTheFrameworkItIsLoggedAndReportsNothing)
{
    CLogCapture log;
    MVDriving* const driving = [[[MVDriving alloc] init] autorelease];
    [driving setDelegate:[[MVDrivingTestDelegate new] autorelease]];
    EXPECT_EQ(log.CountContaining("E MVDriving init failed: "), 1u);
}
}  // namespace
