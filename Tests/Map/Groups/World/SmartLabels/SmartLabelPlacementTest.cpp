#include "Map/Source/Map/Groups/World/SmartLabels/SmartLabelPlacement.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchObject.h"

#include "Support/Environment/TempFolder.h"
#include "Support/NinePatch/NinePatchPictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
using Library::CSize;
using Library::Point2;
using Library::TRect;

// The mirrorings follow the record's permissions, the unmirrored bubble always first.
TEST(SmartLabelPlacement, FlipsFollowTheMirroringPermissions)
{
    const struct
    {
        bool horizontal;
        bool vertical;
        std::vector<Point2> flips;
    } cases[] = {
        {false, false, {{1, 1}}},
        {true, false, {{1, 1}, {-1, 1}}},
        {false, true, {{1, 1}, {1, -1}}},
        {true, true, {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Map::SmartLabelFlips(c.horizontal, c.vertical), c.flips) << c.horizontal << c.vertical;
}

// A bubble of 24 x 18 pixels written with its marks: fixed columns 0-5 and 18-23 (12 pixels), fixed rows 0-4 and
// 13-17 (10 pixels), content box columns 6-17 and rows 5-12. The smallest bubble is 16 x 14.
TEST(SmartLabelPlacement, BubbleSizeKeepsBetweenTheSmallestAndTheMaximum)
{
    MorvaTest::TempFolder folder;
    const MorvaTest::NinePatchMarks marks{{{0, 5}, {18, 23}}, {{0, 4}, {13, 17}}, {{6, 17}}, {{5, 12}}};
    const Map::NinePatchImage image(MorvaTest::ImageFromPng(
        folder.Path("bubble.png"), MorvaTest::NinePatchPicture(24, 18, marks, 0xFFF0E8E0, 0xFF804020, 4)));
    ASSERT_FALSE(image.GetConfig().IsEmpty());
    const CSize texture{24, 18};
    const CSize kept{3, 4};
    const struct
    {
        const char* name;
        CSize content, requested, maximum;
        CSize size, offset;
    } cases[] = {
        // Natural: (24 - 17) + 1 + 6 + content wide, (18 - 12) + 1 + 5 + content high.
        {"natural", {40, 10}, {}, {}, {54, 22}, {0, 0}},
        {"natural capped", {40, 10}, {}, {50, 100}, {50, 22}, {0, 0}},
        {"natural with a maximum of one side", {40, 10}, {}, {50, 0}, {54, 22}, {0, 0}},
        {"no content still natural", {0, 0}, {}, {}, {16, 14}, {2, 2}},
        {"requested, capped by the maximum", {40, 10}, {300, 40}, {200, 100}, {200, 40}, kept},
        {"requested below the smallest", {40, 10}, {300, 8}, {200, 100}, {200, 14}, kept},
        {"requested narrower than the smallest", {40, 10}, {5, 20}, {200, 100}, {16, 20}, kept},
        {"requested without a maximum is ignored", {40, 10}, {300, 40}, {}, {54, 22}, {0, 0}},
        {"requested with a side of 0 is ignored", {40, 10}, {300, 0}, {200, 100}, {54, 22}, {0, 0}},
        {"requested with a negative side is ignored", {2, 1}, {-3, 40}, {200, 100}, {16, 14}, {0, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Map::SmartLabelBubbleSize bubble =
            Map::SmartLabelBubble(image.GetConfig(), texture, c.content, c.requested, c.maximum, kept);
        EXPECT_EQ(bubble.size.cx, c.size.cx);
        EXPECT_EQ(bubble.size.cy, c.size.cy);
        EXPECT_EQ(bubble.contentOffset.cx, c.offset.cx);
        EXPECT_EQ(bubble.contentOffset.cy, c.offset.cy);
    }
}

// With collisions on a bubble fits only strictly inside the screen and clear of the rectangles taken; touching
// another rectangle's edge is no overlap. With collisions off anything fits.
TEST(SmartLabelPlacement, FitsOnlyStrictlyInsideAndClearOfOthers)
{
    Renderer::TCollectionRegion<TRect<float>> region;
    region.m_Bounds = {0, 0, 640, 480};
    region.m_vecRects = {{100, 100, 200, 140}};
    const struct
    {
        const char* name;
        TRect<float> rect;
        bool fits;
    } cases[] = {
        {"inside, clear", {300, 200, 400, 240}, true},
        {"touching the left edge", {0, 200, 100, 240}, false},
        {"touching the bottom edge", {300, 440, 400, 480}, false},
        {"beyond the right edge", {600, 200, 700, 240}, false},
        {"over a taken rectangle", {150, 120, 250, 160}, false},
        {"beside a taken rectangle", {200, 100, 300, 140}, true},
        {"just inside the corner", {0.5f, 0.5f, 50, 30}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Map::SmartLabelFits(region, c.rect), c.fits) << c.name;
    region.m_bCollisionsEnabled = false;
    for (const auto& c : cases)
        EXPECT_TRUE(Map::SmartLabelFits(region, c.rect)) << c.name;
}

// An anchor whose position is its screen point, moved right by `step` pixels each time it is asked to recompute.
class MovingAnchor : public Map::IRoutePosition
{
public:
    MovingAnchor(int32_t x, int32_t y, int32_t step) : m_position{x, y}, m_step(step) {}
    Library::LONGPOSITION GetPosition() const override { return m_position; }
    void Recompute(const Library::LONGRECT& /*visibleArea*/) override
    {
        m_position.lX += m_step;
        ++recomputed;
    }
    int recomputed = 0;

private:
    Library::LONGPOSITION m_position;
    int32_t m_step;
};

// A 100 x 40 bubble on a 640 x 480 screen, kept clear of a vehicle and an arrow rectangle as a street label keeps.
struct Placement
{
    Map::NinePatchObject bubble{Library::ResPtr<Library::CTexture>(), CSize{100, 40}};
    Map::SmartLabelFlipState state{Map::SmartLabelFlips(true, true)};
    Renderer::TCollectionRegion<TRect<float>> region;
    TRect<float> vehicle{0, 0, 0, 0};
    TRect<float> arrow{0, 0, 0, 0};
    int tried = 0;

    Placement() { region.m_Bounds = {0, 0, 640, 480}; }

    TRect<float> Place(Map::IRoutePosition& anchor, const Point2& imageAnchor, uint32_t attempts)
    {
        const Map::SmartLabelPlacementRules rules{[](const Library::LONGPOSITION& p) -> std::optional<Point2>
                                                  {
                                                      if (!p.IsValid())
                                                          return std::nullopt;
                                                      return Point2(static_cast<float>(p.lX), static_cast<float>(p.lY));
                                                  },
                                                  [this](const TRect<float>& r)
                                                  {
                                                      ++tried;
                                                      return !r.Overlaps(vehicle) && !r.Overlaps(arrow) &&
                                                             Map::SmartLabelFits(region, r);
                                                  }};
        return Map::PlaceSmartLabel(bubble, anchor, imageAnchor, state, attempts, rules, Library::LONGRECT{}, region);
    }
};

const Point2 kBottomLeft(0.0f, 1.0f);

// The unmirrored bubble over the arrow: the label stands mirrored left-right, and the next frame tries that first.
TEST(SmartLabelPlacement, MirrorsAwayFromTheArrowAndKeepsTheMirroring)
{
    Placement placement;
    placement.arrow = {350, 170, 360, 180};
    Map::FixedPosition anchor({300, 200});
    EXPECT_EQ(placement.Place(anchor, kBottomLeft, 4), (TRect<float>{200, 160, 300, 200}));
    EXPECT_TRUE(placement.state.placed);
    EXPECT_EQ(placement.state.current, 1u);
    EXPECT_EQ(placement.region.m_vecRects, (std::vector<TRect<float>>{{200, 160, 300, 200}}));

    placement.region.m_vecRects.clear();
    placement.tried = 0;
    EXPECT_EQ(placement.Place(anchor, kBottomLeft, 4), (TRect<float>{200, 160, 300, 200}));
    EXPECT_EQ(placement.tried, 1);
}

// Every mirroring over the vehicle: unplaced, nothing taken, the anchor asked to recompute after each rejection,
// and no more attempts than given: a still anchor goes through every mirroring once, a moving one stops after two.
TEST(SmartLabelPlacement, HiddenWhenEveryAttemptCoversTheVehicle)
{
    const struct
    {
        int32_t step;
        uint32_t attempts;
        uint32_t current;
    } cases[] = {{0, 4, 0}, {100, 2, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.step);
        Placement placement;
        placement.vehicle = {150, 150, 650, 250};
        MovingAnchor anchor(300, 200, c.step);
        placement.Place(anchor, kBottomLeft, c.attempts);
        EXPECT_FALSE(placement.state.placed);
        EXPECT_EQ(placement.tried, int(c.attempts));
        EXPECT_EQ(anchor.recomputed, int(c.attempts));
        EXPECT_EQ(placement.state.current, c.current);
        EXPECT_TRUE(placement.region.m_vecRects.empty());
    }
}

// A bubble touching the screen's left edge does not fit; the mirrored one, clear of it, is taken.
TEST(SmartLabelPlacement, TouchingTheScreenEdgeTriesTheNextMirroring)
{
    Placement placement;
    Map::FixedPosition anchor({100, 200});
    EXPECT_EQ(placement.Place(anchor, Point2(1.0f, 1.0f), 4), (TRect<float>{100, 160, 200, 200}));
    EXPECT_TRUE(placement.state.placed);
    EXPECT_EQ(placement.tried, 2);
}

// An anchor off the screen ends the attempts at once, unplaced; a second label may not cover the first.
TEST(SmartLabelPlacement, OffScreenAnchorsAndOtherLabels)
{
    Placement placement;
    MovingAnchor off(INT32_MIN, 200, 0);
    EXPECT_EQ(placement.Place(off, kBottomLeft, 4), (TRect<float>{0, 0, 0, 0}));
    EXPECT_FALSE(placement.state.placed);
    EXPECT_EQ(placement.tried, 0);
    EXPECT_EQ(off.recomputed, 0);

    Map::FixedPosition anchor({300, 200});
    placement.Place(anchor, kBottomLeft, 4);
    Map::SmartLabelFlipState first = placement.state;
    placement.state = {Map::SmartLabelFlips(true, true)};
    const TRect<float> second = placement.Place(anchor, kBottomLeft, 4);
    EXPECT_TRUE(first.placed);
    EXPECT_TRUE(placement.state.placed);
    ASSERT_EQ(placement.region.m_vecRects.size(), 2u);
    EXPECT_FALSE(second.Overlaps(placement.region.m_vecRects[0]));
}

// A label whose anchor moves along its route: each rejection moves the anchor and the next attempt projects it
// again.
TEST(SmartLabelPlacement, AMovingAnchorIsProjectedAgainEachAttempt)
{
    Placement placement;
    placement.vehicle = {150, 150, 450, 250};
    MovingAnchor anchor(300, 200, 100);
    EXPECT_EQ(placement.Place(anchor, kBottomLeft, 12), (TRect<float>{500, 200, 600, 240}));
    EXPECT_EQ(anchor.recomputed, 2);
    EXPECT_EQ(placement.state.current, 2u);
}
}  // namespace
