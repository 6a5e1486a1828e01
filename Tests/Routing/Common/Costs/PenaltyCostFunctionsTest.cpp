/*
 * Runs single penalty cost functions over a candidate road and the road it is entered from, and
 * checks the resulting cost and, in many tests, the messages. The table-driven tests build a new
 * candidate per case, set attributes, settings and context fields on it, and then let After
 * evaluate the function once. The order matters, because two of the short-cut rules also reset
 * their record in the candidate's context, which is checked after the call. Costs are hours under
 * the fastest type and metres under the shortest. A penalty stated in metres is therefore divided
 * by a speed in metres per hour for the first and added unchanged for the second.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionAttributePenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionAvoidedElement.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBadShortcutMitigation.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionClosedRoad.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionJunctions.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionProhibitedManoeuvre.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionTrafficAvoids.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionUTurn.h"
#include "Routing/Source/Routing/Common/Costs/VehicleAttributePenalizers.h"

#include "Routing/Common/Costs/CostCandidate.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using RouteCompute::CarAttributePenalizers;
using RouteCompute::CostFunctionAttributePenalization;
using RouteCompute::CostFunctionAvoidedElement;
using RouteCompute::CostFunctionBadShortcutMitigationAvoids;
using RouteCompute::CostFunctionBadShortcutMitigationRC4;
using RouteCompute::CostFunctionClosedRoad;
using RouteCompute::CostFunctionJunctions;
using RouteCompute::CostFunctionProhibitedManoeuvre;
using RouteCompute::CostFunctionTrafficAvoids;
using RouteCompute::CostFunctionUTurn;
using RouteCompute::IFundamentalTypeBase;
using RouteCompute::PedestrianAttributePenalizers;
using Attributes = RoutingTest::CostCandidate::Attributes;
using Routing::CAvoids;
using RoutingTest::CostCandidate;
using Messages = std::vector<std::string>;

// The avoid rule, the attribute rule and the detour rule all take this pair of attributes for a
// motorway. It sets no Unpaved attribute, so the paved road rule applies to it as well.
const Attributes kMotorwayAttributes = {{MapReader::ControlledAccess, 1}, {MapReader::RoadClass, 0}};
const Attributes kClosed = {{MapReader::DirectionTraffic, 0}};  // no direction open: a pedestrian-only way

// The running cost after one function, starting from cost, with the candidate's messages.
template <class Function>
std::pair<double, Messages> After(const Function& function, CostCandidate& candidate, double cost,
                                  const std::shared_ptr<IFundamentalTypeBase>& type = CostCandidate::Fastest())
{
    // Message recording is switched on before the evaluation; the messages are read from the same
    // candidate afterwards.
    candidate.WithMessages();
    // The function changes the pair in place. Only the first number, the running cost, is handed
    // back; the second starts at zero and is not checked here.
    std::pair<double, double> pair{cost, 0.0};
    function.Evaluate(candidate.context, pair, type);
    // The candidate is passed by non-const reference, so a caller can still inspect what the
    // function changed in its context after this returns.
    return {pair.first, candidate.Messages()};
}

// Checks the order of two steps: first the factor for an avoided kind of road, then the penalty of
// the road avoid, which is added when soft and multiplied when hard. A hard penalty counts only
// above 1, so it can never make a road cheaper.
TEST(PenaltyCostFunctionsTest, AvoidedElementScalesByTheAvoidsThenAppliesTheRoadAvoid)
{
    struct Case
    {
        const char* name;
        Attributes attributes;
        bool softAvoid;
        float avoidPenalty;
        double cost;
        Messages messages;
    };
    // The last case fixes the order. The motorway avoid turns 10 into 130, a factor of 13, and the
    // soft penalty of 2 then gives 132. Adding first would give (10 + 2) * 13 = 156.
    const Case cases[] = {
        {"nothing avoided", {}, false, 1.0f, 10.0, {}},
        {"soft road avoid adds", {}, true, 30.0f, 40.0, {}},
        {"hard road avoid multiplies", {}, false, 5.0f, 50.0, {}},
        {"hard road avoid of 1 or less leaves the cost", {}, false, 0.5f, 10.0, {}},
        {"avoided motorway, then the soft avoid", kMotorwayAttributes, true, 2.0f, 132.0, {"Highway avoid activated"}},
    };
    // One set of avoids serves all cases. Only motorways are avoided, so the cases without
    // attributes show the road avoid alone.
    CAvoids avoids;
    avoids.m_bAvoidMotorways = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CostCandidate candidate(c.attributes);
        candidate.context.m_bSoftAvoid = c.softAvoid;
        candidate.context.m_fAvoidPenalty = c.avoidPenalty;
        const auto [cost, messages] = After(CostFunctionAvoidedElement(avoids), candidate, 10.0);
        EXPECT_DOUBLE_EQ(cost, c.cost);
        EXPECT_EQ(messages, c.messages);
    }
}

// The two vehicles share the rule set but not its factors, and several rules can act on one road.
// The messages come in the order in which the rules run, with the surface rule after the motorway
// or ramp rule but before the walkway rule.
TEST(PenaltyCostFunctionsTest, AttributeRulesOfTheCarAndThePedestrian)
{
    const Attributes ramp = {{MapReader::Ramp, 1}};
    const Attributes unpavedWalkway = {{MapReader::Unpaved, 1}, {MapReader::Walkway, 1}};
    struct Case
    {
        const char* name;
        bool pedestrian;
        Attributes attributes;
        double before;
        double after;
        Messages messages;
    };
    // Factors multiply: a pedestrian on a motorway pays 1 * 50 * 1.1 = 55, because the paved road
    // rule adds its 10 % too. The car's ramp surcharge is 10 % with a ceiling: 1.0 gains 0.1,
    // while 5.0 would gain 0.5 and is held to 0.17.
    const Case cases[] = {
        {"car motorway", false, kMotorwayAttributes, 1.0, 0.98, {"Penalized highway", "Penalized paved road"}},
        {"car ramp: 10 %", false, ramp, 1.0, 1.1, {"Penalized ramp", "Penalized paved road"}},
        {"car ramp: at most 0.17", false, ramp, 5.0, 5.17, {"Penalized ramp", "Penalized paved road"}},
        {"car unpaved walkway: rules that do nothing still write",
         false,
         unpavedWalkway,
         1.0,
         1.0,
         {"Penalized unpaved road", "Penalized walkway"}},
        {"pedestrian motorway, which is paved",
         true,
         kMotorwayAttributes,
         1.0,
         55.0,
         {"Penalized highway", "Penalized paved road"}},
        {"pedestrian paved road", true, {}, 1.0, 1.1, {"Penalized paved road"}},
        {"pedestrian unpaved road", true, {{MapReader::Unpaved, 1}}, 1.0, 1.0, {"Penalized unpaved road"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CostCandidate candidate(c.attributes);
        // The empty second argument says that neither end of the route lies in an IPM block, so
        // that rule has no exemption to give here.
        const CostFunctionAttributePenalization rules(
            c.pedestrian ? PedestrianAttributePenalizers() : CarAttributePenalizers(), {});
        const auto [cost, messages] = After(rules, candidate, c.before);
        EXPECT_DOUBLE_EQ(cost, c.after);
        EXPECT_EQ(messages, c.messages);
    }
}

// A road open only for access to what lies on it (an IPM block) costs 13 times its price, and entered from a road
// open to all it costs what a prohibited manoeuvre does (200 hours to a fastest search): no through road. Within
// 1.5 km of a start or a target that lies in a block it is the route's way out or in, and free; but a route that has
// left its start's block for a road open to all enters none as a short cut.
TEST(PenaltyCostFunctionsTest, AnIPMBlockIsNoThroughRoadAndFreeNearAnEndInsideOne)
{
    // Distances are in metres. The exemption needs both the flag for an end and a short distance
    // to that same end: being near a target that lies outside any block frees nothing, as the last
    // case shows.
    struct Case
    {
        const char* name;
        CostFunctionAttributePenalization::EndsInIPMBlocks ends;
        double toTarget;
        double toStart;
        bool fromABlock;  // the entry's road is in a block too
        double cost;
    };
    // The factor comes before the entry charge: 1 * 13 + 200 = 213, where the reverse order would
    // give (1 + 200) * 13 = 2613. Near a start in a block the factor is dropped but the entry
    // charge stays for a route coming in from an open road, hence 1 + 200 = 201. Near a target in
    // a block both are dropped.
    const Case cases[] = {
        {"target in a block, 1 km away", {.target = true}, 1000.0, 5000.0, false, 1.0},
        {"start in a block, 1 km away, on from a block", {.start = true}, 5000.0, 1000.0, true, 1.0},
        {"start in a block, 1 km away, in from an open road", {.start = true}, 5000.0, 1000.0, false, 201.0},
        {"target in a block, 2 km away, on from a block", {.target = true}, 2000.0, 5000.0, true, 13.0},
        {"target in a block, 2 km away, in from an open road", {.target = true}, 2000.0, 5000.0, false, 213.0},
        {"ends elsewhere, in from an open road", {}, 1000.0, 1000.0, false, 213.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The first set of attributes is the candidate road's, the second the entry road's. The
        // candidate is in a block in every case; only the entry varies.
        CostCandidate candidate(Attributes{{MapReader::IPMblock, 1}},
                                c.fromABlock ? Attributes{{MapReader::IPMblock, 1}} : Attributes{});
        // The entry charge goes by the compute type in the settings, which is separate from the
        // type object that After passes to Evaluate.
        candidate.settings.m_routingSettings.m_eRouteComputeType = Routing::Fastest;
        candidate.context.m_dDistanceToTarget = c.toTarget;
        candidate.context.m_dDistanceToStart = c.toStart;
        const auto [cost, messages] =
            After(CostFunctionAttributePenalization(CarAttributePenalizers(), c.ends), candidate, 1.0);
        EXPECT_DOUBLE_EQ(cost, c.cost);
        // The paved road message appears although the car's paved road rule leaves the price at 1.
        EXPECT_EQ(messages, Messages{"Penalized paved road"}) << "the IPM block rule writes nothing";
    }
}

// Each attribute rule is a callable that can be replaced. An empty one is accepted at construction
// and fails only when a road of its kind is evaluated, so a missing rule can go unnoticed until
// such a road turns up.
TEST(PenaltyCostFunctionsTest, AnEmptiedRuleThrowsWhenItsKindComes)
{
    CostFunctionAttributePenalization::AttributePenalizers penalizers;
    penalizers.Ramp = nullptr;
    const CostFunctionAttributePenalization rules(penalizers, {});
    CostCandidate road(Attributes{});
    // A road that is no ramp never reaches the emptied rule, so the same rules object evaluates it
    // without an exception.
    EXPECT_NO_THROW(After(rules, road, 1.0));
    CostCandidate ramp(Attributes{{MapReader::Ramp, 1}});
    EXPECT_THROW(After(rules, ramp, 1.0), std::bad_function_call);
}

// One function serves both vehicles through its two factors. A car gets a high factor for closed
// roads, while a pedestrian gets a factor above 1 for roads open to traffic and 1 for ways closed
// to it.
TEST(PenaltyCostFunctionsTest, ClosedRoadFactors)
{
    struct Case
    {
        const char* name;
        double closedFactor;
        double openFactor;
        Attributes attributes;
        double cost;
        Messages messages;
    };
    // With a starting cost of 2, a closed road costs the car 2 * 30 = 60 and an open one costs the
    // pedestrian 2 * 1.5 = 3. The message depends on the road being closed, not on a change of
    // price: the pedestrian-only way writes it although its factor is 1.
    const Case cases[] = {
        {"car, open road", 30.0, 1.0, {}, 2.0, {}},
        {"car, closed road", 30.0, 1.0, kClosed, 60.0, {"Closed road penalization activated"}},
        {"car, one-way road is open", 30.0, 1.0, {{MapReader::DirectionTraffic, 1}}, 2.0, {}},
        {"pedestrian, road open to traffic", 1.0, 1.5, {}, 3.0, {}},
        {"pedestrian, pedestrian-only way", 1.0, 1.5, kClosed, 2.0, {"Closed road penalization activated"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CostCandidate candidate(c.attributes);
        const auto [cost, messages] = After(CostFunctionClosedRoad(c.closedFactor, c.openFactor), candidate, 2.0);
        EXPECT_DOUBLE_EQ(cost, c.cost);
        EXPECT_EQ(messages, c.messages);
    }
}

// The charge starts at three roads and is flat: seven roads cost no more than three. Two roads are
// a mere continuation and cost nothing.
TEST(PenaltyCostFunctionsTest, JunctionsOfThreeRoadsCostFiftyMetres)
{
    for (const uint32_t roads : {2u, 3u, 7u})
    {
        SCOPED_TRACE(roads);
        CostCandidate candidate(Attributes{});
        candidate.context.m_nLevelElementCount = roads;
        const auto [cost, messages] = After(CostFunctionJunctions(95000), candidate, 1.0);
        // The 50 metres become time at the reference speed of 95000 metres per hour: 50 / 95000 is
        // about 0.00053 hours, or just under two seconds.
        EXPECT_DOUBLE_EQ(cost, roads >= 3 ? 1.0 + 50.0 / 95000 : 1.0);
        EXPECT_EQ(messages.size(), roads >= 3 ? 1u : 0u);
    }
}

// The penalty grows with the road class number, with the wish to avoid U-turns and with the number
// of recomputes. The default matrix holds it in metres, and the reference speed turns it into
// hours.
TEST(PenaltyCostFunctionsTest, UTurnPenaltyByRoadClassAvoidanceAndRecomputes)
{
    enum class Turn
    {
        None,
        OntoTheRoad,      // back onto the road the entry came by
        OverAnOverlap,    // another road from where the entry ends to where it began, as long
        OnAnotherWay,     // as over an overlap, but another way round (the other half of a closed way)
        RoundAtTheTarget  // an arrival with the target across the road
    };
    struct Case
    {
        const char* name;
        Turn turn;
        uint8_t roadClass;
        bool avoidsUTurns;
        uint8_t recomputes;
        bool ignoreProhibited;
        // Expected penalty in metres; 0 stands for no U-turn charge and no message.
        double metres;
    };
    // The first four cases raise the inputs together, from 1000 to 27000 metres. At 95000 metres
    // per hour the dearest adds about 0.284 hours. The last two cases keep those dearest settings,
    // so that only the missing turn, or the ignored prohibitions, can bring the charge to zero.
    const Case cases[] = {
        {"class 2, not avoided, first computation", Turn::OntoTheRoad, 2, false, 0, false, 1000},
        {"class 2, avoided, one recompute", Turn::OntoTheRoad, 2, true, 1, false, 4000},
        {"class 4, not avoided, two recomputes", Turn::OntoTheRoad, 4, false, 2, false, 9000},
        {"class 4, avoided, three recomputes", Turn::OntoTheRoad, 4, true, 3, false, 27000},
        {"back over an overlapping way", Turn::OverAnOverlap, 2, false, 0, false, 1000},
        {"on round the other half of a closed way", Turn::OnAnotherWay, 2, false, 0, false, 0},
        {"round at the target", Turn::RoundAtTheTarget, 2, false, 0, false, 1000},
        {"no U-turn", Turn::None, 4, true, 3, false, 0},
        {"prohibited manoeuvres ignored", Turn::OntoTheRoad, 4, true, 3, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGraphElement element = RoutingTest::ElementWith({{MapReader::RoadClass, c.roadClass}});
        // For a turn onto the same road the entry is a copy of the candidate's element, taken
        // before the entry's positions and length are set below. In the other cases it is a
        // different road.
        CGraphElement entry = c.turn == Turn::OntoTheRoad ? element : CostCandidate::EntryElement({});
        entry.SetFromPosition({742000, 4374000, 0});
        entry.SetToPosition({742100, 4374000, 0});
        entry.m_dLength = 33.5;
        if (c.turn == Turn::OverAnOverlap || c.turn == Turn::OnAnotherWay)
        {
            // Swapping the ends makes the candidate run from where the entry ends back to where it
            // began. That alone does not make a U-turn, since the other half of a closed way has
            // the same two ends.
            element.SetFromPosition(entry.GetToPosition());
            element.SetToPosition(entry.GetFromPosition());
            // Length tells the two apart. 33.4 against the entry's 33.5 passes as the same stretch
            // driven back, while 32.0, shorter by 1.5, is another way round. The comparison thus
            // needs a tolerance that lies between these differences.
            element.m_dLength = c.turn == Turn::OverAnOverlap ? 33.4 : 32.0;
        }
        CostCandidate candidate(element, entry);
        // This flag alone makes the arrival count as a U-turn; the two roads need not be related.
        candidate.context.m_bTurnsAtTarget = c.turn == Turn::RoundAtTheTarget;
        candidate.settings.m_bAvoidsUTurns = c.avoidsUTurns;
        candidate.settings.m_bIgnoreProhibited = c.ignoreProhibited;
        candidate.settings.m_routingSettings.m_cbRecomputeCount = c.recomputes;
        const auto [cost, messages] =
            After(CostFunctionUTurn(95000, CostFunctionUTurn::GetDefaultPenalizationMatrix()), candidate, 1.0);
        EXPECT_DOUBLE_EQ(cost, 1.0 + c.metres / 95000);
        EXPECT_EQ(messages.size(), c.metres > 0 ? 1u : 0u);
    }
}

// The amount is chosen by the compute type in the settings. After passes the fastest type object
// in every case, and the shortest case still gets its charge in metres.
TEST(PenaltyCostFunctionsTest, ProhibitedManoeuvrePenaltyByComputeType)
{
    struct Case
    {
        const char* name;
        Routing::ERouteComputeType type;
        uint32_t order;
        bool ignoreProhibited;
        double added;
    };
    // The two amounts agree at 60 km/h: 200 hours * 60000 metres per hour = 12000000 metres. An
    // order of 0 means that no prohibited manoeuvre ends here, and a type that is none of the
    // three adds nothing. Orders 2 and 3 are charged alike.
    const Case cases[] = {
        {"shortest", Routing::Shortest, 2, false, 12000000.0},
        {"fastest", Routing::Fastest, 2, false, 200.0},
        {"economic", Routing::Economic, 3, false, 200.0},
        {"unknown type", Routing::ERouteComputeType(0), 2, false, 0.0},
        {"no prohibited manoeuvre", Routing::Fastest, 0, false, 0.0},
        {"prohibited manoeuvres ignored", Routing::Fastest, 2, true, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CostCandidate candidate(Attributes{});
        candidate.settings.m_routingSettings.m_eRouteComputeType = c.type;
        candidate.settings.m_bIgnoreProhibited = c.ignoreProhibited;
        candidate.context.m_nProhibitedOrder = c.order;
        const auto [cost, messages] = After(CostFunctionProhibitedManoeuvre(), candidate, 1.0);
        EXPECT_DOUBLE_EQ(cost, 1.0 + c.added);
    }
}

// The charge falls on entering a jam, not on driving along it, and only when the road entered has
// a lower class number than the road left.
TEST(PenaltyCostFunctionsTest, TrafficAvoidOnAMoreImportantRoadCostsAMinute)
{
    struct Case
    {
        const char* name;
        uint8_t entryClass;
        bool entryAvoided;
        bool elementAvoided;
        double added;
    };
    // 0.017 hours is about 61 seconds. Each of the last three cases drops one condition of the
    // first: the entry is already avoided, its class is equal, or the candidate is not avoided.
    const Case cases[] = {
        {"from a minor road into the jam", 4, false, true, 0.017},
        {"along the jam", 4, true, true, 0.0},
        {"from a road as important", 1, false, true, 0.0},
        {"no jam", 4, false, false, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CostCandidate candidate(Attributes{{MapReader::RoadClass, 1}},
                                Attributes{{MapReader::RoadClass, c.entryClass}});
        CAvoids avoids;
        // The avoids are filled after the candidate is built, because they are keyed by its own
        // two elements.
        if (c.elementAvoided)
            avoids.AddRoadAvoid(candidate.context.m_element);
        if (c.entryAvoided)
            avoids.AddRoadAvoid(candidate.entry.Road().Element());
        const auto [cost, messages] = After(CostFunctionTrafficAvoids(avoids), candidate, 1.0);
        EXPECT_DOUBLE_EQ(cost, 1.0 + c.added);
    }
}

// A route that leaves an avoided road and soon rejoins one has gained nothing but a detour. The
// rule charges for the distance driven since, and it needs an avoided candidate, an entry that is
// not avoided and a distance above zero.
TEST(PenaltyCostFunctionsTest, RejoiningAnAvoidedRoadChargesTheDetour)
{
    const Attributes tollRoad = {{MapReader::Toll, 1}};
    struct Case
    {
        const char* name;
        std::function<void(CAvoids&)> avoid;
        Attributes attributes;
        Attributes entryAttributes;
        double sinceAvoided;
        double hours;  // added
    };
    const auto motorways = [](CAvoids& a) { a.m_bAvoidMotorways = true; };
    // The distance is cut to whole metres, multiplied by 15 and driven at 20000 metres per hour:
    // 1000.7 becomes 1000, and 15 * 1000 / 20000 = 0.75 hours. For 400 metres it is 0.3 hours.
    const Case cases[] = {
        {"rejoining an avoided motorway 1 km later", motorways, kMotorwayAttributes, {}, 1000.7, 15000.0 / 20000},
        {"rejoining a toll road avoided in its country",
         [](CAvoids& a) { a.SetCountryAvoid(Library::CIso("deu"), CAvoids::tolls); },
         tollRoad,
         {},
         400.0,
         6000.0 / 20000},
        {"never left an avoided area", motorways, kMotorwayAttributes, {}, 0.0, 0.0},
        {"staying on the motorway", motorways, kMotorwayAttributes, kMotorwayAttributes, 1000.0, 0.0},
        {"motorways not avoided", [](CAvoids&) {}, kMotorwayAttributes, {}, 1000.0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAvoids avoids;
        c.avoid(avoids);
        CostCandidate candidate(c.attributes, c.entryAttributes);
        candidate.context.m_dDistanceSinceAvoidedArea = c.sinceAvoided;
        const auto [cost, messages] = After(CostFunctionBadShortcutMitigationAvoids(avoids), candidate, 1.0);
        EXPECT_DOUBLE_EQ(cost, 1.0 + c.hours);
        // A charge sets the distance back to zero, so the same detour is not charged again further
        // on. Without a charge the distance has to stay as it was.
        EXPECT_EQ(candidate.context.m_dDistanceSinceAvoidedArea, c.hours > 0 ? 0.0 : c.sinceAvoided);
        EXPECT_EQ(messages, c.hours > 0 ? Messages{"Avoid violation bad shortcut detected!"} : Messages{});
    }
}

// The rule remembers the name offset of the road left for local roads and the distance since.
// Coming from class 4 back onto a more important road of that name is charged at the same rate as
// a rejoined avoided road.
TEST(PenaltyCostFunctionsTest, ReturningFromLocalRoadsToTheRoadLeftChargesTheDetour)
{
    constexpr uint32_t kLeftRoadName = 77;
    constexpr uint32_t kNoName = CGraphElement::kNoOffset;
    struct Case
    {
        const char* name;
        uint8_t entryClass;
        uint8_t roadClass;
        uint32_t leftName;
        uint32_t nameOffset;
        double hours;  // added
        double detour = 800.9;
        bool returns = true;  // the return clears the record
    };
    // Two distances are at work. The threshold looks at the entry's record, while the charge uses
    // the candidate's: with a detour of 150 the entry holds 100, which just qualifies, and the
    // charge is 15 * 150 / 20000 = 0.1125 hours. With 149 the entry holds 99 and the return is
    // free.
    const Case cases[] = {
        {"back onto the road left", 4, 2, kLeftRoadName, kLeftRoadName, 15 * 800.0 / 20000},
        // Side data at offset 0 is a road's as any other: taken for no stretch, that road's returns were free.
        {"back onto the road whose side data comes first", 4, 2, 0, 0, 15 * 800.0 / 20000},
        // The detour before the road rejoined is what counts.
        {"back after 100 m", 4, 2, kLeftRoadName, kLeftRoadName, 15 * 150.0 / 20000, 150.0},
        // Shorter than a block: the mouth of a side street, no way round through the neighbourhood.
        {"back after 99 m", 4, 2, kLeftRoadName, kLeftRoadName, 0.0, 149.0},
        {"back after 9.3 m", 4, 2, kLeftRoadName, kLeftRoadName, 0.0, 59.3},
        {"onto another road", 4, 2, kLeftRoadName, 78, 0.0, 800.9, false},
        {"still on local roads", 4, 4, kLeftRoadName, kLeftRoadName, 0.0, 800.9, false},
        // Back on the road left over another main road: the stretch is over, and a later one begins afresh.
        {"not coming from a local road", 3, 2, kLeftRoadName, kLeftRoadName, 0.0},
        {"from a main road onto another", 3, 2, kLeftRoadName, 78, 0.0, 800.9, false},
        // Unnamed roads share the no-name offset; one is not told from another.
        {"from an unnamed road onto another", 4, 2, kNoName, kNoName, 0.0, 800.9, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The entry's record holds the detour; the candidate's the 50 m of the road rejoined too.
        CostCandidate candidate(RoutingTest::ElementWith({{MapReader::RoadClass, c.roadClass}}),
                                CostCandidate::EntryElement({{MapReader::RoadClass, c.entryClass}}),
                                {c.leftName, c.detour - 50.0});
        candidate.context.m_element.m_nNameOffset = c.nameOffset;
        // The name and distance are set by hand to the state the candidate would hold on arrival;
        // the function only reads and clears them.
        candidate.context.m_nRC4EntryNameOffset = c.leftName;
        candidate.context.m_dRC4Distance = c.detour;
        const auto [cost, messages] = After(CostFunctionBadShortcutMitigationRC4(), candidate, 1.0);
        EXPECT_DOUBLE_EQ(cost, 1.0 + c.hours);
        // A return ends the stretch whether or not it was charged, so even a free return clears
        // the name. Otherwise the stretch goes on and the name must survive. For unnamed roads
        // both outcomes are the same value, so that case really rests on the cost.
        EXPECT_EQ(candidate.context.m_nRC4EntryNameOffset, c.returns ? CGraphElement::kNoOffset : c.leftName);
        EXPECT_EQ(messages, c.hours > 0 ? Messages{"RC4 bad shortcut detected!"} : Messages{});
    }
}

// The road left (name 77, class 2) runs east from W to L, where a stretch of 300 m of local roads leaves it; the
// return onto a road of that name heading back west is a loop to turn round, which skips none of the road: priced as
// a bad short cut, it made routes turn back on the road itself. So is a return onto W-L itself, round the block to
// drive it again (to a target behind the start on a one-way road): priced, it made such a leg cost half an hour more
// than its drive. Heading on, or across, it is a short cut.
//
//   W------>L---->E
//           |
//           ~~~~~~~ (local roads)
TEST(PenaltyCostFunctionsTest, AReturnHeadingBackAlongTheRoadLeftIsNoBadShortCut)
{
    constexpr uint32_t kLeftRoadName = 77;
    constexpr uint32_t kLeftRoad = 100;
    // Every road built here carries the same name, so the name alone cannot decide the outcome.
    // Direction and road offset make the difference.
    const auto road = [](uint8_t roadClass, Library::LONGPOSITION from, Library::LONGPOSITION to, uint32_t offset)
    {
        CGraphElement element = RoutingTest::ElementWith({{MapReader::RoadClass, roadClass}});
        element.m_nNameOffset = kLeftRoadName;
        element.m_nRoadOffset = offset;
        element.SetFromPosition({from, 0});
        element.SetToPosition({to, 0});
        return element;
    };
    const Library::LONGPOSITION w(0, 0);
    const Library::LONGPOSITION l(1000, 0);
    // The entry for the road left. Its address goes into each candidate below, so it is declared
    // outside the loop and outlives them all. The rule needs it for the direction and offset of
    // that road.
    RouteCompute::PriorityFrontEntry left(0.0, 0.0, road(2, w, l, kLeftRoad), nullptr, 0, 0, 0, 0.0,
                                          RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, nullptr, nullptr);
    CGraphElement local = CostCandidate::EntryElement({{MapReader::RoadClass, 4}});
    local.SetFromPosition({l, 0});
    local.SetToPosition({Library::LONGPOSITION(1400, -200), 0});
    // W-L heads east like the road left, so a test of direction alone would charge it; it is free
    // because its road offset is the same 100. The charged cases add 15 * 350 / 20000 = 0.2625
    // hours.
    const struct
    {
        const char* name;
        Library::LONGPOSITION from;
        Library::LONGPOSITION to;
        uint32_t roadOffset;
        double hours;  // added
    } cases[] = {
        {"back west", Library::LONGPOSITION(1400, 0), l, 101, 0.0},
        {"round the block onto W-L", w, l, kLeftRoad, 0.0},
        {"on east", Library::LONGPOSITION(1400, 0), Library::LONGPOSITION(1800, 0), 102, 15 * 350.0 / 20000},
        {"north, across", Library::LONGPOSITION(1400, -100), Library::LONGPOSITION(1400, 0), 103, 15 * 350.0 / 20000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The local road's own record holds 300 metres, well above the 100 needed, so the free
        // cases are not free for being short.
        CostCandidate candidate(road(2, c.from, c.to, c.roadOffset), local, {kLeftRoadName, 300.0}, 0.0, &left);
        candidate.context.m_nRC4EntryNameOffset = kLeftRoadName;
        candidate.context.m_dRC4Distance = 350.0;
        EXPECT_DOUBLE_EQ(After(CostFunctionBadShortcutMitigationRC4(), candidate, 1.0).first, 1.0 + c.hours);
        // The stretch ends in all four cases, including the two free ones.
        EXPECT_EQ(candidate.context.m_nRC4EntryNameOffset, CGraphElement::kNoOffset);
    }
}

TEST(PenaltyCostFunctionsTest, DistancePenaltiesAreMetresUnderTheShortestType)
{
    CostCandidate candidate(Attributes{});
    candidate.context.m_nLevelElementCount = 3;
    // The charge is added without the reference speed: 120 + 50 = 170. Dividing here too would mix
    // hours into a sum of metres.
    EXPECT_DOUBLE_EQ(After(CostFunctionJunctions(95000), candidate, 120.0, CostCandidate::Shortest()).first, 170.0);
}

// The speed is a divisor, so zero is rejected in the constructor, before any road can be priced
// with it.
TEST(PenaltyCostFunctionsTest, AReferenceSpeedOfZeroIsRefused)
{
    EXPECT_THROW(CostFunctionJunctions(0), std::invalid_argument);
    EXPECT_THROW(CostFunctionUTurn(0, CostFunctionUTurn::GetDefaultPenalizationMatrix()), std::invalid_argument);
}
}  // namespace
