#include "Map/Source/Map/Views/Canvas/CCanvasView.h"

#include <gtest/gtest.h>

namespace
{
using Rect = Library::TRect<float>;

TEST(CCanvasViewTest, KeysComeBackOldestFirstOneGenerationOn)
{
    Map::CReuseableKeyGenerator keys;
    EXPECT_EQ(keys.GenerateKey(), 0u);
    const Map::CReusableKey second = keys.GenerateKey();
    EXPECT_EQ(second, 1u);
    EXPECT_EQ(keys.GenerateKey(), 2u);
    keys.ReleaseKey(second);
    keys.ReleaseKey(0u);
    EXPECT_EQ(keys.GenerateKey(), 0x10001u);
    EXPECT_EQ(keys.GenerateKey(), 0x10000u);
    EXPECT_EQ(keys.GenerateKey(), 3u);
}

// A handle gives its key back when it goes: the next region handed out reuses the index one generation on.
TEST(CCanvasViewTest, AHandleOwnsItsKey)
{
    Map::CCanvasView canvas;
    Map::CRegionKey kept = 0;
    {
        const std::unique_ptr<Map::IRegionHandle> first = canvas.CreateCollectionRegion();
        kept = first->GetKey();
    }
    const std::unique_ptr<Map::IRegionHandle> again = canvas.CreateCollectionRegion();
    EXPECT_EQ(again->GetKey(), kept + 0x10000u);
    EXPECT_EQ(&canvas.GetCollectionRegion(again->GetKey()), &canvas.GetCollectionRegion(0ul));
}

TEST(CCanvasViewTest, IndicesAbove2047ShareTheLastRegion)
{
    Map::CCanvasView canvas;
    Map::CCollectionRegion& far = canvas.GetCollectionRegion(5000ul);
    EXPECT_EQ(canvas.GetCollectionRegions().size(), 2048u);
    EXPECT_EQ(&far, &canvas.GetCollectionRegion(2047ul));
}

// The placing rule: inside the area and clear of every taken rectangle, touching edges allowed; without collisions
// anything is taken.
TEST(CCanvasViewTest, ARectangleIsPlacedWhereItCoversNothing)
{
    Map::CCanvasView canvas;
    Map::CCollectionRegion& region = canvas.GetCollectionRegion(1ul);
    EXPECT_FALSE(region.TryPlace(Rect{10, 10, 20, 20})) << "a new region has no area until the next reset";
    canvas.Reset(Rect{0, 0, 100, 50});
    ASSERT_TRUE(region.TryPlace(Rect{10, 10, 20, 20}));
    const struct
    {
        Rect rect;
        bool placed;
    } cases[] = {
        {{20, 10, 30, 20}, true},       // shares the right edge
        {{19.5f, 10, 25, 20}, false},   // overlaps by half a pixel
        {{10, 20, 20, 30}, true},       // shares the bottom edge
        {{200, 200, 210, 210}, false},  // outside the area
        {{100, 0, 110, 10}, false},     // touches the area's edge only
        {{95, 45, 120, 60}, true},      // reaches into the area
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rect.left) + "," + std::to_string(c.rect.top));
        EXPECT_EQ(region.TryPlace(c.rect), c.placed);
    }
    canvas.SetCollisionsEnabled(false);
    EXPECT_TRUE(region.TryPlace(Rect{200, 200, 210, 210}));
    EXPECT_TRUE(region.TryPlace(Rect{10, 10, 20, 20}));
    canvas.Reset(Rect{0, 0, 100, 50});
    EXPECT_TRUE(region.m_vecRects.empty());
    EXPECT_EQ(region.m_Bounds, (Rect{0, 0, 100, 50}));
}

// A label's rectangles as one set: all taken when each fits, none when one does not; the set's own rectangles may
// touch and overlap each other.
TEST(CCanvasViewTest, ASetIsPlacedWholeOrNotAtAll)
{
    Map::CCanvasView canvas;
    Map::CCollectionRegion& region = canvas.GetCollectionRegion(1ul);
    canvas.Reset(Rect{0, 0, 100, 50});
    ASSERT_TRUE(region.TryPlace(Rect{40, 10, 50, 20}));
    EXPECT_FALSE(region.TryPlaceSet({Rect{10, 10, 20, 20}, Rect{15, 15, 45, 25}}));
    EXPECT_FALSE(region.TryPlaceSet({Rect{10, 10, 20, 20}, Rect{200, 200, 210, 210}}));
    EXPECT_EQ(region.m_vecRects.size(), 1u);
    EXPECT_TRUE(region.TryPlaceSet({Rect{10, 10, 20, 20}, Rect{15, 15, 40, 25}}));
    EXPECT_EQ(region.m_vecRects.size(), 3u);
}
}  // namespace
