/*
 * Checks how a truck is judged on one road element: whether it may use it, in which directions,
 * for delivery only, and with what speed and toll. A test builds the vehicle's options and an
 * element with its logistic record; Judge runs CheckForChange on them and gathers the return value
 * and what was written through the references. The fixture's settings and country facts feed each
 * Judge call, so a test that needs other settings changes m_settings before calling it.
 */
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"

#include "Routing/Source/Routing/Truck/CTruckRouteComputingSettings.h"
#include "Routing/Truck/TruckFixtures.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using MapReader::CLogisticAttribute;
using MorvaTest::Truck::Element;
using MorvaTest::Truck::EVehicle;
using MorvaTest::Truck::GraphElement;
using MorvaTest::Truck::kTrucks;
using MorvaTest::Truck::Record;
using RouteCompute::AdvancedNodeSettings;
using RouteCompute::Truck::CLabelSetTruckProcesser;

// A vehicle kind bit apart from kTrucks, so a limit can be made that does not name trucks.
constexpr uint16_t kKind16 = 16;

// One judgement and what it wrote.
struct Judgement
{
    int32_t result = 0;
    // Both directions start open, so a false after the call was written by the judgement.
    bool openPositive = true;
    bool openNegative = true;
    AdvancedNodeSettings node;
    CGraphElement changed;
};

class CLabelSetTruckProcesserTest : public ::testing::Test
{
protected:
    // Only "deu", the default country of Element, gets limits; for another country the facts
    // return null. Heavy and light motorway limits differ, so an expected speed of 80 or 100 tells
    // which weight class was applied.
    CLabelSetTruckProcesserTest()
    {
        MapReader::CSpeedLimitInfo limits;
        limits.bPresent = true;
        limits.nMotorwayHeavy = 80;
        limits.nMotorwayLight = 100;
        limits.nTruckTollWeightThreshold = 3500;
        limits.fWeightThresholdTonnes = 7.5f;
        m_pFacts->m_limits[Library::CIso("deu")] = limits;
    }

    // The default of 12000 kg lies above both weights of the fixture, the 3500 kg for toll and the
    // 7.5 t for heavy trucks. A test that wants a light, toll-free truck passes less than 3500.
    static std::shared_ptr<MorvaTest::Truck::TruckOptions> Options(EVehicle vehicle, uint32_t kilograms = 12000)
    {
        auto options = std::make_shared<MorvaTest::Truck::TruckOptions>(vehicle);
        options->m_dimensions[MapReader::LogisticAttribute::TotalWeight] = kilograms;
        return options;
    }

    // Makes a new processor and a new Judgement each time, so nothing written for one case reaches
    // the next. The delivery argument is the node's state before the call; the flag in the
    // returned node is the state after it.
    Judgement Judge(const GraphElement& element, const std::shared_ptr<MapReader::ILogisticOptions>& options,
                    bool delivery = false, const CRoadAvoid& avoid = CRoadAvoid())
    {
        Judgement judgement;
        judgement.node.SetIsDelivery(delivery);
        // The judged elements are not of "fra", so a changed element that still has this country
        // was not replaced by the judged one.
        judgement.changed = Element({}, "fra");
        CLabelSetTruckProcesser processor(m_settings, m_pFacts);
        judgement.result =
            processor.CheckForChange(element, judgement.changed, judgement.openPositive, judgement.openNegative,
                                     /*reverse=*/false, judgement.node, 0, avoid, options);
        return judgement;
    }

    Routing::CTruckRouteComputingSettings m_settings;
    std::shared_ptr<MorvaTest::Truck::MapFacts> m_pFacts = std::make_shared<MorvaTest::Truck::MapFacts>();
};

TEST_F(CLabelSetTruckProcesserTest, CarsAreNotJudged)
{
    // Truck direction 3 would close this road to a truck, so the open directions and the kept
    // delivery flag show that the record has no effect on a car.
    const Judgement judgement =
        Judge(GraphElement(Element({}), Record(3, 3)), Options(EVehicle::Car), /*delivery=*/true);
    EXPECT_EQ(judgement.result, CLabelSetTruckProcesser::NotATruck);
    EXPECT_TRUE(judgement.openPositive && judgement.openNegative);
    EXPECT_TRUE(judgement.node.IsDelivery());
    EXPECT_EQ(judgement.changed.GetIso(), Library::CIso("fra"));
}

TEST_F(CLabelSetTruckProcesserTest, ParkwaysAreProhibitedToTrucksThatAvoidThem)
{
    auto options = Options(EVehicle::Truck);
    options->m_bAvoidParkways = true;
    // The node starts as a delivery, so the test also shows that a prohibition clears that flag.
    // With a null record, the scenic attribute and the option are enough to prohibit.
    const Judgement judgement =
        Judge(GraphElement(Element({{MapReader::ScenicRoute, 1}}), nullptr), options, /*delivery=*/true);
    EXPECT_EQ(judgement.result, CLabelSetTruckProcesser::Prohibited);
    EXPECT_FALSE(judgement.openPositive || judgement.openNegative);
    EXPECT_FALSE(judgement.node.IsActive() || judgement.node.IsDelivery());
}

// Without a record only the speed may change: to the truck's legal speed, never above the element's own.
TEST_F(CLabelSetTruckProcesserTest, ElementsWithoutRecordTakeTheTrucksSpeed)
{
    // The fixture has no limits for "ita", so there is no legal speed to apply and the changed
    // element keeps its "fra".
    const Judgement abroad = Judge(GraphElement(Element({}, "ita"), nullptr), Options(EVehicle::Truck));
    EXPECT_EQ(abroad.result, CLabelSetTruckProcesser::Unchanged);
    EXPECT_EQ(abroad.changed.GetIso(), Library::CIso("fra"));

    // The element has no speed of its own, so the 12 t truck gets the heavy motorway limit of
    // "deu", 80.
    const Judgement motorway =
        Judge(GraphElement(Element({{MapReader::ControlledAccess, 1}}), nullptr), Options(EVehicle::Truck));
    EXPECT_EQ(motorway.result, CLabelSetTruckProcesser::Usable);
    EXPECT_EQ(motorway.changed.m_attributes.GetAttribute(MapReader::SpeedRestriction), 80u);
    EXPECT_TRUE(motorway.openPositive && motorway.openNegative);
}

// The truck and delivery directions of the record: closed both ways is prohibited (usable with the tolerance of
// closed roads), unless deliveries may pass, which makes the element usable for delivery only.
TEST_F(CLabelSetTruckProcesserTest, TruckAndDeliveryDirections)
{
    struct Case
    {
        const char* name;
        uint32_t deliveryDirection;
        uint32_t truckDirection;
        bool tolerance;
        int32_t result;
        const char* open;
        bool delivery;
    };
    // In the truck direction 0 is open both ways, 1 along, 2 against and 3 closed. On a road
    // closed to trucks, delivery direction 1 lets deliveries pass along, while 2 leaves it closed
    // to them as well. Tolerance changes the result to Usable but leaves both directions closed.
    const Case cases[] = {
        {"closed to trucks", 2, 3, false, CLabelSetTruckProcesser::Prohibited, "--", false},
        {"closed, tolerated", 2, 3, true, CLabelSetTruckProcesser::Usable, "--", false},
        {"closed to trucks, deliveries along", 1, 3, false, CLabelSetTruckProcesser::DeliveryOnly, "+-", true},
        {"open along", 2, 1, false, CLabelSetTruckProcesser::Usable, "+-", false},
        {"open", 0, 0, false, CLabelSetTruckProcesser::Usable, "++", false},
        {"open against only", 2, 2, false, CLabelSetTruckProcesser::Usable, "-+", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set for each case, because m_settings lasts through the loop and the tolerance of the
        // second case would otherwise carry over to the third.
        m_settings.m_bClosedRoadTolerance = c.tolerance;
        const Judgement judgement =
            Judge(GraphElement(Element({}), Record(c.deliveryDirection, c.truckDirection)), Options(EVehicle::Truck));
        EXPECT_EQ(judgement.result, c.result);
        EXPECT_EQ(std::string(judgement.openPositive ? "+" : "-") + (judgement.openNegative ? "+" : "-"), c.open);
        EXPECT_EQ(judgement.node.IsDelivery(), c.delivery);
    }
}

// Dimensions the vehicle exceeds prohibit the element; a traffic event's limit replaces the map's.
TEST_F(CLabelSetTruckProcesserTest, DimensionalLimits)
{
    const CLogisticAttribute trucksUpTo7500(MapReader::LogisticAttribute::TotalWeight, kTrucks | kKind16, 7500, 0);
    const CLogisticAttribute kind16UpTo7500(MapReader::LogisticAttribute::TotalWeight, kKind16, 7500, 0);
    // The map lets 5000 kg pass under its 7500, so a prohibition at that weight can come only from
    // the event's 3500.7. The two events differ only in the dimension they restrict; the second
    // one leaves the map's weight limit in force.
    const CRoadAvoid eventLimit(1, 2, 0, 3500.7f, Library::CIso("deu"), static_cast<ERoadDimensionalRestrictions>(1872),
                                false, 0.0);
    const CRoadAvoid otherEvent(1, 2, 0, 3500.7f, Library::CIso("deu"), static_cast<ERoadDimensionalRestrictions>(1861),
                                false, 0.0);
    struct Case
    {
        const char* name;
        uint32_t kilograms;
        CLogisticAttribute limit;
        bool delivery;
        CRoadAvoid avoid;
        int32_t result;
    };
    // A limit is inclusive: 7500 passes at 7500 and 7600 does not. For a delivering node it
    // matters which kinds the limit names: with the truck bit it still prohibits 7600, with kind
    // 16 alone it does not.
    const Case cases[] = {
        {"below the limit", 5000, trucksUpTo7500, false, CRoadAvoid(), CLabelSetTruckProcesser::Usable},
        {"at the limit", 7500, trucksUpTo7500, false, CRoadAvoid(), CLabelSetTruckProcesser::Usable},
        {"above the limit", 7600, trucksUpTo7500, false, CRoadAvoid(), CLabelSetTruckProcesser::Prohibited},
        {"above the event's limit", 5000, trucksUpTo7500, false, eventLimit, CLabelSetTruckProcesser::Prohibited},
        {"at the event's limit", 3500, trucksUpTo7500, false, eventLimit, CLabelSetTruckProcesser::Usable},
        {"an event of another dimension", 5000, trucksUpTo7500, false, otherEvent, CLabelSetTruckProcesser::Usable},
        {"above the limit, delivering", 7600, trucksUpTo7500, true, CRoadAvoid(), CLabelSetTruckProcesser::Prohibited},
        {"above a limit of kind 16 only, delivering", 7600, kind16UpTo7500, true, CRoadAvoid(),
         CLabelSetTruckProcesser::Usable},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Directions 0 and 0 leave the road open both ways, so the limit is the only thing in the
        // record that can prohibit it.
        const Judgement judgement = Judge(GraphElement(Element({}), Record(0, 0, {c.limit})),
                                          Options(EVehicle::Truck, c.kilograms), c.delivery, c.avoid);
        EXPECT_EQ(judgement.result, c.result);
        if (c.result == CLabelSetTruckProcesser::Prohibited)
        {
            EXPECT_FALSE(judgement.node.IsActive());
        }
    }
}

// Loads the road bans, toll for trucks above the country's toll weight, the preferred flag.
TEST_F(CLabelSetTruckProcesserTest, LoadsTollAndPreference)
{
    // The ban names kind 16 without the truck bit and still stops a truck that is not delivering,
    // provided its load is dangerous.
    const CLogisticAttribute dangerousGoodsBan(MapReader::LogisticAttribute::LoadRestriction, 16, 0x2, 0);
    auto dangerous = Options(EVehicle::Truck);
    dangerous->m_bDangerous = true;
    EXPECT_EQ(Judge(GraphElement(Element({}), Record(0, 0, {dangerousGoodsBan})), dangerous).result,
              CLabelSetTruckProcesser::Prohibited);
    EXPECT_EQ(Judge(GraphElement(Element({}), Record(0, 0, {dangerousGoodsBan})), Options(EVehicle::Truck)).result,
              CLabelSetTruckProcesser::Usable);

    // Two thresholds act on the same road. 12000 kg is above the toll weight of 3500 and heavy by
    // the 7.5 t, which gives toll 1 and speed 80; 3000 kg is below both, which gives toll 0 and
    // speed 100.
    const GraphElement tollRoad(Element({{MapReader::ControlledAccess, 1}}), Record(0, 0, {}, /*toll=*/true));
    const Judgement heavy = Judge(tollRoad, Options(EVehicle::Truck, 12000));
    EXPECT_EQ(heavy.changed.m_attributes.GetAttribute(MapReader::Toll), 1u);
    EXPECT_EQ(heavy.changed.m_attributes.GetAttribute(MapReader::SpeedRestriction), 80u);
    const Judgement light = Judge(tollRoad, Options(EVehicle::Truck, 3000));
    EXPECT_EQ(light.changed.m_attributes.GetAttribute(MapReader::Toll), 0u);
    EXPECT_EQ(light.changed.m_attributes.GetAttribute(MapReader::SpeedRestriction), 100u);

    // The attribute's presence for trucks raises the flag, even though its value is 0.
    const CLogisticAttribute preferred(20, kTrucks, 0, 0);
    EXPECT_TRUE(Judge(GraphElement(Element({}), Record(0, 0, {preferred})), Options(EVehicle::Truck))
                    .changed.GetPrefferedFlag());
    EXPECT_FALSE(Judge(GraphElement(Element({}), Record(0, 0)), Options(EVehicle::Truck)).changed.GetPrefferedFlag());
}

// A truck whose load is of one hazardous class is kept off a road that bans that class, for each of the twenty:
// the routing settings sort a load into water-endangering and dangerous goods as the maps sort their bans.
TEST_F(CLabelSetTruckProcesserTest, ALoadIsKeptOffARoadThatBansItsClass)
{
    for (uint32_t bit = 0; bit < 20; ++bit)
    {
        SCOPED_TRACE(testing::Message() << "class bit " << bit);
        // New settings for each bit, so the load holds one class at a time.
        Routing::CRoutingSettings settings(false);
        settings.m_eVehicle = Routing::TransportTruck;
        settings.m_bTunnelCategory = Routing::Unknown;  // no ADR code: the load alone decides
        settings.SetLoadRestriction(1u << bit, /*replace=*/true);
        // Load and ban use the same bit, for example 1 << 4 = 16 on both sides. The ban is the
        // record's only attribute and the road is open both ways, so a prohibition must come from
        // the load.
        const CLogisticAttribute ban(MapReader::LogisticAttribute::LoadRestriction, kTrucks | kKind16, 1u << bit, 0);
        EXPECT_EQ(Judge(GraphElement(Element({}), Record(0, 0, {ban})),
                        settings.GetLogisticOptions(Routing::TransportTruck))
                      .result,
                  CLabelSetTruckProcesser::Prohibited);
    }
}

TEST_F(CLabelSetTruckProcesserTest, AnUnreadableRecordThrows)
{
    try
    {
        // The element's future holds a runtime_error with another text. The test therefore
        // requires the processor to turn a failed read into its own logic_error; a runtime_error
        // let through would miss the catch below and fail the test.
        Judge(GraphElement(Element({}), nullptr, /*readFails=*/true), Options(EVehicle::Truck));
        FAIL() << "no exception";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Could not get logistic information, maps are incomplete.");
    }
}
}  // namespace
