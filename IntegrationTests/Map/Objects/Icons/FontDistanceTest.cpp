#include "Map/Source/Map/Objects/Functions/CLinearSeqmentsFunction.h"
#include "Map/Source/Map/Objects/Icons/CFontDistance.h"
#include "Map/Source/Map/Views/C3DMapCamera.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Map/Views/ViewConstants.h"

#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

namespace
{
using MapTest::kMonaco;

class GLFontDistanceTest : public MorvaTest::MapViewFixture
{
protected:
    // The shipped POI icon font, 12 points, scaled by "map/pois/scale.icon": 1.2 on the ground, 1 at 2 thousand
    // units and 0.8 from 10 thousand on.
    Library::ResPtr<CFontDistance> Font() const
    {
        return Library::ResPtr<CFontDistance>(Skins().Get(Root::CString("map/pois/font.icon")));
    }

    void Place(float distance) { LookDown(kMonaco, distance); }
};

// The factor is the scale function at the view's ground distance in thousands; the platform font is made again only
// when the factor changes.
TEST_F(GLFontDistanceTest, TheFontSizeFollowsTheGroundDistance)
{
    OnEngine(
        [&]
        {
            ASSERT_NE(Font().Get(), nullptr);
            EXPECT_FLOAT_EQ(Font()->GetScale(), -1.0f);
        });
    const struct
    {
        float distance;
        float lowest;
        float highest;
    } cases[] = {{20000.0f, 0.8f, 0.8f}, {6000.0f, 0.85f, 0.95f}, {1000.0f, 1.05f, 1.2f}};
    float previous = 0.0f;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.distance);
        Place(c.distance);
        OnEngine(
            [&]
            {
                const Library::ResPtr<CFontDistance> font = Font();
                PAL::Graphics::HFONT__* made = font->GetFontInternal();
                const float factor = font->m_fxScale->GetValue(View().GetFlatCamera().GetGroundDistance() / 1000.0f);
                EXPECT_FLOAT_EQ(font->GetScale(), factor);
                EXPECT_GE(factor, c.lowest);
                EXPECT_LE(factor, c.highest);
                EXPECT_GT(factor, previous);
                EXPECT_EQ(font->GetFontSize(), static_cast<int>(12.0f * factor));
                EXPECT_EQ(font->GetFontInternal(), made);
                previous = factor;
            });
    }
}

// A factor past any text area stops at the largest one, and one that is no number keeps the last size. The shipped
// scale is changed for the test and put back.
TEST_F(GLFontDistanceTest, AnUnusableFactorLeavesAUsableFont)
{
    Place(6000.0f);
    OnEngine(
        [&]
        {
            const Library::ResPtr<CLinearSeqmentsFunction> scale(Skins().Get(Root::CString("map/pois/scale.icon")));
            ASSERT_NE(scale.Get(), nullptr);
            const Root::CString shipped = scale->mDefinition;
            const Library::ResPtr<CFontDistance> font = Font();
            const struct
            {
                const char* definition;
                float scale;
                int size;
            } cases[] = {{"0 ~ 1e30", 1e30f, CLowFont::kMaxAreaSide},
                         {"0 ~ nan", 1e30f, CLowFont::kMaxAreaSide},
                         {"0 ~ 2", 2.0f, 24}};
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.definition);
                scale->mDefinition = Root::CString(c.definition);
                ASSERT_TRUE(scale->PostDeserialize());
                EXPECT_NE(font->GetFontInternal(), nullptr);
                EXPECT_FLOAT_EQ(font->GetScale(), c.scale);
                EXPECT_EQ(font->GetFontSize(), c.size);
            }
            scale->mDefinition = shipped;
            scale->PostDeserialize();
        });
}
}  // namespace
