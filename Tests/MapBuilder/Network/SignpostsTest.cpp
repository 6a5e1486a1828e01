#include "MapBuilder/Network/Signposts.h"

#include "GuidanceNetworks.h"

#include <gtest/gtest.h>

namespace
{
using MapBuilder::ESignLine;
using MapBuilder::SignLine;
using MapBuilder::Signpost;

// The motorway with two ramps, and the exits and destinations its signs are made from.
struct Motorway
{
    MapBuilder::RoadNetwork network;
    MapBuilder::GuidanceExtract extract;

    uint32_t Road(int64_t way, size_t part = 0) const
    {
        return static_cast<uint32_t>(MapBuilderTest::RoadsOfWay(network, way)[part] - network.roads.data());
    }
};

Motorway MotorwayWithExits()
{
    Motorway drawn{MapBuilderTest::MotorwayWithTwoRamps(), {}};
    drawn.extract.exits = {{2, {}, "56", "Monaco"}};
    drawn.extract.waySigns[3] = {{{"Menton"}, {"D6007"}, {}, {"hospital"}, {"white"}}, {}, "57"};
    drawn.extract.waySigns[4] = {{{"Roquebrune"}, {}, {}, {}, {}}, {}, ""};
    return drawn;
}

std::vector<Signpost> SignsOf(const MapBuilder::RoadGuidance& guidance, uint32_t road)
{
    for (const MapBuilder::RoadSigns& signs : guidance.signs)
    {
        if (signs.road == road)
            return signs.signposts;
    }
    return {};
}

TEST(SignpostsTest, TheRoadBeforeAnExitPointsToItsRampWithTheExitsNumberNameAndTheRampsDestinations)
{
    const Motorway drawn = MotorwayWithExits();
    MapBuilder::RoadGuidance guidance;
    MapBuilder::AddSignposts(drawn.network, drawn.extract, guidance);

    EXPECT_EQ(
        SignsOf(guidance, drawn.Road(1, 0)),
        (std::vector<Signpost>{{{drawn.Road(2)},
                                {{ESignLine::ExitNumber, true, "56", 0}, {ESignLine::ExitName, true, "Monaco", 0}},
                                std::nullopt}}));
    // Exit 57 has no motorway junction node: its number comes from its ramp's junction:ref.
    const std::vector<Signpost> exit57 = SignsOf(guidance, drawn.Road(1, 1));
    ASSERT_EQ(exit57.size(), 1u);
    EXPECT_EQ(exit57[0].toRoads, std::vector<uint32_t>{drawn.Road(3)});
    EXPECT_EQ(exit57[0].lines, (std::vector<SignLine>{{ESignLine::ExitNumber, true, "57", 0},
                                                      {ESignLine::RouteNumber, false, "D6007", 0},
                                                      {ESignLine::PlaceName, false, "Menton", 0},
                                                      {ESignLine::Pictogram, false, "hospital", 2}}));
    // Black on white, red in the lowest byte.
    EXPECT_EQ(exit57[0].colours, (MapBuilder::SignColours{0xFFFFFFFF, 0xFF000000, 0xFF000000}));
    // Way 4 begins at 6: the ramp that ends there shows its destination.
    EXPECT_EQ(
        SignsOf(guidance, drawn.Road(3)),
        (std::vector<Signpost>{{{drawn.Road(4)}, {{ESignLine::PlaceName, false, "Roquebrune", 0}}, std::nullopt}}));
    EXPECT_EQ(guidance.signs.size(), 3u);
}

TEST(SignpostsTest, NoSignWhereTheTurnIsBannedOrTheOtherDirectionsDestinationsAndExitNodesOffRampsAreCounted)
{
    Motorway drawn = MotorwayWithExits();
    drawn.network.restrictions.push_back({9, {1}, {{drawn.Road(1, 0), drawn.Road(2)}}});
    drawn.extract.exits.push_back({4, {}, "58", "La Turbie"});
    MapBuilder::RoadGuidance guidance;
    MapBuilder::AddSignposts(drawn.network, drawn.extract, guidance);
    EXPECT_TRUE(SignsOf(guidance, drawn.Road(1, 0)).empty());
    EXPECT_EQ(guidance.exitsOffJunctions, 1u);

    // A way's destinations against its points are signed where that direction begins, at its last node, not at 6.
    MapBuilder::RoadGuidance other;
    drawn.extract.waySigns[4].forward.places.clear();
    drawn.extract.waySigns[4].backward.places = {"Menton"};
    MapBuilder::AddSignposts(drawn.network, drawn.extract, other);
    EXPECT_TRUE(SignsOf(other, drawn.Road(3)).empty());
}
}  // namespace
