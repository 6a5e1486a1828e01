#include "Routing/Source/Routing/Common/JunctionGeneration/DirectionMotorized.h"

#include "Routing/Common/GeometryGeneration/RoutePartOfSearch.h"
#include "Routing/Common/JunctionGeneration/HandMadeJunction.h"
#include "Routing/Common/JunctionGeneration/MonacoJunctionPart.h"
#include "Routing/Support/LegSearch.h"

#include "MapWriter/Graph/JunctionRecord.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/MotorizedJunctionList.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Junction = Routing::CJunctionBaseData;
using RoutingTest::kCasino;
using RoutingTest::kStadium;

class DirectionMotorizedTest : public RoutingTest::MonacoJunctionPart
{
protected:
    static constexpr unsigned long kPartIndex = 3;

    void Generate(Routing::CTrackWPPartInterface& part, bool keepExisting = false)
    {
        RouteCompute::DirectionMotorized::GenerateJunctionInfoList(*m_provider, m_status, &part, m_roads, kPartIndex,
                                                                   keepExisting);
    }
    // The first junction of the part with that info; null for none.
    static const Routing::CJunctionEntry* FirstWith(const Routing::CTrackWPPartInterface& part,
                                                    Junction::EJunctionInfo info, const std::string& from)
    {
        for (size_t i = 0; i < part.GetJunctionsCount(); ++i)
        {
            const Routing::CJunctionEntry* junction = part.GetJunctionAt(int(i));
            if (junction->info == info && junction->fromRoad == from.c_str())
                return junction;
        }
        return nullptr;
    }
};

// Casino to the stadium: the list runs in travel order, each junction on the element that ends at it, and ends
// with the destination.
TEST_F(DirectionMotorizedTest, ACarPartAcrossMonacoGetsItsJunctionsInTravelOrder)
{
    const auto part = CarPartWithGeometry(kCasino, kStadium);
    Generate(*part);
    ASSERT_GT(part->GetJunctionsCount(), 3u);
    EXPECT_EQ(m_status.GetLastError(), Routing::CComputeStatus::csESuccess);
    double previous = 0.0;
    for (size_t i = 0; i < part->GetJunctionsCount(); ++i)
    {
        SCOPED_TRACE(i);
        const Routing::CJunctionEntry& junction = *part->GetJunctionAt(int(i));
        EXPECT_EQ(junction.partIndex, kPartIndex);
        EXPECT_EQ(part->GetPart(junction.incomingElementIndex)->GetJunctionIndex(), i);
        EXPECT_GT(junction.fromStartDistance, previous);
        EXPECT_NEAR(junction.distanceFromPrevious, junction.fromStartDistance - previous, 1e-9);
        previous = junction.fromStartDistance;
    }
    const Routing::CJunctionEntry& end = *part->GetJunctionAt(int(part->GetJunctionsCount() - 1));
    EXPECT_EQ(end.type, Junction::JTEnd);
    EXPECT_EQ(end.info, Junction::JIWaypoint);
    EXPECT_EQ(end.incomingElementIndex, part->GetPartsCount() - 1);
    EXPECT_NEAR(end.fromStartDistance, part->GetLength(), 1e-6);
    // The destination does not swallow the manoeuvre before it: leaving the last roundabout for the stadium.
    const Routing::CJunctionEntry& last = *part->GetJunctionAt(int(part->GetJunctionsCount() - 2));
    EXPECT_EQ(last.info, Junction::JIRoundaboutexit);
    EXPECT_EQ(last.nextRoad, "Avenue des Castelans");
}

// Giratoire Aureglia is entered from Tunnel Aureglia and left for Tunnel Dorsale after passing the side roads of
// two ring nodes: the third exit. Entry and exit tell the same direction and both streets.
TEST_F(DirectionMotorizedTest, GiratoireAuregliaBecomesAnEntryAndAnExit)
{
    const auto part = CarPartWithGeometry(kCasino, kStadium);
    Generate(*part);
    const Routing::CJunctionEntry* entry = FirstWith(*part, Junction::JIRoundaboutenter, "Tunnel Aureglia");
    const Routing::CJunctionEntry* exit = FirstWith(*part, Junction::JIRoundaboutexit, "Tunnel Aureglia");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit, part->GetJunctionAt(int(part->GetPart(entry->incomingElementIndex)->GetJunctionIndex() + 1)));
    EXPECT_EQ(entry->roundaboutExitIndex, 3);
    EXPECT_EQ(entry->type, exit->type);
    EXPECT_GE(entry->type, Junction::JTRoundabout_SE);
    EXPECT_LE(entry->type, Junction::JTRoundabout_S);  // right-hand traffic
    EXPECT_EQ(entry->nextRoad, "Tunnel Dorsale");
    EXPECT_EQ(exit->nextRoad, "Tunnel Dorsale");
}

TEST_F(DirectionMotorizedTest, AStopOrAnInvalidPartGivesNoJunctions)
{
    {
        const auto part = CarPartWithGeometry(kCasino, kStadium);
        m_status.StopCompute(Routing::CComputeStatus::csEUserCanceled);
        Generate(*part);
        EXPECT_EQ(part->GetJunctionsCount(), 0u);
        EXPECT_EQ(m_status.GetLastError(), Routing::CComputeStatus::csEUserCanceled);
    }
    m_status.Reset();
    {
        const auto part = CarPart(kCasino, kStadium);  // no geometry: not valid
        Generate(*part);
        part->Validate();
        EXPECT_EQ(part->GetJunctionsCount(), 0u);
    }
}

// Regenerating a list that reaches the old junctions at once keeps them, with the guidance state cleared.
TEST_F(DirectionMotorizedTest, ARegenerationKeepsTheOldJunctions)
{
    const auto part = CarPartWithGeometry(kCasino, kStadium);
    Generate(*part);
    std::vector<std::pair<Junction::EJunctionType, Junction::EJunctionInfo>> before;
    for (size_t i = 0; i < part->GetJunctionsCount(); ++i)
    {
        part->GetJunctionAt(int(i))->guidanceFlags = 5;
        before.emplace_back(part->GetJunctionAt(int(i))->type, part->GetJunctionAt(int(i))->info);
    }
    Generate(*part, /*keepExisting=*/true);
    ASSERT_EQ(part->GetJunctionsCount(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(part->GetJunctionAt(int(i))->type, before[i].first);
        EXPECT_EQ(part->GetJunctionAt(int(i))->info, before[i].second);
        EXPECT_EQ(part->GetJunctionAt(int(i))->guidanceFlags, 0u);
    }
}

class PictureJunctionsTest : public RoutingTest::LegSearch
{
protected:
    // The car part of the picture between requests on two roads, with its geometry and junctions.
    std::shared_ptr<Routing::CTrackWPPartInterface> CarJunctions(const MorvaTest::BuiltMaps::MapPicture& picture,
                                                                 const std::string& from, const std::string& to)
    {
        Load(picture);
        auto part = RoutingTest::RoutePartOfSearch<RouteCompute::Car::CRoutingCar>(
            *m_provider, m_status, m_settings, m_avoids, RequestOn(from), RequestOn(to), false,
            RouteCompute::RecomputeRoute(), 0, RoutingTest::NoTrafficAvoids());
        RouteCompute::MotorizedGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
        RouteCompute::DirectionMotorized::GenerateJunctionInfoList(*m_provider, m_status, part.get(), m_roads, 0,
                                                                   false);
        return part;
    }

    RouteCompute::RoadCache m_roads;
};

// Two left turns 24 m apart that lead back onto the street of arrival: one U-turn, where the first turn is.
//
//   E---B-------A---G      the route: G A B C D H
//       |
//   F---C-------D---H
TEST_F(PictureJunctionsTest, TwoCloseLeftTurnsBackOntoTheStreetAreOneUTurn)
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = "E---B-------A---G\n"
                      "    |\n"
                      "F---C-------D---H\n";
    picture.names = {{"AB", "Rue Grimaldi"}, {"CD", "Rue Grimaldi"}, {"BC", "Passage"}};
    picture.metresPerRow = 12;
    const auto part = CarJunctions(picture, "AG", "DH");
    ASSERT_EQ(part->GetJunctionsCount(), 2u);
    const Routing::CJunctionEntry& turn = *part->GetJunctionAt(0);
    EXPECT_EQ(turn.type, Routing::CJunctionBaseData::JTUTurnleft);
    EXPECT_EQ(turn.info, Routing::CJunctionBaseData::JINone);
    EXPECT_EQ(turn.position, Junction('B'));
    EXPECT_EQ(part->GetJunctionAt(1)->type, Routing::CJunctionBaseData::JTEnd);
}

// Boarding a ferry that runs to the end of the part: the junction carries the ferry's length.
//
//   G---A-------B=======C---H      BC a ferry; the route: A B C
TEST_F(PictureJunctionsTest, AFerryJunctionCarriesTheFerrysLength)
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = "G---A-------B-------C---H\n";
    picture.ferries = {"BC"};
    picture.access = {{"BC", {{"motorcar", "yes"}}}};
    const auto part = CarJunctions(picture, "GA", "CH");
    ASSERT_EQ(part->GetPartsCount(), 3u);  // and the end element into the target
    ASSERT_EQ(part->GetJunctionsCount(), 2u);
    const Routing::CJunctionEntry& boarding = *part->GetJunctionAt(0);
    EXPECT_EQ(boarding.info, Routing::CJunctionBaseData::JIFerry);
    EXPECT_EQ(boarding.position, Junction('B'));
    EXPECT_DOUBLE_EQ(boarding.ferryLength, part->GetPart(1)->GetElementInfo().GetLength());
}

// Leaving a motorway by a slip road that bears off to the right while the motorway goes on straight: an easy
// right with the exit info (the exit-to-the-right icon).
//
//   G---A-------B-------C---H      GA, AB, BC, CH the motorway; BD the slip road; the route: A B D
//                \       BD
//                 D-----E
TEST_F(PictureJunctionsTest, LeavingTheMotorwayIsAnExit)
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = "G---A-------B-------C---H\n"
                      "             \\\n"
                      "              D-----E\n";
    picture.classes = {{"GA", 0}, {"AB", 0}, {"BC", 0}, {"CH", 0}, {"BD", 0}, {"DE", 2}};
    picture.motorways = {"GA", "AB", "BC", "CH"};
    picture.ramps = {"BD"};
    picture.metresPerRow = 5;
    const auto part = CarJunctions(picture, "GA", "DE");
    ASSERT_EQ(part->GetPartsCount(), 3u);  // and the end element into the target
    EXPECT_TRUE(part->HaveMotorway());
    ASSERT_EQ(part->GetJunctionsCount(), 2u);
    const Routing::CJunctionEntry& exit = *part->GetJunctionAt(0);
    EXPECT_EQ(exit.position, Junction('B'));
    EXPECT_EQ(exit.type, Routing::CJunctionBaseData::JTEARight);
    EXPECT_EQ(exit.info, Routing::CJunctionBaseData::JIExit);
    EXPECT_EQ(exit.GetJunctionStatus(), Routing::CJunctionBaseData::ExitRight);
}

// Joining the motorway from a slip road one class below it: the motorway info. (A slip road of the motorway's own
// class that bends into it easily follows the priority road, and is no manoeuvre.)
//
//   G---A-------B-------C---H      the motorway as above; DB the slip road; the route: D B C
//              /
//         E---D
TEST_F(PictureJunctionsTest, JoiningTheMotorwayIsAMotorwayEntry)
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = "G---A-------B-------C---H\n"
                      "           /\n"
                      "      E---D\n";
    picture.classes = {{"GA", 0}, {"AB", 0}, {"BC", 0}, {"CH", 0}, {"BD", 1}, {"DE", 2}};
    picture.motorways = {"GA", "AB", "BC", "CH"};
    picture.ramps = {"BD"};
    picture.metresPerRow = 5;
    const auto part = CarJunctions(picture, "ED", "CH");
    ASSERT_EQ(part->GetPartsCount(), 3u);  // and the end element into the target
    ASSERT_EQ(part->GetJunctionsCount(), 2u);
    const Routing::CJunctionEntry& entry = *part->GetJunctionAt(0);
    EXPECT_EQ(entry.position, Junction('B'));
    EXPECT_EQ(entry.info, Routing::CJunctionBaseData::JIMotorway);
    EXPECT_EQ(entry.GetJunctionStatus(), Routing::CJunctionBaseData::Motorway);
}

// The junction record of B names a road past the end of the element file: the search and the junction list leave
// that road out and carry on.
//
//   G---A-------B-------C---H      the route: A B C
//               |
//               D
TEST_F(PictureJunctionsTest, ARoadTheJunctionRecordLiesAboutIsLeftOut)
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = "G---A-------B-------C---H\n"
                      "            |\n"
                      "            D\n";
    LoadLyingPicture(picture,
                     {{'B', [](MapWriter::JunctionRecord& record) { record.roads.back().offset = 1u << 30; }}});
    m_provider.emplace(RoutingMaps());
    auto part = RoutingTest::RoutePartOfSearch<RouteCompute::Car::CRoutingCar>(
        *m_provider, m_status, m_settings, m_avoids, RequestOn("GA"), RequestOn("CH"), false,
        RouteCompute::RecomputeRoute(), 0, RoutingTest::NoTrafficAvoids());
    ASSERT_EQ(part->GetPartsCount(), 3u);  // and the end element into the target
    RouteCompute::MotorizedGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
    RouteCompute::DirectionMotorized::GenerateJunctionInfoList(*m_provider, m_status, part.get(), m_roads, 0, false);
    ASSERT_GE(part->GetJunctionsCount(), 1u);
    EXPECT_EQ(part->GetJunctionAt(int(part->GetJunctionsCount() - 1))->type, Routing::CJunctionBaseData::JTEnd);
    EXPECT_EQ(m_status.GetLastError(), Routing::CComputeStatus::csESuccess);
}

// A turn that stays on the same street is weighed against the roads beside it (angles as the classification
// leaves them, 180 straight on); a bear is never more than 45 degrees, and two roads without a name or a number
// are not the same street.
TEST(MotorizedJunctionRefinementTest, TurnsOnTheSameStreetFollowTheRoadsBeside)
{
    const RoutingTest::RoadAttributes street{{MapReader::RoadClass, 2}};
    const struct
    {
        Junction::EJunctionType type;
        float outgoing;
        std::vector<float> others;
        const char* to;  // the street left onto; the junction is reached on "Rue Grimaldi"
        Junction::EJunctionType refined;
        Junction::EJunctionInfo info;
    } cases[] = {
        {Junction::JTEALeft, 184, {90}, "Rue Grimaldi", Junction::JTNone, Junction::JIKeepleft},
        {Junction::JTStraight, 181, {270}, "Rue Grimaldi", Junction::JTStraight, Junction::JINone},
        {Junction::JTEARight, 174, {}, "Rue Grimaldi", Junction::JTNone, Junction::JIKeepright},
        {Junction::JTRight, 140, {}, "Rue Grimaldi", Junction::JTEARight, Junction::JINone},
        {Junction::JTRight, 140, {90}, "Rue Grimaldi", Junction::JTEARight, Junction::JINone},
        {Junction::JTRight, 100, {90}, "Rue Grimaldi", Junction::JTRight, Junction::JINone},
        {Junction::JTRight, 50, {200, 300}, "Rue Grimaldi", Junction::JTSharpright, Junction::JINone},
        {Junction::JTLeft, 320, {100, 200}, "Rue Grimaldi", Junction::JTSharpleft, Junction::JINone},
        {Junction::JTLeft, 220, {300}, "Rue Grimaldi", Junction::JTEALeft, Junction::JINone},
        {Junction::JTLeft, 250, {300}, "Rue Grimaldi", Junction::JTLeft, Junction::JINone},
        {Junction::JTRight, 140, {90}, "Rue Princesse Caroline", Junction::JTRight, Junction::JINone},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.outgoing << " onto " << c.to);
        std::vector<RoutingTest::Arm> arms{{c.outgoing, street}};
        for (const float angle : c.others)
            arms.push_back({angle, street});
        Routing::CJunctionEntry junction = RoutingTest::JunctionOf(street, arms, 0);
        junction.fromRoadIndex = 0;
        junction.toRoadIndex = 1;
        junction.roadAngles = {0.0f};
        for (const auto& arm : arms)
            junction.roadAngles.push_back(arm.angle);
        junction.type = c.type;
        junction.fromRoad = "Rue Grimaldi";
        junction.nextRoad = c.to;
        RouteCompute::RefineTurnOnSameRoad(junction);
        EXPECT_EQ(junction.type, c.refined);
        EXPECT_EQ(junction.info, c.info);
    }
    // Unnamed and unnumbered on both sides: left as classified.
    Routing::CJunctionEntry unnamed = RoutingTest::JunctionOf(street, {{100, street}, {90, street}}, 0);
    unnamed.fromRoadIndex = 0;
    unnamed.toRoadIndex = 1;
    unnamed.roadAngles = {0.0f, 100.0f, 90.0f};
    unnamed.type = Junction::JTRight;
    RouteCompute::RefineTurnOnSameRoad(unnamed);
    EXPECT_EQ(unnamed.type, Junction::JTRight);
}
}  // namespace
