#include "Routing/Source/Routing/Common/JunctionGeneration/JunctionTypeAndInfo.h"

#include "Routing/Common/JunctionGeneration/HandMadeJunction.h"

#include <gtest/gtest.h>

namespace
{
using Junction = Routing::CJunctionBaseData;
using RoutingTest::Arm;
using RoutingTest::JunctionOf;
using RoutingTest::RoadAttributes;

const RoadAttributes kStreet{{MapReader::RoadClass, 2}};
const RoadAttributes kMajorStreet{{MapReader::RoadClass, 1}};
const RoadAttributes kMinorStreet{{MapReader::RoadClass, 3}};
const RoadAttributes kOneWayStreet{{MapReader::RoadClass, 2}, {MapReader::DirectionTraffic, 1}};
const RoadAttributes kRampStreet{{MapReader::RoadClass, 2}, {MapReader::Ramp, 1}};
const RoadAttributes kMotorway{{MapReader::RoadClass, 0}, {MapReader::ControlledAccess, 1}};
const RoadAttributes kMotorwayRamp{{MapReader::RoadClass, 0}, {MapReader::Ramp, 1}};
const RoadAttributes kMotorwaySlipRamp{
    {MapReader::RoadClass, 0}, {MapReader::Ramp, 1}, {MapReader::ControlledAccess, 1}};
const RoadAttributes kRing{{MapReader::RoadClass, 2}, {MapReader::RoundAbout, 1}};
const RoadAttributes kInternal{{MapReader::RoadClass, 2}, {MapReader::IntersectionInternal, 1}};

struct Outcome
{
    bool reported;
    Junction::EJunctionType type;
    Junction::EJunctionInfo info;
};

Outcome Classify(Routing::CJunctionEntry junction, bool previousNotRoundabout = false)
{
    Routing::CJunctionEntry previous;
    const bool reported = RouteCompute::_SetTypeAndInfoOfJunction(junction, previous, previousNotRoundabout);
    return {reported, junction.type, junction.info};
}

void ExpectOutcome(const Outcome& got, const Outcome& expected)
{
    EXPECT_EQ(got.reported, expected.reported);
    if (expected.reported)
    {
        EXPECT_EQ(got.type, expected.type);
        EXPECT_EQ(got.info, expected.info);
    }
}

// With a side street straight on, the route's road is never the straightest and only the angle decides.
TEST(JunctionTypeAndInfoTest, TheOutgoingAngleGivesTheTurn)
{
    const struct
    {
        float angle;
        Junction::EJunctionType type;
    } cases[] = {
        {200, Junction::JTEALeft},  {230, Junction::JTLeft},  {300, Junction::JTLeft}, {320, Junction::JTSharpleft},
        {160, Junction::JTEARight}, {130, Junction::JTRight}, {60, Junction::JTRight}, {40, Junction::JTSharpright},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.angle);
        ExpectOutcome(Classify(JunctionOf(kStreet, {{c.angle, kStreet}, {180, kStreet}}, 0)),
                      {true, c.type, Junction::JINone});
    }
}

TEST(JunctionTypeAndInfoTest, TwoRoadJunctionsAndUTurns)
{
    const struct
    {
        const char* what;
        Routing::CJunctionEntry junction;
        Outcome expected;
    } cases[] = {
        {"a bend of the same class", JunctionOf(kStreet, {{150, kStreet}}, 0), {false, {}, {}}},
        {"a right turn onto the same class",
         JunctionOf(kStreet, {{100, kStreet}}, 0),
         {true, Junction::JTRight, Junction::JINone}},
        {"a right turn onto a ramp", JunctionOf(kStreet, {{100, kRampStreet}}, 0), {false, {}, {}}},
        // Onto a more important road the bend counts; with no road beside it, it is straight on and said nowhere.
        {"a slight bend onto a major road",
         JunctionOf(kStreet, {{200, kMajorStreet}}, 0),
         {true, Junction::JTNone, Junction::JINone}},
        {"5 degrees, right-hand traffic",
         JunctionOf(kStreet, {{5, kStreet}}, 0, 2),
         {true, Junction::JTSharpright, Junction::JINone}},
        {"5 degrees, left-hand traffic",
         JunctionOf(kStreet, {{5, kStreet}}, 0, 1),
         {true, Junction::JTUTurnright, Junction::JINone}},
        {"355 degrees, right-hand traffic",
         JunctionOf(kStreet, {{355, kStreet}}, 0, 2),
         {true, Junction::JTUTurnleft, Junction::JINone}},
        {"355 degrees, left-hand traffic",
         JunctionOf(kStreet, {{355, kStreet}}, 0, 1),
         {true, Junction::JTSharpleft, Junction::JINone}},
        {"back on the road of arrival",
         JunctionOf(kStreet, {{90, kStreet}}, -1, 2),
         {true, Junction::JTUTurnleft, Junction::JINone}},
        // Straight back along the road of arrival, on another road (the other carriageway): a U-turn on either side.
        {"0 degrees, right-hand traffic",
         JunctionOf(kStreet, {{0, kStreet}, {90, kStreet}}, 0, 2),
         {true, Junction::JTUTurnleft, Junction::JINone}},
        {"0 degrees, left-hand traffic",
         JunctionOf(kStreet, {{0, kStreet}, {90, kStreet}}, 0, 1),
         {true, Junction::JTUTurnright, Junction::JINone}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectOutcome(Classify(c.junction), c.expected);
    }
}

// A road is measured 20 m along, so that a node a metre or two from the junction does not decide the turn: here
// the road straight on has its first node 1.5 m to the north-east (map units of 1e-5 degree, y north), and the route
// that goes on along it crosses the junction straight on, which is no manoeuvre (measured at that node, a turn right).
//
//            | (0, 1000)
//            |
//   (-1000,0)-J-(1000,0)      J = (0, 0); the road north starts J -> (1, 1) -> (0, 1000)
//            |
//            | (0, -1000) the road of arrival
TEST(JunctionTypeAndInfoTest, ANodeAMetreFromTheJunctionDoesNotDecideTheTurn)
{
    Routing::CJunctionEntry junction = JunctionOf(kStreet, {{90, kStreet}, {180, kStreet}, {270, kStreet}}, 1);
    junction.roadShapes[2] = {{0, 1000}, {1, 1}, {0, 0}};
    ExpectOutcome(Classify(junction), {true, Junction::JTNone, Junction::JINone});
}

TEST(JunctionTypeAndInfoTest, RoadKindsGiveTheInfo)
{
    const struct
    {
        const char* what;
        Routing::CJunctionEntry junction;
        bool previousNotRoundabout;
        Outcome expected;
    } cases[] = {
        // Straight on to a minor road with a side road on the left only: keep right, or, on a road one may also
        // drive against its points without lanes, an easy right.
        {"side road on the left",
         JunctionOf(kOneWayStreet, {{180, kMinorStreet}, {270, kStreet}}, 0),
         false,
         {true, Junction::JTStraight, Junction::JIKeepright}},
        {"side road on the left of a two-way road",
         JunctionOf(kStreet, {{180, kMinorStreet}, {270, kStreet}}, 0),
         false,
         {true, Junction::JTEARight, Junction::JIKeepright}},
        {"into a roundabout",
         JunctionOf(kStreet, {{100, kRing}, {250, kRing}}, 0),
         false,
         {true, Junction::JTRight, Junction::JIRoundaboutenter}},
        {"out of a roundabout",
         JunctionOf(kRing, {{100, kStreet}, {250, kRing}}, 0),
         false,
         {true, Junction::JTRight, Junction::JIRoundaboutexit}},
        {"on in a roundabout",
         JunctionOf(kRing, {{250, kRing}, {100, kStreet}}, 0),
         false,
         {true, Junction::JTLeft, Junction::JIRoundabout}},
        {"on in a roundabout after a street",
         JunctionOf(kRing, {{250, kRing}, {100, kStreet}}, 0),
         true,
         {true, Junction::JTLeft, Junction::JIRoundaboutenter}},
        {"on along the motorway past an exit",
         JunctionOf(kMotorway, {{185, kMotorway}, {150, kMotorwayRamp}, {90, kStreet}}, 0),
         false,
         {true, Junction::JTNone, Junction::JINone}},
        {"off the motorway",
         JunctionOf(kMotorway, {{150, kMotorwayRamp}, {180, kMotorway}}, 0),
         false,
         {true, Junction::JTEARight, Junction::JIExit}},
        {"onto the motorway",
         JunctionOf(kStreet, {{150, kMotorwaySlipRamp}}, 0),
         false,
         {true, Junction::JTStraight, Junction::JIMotorway}},
        {"inside an intersection",
         JunctionOf(kInternal, {{100, kStreet}, {250, kStreet}}, 0),
         false,
         {true, Junction::JTNone, Junction::JIInternal}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectOutcome(Classify(c.junction, c.previousNotRoundabout), c.expected);
    }
}

// An exit number on the incoming element makes an exit, and a motorway entry stays a motorway entry.
TEST(JunctionTypeAndInfoTest, AMotorwayEntryWithAnExitNumberStaysAMotorwayEntry)
{
    Routing::CJunctionEntry junction = JunctionOf(kStreet, {{150, kMotorwaySlipRamp}}, 0);
    junction.exitNumber = "12";
    ExpectOutcome(Classify(junction), {true, Junction::JTStraight, Junction::JIMotorway});
    junction = JunctionOf(kStreet, {{100, kStreet}, {250, kStreet}}, 0);
    junction.exitNumber = "12";
    ExpectOutcome(Classify(junction), {true, Junction::JTRight, Junction::JIExit});
}

TEST(JunctionTypeAndInfoTest, RoadsThatDoNotMeetAtTheJunctionAreRefused)
{
    Routing::CJunctionEntry fewerShapes = JunctionOf(kStreet, {{100, kStreet}, {250, kStreet}}, 0);
    fewerShapes.roadShapes.pop_back();
    Routing::CJunctionEntry noOutgoing = JunctionOf(kStreet, {{100, kStreet}, {250, kStreet}}, 0);
    noOutgoing.toRoadId = MapReader::CObjectId();
    Routing::CJunctionEntry farShape = JunctionOf(kStreet, {{100, kStreet}, {250, kStreet}}, 0);
    farShape.roadShapes[2] = {{500, 500}, {900, 900}};
    Routing::CJunctionEntry pointShape = JunctionOf(kStreet, {{100, kStreet}, {250, kStreet}}, 0);
    pointShape.roadShapes[0] = {{0, 0}};
    for (const Routing::CJunctionEntry* junction : {&fewerShapes, &noOutgoing, &farShape, &pointShape})
        EXPECT_FALSE(Classify(*junction).reported);
}
}  // namespace
