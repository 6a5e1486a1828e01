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
#include <vector>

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
            const JunctionKind::EJunctionType type = junction.type;
            const char* kind =
                type == JunctionKind::JTUTurnleft || type == JunctionKind::JTUTurnright ? "U-turn"
                : type == JunctionKind::JTRight || type == JunctionKind::JTEARight || type == JunctionKind::JTSharpright
                    ? "right"
                : type == JunctionKind::JTLeft || type == JunctionKind::JTEALeft || type == JunctionKind::JTSharpleft
                    ? "left"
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

// A turn back across a divided road is one U-turn, wherever the map joins its carriageways (one-ways of one name,
// drawn after the extracts' own ways, the ways in brackets):
// - round the nose where they meet (Baltimore, 51653360 onto 51730619): 22 degrees short of straight back, a sharp
//   turn by the junction's roads;
//
//     W-----N---->----E
//            \
//             \
//              ^
//               G--<--F
//
// - through a gap in the median that merges into the other carriageway without a junction of its own (Monaco, the
//   Moyenne Corniche from 317851376 onto 317851186; Baltimore, 49667348 onto 131940169);
//
//     G----<----C-----<-----F
//                \
//     A---->------B---->----E
//
// - through the middle of a crossing with another divided road, the carriageway left of another class than the one
//   entered (Moscow, улица Фонвизина from 46137789 onto 27616824 over Огородный проезд).
//
//              H   K
//              v   ^
//     G---<----C-<-D---<----F
//              v   ^
//     A--->----B->-E--->----J
//              v   ^
//              L   M
class DividedRoadTurnBackTest : public TurnBackTest
{
protected:
    // The turns at the letters of the route from one road to another, the carriageways named "Avenue", of class 3
    // but for a local road (class 4) among them.
    std::string TurnsBack(const char* drawing, const std::vector<std::string>& avenue, const std::string& local,
                          const char* from, const char* to, const std::string& letters)
    {
        MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(drawing);
        picture.metresPerColumn = 5;
        picture.metresPerRow = 2;
        for (const std::string& road : avenue)
        {
            picture.classes[road] = road == local ? 4 : 3;
            picture.names[road] = "Avenue";
        }
        Load(picture);
        UseVehicle(Routing::CarBasic, Routing::Fastest);
        const PartPtr part = Compute(from, to);
        return part ? Turns(*part, letters) : "no route";
    }
};

TEST_F(DividedRoadTurnBackTest, RoundTheNose)
{
    EXPECT_EQ(TurnsBack(R"(
W-----N---->----E
       \
        \
         ^
          G--<--F
)",
                        {"WN", "NE", "GN", "FG"}, "", "FG", "NE", "GN"),
              "N U-turn");
}

TEST_F(DividedRoadTurnBackTest, ThroughAGapThatMerges)
{
    EXPECT_EQ(TurnsBack(R"(
G----<----C-----<-----F
           \
A---->------B---->----E
)",
                        {"GC", "CF", "AB", "BE"}, "", "AB", "CG", "BC"),
              "B U-turn");
}

TEST_F(DividedRoadTurnBackTest, ThroughACrossing)
{
    EXPECT_EQ(TurnsBack(R"(
         H   K
         v   ^
G---<----C-<-D---<----F
         v   ^
A--->----B->-E--->----J
         v   ^
         L   M
)",
                        {"GC", "CD", "DF", "AB", "BE", "EJ"}, "BE", "AB", "CG", "BEDC"),
              "E U-turn");
}
}  // namespace
