// The traffic values made from the Morva:: notification, MVTraffic's delegate fed by the process's traffic warner and
// manager as their signals fire on the main thread, and the traffic events a dynamic penalty avoids.
#import "ObjC/Traffic/MVTraffic.h"
#import "ObjC/Routing/MVDynamicPenalty.h"

#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>

#include "Core/Routing/RouteImpl.h"
#include "Core/Traffic/TrafficManager.h"
#include "Core/Traffic/TrafficWarner.h"

#include "Support/Log/CLogCapture.h"
#include "Support/ObjC/ObjCTest.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Each answer as a line: the method, the delay and the route's length.
@interface MVTrafficTestDelegate : NSObject <MVTrafficDelegate>
{
@public
    std::vector<std::string> heard;
}
@end

namespace
{
std::string Length(MVRoute* route)
{
    return route != nil ? std::to_string([route length]) : "nil";
}

std::string From(MVTraffic* traffic)
{
    return traffic == [MVTraffic sharedTraffic] ? " from the shared one" : "";
}
}  // namespace

@implementation MVTrafficTestDelegate
- (void)traffic:(MVTraffic*)traffic didUpdateTraffic:(MVTrafficInfo*)info onRoute:(MVRoute*)route
{
    heard.push_back("updated " + std::to_string(static_cast<int>([info delay])) + " on " + Length(route) +
                    From(traffic));
}
- (void)trafficDataReady:(MVTraffic*)traffic onRoute:(MVRoute*)route
{
    heard.push_back("ready on " + Length(route) + From(traffic));
}
- (void)traffic:(MVTraffic*)traffic trafficData:(MVTrafficInfo*)info onRoute:(MVRoute*)route
{
    heard.push_back("data " + std::to_string(static_cast<int>([info delay])) + " on " + Length(route) + From(traffic));
}
@end

namespace
{
using Morva::Traffic::TrafficNotification;
using Morva::Traffic::TrafficNotificationInfo;
using MorvaTest::Text;

class MVTrafficTest : public MorvaTest::ObjCTest
{
};

std::shared_ptr<Morva::Router::Route> RouteOf(int32_t length)
{
    auto route = std::make_shared<Morva::Router::RouteImpl>(nullptr);
    route->length = length;
    return route;
}

TrafficNotificationInfo Event(const std::string& id, int32_t severity, double distance)
{
    TrafficNotificationInfo event;
    event.uniqueId = id;
    event.severity = severity;
    event.distance = distance;
    event.affectedLength = 250.5;
    event.delay = 42.25;
    return event;
}

TEST_F(MVTrafficTest, ValuesComeFromTheNotification)
{
    const struct
    {
        int level;
        MVTrafficLevel expected;
    } levels[] = {{0, MVTrafficLevelNone}, {1, MVTrafficLevelLow},   {2, MVTrafficLevelMedium},
                  {3, MVTrafficLevelHigh}, {-1, MVTrafficLevelNone}, {4, MVTrafficLevelNone}};
    for (const auto& c : levels)
        EXPECT_EQ([MVTrafficInfo sdkTrafficLevelToMvTrafficLevel:c.level], c.expected) << c.level;
    EXPECT_EQ(Text([MVTrafficInfo MVTrafficLevelToString:MVTrafficLevelMedium]), "MVTrafficLevelMedium");

    TrafficNotification notification;
    notification.delay = 125;
    notification.trafficLevel = 2;
    notification.route = RouteOf(1170);
    notification.events = {Event("7", 4, 1234.9), Event("8", 5, -3.0), Event("9", 0, std::nan(""))};
    notification.events[0].affectedArea = Morva::Position::GeoBoundingBox(Morva::Position::GeoCoordinates(43.74, 7.42),
                                                                          Morva::Position::GeoCoordinates(43.73, 7.43));
    MVTrafficInfo* const info = [[[MVTrafficInfo alloc] initWithTrafficNotification:notification] autorelease];
    EXPECT_EQ([info delay], 125.0);
    EXPECT_EQ([info trafficLevel], MVTrafficLevelMedium);
    EXPECT_EQ([info sdkRoutePtr], notification.route);
    EXPECT_EQ(Text([info debugDescription]), "Delay: 125.000s\nTrafficLevel: MVTrafficLevelMedium\n");
    NSArray* const events = [info events];
    ASSERT_EQ([events count], 3u);

    MVTrafficEvent* const blocking = [events objectAtIndex:0];
    EXPECT_EQ(Text([blocking uniqueId]), "7");
    EXPECT_EQ([blocking severity], MVTrafficSeverityBlocking);
    EXPECT_EQ([blocking distance], 1234u);
    EXPECT_EQ([blocking affectedLength], 250u);
    EXPECT_EQ([blocking delay], 42.25);
    EXPECT_NE([blocking affectedArea], nil);
    EXPECT_EQ([blocking sdkTrafficNotificationInfo].uniqueId, "7");
    // Severities beyond the named ones are undefined; lengths before the start or of no number are 0.
    MVTrafficEvent* const behind = [events objectAtIndex:1];
    EXPECT_EQ([behind severity], MVTrafficSeverityUndefined);
    EXPECT_EQ([behind distance], 0u);
    EXPECT_EQ([[events objectAtIndex:2] distance], 0u);
    EXPECT_EQ([behind affectedArea], nil);
    EXPECT_EQ(Text([behind debugDescription]),
              "UniqueId: 8\nDelay: 42.250s\nArea {(null)}\nLength 250m\nDistance 0m\nSeverity "
              "MVTrafficSeverityUndefined\n");
    EXPECT_EQ(Text([MVTrafficEvent severityTypeToString:MVTrafficSeverityVeryHigh]), "MVTrafficSeverityVeryHigh");
    EXPECT_EQ(Text([MVTrafficEvent severityTypeToString:static_cast<MVTrafficSeverity>(5)]),
              "Unknown MVTrafficSeverity 5");
}

// The warner's notifications of a route, and the manager's answers, reach the delegate while it lives; a notification
// without a route is no update of a route.
TEST_F(MVTrafficTest, TheWarnersAndTheManagersAnswersReachTheDelegate)
{
    MVTraffic* const traffic = [[MVTraffic new] autorelease];
    EXPECT_TRUE([traffic enabled]);
    MVTrafficTestDelegate* const delegate = [[MVTrafficTestDelegate new] autorelease];
    [traffic setDelegate:delegate];
    Morva::Traffic::TrafficWarner& warner = *Morva::Traffic::TrafficWarner::SharedTrafficWarner();
    Morva::Traffic::TrafficManager& manager = *Morva::Traffic::TrafficManager::SharedTrafficManager();
    TrafficNotification notification;
    notification.delay = 60;
    warner.OnTrafficUpdated.emit(notification);
    notification.route = RouteOf(980);
    warner.OnTrafficUpdated.emit(notification);
    manager.OnTrafficDataReady.emit(RouteOf(600));
    manager.OnTrafficData.emit(notification);
    notification.route = nullptr;
    manager.OnTrafficData.emit(notification);
    EXPECT_EQ(delegate->heard,
              (std::vector<std::string>{"updated 60 on 980", "ready on 600", "data 60 on 980", "data 60 on nil"}));

    MVTrafficTestDelegate* const gone = [MVTrafficTestDelegate new];
    [traffic setDelegate:gone];
    [gone release];
    EXPECT_EQ([traffic delegate], nil);
    manager.OnTrafficDataReady.emit(RouteOf(600));
    EXPECT_EQ(delegate->heard.size(), 4u);
    EXPECT_EQ([MVTraffic sharedTraffic], [MVTraffic sharedTraffic]);
}

// Every switch is handed on, the same one twice too; without an engine each is logged and changes nothing else.
TEST_F(MVTrafficTest, WithoutAnEngineTheSwitchesAreLogged)
{
    MVTraffic* const traffic = [[MVTraffic new] autorelease];
    CLogCapture log;
    [traffic setEnabled:YES];
    [traffic setEnabled:YES];
    [traffic setEnabled:NO];
    EXPECT_FALSE([traffic enabled]);
    [traffic startTrafficWarning];
    [traffic stopTrafficWarning];
    MVRoute* const route = [[[MVRoute alloc] initWithSdkRoute:RouteOf(980)] autorelease];
    [traffic requestTrafficOnRoute:route];
    EXPECT_EQ(log.CountContaining("E setEnabled: failed: "), 3u);
    for (const char* call : {"startTrafficWarning", "stopTrafficWarning", "requestTrafficOnRoute:"})
        EXPECT_EQ(log.CountContaining(std::string("E ") + call + " failed: "), 1u) << call;
}

// The events of a penalty are avoided by their ids; objects of other classes are left out.
TEST_F(MVTrafficTest, APenaltyAvoidsItsTrafficEvents)
{
    MVDynamicPenalty* const penalty = [[MVDynamicPenalty new] autorelease];
    MVTrafficEvent* const first =
        [[[MVTrafficEvent alloc] initWithTrafficNotificationInfo:Event("7", 1, 0.0)] autorelease];
    MVTrafficEvent* const second =
        [[[MVTrafficEvent alloc] initWithTrafficNotificationInfo:Event("8", 1, 0.0)] autorelease];
    [penalty setAvoidTrafficElements:[NSSet setWithObjects:first, @"9", second, nil]];
    const Morva::Router::DynamicPenalty sdk = [penalty generateSdkDynamicPenalty];
    std::vector<std::string> ids;
    for (const TrafficNotificationInfo& event : sdk.GetTrafficAvoids())
        ids.push_back(event.uniqueId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"7", "8"}));
    EXPECT_TRUE(sdk.GetCountryAvoids().empty());
}
}  // namespace
