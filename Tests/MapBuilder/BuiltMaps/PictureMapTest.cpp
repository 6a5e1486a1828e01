#include "Support/BuiltMaps/PictureMap.h"

#include "MapBuilder/Extract/WayLanes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// A lie about a junction the picture does not draw would change nothing and let its test pass for nothing.
TEST(PictureMapTest, AChangeToAJunctionThePictureDoesNotDrawIsRefused)
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = "A---B";
    const MorvaTest::BuiltMaps::JunctionRecordChanges changes{{'C', [](MapWriter::JunctionRecord&) {}}};
    EXPECT_THROW(MorvaTest::BuiltMaps::BuildPictureMap(picture, "deu", MapBuilder::EFileBlocks::Plain, changes),
                 std::invalid_argument);
}
// The drawn lanes and signs reach the map's records as the builder makes them from an extract's tags: AB's three
// lanes (rightmost first) with their arrows, and the sign at B towards C on the roads driven into B.
TEST(PictureMapTest, DrawnLanesAndSignsAreTheMapsRecords)
{
    const MorvaTest::BuiltMaps::PictureMap map =
        MorvaTest::BuiltMaps::BuildPictureMap({.picture = R"(
A--[left|through|through;right]->--B--[> to Menton]--C
                                   |
                                   D
)"},
                                              "deu", MapBuilder::EFileBlocks::Plain);
    const MapBuilder::RoadGuidance& guidance = map.build.guidance;
    ASSERT_EQ(guidance.lanes.size(), 1u);
    std::vector<uint32_t> arrows;
    for (const MapBuilder::RecordLane& lane : guidance.lanes[0].lanes)
        arrows.push_back(lane.word & ((1u << 9) - 1));  // the arrow bits
    EXPECT_EQ(arrows, (std::vector<uint32_t>{MapBuilder::kArrowThrough | MapBuilder::kArrowRight,
                                             MapBuilder::kArrowThrough, MapBuilder::kArrowLeft}));
    EXPECT_FALSE(guidance.lanes[0].connections.empty()) << "at B, a junction of three roads";
    std::vector<std::string> into;
    for (const MapBuilder::RoadSigns& road : guidance.signs)
    {
        into.push_back(map.roads.at(road.road).letters);
        ASSERT_EQ(road.signposts.size(), 1u);
        EXPECT_EQ(road.signposts[0].lines.at(0).text, "Menton");
    }
    EXPECT_EQ(into, (std::vector<std::string>{"AB", "BD"})) << "the roads into B";
}

TEST(PictureMapTest, LanesOrSignsTheBuilderCannotTakeAreRefused)
{
    const struct
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        const char* error;
    } cases[] = {
        {{.picture = "A->[left|sideways]--B"}, "road \"AB\": the builder reads no lanes \"left|sideways\""},
        {{.picture = "A->[to Nice]--B", .destinations = {{"AB", {.places = {"Menton"}}}}},
         "road \"AB\": a sign both drawn and in the legend"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error);
        try
        {
            MorvaTest::BuiltMaps::BuildPictureMap(c.picture, "deu", MapBuilder::EFileBlocks::Plain);
            ADD_FAILURE() << "built";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

// Each map holds the roads of its side and the border junction, which goes on in the other map's graph.
TEST(PictureMapTest, APictureWithABorderBuildsTwoNeighbours)
{
    const MorvaTest::BuiltMaps::PictureMaps maps =
        MorvaTest::BuiltMaps::BuildPictureMaps({.picture = R"(
A---B---C
    :
)",
                                                .names = {{"BC", "Grenzweg"}}},
                                               {"deu", "aut"}, MapBuilder::EFileBlocks::Plain);
    const MorvaTest::BuiltMaps::PictureMap& west = maps.Map("deu");
    const MorvaTest::BuiltMaps::PictureMap& east = maps.Map("aut");
    ASSERT_EQ(west.roads.size(), 1u);
    EXPECT_EQ(west.roads[0].letters, "AB");
    ASSERT_EQ(east.roads.size(), 1u);
    EXPECT_EQ(east.RoadName(east.RoadId("BC")), "Grenzweg");
    EXPECT_THROW(west.RoadId("BC"), std::invalid_argument);
    for (const MorvaTest::BuiltMaps::PictureMap* map : {&west, &east})
    {
        for (const MapBuilder::Junction& junction : map->network.junctions)
            EXPECT_EQ(junction.border, junction.node == 2) << map->code << " node " << junction.node;
    }
    EXPECT_THROW(maps.Map("ita"), std::invalid_argument);
    EXPECT_THROW(MorvaTest::BuiltMaps::BuildPictureMap({.picture = "A---B---C\n    :"}), std::invalid_argument);
    EXPECT_THROW(MorvaTest::BuiltMaps::BuildPictureMaps({.picture = "A---B---C"}), std::invalid_argument);
    EXPECT_THROW(MorvaTest::BuiltMaps::BuildPictureMaps({.picture = "A---B---C\n    :", .bans = {{"A", "B", "C"}}}),
                 std::invalid_argument);
}
}  // namespace
