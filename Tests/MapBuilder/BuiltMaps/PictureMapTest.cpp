#include "Support/BuiltMaps/PictureMap.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
