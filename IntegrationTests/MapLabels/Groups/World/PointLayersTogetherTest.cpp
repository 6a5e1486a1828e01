// The point layers together over Monaco, the roads and their names beside them: over seeded random views no two
// labels of any layer cover each other and a tap on each of 50 placed labels picks that label's object; over the
// frames of a pan every text they draw fades in and out instead of coming or going at once.
#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"

#include "MapLabels/Groups/World/RandomLooks.h"
#include "Support/MapView/MapViewFixture.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace MapTest
{
// One text or glyph the frame's labels queued with the font drawer, and its opacity.
struct DrawnText
{
    std::string text;
    Library::Point2 position;
    int opacity = 0;
};

// Comes after the label collection group in the view, so its update sees every text the labels drew this frame.
class CDrawnTexts : public C3DMapBaseGroup
{
    DECLARE_CLASS(MapTest::CDrawnTexts)

public:
    void Update(float /*frameTime*/) override
    {
        m_vecTexts.clear();
        Renderer::CStringsCollector* collector = GetView()->GetDrawer().GetCollector();
        if (collector == nullptr)
            return;
        for (const Renderer::CTextImage& label : *collector->GetStringsData())
            if (!label.m_Key.m_bImage)
                m_vecTexts.push_back(DrawnText{label.m_Key.m_Text.GetText().GetBuffer(), label.m_Position,
                                               static_cast<int>(label.m_dwColor >> 24)});
    }

    std::vector<DrawnText> m_vecTexts;
};
}  // namespace MapTest

BEGIN_REGISTER_CLASS(MapTest::CDrawnTexts, C3DMapBaseGroup)
END_REGISTER_CLASS()

namespace
{
constexpr Library::DOUBLEPOSITION kMonacoCentre{742460.0, 4373840.0};
constexpr Library::CSize kScreen{480, 320};

class PointLayersTogetherTest : public MorvaTest::MapViewFixture
{
protected:
    PointLayersTogetherTest() : MorvaTest::MapViewFixture(kScreen) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        OnEngine(
            [&]
            {
                for (const Map::EGeometryGroup layer :
                     {Map::EGeometryGroup::Roads, Map::EGeometryGroup::Pois, Map::EGeometryGroup::CityCenter,
                      Map::EGeometryGroup::AddressPoint})
                    View().ToggleGeometryGroup(layer, true);
            });
    }

    std::vector<Map::CScreenLabel> Placed() const
    {
        std::vector<Map::CScreenLabel> placed;
        OnEngine([&] { placed = View().GetScreenLabels().Labels(); });
        return placed;
    }

    MapTest::CDrawnTexts* m_pTexts = nullptr;
};

// From 150 m to 6 km, turned and tilted, the labels of places, POIs and the roads' names share the screen without
// covering each other, and a tap in the middle of a placed label finds that label's object and no other.
TEST_F(PointLayersTogetherTest, NoTwoLabelsOfAnyLayerOverlapAndATapPicksEach)
{
    std::mt19937 random(85);
    std::set<Map::ELabelType> kindsTapped;
    int tapped = 0;
    for (int round = 0; round < 16; ++round)
    {
        const MorvaTest::RandomLook look = MorvaTest::NextLook(random, kMonacoCentre, 1200.0, 900.0, 150.0f, 6000.0f);
        SCOPED_TRACE(testing::Message() << "view " << round << " at " << look.centre.lX << ", " << look.centre.lY
                                        << " from " << look.height << ", rotation " << look.rotation << ", tilt "
                                        << look.tilt);
        OnEngine([&] { MorvaTest::Apply(View(), look); });
        // Long enough for the labels of the view before to have faded out: a fading part stays pickable.
        Frames(25);
        std::vector<Map::CScreenLabel> placed = Placed();
        for (const auto& [a, b] : MorvaTest::OverlappingPairs(placed))
            ADD_FAILURE() << "labels of kinds " << static_cast<int>(placed[a].GetType()) << " and "
                          << static_cast<int>(placed[b].GetType()) << " overlap";
        std::shuffle(placed.begin(), placed.end(), random);
        OnEngine(
            [&]
            {
                for (size_t k = 0; k < placed.size() && k < 4 && tapped < 50; ++k, ++tapped)
                {
                    const Map::CScreenLabel& label = placed[k];
                    const Library::CPoint middle((label.GetRect().left + label.GetRect().right) / 2,
                                                 (label.GetRect().top + label.GetRect().bottom) / 2);
                    const std::vector<Map::CScreenLabel> hits = View().GetScreenLabels().GetLabels(middle);
                    ASSERT_FALSE(hits.empty());
                    for (const Map::CScreenLabel& hit : hits)
                        EXPECT_TRUE(hit.GetType() == label.GetType() && hit.GetMapId() == label.GetMapId())
                            << "a tap on a label of kind " << static_cast<int>(label.GetType()) << " found one of kind "
                            << static_cast<int>(hit.GetType());
                    kindsTapped.insert(label.GetType());
                }
            });
    }
    EXPECT_EQ(tapped, 50);
    EXPECT_TRUE(kindsTapped.count(Map::ELabelType::LtPoi) > 0 && kindsTapped.count(Map::ELabelType::LtCityCenter) > 0);
}

// Panning east a few pixels a frame, tilted, every text the point layers draw changes its opacity by at most one
// frame's ramp (41 on the clock's 40 ms frames): a text drawn for the first time comes in faint, one no longer drawn
// had faded out, unless the pan took it off the screen's left edge.
TEST_F(PointLayersTogetherTest, APanFadesTextsInAndOutRatherThanJumping)
{
    OnEngine(
        [&]
        {
            View().ToggleGeometryGroup(Map::EGeometryGroup::Roads, false);
            m_pTexts = static_cast<MapTest::CDrawnTexts*>(
                View().CreateGeometryGroupByClass(&MapTest::CDrawnTexts::m_ClassInfo));
        });
    ASSERT_NE(m_pTexts, nullptr);
    constexpr int kRamp = 41;
    // A text of one frame goes on in the other when the other has the same text within this many pixels at an
    // opacity at most a ramp away. Two objects of one name at one place (a hotel and its restaurant) cross-fade
    // there: one fades out while the other fades in.
    constexpr float kNear = 12.0f;
    const auto goesOn = [&](const std::vector<MapTest::DrawnText>& texts, const MapTest::DrawnText& text)
    {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const MapTest::DrawnText& other)
                           {
                               return other.text == text.text &&
                                      std::abs(other.position.x - text.position.x) <= kNear &&
                                      std::abs(other.position.y - text.position.y) <= kNear &&
                                      std::abs(other.opacity - text.opacity) <= kRamp;
                           });
    };
    for (const float height : {300.0f, 1500.0f, 4000.0f})
    {
        SCOPED_TRACE(height);
        LookDown(kMonacoCentre, height);
        OnEngine([&] { View().GetViewCamera().SetTilt(-1.1f, {}); });
        Frames(30);
        double unitsPerPixel = 0.0;
        OnEngine(
            [&]
            {
                const Library::DOUBLEPOSITION left = View().ScreenToGeo(Library::Point2i{0, 160});
                const Library::DOUBLEPOSITION right = View().ScreenToGeo(Library::Point2i{480, 160});
                unitsPerPixel = (right.lX - left.lX) / 480.0;
            });
        ASSERT_GT(unitsPerPixel, 0.0);
        std::vector<MapTest::DrawnText> before;
        OnEngine([&] { before = m_pTexts->m_vecTexts; });
        size_t followed = 0;
        for (int frame = 1; frame <= 60; ++frame)
        {
            SCOPED_TRACE(frame);
            OnEngine(
                [&]
                {
                    View().GetViewCamera().SetPosition(
                        Library::DOUBLEPOSITION{kMonacoCentre.lX + 4.0 * unitsPerPixel * frame, kMonacoCentre.lY}, {});
                });
            Frames(1);
            std::vector<MapTest::DrawnText> now;
            OnEngine([&] { now = m_pTexts->m_vecTexts; });
            for (const MapTest::DrawnText& text : now)
            {
                const bool wentOn = goesOn(before, text);
                followed += wentOn ? 1 : 0;
                EXPECT_TRUE(text.opacity <= kRamp || wentOn)
                    << "\"" << text.text << "\" at " << text.position.x << ", " << text.position.y
                    << " came or changed at once to " << text.opacity;
            }
            for (const MapTest::DrawnText& text : before)
                EXPECT_TRUE(text.opacity <= kRamp || text.position.x <= kNear || goesOn(now, text))
                    << "\"" << text.text << "\" at " << text.position.x << ", " << text.position.y
                    << " went or changed at once from " << text.opacity;
            before = std::move(now);
        }
        EXPECT_GT(followed, 60u);
    }
}
}  // namespace
