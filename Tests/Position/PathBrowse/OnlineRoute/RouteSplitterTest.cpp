#include "Position/Source/PathBrowse/OnlineRoute/RouteSplitter.h"

#include "Routing/Support/LineRoute.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using Position::Online::RouteSplitter;
using Points = std::vector<Library::LONGPOSITION>;

const LONGPOSITION kInvalid = LONGPOSITION::Invalid;

//   part 0:  A(0,0) -e0- B(100,0) -e1- C(200,0) -e2- D(300,0)      (e1 has a shape point at 150,10)
//   part 1:  D(300,0) -e3- E(300,100) -e4- F(300,200) -e5- G(300,300)
std::shared_ptr<RouteCompute::CRoute> TwoParts()
{
    return RoutingTest::LineRoute({{{{0, 0}, {100, 0}}, {{100, 0}, {150, 10}, {200, 0}}, {{200, 0}, {300, 0}}},
                                   {{{300, 0}, {300, 100}}, {{300, 100}, {300, 200}}, {{300, 200}, {300, 300}}}});
}

TEST(RouteSplitter, OnePiecePerElementWithTheNeighboursOfItsOwnPart)
{
    const auto pieces = RouteSplitter::Split(TwoParts());
    struct Case
    {
        Points points;
        LONGPOSITION start;
        LONGPOSITION end;
    };
    const std::vector<Case> expected = {
        {{{0, 0}, {100, 0}, {150, 10}}, {0, 0}, {100, 0}},
        // The shared end points of the neighbours stand once.
        {{{0, 0}, {100, 0}, {150, 10}, {200, 0}, {300, 0}}, {100, 0}, {200, 0}},
        {{{150, 10}, {200, 0}, {300, 0}}, {200, 0}, {300, 0}},
        // No context across the waypoint at D.
        {{{300, 0}, {300, 100}, {300, 200}}, {300, 0}, {300, 100}},
        {{{300, 0}, {300, 100}, {300, 200}, {300, 300}}, {300, 100}, {300, 200}},
        {{{300, 100}, {300, 200}, {300, 300}}, {300, 200}, {300, 300}},
    };
    ASSERT_EQ(pieces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i].points, expected[i].points);
        EXPECT_EQ(pieces[i].start, expected[i].start);
        EXPECT_EQ(pieces[i].end, expected[i].end);
    }
}

TEST(RouteSplitter, AnElementOffItsGeometryGivesNoPointsAndInvalidEnds)
{
    auto route = RoutingTest::LineRoute({{{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}, {{200, 0}, {300, 0}}}});
    // The middle element still starts at (100,0), which is neither end of its new points.
    route->At(0)->GetPart(1)->SetGeometry({{500, 500}, {600, 600}});
    const auto pieces = RouteSplitter::Split(route);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].points, (Points{{0, 0}, {100, 0}, kInvalid}));
    EXPECT_EQ(pieces[1].points, (Points{{0, 0}, {100, 0}, {200, 0}, {300, 0}}));
    EXPECT_FALSE(pieces[1].start.IsValid());
    EXPECT_FALSE(pieces[1].end.IsValid());
    EXPECT_EQ(pieces[2].points, (Points{kInvalid, {200, 0}, {300, 0}}));
}

TEST(RouteSplitter, ARouteWithoutPartsHasNoPieces)
{
    EXPECT_TRUE(RouteSplitter::Split(RoutingTest::LineRoute({})).empty());
}
}  // namespace
