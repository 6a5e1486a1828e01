// MVRouting over the engine with the built Monaco map (and the extracts' maps for the comparison with the host):
// each object hears its own computation, failures arrive as routing errors, stored routes compute again, penalties
// keep routes off roads, a truck off roads too weak or too low for it, and the routes are the host's.
#import "Interface/ObjC/Routing/RoutingEngine.h"
#import "ObjC/Routing/MVRouteSerializer.h"
#import "ObjC/Routing/MVRouting.h"
#import "ObjC/Routing/MVRoutingOptionsTruck.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

#include "Interface/Core/Routing/HostRoutes.h"

#include "Support/Environment/BuiltExtracts.h"
#include "Support/ObjC/ObjCTest.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What a routing object told its delegate, in order: "started", "primary", "failed 14", ... ("... from another" when
// the callback named another routing object); the routes it got.
@interface RoutingRecorder : NSObject <MVRoutingDelegate>
{
    MVRouting* _routing;  // not retained: the object the recorder listens to
    std::vector<std::string> _events;
    NSMutableArray* _routes;
    MVRouteInfo* _info;
}
- (void)listenTo:(MVRouting*)routing;
- (const std::vector<std::string>&)events;
- (BOOL)ended;
// The last route or route info it got; nil for none.
- (MVRoute*)route;
- (MVRouteInfo*)info;
@end

@implementation RoutingRecorder

- (instancetype)init
{
    if ((self = [super init]))
        _routes = [[NSMutableArray alloc] init];
    return self;
}

- (void)dealloc
{
    [_routes release];
    [_info release];
    [super dealloc];
}

- (void)listenTo:(MVRouting*)routing
{
    _routing = routing;
    [routing setDelegate:self];
}

- (void)heard:(const std::string&)event from:(MVRouting*)routing
{
    _events.push_back(routing == _routing ? event : event + " from another");
}

- (const std::vector<std::string>&)events
{
    return _events;
}

- (BOOL)ended
{
    for (const std::string& event : _events)
        if (event == "finished" || event == "info" || event.starts_with("failed"))
            return YES;
    return NO;
}

- (MVRoute*)route
{
    return [_routes lastObject];
}

- (MVRouteInfo*)info
{
    return _info;
}

- (void)routingDidStartRouteComputing:(MVRouting*)routing
{
    [self heard:"started" from:routing];
}

- (void)routing:(MVRouting*)routing didComputePrimaryRoute:(MVRoute*)route
{
    [self heard:route != nil ? "primary" : "primary nil" from:routing];
    if (route != nil)
        [_routes addObject:route];
}

- (void)routing:(MVRouting*)routing didComputeAlternativeRoute:(MVRoute*)route
{
    [self heard:route != nil ? "alternative" : "alternative nil" from:routing];
}

- (void)routingDidFinishRouteCompute:(MVRouting*)routing
{
    [self heard:"finished" from:routing];
}

- (void)routing:(MVRouting*)routing didComputeRouteInfo:(MVRouteInfo*)info
{
    [self heard:info != nil ? "info" : "info nil" from:routing];
    [info retain];
    [_info release];
    _info = info;
}

- (void)routing:(MVRouting*)routing computingFailedWithError:(MVRoutingError)error
{
    [self heard:"failed " + std::to_string(error) from:routing];
}

@end

// A recorder that starts a computation from Boulevard Albert 1er to Avenue de la Costa (without alternatives) once it
// has heard its first primary route.
@interface RestartingRecorder : RoutingRecorder
{
    BOOL _restarted;
}
@end

@implementation RestartingRecorder

- (void)routing:(MVRouting*)routing didComputePrimaryRoute:(MVRoute*)route
{
    [super routing:routing didComputePrimaryRoute:route];
    if (_restarted)
        return;
    _restarted = YES;
    MVGeoCoordinate* const casino = [[[MVGeoCoordinate alloc] initWithLatitude:43.73945 longitude:7.42783] autorelease];
    MVGeoCoordinate* const costa = [[[MVGeoCoordinate alloc] initWithLatitude:43.74162 longitude:7.42549] autorelease];
    MVRoutingOptions* const alone = [[[MVRoutingOptions alloc] init] autorelease];
    [alone setComputeAlternativeRoutes:NO];
    [routing computeRoute:[[[MVWaypoint alloc] initWithPosition:casino type:MVWaypointTypeStart name:@""] autorelease]
                       to:[[[MVWaypoint alloc] initWithPosition:costa type:MVWaypointTypeEnd name:@""] autorelease]
                      via:nil
              withOptions:alone];
}

@end

namespace
{
using Events = std::vector<std::string>;

const Events kComputed{"started", "primary", "finished"};

class MVRoutingTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override { m_engine.Start(); }
    void TearDown() override
    {
        ObjCTest::TearDown();
        m_engine.Stop();
    }

    static MVWaypoint* At(double latitude, double longitude, MVWaypointType type)
    {
        MVGeoCoordinate* const position =
            [[[MVGeoCoordinate alloc] initWithLatitude:latitude longitude:longitude] autorelease];
        return [[[MVWaypoint alloc] initWithPosition:position type:type name:@""] autorelease];
    }
    // Near the casino on Boulevard Albert 1er, at the harbour, at the far end of Avenue de la Costa.
    static MVWaypoint* Casino() { return At(43.73945, 7.42783, MVWaypointTypeStart); }
    static MVWaypoint* Harbour() { return At(43.73553, 7.42322, MVWaypointTypeStart); }
    static MVWaypoint* Costa() { return At(43.74162, 7.42549, MVWaypointTypeEnd); }
    // The primary route alone, the service as the engine decides it.
    static MVRoutingOptions* Options()
    {
        MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
        [options setComputeAlternativeRoutes:NO];
        return options;
    }
    static RoutingRecorder* Recorder() { return [[[RoutingRecorder alloc] init] autorelease]; }
    static MVRouting* Routing(RoutingRecorder* recorder)
    {
        MVRouting* const routing = [[[MVRouting alloc] init] autorelease];
        [recorder listenTo:routing];
        return routing;
    }
    // The primary route of a computation of its own; nil when it failed.
    MVRoute* Computed(MVWaypoint* start, MVWaypoint* end)
    {
        RoutingRecorder* const recorder = Recorder();
        [Routing(recorder) computeRoute:start to:end via:nil withOptions:Options()];
        if (!RunMainQueueUntil([&] { return [recorder ended]; }, std::chrono::seconds(60)))
            return nil;
        return [recorder route];
    }
    static std::vector<std::string> UniqueIds(MVRoute* route)
    {
        std::vector<std::string> ids;
        NSArray* const elements = [route roadElements];
        for (NSUInteger i = 0; i < [elements count]; ++i)
            ids.push_back(MorvaTest::Text([[elements objectAtIndex:i] uniqueId]));
        return ids;
    }

    InterfaceTest::RoutingEngine m_engine;
};

TEST_F(MVRoutingTest, TwoObjectsEachHearTheirOwnComputation)
{
    RoutingRecorder* const casino = Recorder();
    RoutingRecorder* const harbour = Recorder();
    MVRouting* const first = Routing(casino);
    MVRouting* const second = Routing(harbour);
    [first computeRoute:Casino() to:Costa() via:nil withOptions:Options()];
    [second computeRoute:Harbour() to:Costa() via:nil withOptions:Options()];
    ASSERT_TRUE(RunMainQueueUntil([&] { return [casino ended] && [harbour ended]; }, std::chrono::seconds(60)));
    EXPECT_EQ([casino events], kComputed);
    EXPECT_EQ([harbour events], kComputed);
    EXPECT_NE([[casino route] length], [[harbour route] length]);
    EXPECT_FALSE([[casino route] isEqual:[harbour route]]);
    MVWaypoint* const start = [[[casino route] waypoints] objectAtIndex:0];
    EXPECT_NEAR([[start originalPosition] latitude], 43.73945, 1e-5);
    EXPECT_EQ([start type], MVWaypointTypeStart);
    EXPECT_EQ([[[[harbour route] waypoints] lastObject] type], MVWaypointTypeEnd);
}

// The first computation goes on unobserved: it ends, and its object hears only the second.
TEST_F(MVRoutingTest, ANewStartLeavesTheEarlierComputationUnheard)
{
    RoutingRecorder* const recorder = Recorder();
    MVRouting* const routing = Routing(recorder);
    [routing computeRoute:Harbour() to:Costa() via:nil withOptions:Options()];
    [routing computeRoute:Casino() to:Costa() via:nil withOptions:Options()];
    ASSERT_TRUE(RunMainQueueUntil([&] { return m_engine.EndedJobs() == 2; }, std::chrono::seconds(60)));
    EXPECT_EQ([recorder events], kComputed);
    MVRoute* const alone = Computed(Casino(), Costa());
    ASSERT_NE(alone, nil);
    EXPECT_EQ([[recorder route] length], [alone length]);
}

TEST_F(MVRoutingTest, ABriefFormComputesTheSameRouteAgain)
{
    MVRoute* const route = Computed(Casino(), Costa());
    ASSERT_NE(route, nil);
    NSString* const brief = [[[[MVRouteSerializerBrief alloc] init] autorelease] serializeRoute:route];
    NSString* const full = [[[[MVRouteSerializerFull alloc] init] autorelease] serializeRoute:route];
    EXPECT_GT([full length], [brief length]);
    EXPECT_EQ(MorvaTest::Text([[[[MVRouteSerializerFull alloc] init] autorelease] serializeRoute:nil]), "");

    RoutingRecorder* const recorder = Recorder();
    [Routing(recorder) computeRouteFromJson:brief];
    ASSERT_TRUE(RunMainQueueUntil([&] { return [recorder ended]; }, std::chrono::seconds(60)));
    ASSERT_EQ([recorder events], kComputed);
    EXPECT_EQ([[recorder route] length], [route length]);
    EXPECT_EQ([[[recorder route] maneuvers] count], [[route maneuvers] count]);
    EXPECT_EQ(UniqueIds([recorder route]), UniqueIds(route));
}

TEST_F(MVRoutingTest, FailuresArriveAsRoutingErrors)
{
    const struct
    {
        const char* name;
        std::function<void(MVRouting*)> start;
        std::string failure;
    } cases[] = {
        {"no start", [](MVRouting* routing) { [routing computeRoute:nil to:Costa() via:nil withOptions:nil]; },
         "failed 14"},
        {"a text that is no JSON", [](MVRouting* routing) { [routing computeRouteFromJson:@"{"]; }, "failed 23"},
        {"no text", [](MVRouting* routing) { [routing computeRouteFromJson:nil]; }, "failed 18"},
        {"a cancel at once",
         [](MVRouting* routing)
         {
             [routing computeRoute:Casino() to:Costa() via:nil withOptions:Options()];
             [routing cancelComputing];
         },
         "failed 2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RoutingRecorder* const recorder = Recorder();
        c.start(Routing(recorder));
        ASSERT_TRUE(RunMainQueueUntil([&] { return [recorder ended]; }, std::chrono::seconds(60)));
        ASSERT_FALSE([recorder events].empty());
        EXPECT_EQ([recorder events].back(), c.failure);
    }
    [Routing(Recorder()) cancelComputing];  // before any computation: nothing to cancel
}
TEST_F(MVRoutingTest, ARouteReadsItsRoadsCountriesAndAvoids)
{
    MVRoute* const route = Computed(Casino(), Costa());
    ASSERT_NE(route, nil);
    NSArray* const elements = [route roadElements];
    EXPECT_EQ([route roadElements], elements);  // read once
    ASSERT_GT([elements count], 2u);
    NSUInteger metres = 0;
    for (NSUInteger i = 0; i < [elements count]; ++i)
        metres += [[elements objectAtIndex:i] length];
    EXPECT_NEAR(static_cast<double>(metres), static_cast<double>([route length]), [elements count]);
    EXPECT_EQ(MorvaTest::Text([[elements objectAtIndex:0] country]), "mc");
    ASSERT_EQ([[route transitCountries] count], 1u);
    EXPECT_EQ(MorvaTest::Text([[route transitCountries] objectAtIndex:0]), "mc");
    EXPECT_NE([route availableAvoidsInCountry:@"mc"], nil);
    EXPECT_EQ([[route availableAvoidsInCountry:@"at"] count], 0u);  // a country it does not cross
    EXPECT_EQ(MorvaTest::CatchRaised([&] { [route availableAvoidsInCountry:@"zz"]; }).name,
              "NSInvalidArgumentException");
    EXPECT_EQ([[route options] transportMode], MVTransportModeCar);
    ASSERT_GT([[route maneuvers] count], 0u);
    EXPECT_EQ([[[route maneuvers] lastObject] type], MVManeuverTypeEnd);
}

// Near Cap-d'Ail, Avenue du Général de Gaulle carries a 10 t limit: a 5 t truck drives it from Avenue du 3 Septembre
// to the Moyenne Corniche, a 12 t one goes round. The Basse Corniche's tunnel is 4.3 m high: a truck of 4.3 m drives
// through it, one of 4.5 m goes round by Avenue Raymond Poincaré. So also when the route is computed again; the
// route's options, and their copy, are a truck's.
TEST_F(MVRoutingTest, ATruckKeepsOffRoadsTooWeakOrTooLowForIt)
{
    const auto drives = [](MVRoute* route, const std::string& road)
    {
        NSArray* const elements = [route roadElements];
        for (NSUInteger i = 0; i < [elements count]; ++i)
            if (MorvaTest::Text([[elements objectAtIndex:i] roadName]) == road)
                return true;
        return false;
    };
    const struct
    {
        const char* name;
        double from[2];
        double to[2];
        double kilograms;
        double metres;
        const char* road;
        bool drivesTheRoad;
    } cases[] = {
        {"5 t", {43.72300, 7.39529}, {43.72426, 7.40389}, 5000, 3.8, "Avenue du Général De Gaulle", true},
        {"12 t", {43.72300, 7.39529}, {43.72426, 7.40389}, 12000, 3.8, "Avenue du Général De Gaulle", false},
        {"4.3 m", {43.72062, 7.36807}, {43.72039, 7.37655}, 5000, 4.3, "Avenue Raymond Poincaré", false},
        {"4.5 m", {43.72062, 7.36807}, {43.72039, 7.37655}, 5000, 4.5, "Avenue Raymond Poincaré", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MVRoutingOptionsTruck* const truck = [[[MVRoutingOptionsTruck alloc] init] autorelease];
        [truck setComputeAlternativeRoutes:NO];
        [truck setTotalWeight:c.kilograms];
        [truck setHeight:c.metres];
        RoutingRecorder* const recorder = Recorder();
        [Routing(recorder) computeRoute:At(c.from[0], c.from[1], MVWaypointTypeStart)
                                     to:At(c.to[0], c.to[1], MVWaypointTypeEnd)
                                    via:nil
                            withOptions:truck];
        ASSERT_TRUE(RunMainQueueUntil([&] { return [recorder ended]; }, std::chrono::seconds(60)));
        ASSERT_EQ([recorder events], kComputed);
        EXPECT_EQ(drives([recorder route], c.road), c.drivesTheRoad);
        RoutingRecorder* const again = Recorder();
        [Routing(again) recomputeRoute:[recorder route]];
        ASSERT_TRUE(RunMainQueueUntil([&] { return [again ended]; }, std::chrono::seconds(60)));
        ASSERT_EQ([again events], kComputed);
        EXPECT_EQ(drives([again route], c.road), c.drivesTheRoad);
        EXPECT_EQ([[again route] length], [[recorder route] length]);
        MVRoutingOptions* const options = [[[recorder route] options] copy];
        ASSERT_TRUE([options isKindOfClass:[MVRoutingOptionsTruck class]]);
        EXPECT_EQ([options transportMode], MVTransportModeTruck);
        EXPECT_DOUBLE_EQ([static_cast<MVRoutingOptionsTruck*>(options) totalWeight], c.kilograms);
        EXPECT_DOUBLE_EQ([static_cast<MVRoutingOptionsTruck*>(options) height], c.metres);
        EXPECT_EQ([options departureTime], nil);
        [options release];
    }
}

// Offline, one path from the first waypoint to the last, as a route info.
TEST_F(MVRoutingTest, ARouteInfoLeavesTheViaPointsOut)
{
    RoutingRecorder* const recorder = Recorder();
    [Routing(recorder) computeRouteInfo:Casino()
                                     to:Costa()
                                    via:[NSArray arrayWithObject:Harbour()]
                            withOptions:Options()];
    ASSERT_TRUE(RunMainQueueUntil([&] { return [recorder ended]; }, std::chrono::seconds(60)));
    ASSERT_EQ([recorder events], Events{"info"});
    MVRoute* const direct = Computed(Casino(), Costa());
    ASSERT_NE(direct, nil);
    EXPECT_EQ([[recorder info] length], [direct length]);
    EXPECT_EQ([[[recorder info] waypoints] count], 2u);
}

// The road element avoided by one object's penalty is avoided by every computation until the next computation of a
// route replaces the penalty: a route info leaves it, a routing object without a penalty clears it.
TEST_F(MVRoutingTest, APenaltyKeepsTheRoutesOffItsRoadElements)
{
    MVRoute* const direct = Computed(Casino(), Costa());
    ASSERT_NE(direct, nil);
    NSArray* const elements = [direct roadElements];
    ASSERT_GT([elements count], 2u);
    MVRoadElement* const avoided = [elements objectAtIndex:[elements count] / 2];
    MVDynamicPenalty* const penalty = [[[MVDynamicPenalty alloc] init] autorelease];
    [penalty setAvoidRoadElements:[NSSet setWithObject:avoided]];
    [penalty setAvoidCountries:[NSSet set]];

    RoutingRecorder* const recorder = Recorder();
    MVRouting* const routing = Routing(recorder);
    [routing setDynamicPenalty:penalty];
    [routing computeRoute:Casino() to:Costa() via:nil withOptions:Options()];
    ASSERT_TRUE(RunMainQueueUntil([&] { return [recorder ended]; }, std::chrono::seconds(60)));
    ASSERT_EQ([recorder events], kComputed);
    const std::string id = MorvaTest::Text([avoided uniqueId]);
    const std::vector<std::string> around = UniqueIds([recorder route]);
    EXPECT_EQ(std::count(around.begin(), around.end(), id), 0);

    RoutingRecorder* const info = Recorder();
    [Routing(info) computeRouteInfo:Casino() to:Costa() via:nil withOptions:Options()];
    ASSERT_TRUE(RunMainQueueUntil([&] { return [info ended]; }, std::chrono::seconds(60)));
    EXPECT_EQ([[info info] length], [[recorder route] length]);

    MVRoute* const again = Computed(Casino(), Costa());  // an object without a penalty
    ASSERT_NE(again, nil);
    EXPECT_EQ(UniqueIds(again), UniqueIds(direct));
}

// A delegate may go before its results come, and may start the next computation from a callback of the last.
TEST_F(MVRoutingTest, ADelegateMayGoOrStartAgain)
{
    RoutingRecorder* const gone = [[RoutingRecorder alloc] init];
    MVRouting* const deserted = Routing(gone);
    [deserted computeRoute:Casino() to:Costa() via:nil withOptions:Options()];
    [gone release];
    ASSERT_TRUE(RunMainQueueUntil([&] { return m_engine.EndedJobs() == 1; }, std::chrono::seconds(60)));
    EXPECT_EQ([deserted delegate], nil);

    RestartingRecorder* const recorder = [[[RestartingRecorder alloc] init] autorelease];
    [Routing(recorder) computeRoute:Harbour() to:Costa() via:nil withOptions:Options()];
    ASSERT_TRUE(RunMainQueueUntil([&] { return m_engine.EndedJobs() == 3; }, std::chrono::seconds(60)));
    // The first computation's end comes after the second start: unheard.
    EXPECT_EQ([recorder events], (Events{"started", "primary", "started", "primary", "finished"}));
}

// A job of another process id than the one followed.
struct OtherJob : Morva::Router::RouteID
{
    uint32_t GetRouteSessionUniqueID() const override { return 1; }
    int64_t GetRouteID() const override { return 1; }
    int64_t GetRouteProcessID() const override { return 987654321; }
};

// What the route manager emits for the job followed becomes the delegate's callbacks, whatever the engine reported:
// a result without a code of its own is a failure, a primary route with an error is its failure only, an alternative
// not taken is nothing; a recomputation and the emissions of other jobs as they should be.
TEST_F(MVRoutingTest, TheFollowedJobsEmissionsBecomeCallbacks)
{
    using Morva::Router::ERouteManagerError;
    RoutingRecorder* const recorder = Recorder();
    MVRouting* const routing = Routing(recorder);
    [routing computeRoute:Casino() to:Costa() via:nil withOptions:Options()];
    ASSERT_TRUE(RunMainQueueUntil([&] { return [recorder ended]; }, std::chrono::seconds(60)));
    ASSERT_EQ([recorder events], kComputed);
    const std::shared_ptr<Morva::Router::RouteID> job = m_engine.LastJob();
    ASSERT_TRUE(job);
    const std::shared_ptr<Morva::Router::RouteManager> manager = Morva::Router::RouteManager::SharedRouteManager();
    const Morva::Router::RouteManagerSignals::Flags none;
    manager->RouteComputeFailed(job, ERouteManagerError::Success);
    manager->RouteComputeFailed(job, ERouteManagerError(16));
    manager->PrimaryRouteComputed(job, [[recorder route] sdkRoutePtr], ERouteManagerError::WrongFromPoint, none);
    manager->PrimaryRouteComputed(job, nullptr, ERouteManagerError::Success, none);
    manager->AlternativeRouteComputed(job, nullptr, ERouteManagerError(16), none);
    manager->RouteComputeFailed(std::make_shared<OtherJob>(), ERouteManagerError::UserCanceled);
    manager->RouteComputeFinished(nullptr);
    EXPECT_EQ([recorder events], (Events{"started", "primary", "finished", "failed 0", "failed 8", "primary nil",
                                         "failed 15"}));

    RoutingRecorder* const again = Recorder();
    MVRouting* const recomputing = Routing(again);
    [recomputing recomputeRoute:nil];
    [recomputing recomputeRoute:[recorder route]];
    ASSERT_TRUE(RunMainQueueUntil([&] { return [again ended]; }, std::chrono::seconds(60)));
    EXPECT_EQ([again events].back(), "finished");
    EXPECT_EQ([[again route] length], [[recorder route] length]);
}

// Seeded pairs of junctions of car roads of every extract: the route between the ends the host found is the host's,
// its length, travel time and junctions (a roundabout once, at its entry).
TEST_F(MVRoutingTest, RoutesAreTheHostsOnEveryExtract)
{
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kBuiltExtracts)
    {
        SCOPED_TRACE(extract.name);
        if (std::string(extract.code) != "mco")
            m_engine.LoadExtractMap(extract);
        const MorvaTest::TempFolder data;
        MorvaTest::CopyBuiltMaps(extract, std::filesystem::path(data.Path()) / "maps");
        const std::vector<std::string> ends = InterfaceTest::RoutingEngine::SeededEnds(extract, 4, 121);
        size_t routes = 0;
        for (size_t pair = 0; pair + 1 < ends.size(); pair += 2)
        {
            SCOPED_TRACE(ends[pair] + " to " + ends[pair + 1]);
            const InterfaceTest::HostRoute host = InterfaceTest::RunHostRoute(data, ends[pair], ends[pair + 1]);
            ASSERT_FALSE(host.from.empty() || host.to.empty()) << host.output;
            const InterfaceTest::LatLon from = InterfaceTest::ParsedLatLon(host.from);
            const InterfaceTest::LatLon to = InterfaceTest::ParsedLatLon(host.to);
            RoutingRecorder* const recorder = Recorder();
            [Routing(recorder) computeRoute:At(from.latitude, from.longitude, MVWaypointTypeStart)
                                         to:At(to.latitude, to.longitude, MVWaypointTypeEnd)
                                        via:nil
                                withOptions:Options()];
            ASSERT_TRUE(RunMainQueueUntil([&] { return [recorder ended]; }, std::chrono::seconds(60)));
            if (!host.found)
            {
                EXPECT_TRUE([recorder events].back().starts_with("failed")) << host.output;
                continue;
            }
            ASSERT_EQ([recorder events], kComputed) << host.output;
            ++routes;
            MVRoute* const route = [recorder route];
            EXPECT_NEAR(static_cast<double>([route length]), static_cast<double>(host.metres), 1.0);
            EXPECT_NEAR([route duration], host.seconds, 1.0);
            std::vector<long> maneuvers;
            NSArray* const made = [route maneuvers];
            for (NSUInteger i = 0; i < [made count]; ++i)
                maneuvers.push_back(static_cast<long>([[made objectAtIndex:i] distanceFromStart]));
            EXPECT_TRUE(InterfaceTest::HostJunctionsAre(host.junctionMetres, maneuvers)) << host.output;
        }
        EXPECT_GT(routes, 0u);
    }
}
}  // namespace
