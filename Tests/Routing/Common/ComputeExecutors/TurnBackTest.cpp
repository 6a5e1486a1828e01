// A car that may not turn where it is bound to turns back further on where it may, and the route's junctions say so.
#include "Routing/Common/ComputeExecutors/ExecutorParts.h"
#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using JunctionKind = Routing::CJunctionBaseData;

class TurnBackTest : public RoutingTest::LegSearch
{
protected:
    using PartPtr = std::shared_ptr<Routing::CTrackWPPartInterface>;

    // The part from halfway along one road to halfway along another, with its geometry and junctions.
    PartPtr Compute(const std::string& from, const std::string& to)
    {
        PartPtr part = RoutingTest::PartBetween(*m_provider, m_settings, RequestOn(from), RequestOn(to));
        const auto executor = RoutingTest::ExecutorOf(*part);
        if (!executor->ExecuteCompute(*m_provider, m_status, part->GetFromWaypoint(), part->GetToWaypoint(), part))
            return nullptr;
        RouteCompute::RoadCache roads;
        executor->GenerateGeometry(*m_provider, m_status, part.get(), roads);
        executor->GenerateDirections(*m_provider, m_status, part.get(), roads, 0, false);
        return part;
    }
    std::string Text(const Routing::CTrackWPPartInterface& part) const
    {
        return RoutingTest::PartText(part, [this](const CGraphElement& e) { return m_map->RoadName(e.m_nRoadOffset); });
    }
    // The part's junctions by where they are ("K"), for the letters of the picture's junctions: "J right, K U-turn".
    std::string Turns(const Routing::CTrackWPPartInterface& part, const std::string& letters) const
    {
        std::string turns;
        for (size_t i = 0; i < part.GetJunctionsCount(); ++i)
        {
            const Routing::CJunctionEntry& junction = *part.GetJunctionAt(static_cast<int>(i));
            const char* kind = junction.type == JunctionKind::JTUTurnleft || junction.type == JunctionKind::JTUTurnright ? "U-turn"
                               : junction.type == JunctionKind::JTRight || junction.type == JunctionKind::JTEARight  ? "right"
                               : junction.type == JunctionKind::JTLeft || junction.type == JunctionKind::JTEALeft    ? "left"
                                                                                                            : nullptr;
            for (const char letter : letters)
            {
                if (kind != nullptr && Library::Geometry::HaversineDistance(junction.position, Junction(letter)) < 1.0)
                    turns += (turns.empty() ? "" : ", ") + std::string{letter} + " " + kind;
            }
        }
        return turns;
    }
};

// From AJ only straight on at J (no turn onto JC). The way to C turns back at K, where KM joins, and turns right at J
// from the other side: the route says both, the turn back first.
//
//           C
//           |
//   A-------J-------K-------L
//                   |
//                   M
TEST_F(TurnBackTest, ATurnBackRoundABanIsAnnouncedWhereItIsTaken)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
        C
        |
A-------J-------K-------L
                |
                M
)");
    picture.bans = {{"A", "J", "C"}};
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const PartPtr part = Compute("AJ", "JC");
    ASSERT_NE(part, nullptr) << m_status.GetLastError();
    EXPECT_EQ(Text(*part), "[AJ] JK JK [CJ]");
    EXPECT_EQ(Turns(*part, "JK"), "K U-turn, J right");
}
}  // namespace
