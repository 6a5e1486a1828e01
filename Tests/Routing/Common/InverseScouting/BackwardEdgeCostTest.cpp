/*
 * Checks the price a backward search puts on driving an adjacent road into the junction where a
 * front entry stands, or its refusal to use that road, given as an empty optional. The fixture
 * holds settings, avoids, a manoeuvre record and a two-entry path towards the target. Tests change
 * these members and then call Cost, which builds a fresh BackwardEdgeCost over them and prices one
 * edge against the entry. Most expectations use shortest-route costs, where the numbers are plain
 * metres; one test covers fastest-route costs.
 */
#include "Routing/Source/Routing/Common/InverseScouting/BackwardEdgeCost.h"

#include "Routing/Support/CarSettings.h"

#include "Routing/Source/Routing/Common/InverseScouting/AdjacentEdge.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/Library/CountryCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace
{
using RouteCompute::AdjacentEdge;
using RouteCompute::AdjacentEdgeContext;
using RouteCompute::BackwardEdgeCost;
using RouteCompute::PriorityFrontEntries;
using RouteCompute::PriorityFrontEntry;

using MorvaTest::kGermany;
const Library::LONGPOSITION_XYZ kTarget{742000, 4374000, 0};
constexpr uint32_t kEdgeRoad = 7;
constexpr uint32_t kEntryRoad = 8;
constexpr uint32_t kBeyondRoad = 9;  // the road after the entry's, towards the target
// Turns penalties given in metres into time for fastest routes; in shortest-route costs the
// penalties count as metres directly.
constexpr uint32_t kReferenceSpeed = 65000;

// Uses the same country as ElementOfClass, so an id in a manoeuvre record equals the id of an
// element with the same road offset.
MapReader::CObjectId RoadId(uint32_t offset)
{
    CGraphElement element;
    element.m_nRoadOffset = offset;
    element.SetIso(kGermany);
    return element.GetRoadId();
}

CGraphElement ElementOfClass(uint32_t road, int roadClass, std::map<MapReader::ERoadAttribute, int> attributes = {})
{
    CGraphElement element;
    element.m_nRoadOffset = road;
    element.m_dLength = 100.0;
    element.SetIso(kGermany);
    element.SetSpeed(50);
    // The point offsets follow from the road offset, 107 and 207 for road 7, so the test roads do
    // not share end points and a road avoid can be matched to one of them.
    element.m_nFromPointOffset = 100 + road;
    element.m_nToPointOffset = 200 + road;
    element.SetToPosition({kTarget.lX + 5000, kTarget.lY, 0});  // about 4 km east of the target
    element.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    element.m_attributes.SetAttribute2(0, 0);
    element.m_attributes.SetAttributeValue(MapReader::RoadClass, roadClass);
    for (const auto& [attribute, value] : attributes)
        element.m_attributes.SetAttributeValue(attribute, value);
    return element;
}

// Works on its own copy and puts the road's end exactly on the target, for rules that depend on
// the distance to it.
CGraphElement AtTarget(CGraphElement element)
{
    element.SetToPosition(kTarget);
    return element;
}

CGraphElement Named(CGraphElement element, uint32_t name)
{
    element.m_nNameOffset = name;
    return element;
}

// A record of the sequences, each a list of road offsets.
std::shared_ptr<MapReader::ProhibitedManeuver> ManeuverRecord(const std::vector<std::vector<uint32_t>>& sequences)
{
    auto record = std::make_shared<MapReader::ProhibitedManeuver>();
    for (const auto& sequence : sequences)
    {
        for (const uint32_t road : sequence)
            record->roadIds.push_back(RoadId(road));
        // An empty id closes each sequence, so {{3}, {8}} is stored as 3, empty, 8, empty. The
        // longest length below does not count that terminator.
        record->roadIds.push_back(MapReader::CRoadIdImpl::CreateEmpty());
        record->maxSequenceLength = std::max(record->maxSequenceLength, int32_t(sequence.size()));
    }
    return record;
}

void ExpectCost(const std::optional<double>& cost, const std::optional<double>& expected)
{
    // Stops before the dereference when just one side has a value. The assertion leaves only this
    // helper, so the caller's loop goes on to its next case.
    ASSERT_EQ(cost.has_value(), expected.has_value());
    if (cost)
    {
        EXPECT_DOUBLE_EQ(*cost, *expected);
    }
}

class BackwardEdgeCostTest : public testing::Test
{
protected:
    BackwardEdgeCostTest()
    {
        m_settings.m_routingSettings.m_eRouteComputeType = Routing::Shortest;  // costs in metres
        m_settings.m_arrSpeedChange.fill(1.0f);
        // The search grows from the target, so an entry's predecessor is the next road towards it:
        // from m_pEntry the drive goes over road 8, then road 9.
        PriorityFrontEntry* beyond = Entry(kBeyondRoad, nullptr);
        m_pEntry = Entry(kEntryRoad, beyond);
    }

    // Prices the element against m_pEntry. The flag into says the road is open towards the
    // junction, the direction the route would drive it, and away says it is open in the opposite
    // direction.
    std::optional<double> Cost(const CGraphElement& element, bool into = true, bool away = true,
                               bool moreThanTwo = false, bool targetInIPMBlock = false)
    {
        AdjacentEdgeContext context;
        context.m_nProhibitedOffset = 42;
        context.m_bPositiveDirection = into;
        context.m_bNegativeDirection = away;
        context.m_bJunctionOfMoreThanTwo = moreThanTwo;
        const BackwardEdgeCost cost(m_settings, m_avoids, kReferenceSpeed, kTarget, targetInIPMBlock,
                                    [this](int offset, const Library::CIso&, const MapReader::CObjectId&)
                                    {
                                        // The offset from the context has to reach the lookup
                                        // unchanged. The record is read from the fixture at that
                                        // moment, so a test must set m_record before calling Cost.
                                        EXPECT_EQ(offset, 42);
                                        return m_record;
                                    });
        return cost(AdjacentEdge(element, context), *m_pEntry);
    }

    PriorityFrontEntry* Entry(uint32_t road, PriorityFrontEntry* predecessor)
    {
        return RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            m_entries, 0, 0, ElementOfClass(road, 2), predecessor, 0, 0, 0, 0.0,
            RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, nullptr, nullptr);
    }

    Routing::CRouteComputeSettings m_settings{RoutingTest::CarSettings()};
    Routing::CAvoids m_avoids;
    std::shared_ptr<MapReader::ProhibitedManeuver> m_record;
    PriorityFrontEntries m_entries;
    PriorityFrontEntry* m_pEntry = nullptr;
};

// Shortest costs: a 100 m road costs 100, a penalty of m metres costs m.
TEST_F(BackwardEdgeCostTest, EachRuleOfTheRoadPricesIt)
{
    m_avoids.m_bAvoidTollRoads = true;
    const struct
    {
        const char* name;
        CGraphElement element;
        // Being closed into the junction drops a main road, and a minor one if it is open the
        // other way. A minor road closed both ways stays usable at a high price, 100 * 30 + 2000 =
        // 5000.
        bool into;
        bool away;
        bool moreThanTwo;
        // Lifts the surcharge for an IPM block only together with a short distance to the target:
        // 4 km away the road still costs 1300, at the target 100.
        bool targetInIPMBlock;
        std::optional<double> expected;
    } cases[] = {
        {"open road", ElementOfClass(kEdgeRoad, 2), true, true, false, false, 100.0},
        {"open into the junction only", ElementOfClass(kEdgeRoad, 2), true, false, false, false, 100.0},
        {"main road closed into the junction", ElementOfClass(kEdgeRoad, 2), false, false, false, false, std::nullopt},
        {"minor road one-way away from the junction", ElementOfClass(kEdgeRoad, 3), false, true, false, false,
         std::nullopt},
        {"minor road closed both ways", ElementOfClass(kEdgeRoad, 3), false, false, false, false, 100.0 * 30 + 2000},
        {"boarding a ferry", ElementOfClass(kEdgeRoad, 2, {{MapReader::Ferry, 1}}), true, true, false, false,
         100.0 + 22000},
        {"IPM block", ElementOfClass(kEdgeRoad, 2, {{MapReader::IPMblock, 1}}), true, true, false, false, 1300.0},
        {"IPM block, target in one 4 km away", ElementOfClass(kEdgeRoad, 2, {{MapReader::IPMblock, 1}}), true, true,
         false, true, 1300.0},
        {"avoided toll road", ElementOfClass(kEdgeRoad, 2, {{MapReader::Toll, 1}}), true, true, false, false, 1300.0},
        {"ramp", ElementOfClass(kEdgeRoad, 2, {{MapReader::Ramp, 1}}), true, true, false, false, 150.0},
        {"motorway", ElementOfClass(kEdgeRoad, 2, {{MapReader::ControlledAccess, 1}}), true, true, false, false, 98.0},
        {"junction of three", ElementOfClass(kEdgeRoad, 2), true, true, true, false, 150.0},
        {"IPM block, target in one nearby", AtTarget(ElementOfClass(kEdgeRoad, 2, {{MapReader::IPMblock, 1}})), true,
         true, false, true, 100.0},
        {"local road of another name", Named(ElementOfClass(kEdgeRoad, 4), 5), true, true, false, false, 250.0},
        {"local road of the same name", Named(ElementOfClass(kEdgeRoad, 4), 3), true, true, false, false, 100.0},
        {"local road without a name", ElementOfClass(kEdgeRoad, 4), true, true, false, false, 100.0},
        {"main road of another name", Named(ElementOfClass(kEdgeRoad, 3), 5), true, true, false, false, 100.0},
    };
    // Gives the entry's road a name to compare with. A class 4 road named 5 then costs 250, while
    // the same name, no name at all or a class 3 road leaves the cost at 100.
    m_pEntry->GetCurrentElement().m_nNameOffset = 3;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectCost(Cost(c.element, c.into, c.away, c.moreThanTwo, c.targetInIPMBlock), c.expected);
    }
    // An out-of-range class throws instead of giving an empty cost, which would read as a dropped
    // road.
    EXPECT_THROW(Cost(ElementOfClass(kEdgeRoad, 6)), std::out_of_range);
}

TEST_F(BackwardEdgeCostTest, TheFastestCostIsTheTimeAtTheFactoredSpeedAndPenaltiesAtTheReferenceSpeed)
{
    m_settings.m_routingSettings.m_eRouteComputeType = Routing::Fastest;
    m_settings.m_arrSpeedChange[2] = 0.9f;
    // Time is in hours: 50 km/h times the class factor 0.9 is 45000 metres an hour, so 100 m cost
    // 100 / 45000.
    EXPECT_DOUBLE_EQ(*Cost(ElementOfClass(kEdgeRoad, 2)), 100.0 / 45000);
    // The junction penalty of 50 m is divided by the reference speed and so does not feel the
    // factor 0.9.
    EXPECT_DOUBLE_EQ(*Cost(ElementOfClass(kEdgeRoad, 2), true, true, /*moreThanTwo=*/true),
                     100.0 / 45000 + 50.0 / kReferenceSpeed);
    // A ferry goes at the speed of level 0 (road class 0) or 3, with the factor of class 0 or 2.
    m_settings.m_arrSpeedLevels[3] = 20;
    // The element's own speed of 50 plays no part here: level 3 gives 20, and the class 2 factor
    // makes it 18 km/h.
    EXPECT_DOUBLE_EQ(*Cost(ElementOfClass(kEdgeRoad, 4, {{MapReader::Ferry, 1}})),
                     100.0 / 18000 + 42000.0 / kReferenceSpeed);
}

TEST_F(BackwardEdgeCostTest, ARoadAvoidScalesOrAddsAndAFullDropDropsTheRoad)
{
    const CGraphElement element = ElementOfClass(kEdgeRoad, 2);
    // Adds an avoid for exactly this road, matched by its two end points, and prices the road. The
    // avoid stays in m_avoids afterwards, so it has to be removed before the next penalty is
    // tried.
    const auto avoiding = [&](float penalty)
    {
        m_avoids.AddTmpRoadAvoid(CRoadAvoid(element.m_nFromPointOffset, element.GetToPointOffset(), 0, penalty,
                                            kGermany, NoDimensionalRestriction, false, 0.0));
        return Cost(element);
    };
    EXPECT_DOUBLE_EQ(*avoiding(20.0f), 120.0);
    m_avoids.RemoveRoadAvoids();
    EXPECT_DOUBLE_EQ(*avoiding(230.0f), 23000.0);
    m_avoids.RemoveRoadAvoids();
    EXPECT_EQ(avoiding(254.0f), std::nullopt);
}

TEST_F(BackwardEdgeCostTest, AUTurnOntoTheEntrysRoadIsPenalisedUnlessProhibitionsAreIgnored)
{
    const struct
    {
        int roadClass;
        bool avoided;
        // Metres added to the 100 m of the road: an avoided U-turn on class 2 comes to 10100, an
        // ordinary one on class 4 to 600.
        double penalty;
    } cases[] = {{2, true, 10000}, {4, true, 2000}, {2, false, 3000}, {4, false, 500}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "class " << c.roadClass << (c.avoided ? ", avoided" : ""));
        m_settings.m_bAvoidsUTurns = c.avoided;
        EXPECT_DOUBLE_EQ(*Cost(ElementOfClass(kEntryRoad, c.roadClass)), 100.0 + c.penalty);
    }
    // The last case left U-turns not avoided, which would still cost 3100 on class 2; ignoring
    // prohibitions removes that penalty as well.
    m_settings.m_bIgnoreProhibited = true;
    EXPECT_DOUBLE_EQ(*Cost(ElementOfClass(kEntryRoad, 2)), 100.0);
}

// The edge is driven first, then the entry's road, then the road beyond it towards the target.
TEST_F(BackwardEdgeCostTest, AProhibitedManoeuvreIsPricedOrDroppedByItsRecord)
{
    // The attribute is what makes the record matter: a plain road costs 100 in the other tests
    // although their record is null too.
    const CGraphElement banned = ElementOfClass(kEdgeRoad, 2, {{MapReader::Prohibited, 1}});
    const struct
    {
        const char* name;
        // Sequences start with the entry's road and leave out the edge itself. A ban adds 200 when
        // its roads match the path from the entry on, so {8, 9} gives 300, while {8, 3} and {3, 9}
        // each differ in one road and give 100. {8, 9, 3} outlasts the known path and counts as
        // matched.
        std::shared_ptr<MapReader::ProhibitedManeuver> record;
        std::optional<double> expected;
    } cases[] = {
        {"no record", nullptr, std::nullopt},
        {"a record without roads", ManeuverRecord({}), 100.0},
        {"a banned turn onto the entry's road", ManeuverRecord({{3}, {kEntryRoad}}), 300.0},
        {"a banned turn elsewhere", ManeuverRecord({{3}}), 100.0},
        {"a banned run through the entry and beyond", ManeuverRecord({{kEntryRoad, kBeyondRoad}}), 300.0},
        {"a banned run elsewhere", ManeuverRecord({{kEntryRoad, 3}, {3, kBeyondRoad}}), 100.0},
        {"a banned run longer than the path to the target", ManeuverRecord({{kEntryRoad, kBeyondRoad, 3}}), 300.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_record = c.record;
        ExpectCost(Cost(banned), c.expected);
    }
    // A U-turn whose ban is a turn back onto the same road.
    m_record = ManeuverRecord({{kEntryRoad}});
    // Here the matching ban drops the road, where a ban on another road would add 200 and a U-turn
    // alone 3000.
    EXPECT_EQ(Cost(ElementOfClass(kEntryRoad, 2, {{MapReader::Prohibited, 1}})), std::nullopt);
    m_record = nullptr;
    m_settings.m_bIgnoreProhibited = true;
    // With prohibitions ignored, the null record that dropped this road in the first case no
    // longer has an effect.
    EXPECT_DOUBLE_EQ(*Cost(banned), 100.0);
}
}  // namespace
