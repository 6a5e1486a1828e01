#include "Routing/Source/Routing/Common/GeometryGeneration/GeometryGeneration.h"

#include "Routing/Common/GeometryGeneration/MonacoRoutePart.h"
#include "Routing/Support/LegSearch.h"

#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace
{
using RoutingTest::kCasino;
using RoutingTest::kHarbour;
using RoutingTest::kStadium;

class GeometryGenerationTest : public RoutingTest::MonacoRoutePart
{
protected:
    static void SetEverySpeedLevel(Routing::CTrackWPPartInterface& part, uint8_t kmh)
    {
        part.GetRCSettings().m_arrSpeedLevels.fill(kmh);
        part.GetRCSettings().m_arrSpeedChange.fill(1.0f);
    }
    // Seconds each graph element takes at kmh, summed.
    static double SecondsAt(const Routing::CTrackWPPartInterface& part, double kmh)
    {
        double seconds = 0.0;
        for (size_t i = 0; i < part.GetPartsCount(); ++i)
        {
            // With the time its search counts for entering the element.
            const CGraphElement& element = part.GetPart(i)->GetElementInfo();
            seconds += element.GetLength() / (kmh / 3.6) + element.m_fEntryDelaySeconds;
        }
        return seconds;
    }
};

// Casino to the stadium by car: every element gets its road's points in travel order, and the part adds them up.
TEST_F(GeometryGenerationTest, ACarPartAcrossMonacoGetsItsGeometryTimesAndTotals)
{
    const auto part = CarPart(kCasino, kStadium);
    ASSERT_GT(part->GetPartsCount(), 10u);
    part->GetFromWaypoint()->GetCtrlPtProfile().SetStartTime(1000);
    RouteCompute::MotorizedGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);

    ASSERT_TRUE(part->IsValid());
    EXPECT_EQ(m_status.GetLastError(), Routing::CComputeStatus::csESuccess);
    size_t delayed = 0;  // elements entered at a junction the search priced
    double metres = 0.0;
    double seconds = 0.0;
    size_t inverted = 0;
    for (size_t i = 0; i < part->GetPartsCount(); ++i)
    {
        SCOPED_TRACE(i);
        const Routing::CWPPartElementInterface& element = *part->GetPart(i);
        const auto& points = element.Geometry().Raw();
        ASSERT_GE(points.size(), 2u);
        const Library::LONGPOSITION_XYZ from = element.GetFromXYZPosition();
        // The road's points run from the element's start unless the element drives against them.
        const Library::LONGPOSITION start = element.GetInverseGeometry() ? points.back() : points.front();
        EXPECT_EQ(start, Library::LONGPOSITION(from.lX, from.lY));
        inverted += element.GetInverseGeometry() ? 1 : 0;
        EXPECT_DOUBLE_EQ(element.GetFromStartDistance(), metres);
        EXPECT_DOUBLE_EQ(element.GetFromStartTime(), seconds);
        EXPECT_GT(element.GetDuration(), 0.0);
        // The duration counts the time the search counted for entering the element (exactly: the speed rules).
        const float delay = element.GetElementInfo().m_fEntryDelaySeconds;
        EXPECT_GT(element.GetDuration(), delay);
        delayed += delay > 0.0f ? 1 : 0;
        metres += element.GetLength();
        seconds += element.GetDuration();
    }
    EXPECT_GT(inverted, 0u);
    EXPECT_GT(delayed, 0u);
    EXPECT_DOUBLE_EQ(part->GetLength(), metres);
    EXPECT_DOUBLE_EQ(part->GetDuration(), seconds);
    // The next leg starts when this one ends, in whole seconds.
    EXPECT_EQ(part->GetToWaypoint()->GetCtrlPtProfile().GetStartTime(), 1000u + uint32_t(seconds));
    EXPECT_FALSE(part->HaveFerry());
    EXPECT_FALSE(m_roads.empty());
}

// The speed rules on whole parts: walkers are capped at 5 km/h, cars without a time-dependent speed take 90 % of
// their speed level, and a speed level of 0 must not make a duration infinite.
TEST_F(GeometryGenerationTest, SpeedRulesGiveTheDurationsOfWholeParts)
{
    const struct
    {
        bool car;
        uint8_t level;
        double kmh;  // every element's speed
    } cases[] = {
        {false, 6, 5.0}, {false, 4, 4.0}, {true, 100, 100 * double(0.9f)}, {false, 0, 1.0}, {true, 0, 1.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.car ? "car" : "pedestrian") << " at level " << int(c.level));
        const auto part = c.car ? CarPart(kCasino, kStadium) : PedestrianPart(kCasino, kHarbour);
        SetEverySpeedLevel(*part, c.level);
        for (size_t i = 0; i < part->GetPartsCount(); ++i)
            part->GetPart(i)->GetElementInfo().m_nAverageSpeed = 0;  // no time-dependent speed
        if (c.car)
            RouteCompute::MotorizedGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
        else
            RouteCompute::PedestrianGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
        ASSERT_TRUE(part->IsValid());
        EXPECT_TRUE(std::isfinite(part->GetDuration()));
        EXPECT_NEAR(part->GetDuration(), SecondsAt(*part, c.kmh), 1e-6);
        EXPECT_EQ(part->GetPart(0)->GetElementInfo().m_nAverageSpeed, uint8_t(c.kmh));
    }
}

// A truck of 22 t or more on a European map drives off motorways at the speed its truck parameters give; one of
// 21999 kg does not.
TEST_F(GeometryGenerationTest, AHeavyTruckInEuropeTakesItsTruckParameters)
{
    double seconds[2] = {};
    const uint32_t kilograms[2] = {21999, 22000};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(kilograms[i]);
        const auto part = CarPart(kCasino, kStadium);
        Routing::CRoutingSettings& truck = part->GetRCSettings().m_routingSettings;
        truck.m_eVehicle = Routing::TransportTruck;
        truck.m_bTruckInMap = true;
        truck.SetDimensionalRestriction(Routing::TotalWeight, kilograms[i]);
        truck.m_lpTruckParams.fill(0.5);
        RouteCompute::MotorizedGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
        ASSERT_TRUE(part->IsValid());
        seconds[i] = part->GetDuration();
    }
    EXPECT_GT(seconds[1], 1.5 * seconds[0]);
}

// Monaco's roads carry no logistic records: the truck rules leave every road open and time each element by the
// legal truck limits, never at a standstill.
TEST_F(GeometryGenerationTest, ATruckPartIsTimedByTheTruckRules)
{
    const auto part = CarPart(kCasino, kStadium);
    Routing::CRoutingSettings& truck = part->GetRCSettings().m_routingSettings;
    truck.m_eVehicle = Routing::TransportTruck;
    truck.m_bTruckInMap = true;
    truck.SetDimensionalRestriction(Routing::TotalWeight, 30000);
    RouteCompute::LogisticGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
    ASSERT_TRUE(part->IsValid());
    EXPECT_FALSE(part->HaveRestricted());
    for (size_t i = 0; i < part->GetPartsCount(); ++i)
        EXPECT_GE(part->GetPart(i)->GetElementInfo().m_nAverageSpeed, 1) << i;
    EXPECT_TRUE(std::isfinite(part->GetDuration()));
}

TEST_F(GeometryGenerationTest, AStopLeavesThePartInvalidAndUnwritten)
{
    const auto part = CarPart(kCasino, kStadium);
    m_status.StopCompute(Routing::CComputeStatus::csEUserCanceled);
    RouteCompute::MotorizedGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
    EXPECT_FALSE(part->IsValid());
    EXPECT_EQ(part->GetLength(), -1.0);
    EXPECT_EQ(part->GetPart(0)->GetFromStartDistance(), -1.0);
    EXPECT_EQ(m_status.GetLastError(), Routing::CComputeStatus::csEUserCanceled);
}

// Route elements that lie about the map: a map that is not loaded stops the computation; a road the map does not
// hold, a clear error. Neither leaves a valid part.
TEST_F(GeometryGenerationTest, ElementsOfAMissingMapOrRoadGiveAnInvalidPart)
{
    {
        const auto part = CarPart(kCasino, kStadium);
        part->GetPart(3)->GetElementInfo().SetIso(Library::CIso("aut"));
        RouteCompute::MotorizedGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
        EXPECT_FALSE(part->IsValid());
        EXPECT_EQ(m_status.GetLastError(), Routing::CComputeStatus::csEMapNotLoaded);
    }
    m_status.Reset();
    {
        const auto part = CarPart(kCasino, kStadium);
        part->GetPart(2)->GetElementInfo().m_nRoadOffset = 0x7FFFFFF0;
        EXPECT_THROW(RouteCompute::PedestrianGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads),
                     std::logic_error);
        EXPECT_FALSE(part->IsValid());
    }
}
class PictureGeometryTest : public RoutingTest::LegSearch
{
};

// A ferry keeps the speed of its speed level; roads are slowed by the factor of their class.
//
//   G---A-------B=======C---H      BC a ferry; the walk: A B C
TEST_F(PictureGeometryTest, AFerryKeepsItsSpeedLevel)
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = "G---A-------B-------C---H\n";
    picture.ferries = {"BC"};
    Load(picture);
    UseVehicle(Routing::Pedestrian, Routing::Shortest);
    auto part = RoutingTest::RoutePartOfSearch<RouteCompute::Pedestrian::CRoutingPedestrian>(
        *m_provider, m_status, m_settings, m_avoids, RequestOn("GA"), RequestOn("CH"), RoutingTest::NoTrafficAvoids());
    ASSERT_EQ(part->GetPartsCount(), 3u);  // and the end element into the target
    part->GetRCSettings().m_arrSpeedLevels.fill(6);
    part->GetRCSettings().m_arrSpeedChange.fill(0.5f);
    RouteCompute::RoadCache roads;
    RouteCompute::PedestrianGeometry::ComputeGeometry(*m_provider, m_status, part.get(), roads);
    ASSERT_TRUE(part->IsValid());
    EXPECT_TRUE(part->HaveFerry());
    const CGraphElement& road = part->GetPart(0)->GetElementInfo();
    const CGraphElement& ferry = part->GetPart(1)->GetElementInfo();
    EXPECT_DOUBLE_EQ(part->GetPart(0)->GetDuration(), road.GetLength() / (3.0 / 3.6));
    EXPECT_DOUBLE_EQ(part->GetPart(1)->GetDuration(), ferry.GetLength() / (5.0 / 3.6));
}
}  // namespace
