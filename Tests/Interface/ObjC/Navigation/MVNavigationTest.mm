// MVNavigation over a navigation manager of the test's own, provided as the framework provides its manager: every
// call reaching the manager as the operation it stands for, every signal reaching the delegate converted (nil where
// the record holds nothing), and every sound asked of the audio-feedback delegate as the object of its kind.
#import "ObjC/Navigation/MVNavigation.h"

#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Navigation/TrafficNotification.h"
#include "Core/Routing/RouteImpl.h"

#include "Support/Log/CLogCapture.h"
#include "Support/ObjC/ObjCTest.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Navigation;
using Notification = NavigationManager::ENaviNotification;
using Morva::Position::GeoCoordinates;
using MorvaTest::Text;

// The manager's operations as the class calls them, and the answers the test gives.
class ScriptedManager : public NavigationManager
{
public:
    std::shared_ptr<Morva::Router::Route> GetCurrentRoute() override { return nullptr; }
    float GetRouteProgress() override { return progress; }
    int32_t GetRouteDistanceToDestination() override { return distance; }
    int32_t GetRouteTimeToDestination() override { return time; }
    std::vector<std::shared_ptr<Morva::Router::Waypoint>> GetCurrentRouteWaypoints() override { return waypoints; }
    bool StartNavigationWithRoute(std::shared_ptr<Morva::Router::Route> route) override
    {
        calls.push_back(route ? "start " + std::to_string(route->routeId) : "start -");
        return route != nullptr;
    }
    void GetCamerasOnRoute(std::shared_ptr<Morva::Router::Route> route) override
    {
        calls.push_back(route ? "cameras " + std::to_string(route->routeId) : "cameras -");
    }
    void StopNavigation() override { calls.push_back("stop"); }
    bool IsNavigating() override { return navigating; }
    void SetEnableBackgroundNavigation(bool enable) override { calls.push_back(enable ? "background" : "foreground"); }
    bool GetEnableBackgroundNavigation() override { return false; }
    void NotifyWithLastValue(ENaviNotification notification) override
    {
        calls.push_back("again " + std::to_string(static_cast<int>(notification)));
    }
    void ReplayLastAudioInstruction() const override { replayed = true; }
    void SetActiveNotifications(const std::vector<ENaviNotification>& notifications) override
    {
        chosen = std::multiset<Notification>(notifications.begin(), notifications.end());
    }
    std::vector<ENaviNotification> GetActiveNotifications() override { return active; }

    std::vector<std::string> calls;
    std::multiset<Notification> chosen;
    std::vector<Notification> active;
    float progress = 0.0f;
    int32_t distance = 0;
    int32_t time = 0;
    bool navigating = false;
    mutable bool replayed = false;
    std::vector<std::shared_ptr<Morva::Router::Waypoint>> waypoints;
};
}  // namespace

// Each update as a line: the method and what it was given, "nil" for nothing.
@interface MVNavigationTestDelegate : NSObject <MVNavigationDelegate>
{
@public
    std::vector<std::string> heard;
    std::set<MVNavigation*> from;  // the navigations it heard
}
@end

namespace
{
std::string Described(id object)
{
    return object == nil ? "nil" : MorvaTest::Text(NSStringFromClass([object class]));
}
}  // namespace

@implementation MVNavigationTestDelegate
- (void)heard:(const std::string&)line from:(MVNavigation*)navigation
{
    heard.push_back(line);
    from.insert(navigation);
}
- (void)navigation:(MVNavigation*)navigation didUpdateRoute:(MVRoute*)route
{
    [self heard:"route " + (route ? std::to_string([route length]) : std::string("nil")) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateOnRouteInfo:(MVOnRouteInfo*)info
{
    [self heard:"onroute " + std::to_string([info distanceToEnd]) + " " +
                std::to_string(static_cast<int>([info timeToEnd]))
           from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didPassWaypointWithIndex:(NSUInteger)index
{
    [self heard:"waypoint " + std::to_string(index) from:navigation];
}
- (void)navigationManagerDidReachFinish:(MVNavigation*)navigation
{
    [self heard:"finish" from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateTransportMode:(MVTransportMode)mode
{
    [self heard:"transport " + std::to_string(mode) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didFindBetterRoute:(MVAlternativeRoute*)route
{
    [self heard:"better " + (route ? std::to_string(static_cast<int>([route timeDiff])) : std::string("nil"))
           from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateRadars:(NSArray*)radars onRoute:(MVRoute*)route
{
    [self heard:"radars " + std::to_string([radars count]) + " on " + std::to_string([route length]) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateDirection:(MVInstruction*)instruction
{
    [self heard:"direction " +
                (instruction ? std::to_string([[instruction primaryManeuver] distanceToManeuver]) : std::string("nil"))
           from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateSignpost:(NSArray*)signposts
{
    [self heard:"signposts " + (signposts ? std::to_string([signposts count]) : std::string("nil")) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateHighwayExit:(NSArray*)exits
{
    [self heard:"exits " + (exits ? std::to_string([exits count]) : std::string("nil")) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateLanesInformation:(MVLanesInformation*)lanes
{
    [self heard:"lanes " + Described(lanes) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdatePositionInfo:(MVPositionInfo*)info
{
    [self heard:"street " + (info ? MorvaTest::Text([info street]) : std::string("nil")) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateSpeedLimit:(MVSpeedLimit*)limit
{
    [self heard:"speedlimit " + (limit ? std::to_string(static_cast<int>([limit speedLimit])) : std::string("nil"))
           from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateRadar:(MVRadar*)radar
{
    [self heard:"radar " + (radar ? std::to_string([radar radarId]) : std::string("nil")) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateRailwayCrossing:(MVRailwayCrossing*)crossing
{
    [self heard:"railway " + (crossing ? std::to_string([crossing distance]) : std::string("nil")) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdateSharpCurve:(MVSharpCurve*)curve
{
    [self heard:"curve " + (curve ? std::to_string([curve distance]) : std::string("nil")) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdatePoisOnRoute:(NSArray*)pois
{
    [self heard:"poisonroute " + std::to_string([pois count]) from:navigation];
}
- (void)navigation:(MVNavigation*)navigation didUpdatePois:(NSArray*)pois
{
    [self heard:"pois " + std::to_string([pois count]) from:navigation];
}
@end

// Only the cameras.
@interface MVRadarOnlyDelegate : NSObject <MVNavigationDelegate>
{
@public
    std::vector<std::string> heard;
}
@end

@implementation MVRadarOnlyDelegate
- (void)navigation:(MVNavigation*)navigation didUpdateRadar:(MVRadar*)radar
{
    heard.push_back("radar " + std::to_string([radar radarId]) + (navigation != nil ? "" : " from nil"));
}
@end

// What it was asked about, by method and class, answering NO to the kinds it is told to.
@interface MVAudioFeedbackTestDelegate : NSObject <MVNavigationAudioFeedbackDelegate>
{
@public
    std::vector<std::string> asked;
    BOOL answer;
}
@end

@implementation MVAudioFeedbackTestDelegate
- (BOOL)asked:(const std::string&)question by:(MVNavigation*)navigation
{
    asked.push_back(question + (navigation != nil ? "" : " by nil"));
    return answer;
}
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayInstructionAudioFeedback:(MVInstruction*)instruction
{
    return [self asked:"instruction " + std::to_string([[instruction primaryManeuver] distanceToManeuver]) + " " +
                       Described([instruction tunnelData])
                    by:navigation];
}
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayWarningAudioFeedback:(MVWarning*)warning
{
    return [self asked:"warning " + Described(warning) by:navigation];
}
- (BOOL)navigation:(MVNavigation*)navigation shouldPlaySpeedLimitAudioFeedback:(MVSpeedLimit*)limit
{
    return [self asked:"speedlimit " + Described(limit) by:navigation];
}
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayBetterRouteAudioFeedback:(MVAlternativeRoute*)route
{
    return [self asked:"better " + Described(route) by:navigation];
}
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayTrafficAudioFeedback:(MVTrafficInfo*)traffic
{
    return [self asked:"traffic " + std::to_string(static_cast<int>([traffic delay])) by:navigation];
}
@end

// Only the placed warnings, which it silences.
@interface MVWarningsOnlyFeedback : NSObject <MVNavigationAudioFeedbackDelegate>
@end

@implementation MVWarningsOnlyFeedback
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayWarningAudioFeedback:(MVWarning*)warning
{
    return navigation == nil || warning == nil;
}
@end

namespace
{
class MVNavigationTest : public MorvaTest::ObjCTest
{
protected:
    void TearDown() override
    {
        [m_navigation release];
        NavigationManagerServiceLocator::Provide(nullptr);
        ObjCTest::TearDown();
    }

    void Make()
    {
        NavigationManagerServiceLocator::Provide(m_manager);
        m_navigation = [[MVNavigation alloc] initSingleton];
    }
    MVNavigationTestDelegate* Listening()
    {
        MVNavigationTestDelegate* const delegate = [[MVNavigationTestDelegate new] autorelease];
        [m_navigation setDelegate:delegate];
        return delegate;
    }
    NavigationManagerDelegate& Asked() const { return *m_manager->m_delegate.load(); }

    const std::shared_ptr<ScriptedManager> m_manager = std::make_shared<ScriptedManager>();
    MVNavigation* m_navigation = nil;
};

std::shared_ptr<Morva::Router::Route> RouteOf(uint32_t id, int32_t length = 1170)
{
    auto route = std::make_shared<Morva::Router::RouteImpl>(nullptr);
    route->routeId = id;
    route->length = length;
    return route;
}

MVRoute* Wrapped(const std::shared_ptr<Morva::Router::Route>& route)
{
    return [[[MVRoute alloc] initWithSdkRoute:route] autorelease];
}

RadarInfo Camera(ERadarType type, int32_t id)
{
    RadarInfo camera;
    camera.type = type;
    camera.id = id;
    camera.position = GeoCoordinates(43.74, 7.43);
    return camera;
}

Morva::Router::Maneuver Turn(int32_t fromStart)
{
    Morva::Router::Maneuver turn;
    turn.type = Morva::Router::EManeuverType::Right;
    turn.valid = true;
    turn.distanceFromStart = fromStart;
    return turn;
}

NSSet* Numbers(const std::vector<NSInteger>& values)
{
    NSMutableSet* const numbers = [NSMutableSet set];
    for (const NSInteger value : values)
        [numbers addObject:[NSNumber numberWithInteger:value]];
    return numbers;
}

std::set<NSInteger> Values(NSSet* numbers)
{
    std::set<NSInteger> values;
    NSArray* const members = [numbers allObjects];
    for (NSUInteger i = 0; i < [members count]; ++i)
        values.insert([[members objectAtIndex:i] integerValue]);
    return values;
}

// Without the framework there is no shared object; one made without a manager is logged and answers nothing.
TEST_F(MVNavigationTest, WithoutAManagerNothingIsReachedAndItIsLogged)
{
    EXPECT_EQ([MVNavigation sharedNavigation], nil);
    CLogCapture log;
    m_navigation = [[MVNavigation alloc] initSingleton];
    [m_navigation startNavigationWithRoute:nil];
    EXPECT_FALSE([m_navigation isNavigating]);
    EXPECT_EQ([m_navigation remainingDistance], 0u);
    EXPECT_EQ([[m_navigation waypoints] count], 0u);
    EXPECT_EQ([[m_navigation activeNotifications] count], 0u);
    EXPECT_NE([m_navigation settings], nil);
    for (const char* line : {"E No navigation manager for initSingleton (the framework does not run)",
                             "E No navigation manager for startNavigationWithRoute: (the framework does not run)",
                             "E No navigation manager for isNavigating (the framework does not run)"})
        EXPECT_EQ(log.Count(line), 1u) << line;
    [m_navigation release];
    m_navigation = nil;
}

// The public kinds in and out through their table: unknown numbers skipped, the transport mode never reported.
TEST_F(MVNavigationTest, NotificationsAreThePublicKindsOfTheManagersOnes)
{
    Make();
    [m_navigation setActiveNotifications:Numbers({3, 14, 15, -1})];
    EXPECT_EQ(m_manager->chosen, (std::multiset<Notification>{Notification::Radar, Notification::SpeedLimit}));
    [m_navigation setActiveNotifications:Numbers({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})];
    EXPECT_EQ(m_manager->chosen,
              (std::multiset<Notification>{
                  Notification::CurrentStreet, Notification::Direction, Notification::Signposts,
                  Notification::RailwayCrossing, Notification::SharpCurve, Notification::WaypointPassed,
                  Notification::Lanes, Notification::PoisOnRoute, Notification::InstructionAudio,
                  Notification::HighwayExit, Notification::RouteInfo, Notification::Pois, Notification::BetterRoute}));
    [m_navigation setActiveNotifications:[NSSet set]];
    EXPECT_TRUE(m_manager->chosen.empty());
    EXPECT_EQ([[m_navigation activeNotifications] count], 0u);

    m_manager->active = {Notification::TransportMode, Notification::Invalid, Notification::SpeedLimit,
                         Notification::Radar, static_cast<Notification>(16)};
    EXPECT_EQ(Values([m_navigation activeNotifications]),
              (std::set<NSInteger>{MVNavigationNotificationSpeedLimit, MVNavigationNotificationRadar}));
}

// The queries and commands reach the manager; its answers in the public units.
TEST_F(MVNavigationTest, QueriesAndCommandsReachTheManager)
{
    Make();
    EXPECT_FALSE([m_navigation isNavigating]);
    EXPECT_EQ([m_navigation navigationProgress], 0.0);
    m_manager->navigating = true;
    m_manager->progress = 0.25f;
    m_manager->distance = -5;
    m_manager->time = -5;
    m_manager->waypoints = {
        Morva::Router::Waypoint::WaypointWithPosition(GeoCoordinates(43.73, 7.42), Morva::Router::EWaypointType::Start,
                                                      "Harbour", Morva::Router::EWaypointStatus::Reached),
        Morva::Router::Waypoint::WaypointWithPosition(GeoCoordinates(43.74, 7.43), Morva::Router::EWaypointType::End,
                                                      "Costa", Morva::Router::EWaypointStatus::Ahead)};
    EXPECT_TRUE([m_navigation isNavigating]);
    EXPECT_EQ([m_navigation navigationProgress], 0.25);
    EXPECT_EQ([m_navigation remainingDistance], 0u);
    EXPECT_EQ([m_navigation remainingTime], -5.0);
    m_manager->distance = 1234;
    EXPECT_EQ([m_navigation remainingDistance], 1234u);
    NSArray* const waypoints = [m_navigation waypoints];
    ASSERT_EQ([waypoints count], 2u);
    EXPECT_EQ(Text([[waypoints objectAtIndex:1] name]), "Costa");
    EXPECT_EQ([[waypoints objectAtIndex:0] status], MVWaypointStatusReached);

    EXPECT_FALSE([m_navigation backgroundNavigationEnabled]);
    [m_navigation setBackgroundNavigationEnabled:YES];
    EXPECT_TRUE([m_navigation backgroundNavigationEnabled]);
    [m_navigation startNavigationWithRoute:Wrapped(RouteOf(7))];
    [m_navigation startNavigationWithRoute:nil];
    [m_navigation getRadarsOnRoute:Wrapped(RouteOf(8))];
    [m_navigation getRadarsOnRoute:nil];
    [m_navigation stopNavigation];
    [m_navigation replayLastInstructionAudioFeedback];
    EXPECT_EQ(m_manager->calls,
              (std::vector<std::string>{"background", "start 7", "start -", "cameras 8", "cameras -", "stop"}));
    EXPECT_TRUE(m_manager->replayed);

    const struct
    {
        Morva::Router::ETransportMode mode;
        MVTransportMode expected;
    } modes[] = {{Morva::Router::ETransportMode::Car, MVTransportModeCar},
                 {Morva::Router::ETransportMode::Pedestrian, MVTransportModePedestrian},
                 {Morva::Router::ETransportMode::Unknown, MVTransportModeUnknown},
                 {Morva::Router::ETransportMode::TransportTruck, MVTransportModeTruck}};
    for (const auto& c : modes)
        EXPECT_EQ([MVNavigation transportModeFrom:c.mode], c.expected);
    const MorvaTest::Raised raised =
        MorvaTest::CatchRaised([] { [MVNavigation transportModeFrom:Morva::Router::ETransportMode::CarAdvanced]; });
    EXPECT_EQ(raised.name, "NSInvalidArgumentException");
    EXPECT_EQ(raised.reason, "Unsupported Morva::Router::ETransportMode value - 4");
}

// Each signal reaches the delegate's method for it, converted; a record that holds nothing arrives as nil.
TEST_F(MVNavigationTest, EachUpdateReachesTheDelegateConverted)
{
    Make();
    MVNavigationTestDelegate* const delegate = Listening();
    SpeedLimitInfo limit;
    m_manager->OnSpeedLimitChanged.emit(limit);
    limit.speedLimit = 50.0f;
    m_manager->OnSpeedLimitChanged.emit(limit);
    m_manager->OnRadarChanged.emit(Camera(ERadarType::None, 3));
    m_manager->OnRadarChanged.emit(Camera(ERadarType::RadarStaticSpeed, 4));
    m_manager->OnSignpostsChanged.emit({});
    m_manager->OnSignpostsChanged.emit({NaviSignInfo(), NaviSignInfo()});
    m_manager->OnHighwayExitsChanged.emit({});
    m_manager->OnLaneAssistChanged.emit(LaneAssistInfo());
    LaneAssistInfo lanes;
    lanes.roadsInLevels.resize(2);
    m_manager->OnLaneAssistChanged.emit(lanes);
    DirectionInfo direction;
    m_manager->OnDirectionChanged.emit(direction);
    direction.primaryManeuver = Turn(300);
    direction.distance = 120;
    m_manager->OnDirectionChanged.emit(direction);
    StreetInfo street;
    street.street = "Avenue de la Costa";
    m_manager->OnCurrentStreetChanged.emit(street);
    street.coordinate = GeoCoordinates(43.74, 7.43);
    m_manager->OnCurrentStreetChanged.emit(street);
    RailwayInfo crossing;
    m_manager->OnRailwayCrossingChanged.emit(crossing);
    crossing.position = GeoCoordinates(43.74, 7.43);
    crossing.distance = 80;
    m_manager->OnRailwayCrossingChanged.emit(crossing);
    TurnInfo curve;
    m_manager->OnSharpCurveChanged.emit(curve);
    m_manager->OnPoisOnRouteChanged.emit({});
    m_manager->OnPoisOnRouteChanged.emit({PoiOnRouteInfo()});
    m_manager->OnPoisChanged.emit({});
    AlternativeRouteInfo alternative;
    m_manager->OnBetterRouteFound.emit(alternative);
    alternative.route = RouteOf(9);
    alternative.timeDiff = 95;
    m_manager->OnBetterRouteFound.emit(alternative);
    m_manager->OnWaypointPassed.emit(1);
    m_manager->OnFinishReached.emit();
    m_manager->OnTransportModeChanged.emit(Morva::Router::ETransportMode::Car);
    m_manager->OnTransportModeChanged.emit(Morva::Router::ETransportMode::Bicycle);
    m_manager->OnTransportModeChanged.emit(Morva::Router::ETransportMode::TransportTruck);
    OnRouteInfo left;
    left.distanceToEnd = 1234;
    left.timeToEnd = 95;
    m_manager->OnRouteInfoChanged.emit(left);
    m_manager->OnRouteUpdated.emit(RouteOf(10, 980));
    m_manager->OnRouteUpdated.emit(nullptr);
    // A camera of no kind has no object: left out of the list.
    m_manager->OnRadarsOnRoute.emit({Camera(ERadarType::RadarFake, 1), Camera(ERadarType::None, 2)}, RouteOf(11, 600));
    EXPECT_EQ(delegate->heard, (std::vector<std::string>{"speedlimit nil",
                                                         "speedlimit 50",
                                                         "radar nil",
                                                         "radar 4",
                                                         "signposts nil",
                                                         "signposts 2",
                                                         "exits nil",
                                                         "lanes nil",
                                                         "lanes MVLanesInformation",
                                                         "direction nil",
                                                         "direction 120",
                                                         "street nil",
                                                         "street Avenue de la Costa",
                                                         "railway nil",
                                                         "railway 80",
                                                         "curve nil",
                                                         "poisonroute 0",
                                                         "poisonroute 1",
                                                         "pois 0",
                                                         "better nil",
                                                         "better 95",
                                                         "waypoint 1",
                                                         "finish",
                                                         "transport 1",
                                                         "transport 0",
                                                         "transport 3",
                                                         "onroute 1234 95",
                                                         "route 980",
                                                         "route nil",
                                                         "radars 1 on 600"}));
    EXPECT_EQ(delegate->from, std::set<MVNavigation*>{m_navigation});
}

// A delegate is asked what it answers, nothing else is sent, and one that went is not called.
TEST_F(MVNavigationTest, OnlyTheMethodsADelegateHasAreCalledWhileItLives)
{
    Make();
    MVRadarOnlyDelegate* const radars = [[MVRadarOnlyDelegate new] autorelease];
    [m_navigation setDelegate:radars];
    m_manager->OnSpeedLimitChanged.emit(SpeedLimitInfo());
    m_manager->OnRadarChanged.emit(Camera(ERadarType::RadarMobileSpeed, 5));
    m_manager->OnFinishReached.emit();
    EXPECT_EQ(radars->heard, std::vector<std::string>{"radar 5"});

    MVRadarOnlyDelegate* const gone = [MVRadarOnlyDelegate new];
    [m_navigation setDelegate:gone];
    [gone release];
    EXPECT_EQ([m_navigation delegate], nil);
    m_manager->OnRadarChanged.emit(Camera(ERadarType::RadarMobileSpeed, 6));
    EXPECT_EQ(radars->heard.size(), 1u);
}

// A new delegate has the manager send the last value of each active kind again, in the manager's order; unsetting it
// asks for nothing.
TEST_F(MVNavigationTest, ANewDelegateHasTheLastValuesSentAgain)
{
    Make();
    m_manager->active = {Notification::SpeedLimit, Notification::Lanes, Notification::Invalid};
    Listening();
    EXPECT_EQ(m_manager->calls, (std::vector<std::string>{"again 0", "again 1", "again -1"}));
    [m_navigation setDelegate:nil];
    EXPECT_EQ(m_manager->calls.size(), 3u);
}

// Each sound is asked about as the object of its kind in the method for it; without a delegate, or a method, or an
// object of its kind, it plays.
TEST_F(MVNavigationTest, SoundsAreAskedOfTheAudioFeedbackDelegateByKind)
{
    Make();
    RailwayInfo crossing;
    crossing.position = GeoCoordinates(43.74, 7.43);
    TurnInfo curve;
    RadarInfo camera = Camera(ERadarType::RadarStaticSpeed, 4);
    RadarInfo nothing = Camera(ERadarType::None, 5);
    SpeedLimitInfo limit;
    limit.speedLimit = 50.0f;
    AlternativeRouteInfo alternative;
    alternative.route = RouteOf(9);
    AlternativeRouteInfo gone;
    Morva::Traffic::TrafficNotification traffic;
    traffic.delay = 125;
    WarningInfo other;
    VoiceInstruction instruction;
    instruction.primaryManeuver = Turn(300);
    instruction.distance = 280;
    WarningInfo* const warnings[] = {&crossing,    &curve, &camera,  &nothing, &limit,
                                     &alternative, &gone,  &traffic, &other,   nullptr};

    for (WarningInfo* const warning : warnings)
        EXPECT_TRUE(Asked().ShouldPlayAudioWarning(warning)) << "no delegate";
    EXPECT_TRUE(Asked().ShouldPlayAudioInstruction(instruction));

    MVAudioFeedbackTestDelegate* const feedback = [[MVAudioFeedbackTestDelegate new] autorelease];
    [m_navigation setAudioFeedbackDelegate:feedback];
    for (const BOOL answer : {YES, NO})
    {
        feedback->answer = answer;
        feedback->asked.clear();
        size_t played = 0;
        for (WarningInfo* const warning : warnings)
            played += Asked().ShouldPlayAudioWarning(warning);
        played += Asked().ShouldPlayAudioInstruction(instruction);
        EXPECT_EQ(feedback->asked,
                  (std::vector<std::string>{"warning MVRailwayCrossing", "warning MVSharpCurve", "warning MVRadar",
                                            "speedlimit MVSpeedLimit", "better MVAlternativeRoute", "better nil",
                                            "traffic 125", "instruction 280 nil"}));
        // The camera of no kind, a warning of no record and none at all play unasked.
        EXPECT_EQ(played, answer ? 11u : 3u);
    }

    MVWarningsOnlyFeedback* const warningsOnly = [[MVWarningsOnlyFeedback new] autorelease];
    [m_navigation setAudioFeedbackDelegate:warningsOnly];
    EXPECT_FALSE(Asked().ShouldPlayAudioWarning(&crossing));
    EXPECT_FALSE(Asked().ShouldPlayAudioWarning(&curve));
    EXPECT_FALSE(Asked().ShouldPlayAudioWarning(&camera));
    EXPECT_TRUE(Asked().ShouldPlayAudioWarning(&limit));
    EXPECT_TRUE(Asked().ShouldPlayAudioWarning(&alternative));
    EXPECT_TRUE(Asked().ShouldPlayAudioWarning(&traffic));
    EXPECT_TRUE(Asked().ShouldPlayAudioInstruction(instruction));

    MVAudioFeedbackTestDelegate* const released = [MVAudioFeedbackTestDelegate new];
    [m_navigation setAudioFeedbackDelegate:released];
    [released release];
    EXPECT_TRUE(Asked().ShouldPlayAudioWarning(&crossing));
}

// The manager asks the object while it lives; once it goes the manager asks nobody, and an object gone meanwhile
// leaves the delegate of another alone.
TEST_F(MVNavigationTest, TheManagerAsksTheObjectWhileItLives)
{
    Make();
    ASSERT_NE(m_manager->m_delegate.load(), nullptr);
    [m_navigation release];
    m_navigation = nil;
    EXPECT_EQ(m_manager->m_delegate.load(), nullptr);

    Make();
    MVNavigation* const later = [[MVNavigation alloc] initSingleton];
    NavigationManagerDelegate* const asked = m_manager->m_delegate.load();
    [m_navigation release];
    m_navigation = later;
    EXPECT_EQ(m_manager->m_delegate.load(), asked);
}
}  // namespace
