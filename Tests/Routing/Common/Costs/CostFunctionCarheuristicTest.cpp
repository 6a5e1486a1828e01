/*
 * Tests the car heuristic, which multiplies the cost of roads unlikely to lie on a good route.
 * Inputs names the values it reads, and Candidate copies them into a context, settings and avoids.
 * The first test calls GetHeuristicPenaltyMultiplier directly, with the closest approach and the
 * visited count as plain arguments. The second goes through CostFunctionCarheuristic, which holds
 * pointers to those two values and so follows a search that is still running.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionCarheuristic.h"

#include "Routing/Common/Costs/CostCandidate.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using RouteCompute::CostFunctionCarheuristic;
using RouteCompute::ElementCostContext;
using RoutingTest::CostCandidate;

// What the heuristic reads, set by name. The defaults make every factor 1: both ends 5 km away, the search 2 km
// closer to the target than the start is, a class-2 road entered along its direction from the start's country,
// fastest type, nothing avoided.
struct Inputs
{
    Inputs& ToTarget(double metres) { return Set(toTarget, metres); }
    Inputs& ToStart(double metres) { return Set(toStart, metres); }
    Inputs& StartToTarget(double metres) { return Set(startToTarget, metres); }
    Inputs& RC1ToEnd(double metres) { return Set(rc1ToEnd, metres); }
    Inputs& Closest(double metres) { return Set(closest, metres); }
    Inputs& Visited(int count) { return Set(visited, count); }
    Inputs& RoadClass(int value) { return Set(roadClass, value); }
    Inputs& AgainstDirection() { return Set(positive, false); }
    Inputs& InTransitCountry() { return Set(entryInStart, false); }
    Inputs& Ferry() { return Set(ferry, true); }
    Inputs& Type(Routing::ERouteComputeType value) { return Set(type, value); }
    Inputs& AvoidTolls() { return Set(avoidTolls, true); }
    Inputs& AvoidMotorways() { return Set(avoidMotorways, true); }

    double toTarget = 5000.0;
    double toStart = 5000.0;
    double startToTarget = 10000.0;
    double rc1ToEnd = 0.0;
    // Progress is the start-to-target distance less this value: 10000 - 8000 = 2000 m by default.
    // Rows move it by changing either one.
    double closest = 8000.0;
    int visited = 0;
    int roadClass = 2;
    bool positive = true;
    bool entryInStart = true;
    bool ferry = false;
    Routing::ERouteComputeType type = Routing::Fastest;
    bool avoidTolls = false;
    bool avoidMotorways = false;

private:
    // Returns the object itself so that setters can be chained, and a later call for the same
    // field replaces the earlier value.
    template <class T, class V> Inputs& Set(T& field, V value)
    {
        field = value;
        return *this;
    }
};

// Closest and visited are not copied here, because they belong to the search rather than to the
// road's context; the tests pass them separately.
struct Candidate
{
    explicit Candidate(const Inputs& in)
        : candidate(RoutingTest::ElementWith({{MapReader::RoadClass, in.roadClass}, {MapReader::Ferry, in.ferry}}))
    {
        // The type goes into the settings, which the context reaches through its pointer, and not
        // into the context itself.
        candidate.settings.m_routingSettings.m_eRouteComputeType = in.type;
        ElementCostContext& context = candidate.context;
        context.m_dDistanceToTarget = in.toTarget;
        context.m_dDistanceToStart = in.toStart;
        context.m_dStartToTargetDistance = in.startToTarget;
        context.m_dRC1ToEndDistance = in.rc1ToEnd;
        context.m_bPositiveDirection = in.positive;
        context.m_bEntryInStartMap = in.entryInStart;
        avoids.m_bAvoidTollRoads = in.avoidTolls;
        avoids.m_bAvoidMotorways = in.avoidMotorways;
    }

    CostCandidate candidate;
    Routing::CAvoids avoids;
};

TEST(CostFunctionCarheuristicTest, MultiplierOfEachRule)
{
    // These lambdas return by value, as plain auto drops the reference the setters give. Each call
    // therefore yields a fresh Inputs that a row can alter without touching other rows, and
    // nothing refers to the temporary after it is gone.
    const auto transit = [] { return Inputs().ToStart(160000).ToTarget(160000).InTransitCountry(); };
    // Progress is 260000 - 8000 = 252 km although the road lies just 10 km from the start, so it
    // is far behind the search.
    const auto farIntoJourney = [] { return Inputs().StartToTarget(260000).ToStart(10000); };
    // Here progress is only 410000 - 400000 = 10 km, which keeps the rule for roads behind the
    // progress out of the result.
    const auto longJourney = [] { return Inputs().Closest(400000).StartToTarget(410000).ToStart(250000); };
    // The count must exceed 5000, so 5001 is the first value that switches the rule on.
    const auto manyVertices = [] { return Inputs().Visited(5001).RoadClass(1).ToStart(250000).ToTarget(350000); };
    // Progress is 38000 - 8000 = 30 km, with the road 10 km from the start.
    const auto motorwaysAvoided = [] { return Inputs().AvoidMotorways().StartToTarget(38000).ToStart(10000); };
    struct Case
    {
        const char* name;
        Inputs in;
        double multiplier;
    };
    // Several rules can apply to one road, and their factors multiply: with no closest approach
    // yet, 20 x 20 x 5 = 2000. The rule for avoided motorways instead adds 1000 at the end. Alone
    // it gives 1 + 1000 = 1001, and together with the wrong direction 1000 + 1000 = 2000, where
    // adding first would give 1001 x 1000. The transit distance is cut to whole metres, so
    // 150000.9 counts as 150000 and does not pass the limit.
    const Case cases[] = {
        {"nothing unlikely", Inputs(), 1.0},
        {"against the direction 12 km from the target", Inputs().AgainstDirection().ToTarget(12000), 1000.0},
        {"against the direction 9 km from the target", Inputs().AgainstDirection().ToTarget(9000), 1.0},
        {"80 km out while class-1 roads reach the closest approach", Inputs().RC1ToEnd(100000).ToTarget(90000), 20.0},

        {"class 2 in a transit country 160 km from both ends", transit(), 3.0},
        {"class 1 in a transit country", transit().RoadClass(1), 2.0},
        {"class 0 in a transit country", transit().RoadClass(0), 1.0},
        {"transit country 150000.9 m from the start: whole metres", transit().ToStart(150000.9), 1.0},
        {"transit country, shortest type", transit().Type(Routing::Shortest), 1.0},
        {"transit country, tolls avoided", transit().AvoidTolls(), 1.0},

        {"close to the target before, now 250 km out",
         Inputs().RoadClass(0).Closest(50000).StartToTarget(400000).ToTarget(250000), 20.0},
        {"and far behind the progress from the start",
         Inputs().RoadClass(0).Closest(50000).StartToTarget(1300000).ToTarget(250000).ToStart(150000), 400.0},

        {"class 2 far into a journey", farIntoJourney(), 20.0},
        {"class 3 far into a journey", farIntoJourney().RoadClass(3), 20.0},
        {"class 1 far into a journey, below its threshold", farIntoJourney().RoadClass(1), 1.0},
        {"class 2 far into a journey, shortest type", farIntoJourney().Type(Routing::Shortest), 1.0},
        {"class 2 in the middle of a long journey", longJourney(), 5.0},
        {"class 1 in the middle of a long journey", longJourney().RoadClass(1), 2.0},
        {"no closest approach yet, 250 km from the start",
         Inputs().Closest(std::numeric_limits<double>::max()).ToStart(250000), 20.0 * 20.0 * 5.0},

        {"5000 vertices", manyVertices().Visited(5000), 1.0},
        {"5001 vertices, class 1 far from both ends", manyVertices(), 10.0},
        {"5001 vertices, class 2 far from both ends", manyVertices().RoadClass(2), 20.0},
        {"5001 vertices, class 1 a little nearer", manyVertices().ToStart(100000).ToTarget(250000), 1.5},
        {"5001 vertices, a ferry", manyVertices().Ferry(), 1.0},

        {"motorways avoided, 30 km closed in, 10 km from the start", motorwaysAvoided(), 1001.0},
        {"added after the multiplications", motorwaysAvoided().AgainstDirection().ToTarget(12000), 2000.0},
        {"motorways avoided, 25 km from the start", motorwaysAvoided().ToStart(25000), 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so no setting carries over from one case to the next.
        const Candidate candidate(c.in);
        EXPECT_DOUBLE_EQ(
            GetHeuristicPenaltyMultiplier(candidate.candidate.context, c.in.closest, c.in.visited, candidate.avoids),
            c.multiplier);
    }
}

TEST(CostFunctionCarheuristicTest, WatchesTheSearchAndRestsWhileTheEntryHasNodeFlags)
{
    Candidate candidate(Inputs().AgainstDirection().ToTarget(12000));
    ElementCostContext& context = candidate.candidate.context;
    candidate.candidate.WithMessages();
    // Both variables must live as long as the heuristic, which reads them through the pointers at
    // each evaluation and not just at construction.
    double closest = 8000.0;
    uint32_t visited = 0;
    const CostFunctionCarheuristic heuristic(candidate.avoids, &closest, &visited);
    const auto costAfter = [&]
    {
        // Starts from 2.0 on every call, so each result shows one multiplier alone: 2.0 x 1000 =
        // 2000 for a road against its direction 12 km from the target.
        std::pair<double, double> cost{2.0, 0.0};
        heuristic.Evaluate(context, cost, CostCandidate::Fastest());
        return cost.first;
    };

    EXPECT_DOUBLE_EQ(costAfter(), 2000.0);
    EXPECT_EQ(candidate.candidate.Messages(),
              std::vector<std::string>{"Heuristic penalization multiplier: 1000.000000"});

    // The road still runs against its direction, so without the flags the cost would again be
    // 2000. With them the cost stays at 2.0 and no message is added.
    context.m_wNodeFlags = 5;
    EXPECT_DOUBLE_EQ(costAfter(), 2.0);
    EXPECT_EQ(candidate.candidate.Messages().size(), 1u) << "no message while resting";

    context.m_wNodeFlags = 0;
    // Switches the direction rule off, so that the next result comes from the visited count and
    // the distances alone.
    context.m_bPositiveDirection = true;
    context.m_dDistanceToTarget = 350000;
    context.m_dDistanceToStart = 250000;
    // Changed without building a new heuristic. The inputs now match the row of 5001 vertices with
    // a class 2 road, whose multiplier is 20.
    visited = 5001;  // the search moved on
    // 2.0 x 20 = 40. A count copied at construction would still be 0 and leave the vertices rule
    // off.
    EXPECT_DOUBLE_EQ(costAfter(), 40.0);

    // A null pointer for the closest approach is refused on construction, so Evaluate never has to
    // read through it.
    EXPECT_THROW(CostFunctionCarheuristic(candidate.avoids, nullptr, &visited), std::invalid_argument);
}
}  // namespace
