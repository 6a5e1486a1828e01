// The anchors of the smart labels: a view anchor on the middle region of those wholly in view, and a floating anchor
// that follows the route point nearest the middle of the view a quarter of a second after the camera's last
// animation, over a Monaco route.
#include "Map/Source/Map/Groups/World/SmartLabels/FloatingPosition.h"
#include "Map/Source/Map/Groups/World/SmartLabels/ViewPosition.h"

#include "Support/MapView/RoutedMapViewFixture.h"

#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Dispatcher/CTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::LONGRECT;

// Regions of three points along a row, each 100 units wide, the first from x = 0.
std::vector<Map::RouteRegion> RowOfRegions(int count)
{
    std::vector<Map::RouteRegion> regions;
    for (int i = 0; i < count; ++i)
    {
        Map::RouteRegion region;
        for (const int32_t x : {100 * i, 100 * i + 50, 100 * i + 100})
            region.points.emplace_back(x, 0);
        region.rect = LONGRECT(100 * i, 10, 100 * i + 100, -10);
        regions.push_back(region);
    }
    return regions;
}

LONGPOSITION MiddleOf(int region)
{
    return LONGPOSITION(100 * region + 50, 0);
}
}  // namespace

// It starts on the middle region; a recomputation takes the middle one of those wholly in view, never one only partly
// in view or flagged as overlapping another part, and none in view leaves it where it was.
TEST(ViewPositionTest, TheMiddleOfTheRegionsWhollyInView)
{
    EXPECT_EQ(MiddleOf(2), Map::ViewPosition(RowOfRegions(5)).GetPosition());
    EXPECT_EQ(MiddleOf(2), Map::ViewPosition(RowOfRegions(4)).GetPosition());
    Map::ViewPosition anchor(RowOfRegions(8));
    const struct
    {
        LONGRECT area;
        int current;
    } cases[] = {
        {LONGRECT(300, 20, 700, -20), 5},    // regions 3 to 6 wholly, entry 2 of the list
        {LONGRECT(320, 20, 700, -20), 5},    // 3 partly: 4 to 6, entry 1
        {LONGRECT(5000, 20, 6000, -20), 5},  // none: where it was
        {LONGRECT(0, 20, 250, -20), 1},      // 0 and 1 wholly, 2 partly
    };
    for (const auto& c : cases)
    {
        anchor.Recompute(c.area);
        EXPECT_EQ(MiddleOf(c.current), anchor.GetPosition()) << c.area.lLeft << " .. " << c.area.lRight;
    }
    std::vector<Map::RouteRegion> flagged = RowOfRegions(8);
    flagged[5].overlaps = true;
    Map::ViewPosition avoiding(flagged);
    avoiding.Recompute(LONGRECT(300, 20, 700, -20));
    EXPECT_EQ(MiddleOf(4), avoiding.GetPosition());  // 3, 4 and 6: entry 1
    Map::ViewPosition none({});
    none.Recompute(LONGRECT(0, 20, 700, -20));
    EXPECT_EQ(LONGPOSITION::Invalid, none.GetPosition());
}

namespace
{
const LONGPOSITION kFontvieille(741950, 4373080);
const LONGPOSITION kPlaceDuCasino(742620, 4374150);
constexpr Library::DOUBLEPOSITION kAbove{742290.0, 4373615.0};

class FloatingPositionTest : public MorvaTest::RoutedMapViewFixture
{
protected:
    void SetUp() override
    {
        RoutedMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_route = ComputeRoute(kFontvieille, kPlaceDuCasino);
        ASSERT_NE(m_route, nullptr);
        Show(m_route);
        LookDown(kAbove, 2600.0f);
        Frames(4);
        OnEngine([&]
                 { m_anchor = std::make_unique<Map::FloatingPosition>(Routes(), m_route, View(), m_engine->Timer()); });
    }
    void TearDown() override
    {
        OnEngine([&] { m_anchor.reset(); });
        RoutedMapViewFixture::TearDown();
    }

    void AnimationEnded(bool completed)
    {
        OnEngine([&] { View().GetViewCamera().m_sigAnimationCompleted(1, completed); });
    }
    LONGPOSITION Anchor() const
    {
        LONGPOSITION at;
        OnEngine([&] { at = m_anchor->GetPosition(); });
        return at;
    }

    std::shared_ptr<Routing::IRoute> m_route;
    std::unique_ptr<Map::FloatingPosition> m_anchor;
};
}  // namespace

// Three animations ending 100 ms apart give one recomputation, 250 ms after the third: the point of the route the
// route layer finds nearest the middle of the view.
TEST_F(FloatingPositionTest, OneRecomputationAQuarterSecondAfterTheLastAnimation)
{
    using std::chrono::milliseconds;
    for (int k = 0; k < 3; ++k)
    {
        AnimationEnded(true);
        Advance(milliseconds(100));
    }
    // 300 ms after the first (its recomputation cancelled) and 100 after the third.
    EXPECT_EQ(LONGPOSITION::Invalid, Anchor());
    Advance(milliseconds(140));
    EXPECT_EQ(LONGPOSITION::Invalid, Anchor());
    Advance(milliseconds(20));
    const LONGPOSITION at = Anchor();
    ASSERT_TRUE(at.IsValid());
    OnEngine(
        [&]
        {
            const Library::CSize& size = View().GetCamera().m_FOV.m_Size;
            const Map::RoutePartId id{m_route->GetId(), m_route->At(0)->GetID()};
            EXPECT_EQ(Routes().GetClosestPoint(id, Library::Point2(float(size.cx / 2), float(size.cy / 2))), at);
        });
}

// An animation that did not run to its end schedules nothing.
TEST_F(FloatingPositionTest, AnInterruptedAnimationSchedulesNothing)
{
    AnimationEnded(false);
    Advance(std::chrono::milliseconds(500));
    EXPECT_EQ(LONGPOSITION::Invalid, Anchor());
}
