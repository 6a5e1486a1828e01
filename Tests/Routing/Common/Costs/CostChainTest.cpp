/*
 * Tests the steps that price a candidate road, singly and joined in an ElementCostManager. Each
 * step receives the same pair, the cost first and the priority second, together with the
 * candidate's context and a cost type that measures in metres (shortest) or hours (fastest). Basic
 * penalization sets the cost from length and speed, the avoid step adds its penalty, and the final
 * step adds the path cost and derives the priority. That order matters, since the final step
 * builds on whatever cost it finds. Refused arguments and the switch for messages are covered as
 * well.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionAvoidedElement.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBasicPenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionDeviseFinalCostAndPriority.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionJunctions.h"
#include "Routing/Source/Routing/Common/Costs/ElementCostManager.h"

#include "Routing/Common/Costs/CostCandidate.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using RouteCompute::CostFunctionAvoidedElement;
using RouteCompute::CostFunctionBasicPenalization;
using RouteCompute::CostFunctionDeviseFinalCostAndPriority;
using RouteCompute::CostFunctionJunctions;
using RouteCompute::ElementCostManager;
using RouteCompute::IFundamentalTypeBase;
using RoutingTest::CostCandidate;
using RoutingTest::ElementWith;

constexpr uint8_t kCategory = 3;
constexpr uint8_t kCategorySpeed = 45;  // km/h, the speed level of kCategory in these tests
// The index into m_arrSpeedChange. Kilometre gives this class to ordinary roads too, so class
// alone doesn't make the speed change apply; the ferry attribute does.
constexpr uint8_t kFerryClass = 2;

// A kilometre of road of speed category 3 with an average speed (the speed at any time without profiles).
CGraphElement Kilometre(uint8_t averageSpeed, bool ferry = false)
{
    CGraphElement element = ElementWith({{MapReader::SpeedCategory, kCategory},
                                         {MapReader::RoadClass, kFerryClass},
                                         {MapReader::Ferry, ferry ? 1 : 0}});
    // Over one kilometre the hours are the reciprocal of the speed in km/h, so 50 km/h costs 1 /
    // 50 = 0.02.
    element.m_dLength = 1000.0;
    // An average of 0 leaves no speed at time, which sends the correction to the speed level
    // tables.
    element.SetSpeed(averageSpeed);
    return element;
}

TEST(CostChainTest, BasicPenalizationPricesTheLengthAtTheCorrectedSpeed)
{
    struct Case
    {
        const char* name;
        uint8_t configuredSpeed;
        bool fixedSpeed;
        CGraphElement element;
        double hours;  // fastest type
    };
    // A configured speed that isn't fixed is a cap: 30 lowers 50 to 30, 80 leaves it at 50, and 0
    // sets no cap. A fixed one replaces the speed, even when it is 0, which then counts as 0.001
    // km/h and makes the kilometre last 1000 hours. The ferry without a speed gets 45 x 0.5 =
    // 22.5, cut to 22.
    const Case cases[] = {
        {"speed at time", 0, false, Kilometre(50), 1.0 / 50},
        {"speed at time capped by the configured speed", 30, false, Kilometre(50), 1.0 / 30},
        {"configured speed above the speed at time", 80, false, Kilometre(50), 1.0 / 50},
        {"fixed pedestrian speed", 5, true, Kilometre(50), 1.0 / 5},
        {"no speed at time: speed level of the category", 0, false, Kilometre(0), 1.0 / kCategorySpeed},
        {"ferry without speed at time: level x speed change, truncated", 0, false, Kilometre(0, true), 1.0 / 22},
        {"ferry with a speed at time keeps it", 0, false, Kilometre(30, true), 1.0 / 30},
        {"speed 0 counts as 1 m/h, never a division by zero", 0, true, Kilometre(50), 1000.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CostCandidate candidate(c.element);
        // The context points at the candidate's own settings, so changes made after construction
        // still reach Evaluate, and one row's tables can't affect the next.
        candidate.settings.m_arrSpeedLevels.at(kCategory) = kCategorySpeed;
        candidate.settings.m_arrSpeedChange.at(kFerryClass) = 0.5f;  // 22.5 km/h
        // Starts away from zero so that a step which added to the pair would show: 7.02 instead of
        // 0.02 for the first row.
        std::pair<double, double> cost{7.0, 0.0};
        CostFunctionBasicPenalization(c.configuredSpeed, c.fixedSpeed, nullptr)
            .Evaluate(candidate.context, cost, CostCandidate::Fastest());
        EXPECT_DOUBLE_EQ(cost.first, c.hours) << "replaces what the pair held";
    }
}

TEST(CostChainTest, SpeedCorrectionRefusesClassesAndCategoriesOutsideTheTables)
{
    // The speed of 0 is needed here. A ferry with a speed at time keeps it and would have no use
    // for the speed change of its class.
    CostCandidate ferry(Kilometre(0, true));
    ferry.context.m_byRoadClass = 6;
    EXPECT_THROW(AvgSpeedCorrection(ferry.context, nullptr), std::out_of_range);
    CostCandidate road(Kilometre(0));
    // Overwritten after construction, because the constructor copies the valid category 3 from the
    // attributes.
    road.context.m_bySpeedCategory = 8;
    EXPECT_THROW(AvgSpeedCorrection(road.context, nullptr), std::out_of_range);
}

// The estimate is the rest of the way at the cheapest a metre costs, a motorway's 98%: at the top speed level
// (131 km/h) for the fastest type, whatever the road class, a ramp or the reference speed.
TEST(CostChainTest, FinalStepAddsThePathCostAndTheEstimateToTheTarget)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<IFundamentalTypeBase> type;
        // Cost and priority as they enter the final step, and below as they leave it. 98% of 9500
        // m is 9310 m, so the shortest row ends at 130 + 9310 = 9440, while the fastest row adds
        // 9310 m at 131 km/h, about 0.071 hours. A negative cost passes through with neither half
        // changed.
        std::pair<double, double> before;
        std::pair<double, double> after;
    };
    // Path cost 10, 9500 m to the target.
    const Case cases[] = {
        {"shortest", CostCandidate::Shortest(), {120.0, 0.0}, {130.0, 10.0 + 120.0 + 9310.0}},
        {"fastest", CostCandidate::Fastest(), {0.5, 0.0}, {10.5, 10.5 + 9310.0 / 131000.0}},
        {"negative cost left alone", CostCandidate::Shortest(), {-1.0, 0.0}, {-1.0, 0.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The last argument is the entry's cost, the 10 that the step adds as path cost.
        CostCandidate candidate(ElementWith({{MapReader::RoadClass, 4}, {MapReader::Ramp, 1}}),
                                CostCandidate::EntryElement({}), RouteCompute::PriorityFrontEntry::kNoRC4Stretch, 10.0);
        candidate.context.m_dDistanceToTarget = 9500.0;
        std::pair<double, double> cost = c.before;
        CostFunctionDeviseFinalCostAndPriority().Evaluate(candidate.context, cost, c.type);
        EXPECT_DOUBLE_EQ(cost.first, c.after.first);
        EXPECT_DOUBLE_EQ(cost.second, c.after.second);
    }
}

TEST(CostChainTest, ManagerRunsTheFunctionsInOrderOnOnePair)
{
    using Chain = ElementCostManager<CostFunctionBasicPenalization, CostFunctionAvoidedElement,
                                     CostFunctionDeviseFinalCostAndPriority>;
    Routing::CAvoids avoids;
    // The shortest type prices metres, so the fixed speed of 5 appears in the message but leaves
    // the 120 m at a cost of 120.
    Chain chain(CostCandidate::Shortest(), CostFunctionBasicPenalization(5, true, nullptr),
                CostFunctionAvoidedElement(avoids), CostFunctionDeviseFinalCostAndPriority());

    CGraphElement element = ElementWith({{MapReader::RoadClass, 4}});
    element.m_dLength = 120.0;
    CostCandidate candidate(element, CostCandidate::EntryElement({}), RouteCompute::PriorityFrontEntry::kNoRC4Stretch,
                            1000.0);
    // Has to come before EvaluateNode, since the steps write messages only while extended
    // information is on.
    candidate.WithMessages();
    candidate.context.m_dDistanceToTarget = 300.0;
    // The avoids are left at their defaults, so this penalty of 30 is what raises the cost from
    // 120 to 150.
    candidate.context.m_bSoftAvoid = true;
    candidate.context.m_fAvoidPenalty = 30.0f;
    candidate.context.m_nTimeAtStart = 60;
    candidate.context.m_nTimeAtEnd = 147;

    const auto [cost, priority] = chain.EvaluateNode(candidate.context);
    // The basic cost of 120 and the penalty of 30 come on top of the entry's 1000, giving 1150.
    // The priority adds 98% of the 300 m left, 294, and reaches 1444.
    EXPECT_DOUBLE_EQ(cost, 1000.0 + 120.0 + 30.0);
    EXPECT_DOUBLE_EQ(priority, 1000.0 + 150.0 + 294.0);
    EXPECT_EQ(candidate.Messages(),
              (std::vector<std::string>{"Basic penalization cost: 120.000000 at average speed: 5 calculated at "
                                        "time: 60 with ETA: 147",
                                        "Final cost: 1150.000000 final priority: 1444.000000"}));

    // A chain without a cost type is refused on construction, before a candidate can be priced
    // with it.
    EXPECT_THROW(Chain(nullptr, CostFunctionBasicPenalization(5, true, nullptr), CostFunctionAvoidedElement(avoids),
                       CostFunctionDeviseFinalCostAndPriority()),
                 std::invalid_argument);
}

TEST(CostChainTest, NoMessagesWithoutExtendedInformation)
{
    ElementCostManager<CostFunctionBasicPenalization, CostFunctionDeviseFinalCostAndPriority> chain(
        CostCandidate::Shortest(), CostFunctionBasicPenalization(5, true, nullptr),
        CostFunctionDeviseFinalCostAndPriority());
    // WithMessages is deliberately not called, so the two steps that wrote messages in the test
    // above must stay silent here.
    CostCandidate candidate(ElementWith({{MapReader::RoadClass, 4}}));
    chain.EvaluateNode(candidate.context);
    EXPECT_TRUE(candidate.context.m_debugMessages.empty());
}

TEST(CostChainTest, AReferenceSpeedOfZeroIsRefused)
{
    // The constructor itself throws, so no junction step with this speed can get into a chain.
    EXPECT_THROW(CostFunctionJunctions(0), std::invalid_argument);
}
}  // namespace
