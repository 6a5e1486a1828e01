// How far and how wide a layer draws: the visibility record of its class name in the view's skin object, else the
// "default" record, else the built-in one with an Error; the area it covers from the record; and what the class
// registry knows of the view's classes.
#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Views/C3DMapCamera.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Map/Views/ViewConstants.h"

#include "Support/MapView/MapViewFixture.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Base/TMember.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace MapTest
{
// A layer of a class no layer kind names, so that only the test makes it.
class CVisibilityProbe : public C3DMapBaseGroup
{
    DECLARE_CLASS(MapTest::CVisibilityProbe)

public:
    void Update(float /*frameTime*/) override {}
};
}  // namespace MapTest

BEGIN_REGISTER_CLASS(MapTest::CVisibilityProbe, C3DMapBaseGroup)
END_REGISTER_CLASS()

namespace
{
using MapTest::CVisibilityProbe;
using MapTest::kMonaco;

class GroupVisibilityTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        OnEngine(
            [&]
            {
                m_pProbe =
                    static_cast<CVisibilityProbe*>(View().CreateGeometryGroupByClass(&CVisibilityProbe::m_ClassInfo));
                m_Shipped = View().GetGroupsVisibility()->mVisibilities;
            });
        ASSERT_NE(m_pProbe, nullptr);
    }
    void TearDown() override
    {
        // The skin object is the skin's: as it was for the next test.
        if (m_pProbe != nullptr)
            OnEngine([&] { View().GetGroupsVisibility()->mVisibilities = m_Shipped; });
        MapViewFixture::TearDown();
    }
    void Place(float distance) { LookDown(kMonaco, distance); }
    std::map<Root::CString, CGroupsVisibility::Data>& Records() const
    {
        return View().GetGroupsVisibility()->mVisibilities;
    }

    CVisibilityProbe* m_pProbe = nullptr;
    std::map<Root::CString, CGroupsVisibility::Data> m_Shipped;
};

// The class's own record, else "default", else 100 thousand units and twice the radius with an Error each time it
// is asked.
TEST_F(GroupVisibilityTest, TheRecordOfTheClassElseTheDefaultElseTheBuiltIn)
{
    const Root::CString own("MapTest::CVisibilityProbe");
    const Root::CString fallback("default");
    const struct
    {
        const char* name;
        std::optional<CGroupsVisibility::Data> own;
        std::optional<CGroupsVisibility::Data> fallback;
        CGroupsVisibility::Data read;
        size_t errors;  // asked twice
    } cases[] = {
        {"its own", CGroupsVisibility::Data{3.0f, 1.5f}, CGroupsVisibility::Data{40.0f, 3.0f}, {3.0f, 1.5f}, 0},
        {"the default", std::nullopt, CGroupsVisibility::Data{40.0f, 3.0f}, {40.0f, 3.0f}, 0},
        {"the built-in", std::nullopt, std::nullopt, {100.0f, 2.0f}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const size_t before = m_log.CountContaining("E Default CGroupsVisibility settings not found!");
        OnEngine(
            [&]
            {
                Records().clear();
                if (c.own)
                    Records()[own] = *c.own;
                if (c.fallback)
                    Records()[fallback] = *c.fallback;
                EXPECT_EQ(m_pProbe->GetGroupsVisibilityData(), c.read);
                EXPECT_FLOAT_EQ(m_pProbe->GetMaxVisibleDistance(), c.read.mMaxDistance * 1000.0f);
            });
        EXPECT_EQ(m_log.CountContaining("E Default CGroupsVisibility settings not found!") - before, c.errors);
    }
}

// Nearer than the record's distance the layer covers the ground within its largest radius around the camera's
// target, inside the view's largest area; farther, nothing.
TEST_F(GroupVisibilityTest, TheAreaALayerCoversFollowsItsRecord)
{
    OnEngine(
        [&]
        {
            Records().clear();
            Records()[Root::CString("MapTest::CVisibilityProbe")] = CGroupsVisibility::Data{3.0f, 0.5f};
        });
    Place(2000.0f);
    OnEngine(
        [&]
        {
            const Library::LONGRECT area = m_pProbe->GetVisibleArea();
            ASSERT_TRUE(area.IsValid());
            EXPECT_TRUE(area.IsPointInside(static_cast<int32_t>(kMonaco.lX), static_cast<int32_t>(kMonaco.lY)));
            const Library::LONGRECT& largest = View().GetMaxVisibleArea();
            EXPECT_TRUE(area.lLeft >= largest.lLeft && area.lRight <= largest.lRight &&
                        area.lBottom >= largest.lBottom && area.lTop <= largest.lTop);
            // Half the view's radius reaches less far north than the view's own edge.
            EXPECT_LT(area.lTop - kMonaco.lY, largest.lTop - kMonaco.lY);
            EXPECT_NEAR(m_pProbe->GetMaxVisibleRadius(), m_pProbe->GetVisibleRadius() * 0.5f, 0.01f);
        });
    Place(3500.0f);
    OnEngine([&] { EXPECT_FALSE(m_pProbe->GetVisibleArea().IsValid()); });
}

// The class registry knows the view's classes and the members they reflect: the view as a view with the globe's
// radius, the layer base as a geometry group, and the map camera, which made by the registry (without a view)
// answers as a plain camera.
TEST(MapViewClassesTest, TheRegistryKnowsTheViewsClassesAndMembers)
{
    EXPECT_TRUE(C3DMapView::m_ClassInfo.IsDerivedFrom(&Renderer::CView::m_ClassInfo));
    EXPECT_TRUE(C3DMapBaseGroup::m_ClassInfo.IsDerivedFrom(&Renderer::CGeometryGroup::m_ClassInfo));
    EXPECT_TRUE(Map::C3DMapCamera::m_ClassInfo.IsDerivedFrom(&Renderer::CCamera::m_ClassInfo));
    const Root::TMember* radius = C3DMapView::m_ClassInfo.GetMember("ms_fGlobeRadius");
    ASSERT_NE(radius, nullptr);
    EXPECT_STREQ(radius->GetAlias(), "ms_fGlobeRadius");

    const std::unique_ptr<Root::CBaseObject> made(Map::C3DMapCamera::m_ClassInfo.CreateInstance());
    const auto* camera = dynamic_cast<const Map::C3DMapCamera*>(made.get());
    ASSERT_NE(camera, nullptr);
    const Renderer::CCamera plain;
    EXPECT_FALSE(camera->IsGlobeView());
    EXPECT_FLOAT_EQ(camera->GetGroundMpp(), plain.GetGroundMpp());
    EXPECT_FLOAT_EQ(camera->GetGroundDistance(), plain.GetGroundDistance());
    EXPECT_FLOAT_EQ(camera->GetDistanceScaleFactor(), plain.GetDistanceScaleFactor());
}
}  // namespace
