/*
 * Checks the reader that turns a character drawing of roads into junctions, roads, trace fixes,
 * lane and sign notes and a border between two maps. Each test hands ReadPicture a small picture
 * and compares parts of the returned Drawing, or the error thrown. The expected lists depend on
 * reading order: junctions come row by row from the left, and a road starts at whichever end is
 * read first, which also decides what counts as along it.
 */
#include "Support/BuiltMaps/MapPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MorvaTest::BuiltMaps::Drawing;
using MorvaTest::BuiltMaps::DrawnRoad;
using MorvaTest::BuiltMaps::FixPosition;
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
        // Braces build a two-character string from the letters; parentheses would take the first
        // letter as a repeat count.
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
)",
                                         .names = {},
                                         .classes = {},
                                         .bans = {}});
    // The '^' points from E up to A and the '<' from C to B, both against reading order, so the
    // roads come out as AE< and BC<, not EA> and CB>.
    EXPECT_EQ(Roads(drawing), (std::vector<std::string>{"AB", "AE<", "BC<", "BD", "DF", "EF"}));
    // Asserted because the indexes below reach element 4, which is E.
    ASSERT_EQ(drawing.junctions.size(), 6u);
    // Ten metres a column east, twenty a row south, in 1e-5 degree at the origin's latitude, 43.74 degrees.
    const MapBuilder::GeoPoint a = drawing.junctions[0].position;
    const MapBuilder::GeoPoint e = drawing.junctions[4].position;
    EXPECT_EQ(a.x, e.x);
    // y grows northwards, so A minus E is positive: four rows are 80 m, about 71.9 units. Four
    // columns are 40 m, but a degree of longitude is shorter by cos 43.74° = 0.7226, which gives
    // about 49.7 units.
    EXPECT_NEAR(a.y - e.y, 4 * 20 / 1.11319, 1);
    EXPECT_NEAR(drawing.junctions[1].position.x - a.x, 4 * 10 / (1.11319 * 0.7226), 1);
}

// A '+' is a crossing without a junction: both roads run on through it, and neither is refused there.
TEST(MapPictureTest, RoadsCrossWithoutMeetingAtAPlus)
{
    const Drawing drawing = ReadPicture({.picture = R"(
  C
  |
A-+-B
  |
  D
)",
                                         .names = {},
                                         .classes = {},
                                         .bans = {}});
    // CD comes first because C's row is above A's: the order follows position, not the alphabet.
    EXPECT_EQ(Roads(drawing), (std::vector<std::string>{"CD", "AB"}));
}

TEST(MapPictureTest, APictureThatBreaksTheRulesIsRefusedWithWhere)
{
    const struct
    {
        const char* picture;
        // The message without its common prefix. Rows and columns count from 1: in "A--- " the
        // dashes end at column 4, so the blank at 5 is reported. A road that breaks a border rule
        // is reported at its first junction, as BC is at B, column 5.
        const char* error;
    } cases[] = {
        {"A---B   -", "row 1 column 9: '-' belongs to no road"},
        {"A--- ", "row 1 column 5: the road from A leads to no junction"},
        {"A->-<-B", "row 1 column 5: the road from A has arrows both ways"},
        {"A   A", "row 1 column 5: junction A is drawn twice"},
        {"A---B\n|   |\nC---x", "row 3 column 5: the road from B leads to no junction"},
        {"A---B\n 1 1", "row 2 column 4: fix 1 is drawn twice"},
        {"A---B\n 0", "row 2 column 2: fix 0: fixes are numbered from 1"},
        {"A---B\n 12345", "row 2 column 2: fix 12345 has more than four digits"},
        {"A---B---C\n  :  :", "row 2 column 6: a second border column"},
        {"A---B---C\n      :", "row 1 column 5: the road BC crosses the border between junctions"},
        {"  :\n  A\n  |\n  B\n  :", "row 2 column 3: the road AB runs along the border"},
        {"A->[through->B", "row 1 column 4: a note without its ']'"},
        {"A->--B  [through]", "row 1 column 9: the note [through] stands beside no road"},
        {"A->--B [through]", "row 1 column 8: the note [through] stands beside no road"},
        {"A--[through]--B", "row 1 column 4: the note [through] of a road both ways begins with '>' or '<'"},
        {"A->[< through]--B", "row 1 column 4: the note [< through] holds against its one-way road"},
        {"A->[through]-[right]->B", "row 1 column 14: a second lanes note for the road"},
        {"A->[to Nice]-[to Menton]->B", "row 1 column 14: a second sign note for the road"},
        {"A->[]->B", "row 1 column 4: an empty note"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.picture);
        try
        {
            ReadPicture({.picture = c.picture, .names = {}, .classes = {}, .bans = {}});
            // Reached only when the reader accepts the picture. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "read";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_EQ(std::string(error.what()), std::string("map picture, ") + c.error);
        }
    }
}
// A trace drawn beside the roads: each number at the cell of its first digit, in metres as the junctions are.
TEST(MapPictureTest, NumbersAreTheFixesOfATraceInTheirOrder)
{
    const Drawing drawing = ReadPicture({.picture = R"(
 2       10
A----------B
1  3 4 5 6 7 8 9
)",
                                         .names = {},
                                         .classes = {},
                                         .bans = {}});
    ASSERT_EQ(drawing.fixes.size(), 10u);
    const MapBuilder::GeoPoint a = drawing.junctions[0].position;
    const double column = 10 / (1.11319 * 0.7226);
    const double row = 20 / 1.11319;
    EXPECT_EQ(FixPosition(drawing, 1).x, a.x);
    EXPECT_NEAR(a.y - FixPosition(drawing, 1).y, row, 1);
    EXPECT_NEAR(FixPosition(drawing, 2).x - a.x, column, 1);
    EXPECT_NEAR(FixPosition(drawing, 2).y - a.y, row, 1);
    // The "1" of "10" is nine columns east of A, about 111.9 units; measuring from the "0" would
    // add some 12.4 and miss the tolerance.
    EXPECT_NEAR(FixPosition(drawing, 10).x - a.x, 9 * column, 1);
    EXPECT_NEAR(FixPosition(drawing, 9).x - a.x, 15 * column, 1);
    EXPECT_THROW(FixPosition(drawing, 11), std::invalid_argument);
    EXPECT_THROW(ReadPicture({.picture = "A---B\n 1 3", .names = {}, .classes = {}, .bans = {}}),
                 std::invalid_argument);  // no fix 2
}

// Notes inside and beside roads, for the direction their one-way road runs or their arrow gives.
TEST(MapPictureTest, NotesGiveARoadItsLanesAndSignsForOneDirection)
{
    // Text between brackets draws nothing: its '|' is no road and the M of Menton no junction. The
    // brackets still take up columns, which puts B 27 columns east of A.
    const Drawing drawing = ReadPicture({.picture = R"(
A--[left|through;right]->--B--[< through|right]--C
                           |
                           | [> to Menton; Nice]
                           D
)"});
    EXPECT_EQ(Roads(drawing), (std::vector<std::string>{"AB>", "BC", "BD"}));
    const DrawnRoad& ab = drawing.roads[0];
    // This note has no arrow of its own; AB is one-way from A to B, so the lanes go to that
    // direction. The ';' stays in the lanes text, whereas in a sign note it separates places.
    EXPECT_EQ(ab.forward.lanes, "left|through;right");
    EXPECT_TRUE(ab.backward.lanes.empty());
    // BC runs both ways, so the '<' assigns the note to the direction from C to B and is itself
    // left out of the lanes.
    EXPECT_EQ(drawing.roads[1].backward.lanes, "through|right");
    EXPECT_TRUE(drawing.roads[1].forward.lanes.empty());
    EXPECT_EQ(drawing.roads[2].forward.places, (std::vector<std::string>{"Menton", "Nice"}));
    // The road runs on through its note: B is as far east as the columns count.
    EXPECT_NEAR(drawing.junctions[1].position.x - drawing.junctions[0].position.x, 27 * 10 / (1.11319 * 0.7226), 1);
}

TEST(MapPictureTest, ABorderColumnSplitsTheRoadsBetweenTwoMapsAtItsJunctions)
{
    // The two ':' share a column with B and E, so they mark one border, and the row between them
    // needs no mark.
    const Drawing drawing = ReadPicture({.picture = R"(
      :
A-----B-----C
            |
D-----E-----F
      :
)",
                                         .names = {},
                                         .classes = {},
                                         .bans = {}});
    ASSERT_TRUE(drawing.border);
    std::string border;
    for (const auto& junction : drawing.junctions)
    {
        if (junction.border)
            border += junction.letter;
    }
    EXPECT_EQ(border, "BE");
    std::vector<std::string> east;
    for (const DrawnRoad& road : drawing.roads)
    {
        // A road touching the border belongs to the side it runs through: BC is in map 1, AB is
        // not, though both end at B.
        if (road.map == 1)
            east.push_back({road.from, road.to});
    }
    EXPECT_EQ(east, (std::vector<std::string>{"BC", "CF", "EF"}));
    EXPECT_FALSE(ReadPicture({.picture = "A---B", .names = {}, .classes = {}, .bans = {}}).border);
}
}  // namespace
