#include "Routing/Source/Routing/Common/JunctionGeneration/DirectionPedestrian.h"

#include "Routing/Common/JunctionGeneration/MonacoJunctionPart.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Junction = Routing::CJunctionBaseData;
using RoutingTest::kCasino;
using RoutingTest::kHarbour;

class DirectionPedestrianTest : public RoutingTest::MonacoJunctionPart
{
protected:
    static constexpr unsigned long kPartIndex = 1;

    void Generate(Routing::CTrackWPPartInterface& part, bool keepExisting = false)
    {
        RouteCompute::DirectionPedestrian::GenerateJunctionInfoList(*m_provider, m_status, &part, m_roads, kPartIndex,
                                                                    keepExisting);
    }
};

// The walk from the casino to the harbour: left into Avenue de Monte-Carlo, on into Avenue d'Ostende where the
// street changes with a bend of 15 degrees, down Boulevard Albert 1er, left onto an unnamed path and left again
// onto the path that ends at the harbour. The many boundaries along one street give nothing.
TEST_F(DirectionPedestrianTest, AWalkAcrossMonacoTurnsWhereItLeavesAStreet)
{
    const auto part = PedestrianPartWithGeometry(kCasino, kHarbour);
    Generate(*part);
    ASSERT_EQ(part->GetJunctionsCount(), 7u);
    const struct
    {
        Junction::EJunctionType type;
        int32_t turnAngle;
        const char* from;
        const char* next;
    } expected[] = {
        {Junction::JTLeft, 44, "Place du Casino", "Avenue de Monte-Carlo"},
        {Junction::JTStraight, 15, "Avenue de Monte-Carlo", "Avenue d'Ostende"},
        {Junction::JTStraight, -5, "Avenue d'Ostende", "Rond-Point Sainte-Dévote"},
        {Junction::JTStraight, 15, "Rond-Point Sainte-Dévote", "Boulevard Albert 1er"},
        {Junction::JTLeft, 46, "Boulevard Albert 1er", ""},
        {Junction::JTLeft, 23, "", ""},
    };
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        SCOPED_TRACE(i);
        const Routing::CJunctionEntry& junction = *part->GetJunctionAt(int(i));
        EXPECT_EQ(junction.type, expected[i].type);
        EXPECT_EQ(junction.info, Junction::JINone);
        EXPECT_EQ(junction.turnAngle, expected[i].turnAngle);
        EXPECT_EQ(junction.fromRoad, expected[i].from);
        EXPECT_EQ(junction.nextRoad, expected[i].next);
        EXPECT_EQ(junction.partIndex, kPartIndex);
        EXPECT_TRUE(junction.roads.empty());
        EXPECT_EQ(part->GetPart(junction.incomingElementIndex)->GetJunctionIndex(), i);
        EXPECT_EQ(junction.position, part->GetPart(junction.incomingElementIndex + 1)->GetFromXYPosition());
    }
    const Routing::CJunctionEntry& end = *part->GetJunctionAt(6);
    const Routing::CWPPartElementInterface& last = *part->GetPart(part->GetPartsCount() - 1);
    EXPECT_EQ(end.type, Junction::JTEnd);
    EXPECT_EQ(end.info, Junction::JIWaypoint);
    EXPECT_EQ(end.incomingElementIndex, part->GetPartsCount() - 1);
    EXPECT_EQ(end.position, last.GetToXYPosition());
    EXPECT_DOUBLE_EQ(end.fromStartDistance, last.GetFromStartDistance() + last.GetElementInfo().GetLength());
    EXPECT_TRUE(end.iso.IsEmpty());
}

// Walking from the stadium to the casino the route crosses the ring of Place d'Armes, three roundabout pieces: one
// junction where it enters them, from Boulevard Charles III to Rue Grimaldi after the ring, and none inside. The
// single ring piece right after the start gives two: one onto it and one off it.
TEST_F(DirectionPedestrianTest, RoundaboutPiecesArePassedOver)
{
    const auto part = PedestrianPartWithGeometry(RoutingTest::kStadium, kCasino);
    Generate(*part);
    const int ring = IndexWhere(*part, "Boulevard Charles III", "Place d'Armes");
    ASSERT_GT(ring, 0);
    std::vector<uint64_t> incoming;
    for (size_t i = 0; i < part->GetJunctionsCount(); ++i)
    {
        const Routing::CJunctionEntry& junction = *part->GetJunctionAt(int(i));
        incoming.push_back(junction.incomingElementIndex);
        if (junction.incomingElementIndex == uint64_t(ring - 1))
        {
            EXPECT_EQ(junction.nextRoad, "Rue Grimaldi");
            EXPECT_EQ(junction.position, part->GetPart(size_t(ring + 3))->GetFromXYPosition());
        }
    }
    for (const uint64_t inside : {ring, ring + 1, ring + 2})
        EXPECT_EQ(std::count(incoming.begin(), incoming.end(), uint64_t(inside)), 0) << inside;
    EXPECT_EQ(std::count(incoming.begin(), incoming.end(), uint64_t(ring - 1)), 1);
    ASSERT_GE(incoming.size(), 2u);
    EXPECT_EQ(incoming[0], 0u);
    EXPECT_EQ(incoming[1], 1u);
}

TEST_F(DirectionPedestrianTest, AStopKeepsWhatWasFoundAndAnInvalidPartKeepsItsOldJunctions)
{
    const auto part = PedestrianPartWithGeometry(kCasino, kHarbour);
    m_status.StopCompute(Routing::CComputeStatus::csEUserCanceled);
    Generate(*part);
    EXPECT_EQ(part->GetJunctionsCount(), 0u);
    EXPECT_EQ(m_status.GetLastError(), Routing::CComputeStatus::csEUserCanceled);

    m_status.Reset();
    Generate(*part);
    const size_t found = part->GetJunctionsCount();
    ASSERT_GT(found, 0u);
    part->Invalidate();
    Generate(*part, /*keepExisting=*/true);
    part->Validate();
    EXPECT_EQ(part->GetJunctionsCount(), found);
}

// The part's first boundary has no element before it; a boundary past the end is none.
TEST_F(DirectionPedestrianTest, NoCandidateAtTheStartOrPastTheEnd)
{
    const auto part = PedestrianPartWithGeometry(kCasino, kHarbour);
    Routing::CJunctionEntry junction;
    EXPECT_FALSE(RouteCompute::DirectionPedestrian::GetJunctionInfo(*m_provider, 0, *part, junction));
    EXPECT_FALSE(
        RouteCompute::DirectionPedestrian::GetJunctionInfo(*m_provider, int(part->GetPartsCount()), *part, junction));
}
}  // namespace
