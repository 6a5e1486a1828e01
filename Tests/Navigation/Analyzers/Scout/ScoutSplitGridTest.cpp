/*
 * Checks the comparison of a scout route with the driven one on a grid of roads: the point where
 * they part, the driving distance to it, and the rectangle around the stretch that differs. The
 * fixture builds both routes afresh for each test through the grid support class, from pairs of
 * neighbouring places that mark the roads to start on, pass and end on. CalculateSplitDistance
 * works on whole routes, while GetScoutPartBoundary takes one part of each. Both report through
 * reference arguments as well as their return value.
 */
#include "Navigation/Source/Analyzers/Scout/ScoutRouteComparison.h"

#include "Navigation/Support/GridCarRoutes.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include <gtest/gtest.h>

// Where a scout route leaves the driven route, and the rectangle of its detour, on the graded grid.
//
//   row 3                 c3r3 - via - c4r3 ---- c5r3         driven: start c2r2 c3r2 c3r3 via c4r3 c5r3 c5r2 end
//                          |                        |
//   row 2  start -- c2r2 -- c3r2 ------ c4r2 ------ c5r2 -- end   scout: start c2r2 c3r2 c4r2 c5r2 end
namespace
{
namespace Comparison = Navigation::ScoutRouteComparison;

class ScoutSplitGrid : public NavigationTest::GridCarRoutes
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the routes are built with its helpers.
        GridCarRoutes::SetUp();
        m_driven = CarRoute({{"c1r2", "c2r2"}, {"c3r3", "c4r3"}, {"c5r2", "c6r2"}});
        m_scout = CarRoute({{"c1r2", "c2r2"}, {"c5r2", "c6r2"}});
        // A fatal failure in SetUp skips the test body, so the tests may dereference both routes
        // without checking again.
        ASSERT_NE(m_driven, nullptr);
        ASSERT_NE(m_scout, nullptr);
    }

    std::shared_ptr<Routing::IRoute> m_driven;
    std::shared_ptr<Routing::IRoute> m_scout;
};

TEST_F(ScoutSplitGrid, TheRoutesShareTheirStartUpToTheLastCommonPoint)
{
    // Confirms the routes run as drawn above, so a change in routing shows up here and not as a
    // puzzling split point. The start lies on the road from c1r2 to c2r2, which is why c1r2 is
    // absent.
    EXPECT_EQ(PlacesOf(m_driven), (std::vector<std::string>{"c2r2", "c3r2", "c3r3", "c4r3", "c5r3", "c5r2"}));
    EXPECT_EQ(PlacesOf(m_scout), (std::vector<std::string>{"c2r2", "c3r2", "c4r2", "c5r2"}));

    Library::LONGPOSITION split;
    // Starts as true so that the check below proves the call wrote false.
    bool reachedEnd = true;
    const units::length::meter_t distance = Comparison::CalculateSplitDistance(m_driven, m_scout, split, reachedEnd);
    EXPECT_EQ(split, Place("c3r2"));
    EXPECT_FALSE(reachedEnd);
    // A road is about 10 km long: 5 km from the middle of the first one to c2r2, then 10 km to
    // c3r2.
    EXPECT_NEAR(distance.value(), 15000.0, 200.0) << "half a road and one more to c3r2";
}

TEST_F(ScoutSplitGrid, AScoutThatIsNotOnTheDrivenRouteHasNoSplit)
{
    const auto elsewhere = CarRoute({{"c1r5", "c2r5"}, {"c5r2", "c6r2"}});
    ASSERT_NE(elsewhere, nullptr);
    Library::LONGPOSITION split;
    bool reachedEnd = false;
    // With no common start the distance is -1, which can't be mistaken for a split at 0 m, and the
    // split point stays invalid.
    EXPECT_EQ(Comparison::CalculateSplitDistance(m_driven, elsewhere, split, reachedEnd).value(), -1.0);
    EXPECT_FALSE(split.IsValid());
}

TEST_F(ScoutSplitGrid, ARouteFollowedToItsEndSaysSo)
{
    Library::LONGPOSITION split;
    bool reachedEnd = false;
    // A route compared with itself never parts, so the walk runs to the end and the flag, false
    // before, is set.
    Comparison::CalculateSplitDistance(m_scout, m_scout, split, reachedEnd);
    EXPECT_TRUE(reachedEnd);
}

TEST_F(ScoutSplitGrid, TheDetourRectangleCoversTheElementsThatDiffer)
{
    Library::LONGRECT rect;
    ASSERT_TRUE(Comparison::GetScoutPartBoundary(m_driven->At(0).get(), m_scout->At(0).get(), rect));
    // Captures the rectangle by reference, so it tests whatever the last call left there.
    const auto inside = [&rect](const Library::LONGPOSITION& p) { return rect.IsPointInside(p.lX, p.lY); };
    EXPECT_TRUE(inside(Place("c3r3"))) << "the driven detour";
    EXPECT_TRUE(inside(Place("c4r2"))) << "the scout's own way";
    EXPECT_FALSE(inside(Place("c2r2"))) << "the shared start";

    // The rectangle is still filled from the first call. Identical parts must return false and
    // also invalidate it, so that no old detour survives.
    EXPECT_FALSE(Comparison::GetScoutPartBoundary(m_scout->At(0).get(), m_scout->At(0).get(), rect))
        << "parts that differ nowhere";
    EXPECT_FALSE(rect.IsValid());
    // A missing part is answered with false and not dereferenced.
    EXPECT_FALSE(Comparison::GetScoutPartBoundary(nullptr, m_scout->At(0).get(), rect));
}
// Routes that part at c3r2 and differ in one element each, the last one:
//
//                      c3r3
//                       |
//                       x  driven's end
//                       |
//   start -- c2r2 -- c3r2 --- x --- c4r2
//                             scout's end
TEST_F(ScoutSplitGrid, ADetourOfOneElementIsCovered)
{
    const auto driven = CarRoute({{"c1r2", "c2r2"}, {"c3r2", "c3r3"}});
    const auto scout = CarRoute({{"c1r2", "c2r2"}, {"c3r2", "c4r2"}});
    ASSERT_NE(driven, nullptr);
    ASSERT_NE(scout, nullptr);
    // Both routes pass the same places, so only their last, partly driven elements tell them
    // apart. A comparison that stopped at the last shared place would find no detour.
    ASSERT_EQ(PlacesOf(driven), (std::vector<std::string>{"c2r2", "c3r2"}));
    ASSERT_EQ(PlacesOf(scout), (std::vector<std::string>{"c2r2", "c3r2"}));
    Library::LONGRECT rect;
    ASSERT_TRUE(Comparison::GetScoutPartBoundary(driven->At(0).get(), scout->At(0).get(), rect));
    const auto inside = [&rect](const Library::LONGPOSITION& p) { return rect.IsPointInside(p.lX, p.lY); };
    // The routes end in the middle of their last roads, so the midpoint of the two places is the
    // far end of each differing element.
    const auto halfway = [this](const char* from, const char* to)
    {
        const Library::LONGPOSITION a = Place(from);
        const Library::LONGPOSITION b = Place(to);
        return Library::LONGPOSITION((a.lX + b.lX) / 2, (a.lY + b.lY) / 2);
    };
    EXPECT_TRUE(inside(halfway("c3r2", "c3r3"))) << "the driven element";
    EXPECT_TRUE(inside(halfway("c3r2", "c4r2"))) << "the scout's element";
    EXPECT_FALSE(inside(Place("c2r2"))) << "the shared start";
}
}  // namespace
