#include "Support/BuiltMaps/MapPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MorvaTest::BuiltMaps::Drawing;
using MorvaTest::BuiltMaps::DrawnRoad;
using MorvaTest::BuiltMaps::ReadPicture;

// "AB>" for a road from A to B one-way along, "AB<" against, "AB" both ways.
std::vector<std::string> Roads(const Drawing& drawing)
{
    std::vector<std::string> roads;
    for (const DrawnRoad& road : drawing.roads)
    {
        const char* arrow = road.direction == MapBuilder::EDirection::Forward    ? ">"
                            : road.direction == MapBuilder::EDirection::Backward ? "<"
                                                                                 : "";
        roads.push_back(std::string{road.from, road.to} + arrow);
    }
    return roads;
}

TEST(MapPictureTest, LinesBetweenLettersAreRoadsAndArrowsMakeThemOneWay)
{
    const Drawing drawing = ReadPicture({.picture = R"(
A---B-<-C
|    \
^     D
|    /
E---F
)", .names = {}, .classes = {}, .bans = {}});
    EXPECT_EQ(Roads(drawing), (std::vector<std::string>{"AB", "AE<", "BC<", "BD", "DF", "EF"}));
    ASSERT_EQ(drawing.junctions.size(), 6u);
    // Ten metres a column east, twenty a row south, in 1e-5 degree at the origin's latitude, 43.74 degrees.
    const MapBuilder::GeoPoint a = drawing.junctions[0].position;
    const MapBuilder::GeoPoint e = drawing.junctions[4].position;
    EXPECT_EQ(a.x, e.x);
    EXPECT_NEAR(a.y - e.y, 4 * 20 / 1.11319, 1);
    EXPECT_NEAR(drawing.junctions[1].position.x - a.x, 4 * 10 / (1.11319 * 0.7226), 1);
}

TEST(MapPictureTest, APictureThatBreaksTheRulesIsRefusedWithWhere)
{
    const struct
    {
        const char* picture;
        const char* error;
    } cases[] = {
        {"A---B   -", "row 1 column 9: '-' belongs to no road"},
        {"A--- ", "row 1 column 5: the road from A leads to no junction"},
        {"A->-<-B", "row 1 column 5: the road from A has arrows both ways"},
        {"A   A", "row 1 column 5: junction A is drawn twice"},
        {"A---B\n|   |\nC---+", "row 3 column 5: the road from B leads to no junction"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.picture);
        try
        {
            ReadPicture({.picture = c.picture, .names = {}, .classes = {}, .bans = {}});
            ADD_FAILURE() << "read";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_EQ(std::string(error.what()), std::string("map picture, ") + c.error);
        }
    }
}
}  // namespace
