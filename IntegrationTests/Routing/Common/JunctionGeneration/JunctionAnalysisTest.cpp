#include "Routing/Source/Routing/Common/JunctionGeneration/JunctionAnalysis.h"

#include "Routing/Common/JunctionGeneration/MonacoJunctionPart.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using Junction = Routing::CJunctionBaseData;
using RoutingTest::kCasino;
using RoutingTest::kStadium;

class JunctionAnalysisTest : public RoutingTest::MonacoJunctionPart
{
protected:
    bool Analyse(Routing::CTrackWPPartInterface& part, int index, Routing::CJunctionEntry& junction,
                 bool previousNotRoundabout = true)
    {
        Routing::CJunctionEntry previous;
        return RouteCompute::_GetRouteJunctionInfo(*m_provider, index, 0, junction, part, previous,
                                                   previousNotRoundabout, part.GetRCSettings());
    }
};

// The fastest drive from the casino to the stadium passes Giratoire Aureglia, a roundabout of eight ring roads
// at the end of Tunnel Aureglia, and leaves it for Tunnel Dorsale.
TEST_F(JunctionAnalysisTest, GiratoireAuregliaIsEnteredAndLeft)
{
    const auto part = CarPartWithGeometry(kCasino, kStadium);
    Routing::CJunctionEntry entry;
    ASSERT_TRUE(Analyse(*part, IndexWhere(*part, "Tunnel Aureglia", "Giratoire Aureglia"), entry));
    // Monaco drives on the right: the ring is entered turning right.
    EXPECT_EQ(entry.drivingSide, 2u);
    EXPECT_EQ(entry.type, Junction::JTRight);
    EXPECT_EQ(entry.info, Junction::JIRoundaboutenter);
    // The walk came back to the entry: the whole ring, its centre inside its box.
    EXPECT_EQ(entry.roundaboutRoadOffsets.size(), 8u);
    EXPECT_TRUE(entry.roundaboutBoundary.IsPointInside(entry.roundaboutCentre.lX, entry.roundaboutCentre.lY));
    EXPECT_TRUE(entry.roundaboutBoundary.IsPointInside(entry.position.lX, entry.position.lY));

    Routing::CJunctionEntry exit;
    ASSERT_TRUE(Analyse(*part, IndexWhere(*part, "Giratoire Aureglia", "Tunnel Dorsale"), exit, false));
    EXPECT_EQ(exit.info, Junction::JIRoundaboutexit);
    EXPECT_TRUE(exit.roundaboutRoadOffsets.empty());
}

TEST_F(JunctionAnalysisTest, MonacoJunctionsGetTheirTypes)
{
    const auto there = CarPartWithGeometry(kCasino, kStadium);
    const auto back = CarPartWithGeometry(kStadium, kCasino);
    const struct
    {
        const char* why;
        Routing::CTrackWPPartInterface* part;
        const char* from;
        const char* to;
        Junction::EJunctionType type;
        Junction::EJunctionInfo info;
    } cases[] = {
        // Boulevard des Moulins bends right at 148 degrees; the route keeps straight on to the minor Avenue de
        // la Costa, with no road on its left.
        {"Avenue de la Costa", there.get(), "Boulevard des Moulins", "Avenue de la Costa", Junction::JTEALeft,
         Junction::JIKeepleft},
        // Avenue de la Costa ends on the more important Avenue d'Ostende, turning right; the car may take no other
        // road there.
        {"Avenue d'Ostende", there.get(), "Avenue de la Costa", "Avenue d'Ostende", Junction::JTRight,
         Junction::JINone},
        // Avenue Albert II forks: the route keeps on at 186 degrees, the other branch leaves at 212 on the left.
        {"Avenue Albert II fork", back.get(), "Avenue Albert II", "Avenue Albert II", Junction::JTEARight,
         Junction::JIKeepright},
        // In Tunnel Rocher Palais the other branch goes off at 167 degrees on the right of the route.
        {"Tunnel Rocher Palais fork", back.get(), "Tunnel Rocher Palais", "Tunnel Rocher Palais", Junction::JTEALeft,
         Junction::JIKeepleft},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        bool found = false;
        // The first boundary between the two streets with a junction of that kind: streets run over several
        // elements.
        for (int index = IndexWhere(*c.part, c.from, c.to); index > 0 && index < int(c.part->GetPartsCount()); ++index)
        {
            Routing::CJunctionEntry junction;
            if (Analyse(*c.part, index, junction) && junction.type == c.type && junction.info == c.info)
            {
                found = true;
                break;
            }
            if (StreetOf(*c.part->GetPart(size_t(index))) != c.to)
                break;
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(JunctionAnalysisTest, ThePartEndsAtItsLastElementAndHasNoJunctionBeforeItsFirst)
{
    const auto part = CarPartWithGeometry(kCasino, kStadium);
    const int count = int(part->GetPartsCount());
    Routing::CJunctionEntry end;
    ASSERT_TRUE(Analyse(*part, count, end));
    EXPECT_EQ(end.type, Junction::JTEnd);
    EXPECT_EQ(end.info, Junction::JIWaypoint);
    EXPECT_EQ(end.position, part->GetPart(size_t(count - 1))->GetToXYPosition());
    Routing::CJunctionEntry none;
    EXPECT_FALSE(Analyse(*part, 0, none));
    EXPECT_FALSE(Analyse(*part, count + 1, none));
}

// The side of the destination as the route arrives: the stadium lies 57 m south of Avenue des Castelans, which the
// car drives east (right); a point 15 m north of it lies on the left; the harbour point lies just beyond the end of
// the path the car arrives by, less than 5 map units beside its line (none).
TEST_F(JunctionAnalysisTest, TheEndTellsTheSideOfTheDestination)
{
    const struct
    {
        Library::LONGPOSITION from;
        Library::LONGPOSITION to;
        uint32_t side;
    } cases[] = {
        {kCasino, kStadium, 1},
        {kCasino, {741600, 4372870}, 2},
        {kCasino, RoutingTest::kHarbour, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.side);
        const auto part = CarPartWithGeometry(c.from, c.to);
        Routing::CJunctionEntry end;
        ASSERT_TRUE(Analyse(*part, int(part->GetPartsCount()), end));
        EXPECT_EQ(end.destinationSide, c.side);
    }
}

// A waypoint where the route comes back along the element it arrived on is a U-turn, without reading the node.
TEST_F(JunctionAnalysisTest, AWaypointThatTurnsBackIsAUTurn)
{
    const auto part = CarPartWithGeometry(kCasino, kStadium);
    CGraphElement back = part->GetPart(1)->GetElementInfo();
    std::swap(back.m_fromPosition, back.m_toPosition);
    auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(back);
    Routing::CTrackWPPartInterface turning(part->GetRCSettings().m_routingSettings, part->GetFromWaypoint(),
                                           part->GetToWaypoint(), false, false);
    turning.AppendElement(
        std::make_unique<RouteCompute::Track::CWPPartElementCommon>(part->GetPart(1)->GetElementInfo()));
    turning.AppendElement(std::move(element));
    Routing::CJunctionEntry junction;
    junction.info = Junction::JIWaypoint;
    ASSERT_TRUE(Analyse(turning, 1, junction));
    EXPECT_EQ(junction.type, Junction::JTUTurnleft);
}

// A route element on a road the map does not hold: a clear error, never a junction made of nothing.
TEST_F(JunctionAnalysisTest, AnElementOfAMissingRoadIsAClearError)
{
    const auto part = CarPartWithGeometry(kCasino, kStadium);
    const int index = IndexWhere(*part, "Tunnel Aureglia", "Giratoire Aureglia");
    part->GetPart(size_t(index - 1))->GetElementInfo().m_nRoadOffset = 0x7FFFFFF0;
    Routing::CJunctionEntry junction;
    EXPECT_THROW(Analyse(*part, index, junction), std::logic_error);
}
}  // namespace
