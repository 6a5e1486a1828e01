#include "Routing/Source/Routing/Common/Adjacency/ToEndDistances.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using RouteCompute::ToEndDistances;

// 1e-5 degree of latitude is about 1.112 m: a junction this many position units north of the target.
Library::LONGPOSITION_XYZ North(int32_t units)
{
    return {742000, 4374000 + units, 0};
}

const Library::LONGPOSITION_XYZ kTarget = North(0);

TEST(ToEndDistancesTest, FewImportantRoadsNearTheTargetRaiseTheThresholds)
{
    const struct
    {
        unsigned count1, count2, count3;  // roads of classes 1 to 3 the walk met
        double t1, t2, t3;
    } cases[] = {
        {0, 0, 0, 10000, 40000, 80000},   {0, 0, 71, 7500, 40000, 80000},  {0, 71, 71, 7500, 30000, 80000},
        {71, 71, 71, 7500, 30000, 75000}, {71, 0, 71, 7500, 40000, 80000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.count1) + " " + std::to_string(c.count2) + " " + std::to_string(c.count3));
        ToEndDistances distances;
        distances.UpdateDecisionGraphLvlVars(c.count1, c.count2, c.count3);
        EXPECT_EQ(distances.T1(), c.t1);
        EXPECT_EQ(distances.T2(), c.t2);
        EXPECT_EQ(distances.T3(), c.t3);
    }
}

TEST(ToEndDistancesTest, AFarJunctionOfAnyRoadCapsTheFirstThresholdAndDoublesTheOthers)
{
    ToEndDistances distances;
    bool closed3 = false;
    bool closed4 = false;
    EXPECT_TRUE(distances.ProcessHigherLvlToEndDist(kTarget, North(36000), 1, 4, closed3, closed4));
    EXPECT_NEAR(distances.ToEndDistance(3), 40030.0, 50.0);
    distances.UpdateDecisionGraphLvlVars(0, 0, 0);
    EXPECT_EQ(distances.T1(), 50000.0);
    EXPECT_EQ(distances.T2(), 100000.0);
    EXPECT_EQ(distances.T3(), 200000.0);
}

TEST(ToEndDistancesTest, LateJunctionsCloseMinorRoadsOrEndTheWalk)
{
    const struct
    {
        unsigned iteration;
        uint8_t roadClass;
        bool goOn;
        bool closed4;
    } cases[] = {
        {399, 4, true, false},                         // the class-3 distance still grows
        {400, 4, true, true},                          // it is known: class 4 is no longer explored
        {500, 1, true, true},  {501, 1, false, true},  // a main road with the class-2 distance known ends the walk
        {501, 2, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iteration);
        ToEndDistances distances;  // every distance but those of classes 4 and 5 set
        bool closed3 = false;
        bool closed4 = false;
        EXPECT_EQ(distances.ProcessHigherLvlToEndDist(kTarget, North(6000), c.iteration, c.roadClass, closed3, closed4),
                  c.goOn);
        EXPECT_EQ(closed4, c.closed4);
        EXPECT_FALSE(closed3);
        EXPECT_EQ(distances.ToEndDistance(3) > 5000.0, !c.closed4);
    }
}
}  // namespace
