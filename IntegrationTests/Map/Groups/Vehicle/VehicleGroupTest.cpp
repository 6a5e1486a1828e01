// The vehicle layer of a Monaco view following fixes on Boulevard Albert 1er: where it stands the skin's vehicle
// model, which way it turns it, the screen rectangle it publishes, and the picture.
#include "Map/Source/Map/Groups/Vehicle/CVehicleGroup.h"

#include "Map/Source/Map/Objects/Marks/C3DMapMarkObject.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/PositionIndicator/CSDKPositionIndicator.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/AlbertPremierFixes.h"
#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
class VehicleGroupTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (int k = 0; k < MorvaTest::kAlbertPremierFixes; ++k)
        {
            Feed(MorvaTest::AlbertPremierFix(k));
            Frames(1, std::chrono::milliseconds(1000));
        }
        Library::DOUBLEPOSITION vehicle;
        OnEngine([&] { vehicle = View().GetVehiclePosition(); });
        ASSERT_FALSE(Map::IsNoPosition(vehicle));
        LookDown(vehicle, 300.0f);
        Frames(2);
    }

    Map::CVehicleGroup& Layer() const
    {
        return *static_cast<Map::CVehicleGroup*>(View().GetGeometryGroupByClass(&Map::CVehicleGroup::m_ClassInfo));
    }
};
}  // namespace

// The model's two marks (top and sides) at the matched position, turned to the matched course, inside the published
// rectangle around the vehicle's screen point.
TEST_F(VehicleGroupTest, StandsTheModelAtTheMatchedPositionAndHeading)
{
    OnEngine(
        [&]
        {
            const Map::CVehicleGroup& layer = Layer();
            const Position::CLocationBundle& location = View().GetLastLocation();
            EXPECT_DOUBLE_EQ(location.m_snapped.m_position.lX, layer.GetVehiclePosition().lX);
            EXPECT_DOUBLE_EQ(location.m_snapped.m_position.lY, layer.GetVehiclePosition().lY);
            ASSERT_EQ(2u, layer.GetDrawCalls().size());
            for (const Renderer::GeometryDrawCall& call : layer.GetDrawCalls())
            {
                const auto* mark = static_cast<const C3DMapMarkObject*>(call.m_pObject);
                EXPECT_FLOAT_EQ(90.0f - location.m_snapped.m_course.Get(), mark->GetMarkRotation().y);
                EXPECT_DOUBLE_EQ(location.m_snapped.m_position.lX, mark->GetPosition().x);
            }
            Library::Point2 screen;
            ASSERT_TRUE(View().GeoToScreen(screen, layer.GetVehiclePosition().l()));
            const Library::TRect<float>& rect = layer.GetScreenRect();
            EXPECT_LT(rect.left, screen.x);
            EXPECT_GT(rect.right, screen.x);
            EXPECT_LT(rect.top, screen.y);
            EXPECT_GT(rect.bottom, screen.y);
            // About a tenth of the camera distance long: tens of pixels, not the whole view.
            EXPECT_GT(rect.right - rect.left, 4.0f);
            EXPECT_LT(rect.right - rect.left, 100.0f);
        });
}

// From the height of the globe (level of detail 1 and more) the model stands at the vehicle's place on the globe: the
// published rectangle holds the vehicle's screen point there too.
TEST_F(VehicleGroupTest, OnTheGlobeTheModelStandsAtTheVehiclesPlace)
{
    Library::DOUBLEPOSITION vehicle;
    OnEngine([&] { vehicle = View().GetVehiclePosition(); });
    LookDown(vehicle, 60000.0f);
    Frames(4);
    OnEngine(
        [&]
        {
            ASSERT_GT(View().GetLod(), 0);
            const Map::CVehicleGroup& layer = Layer();
            ASSERT_EQ(2u, layer.GetDrawCalls().size());
            Library::Point2 screen;
            ASSERT_TRUE(View().GeoToScreen(screen, layer.GetVehiclePosition().l()));
            const Library::TRect<float>& rect = layer.GetScreenRect();
            EXPECT_LT(rect.left, screen.x);
            EXPECT_GT(rect.right, screen.x);
            EXPECT_LT(rect.top, screen.y);
            EXPECT_GT(rect.bottom, screen.y);
        });
}

// Hidden, the indicator gives the layer no position: nothing drawn and no rectangle.
TEST_F(VehicleGroupTest, HiddenIndicatorDrawsNothing)
{
    OnEngine([&] { CSDKPositionIndicator(&View()).SetVisible(false); });
    Frames(1);
    OnEngine(
        [&]
        {
            EXPECT_TRUE(Layer().GetDrawCalls().empty());
            EXPECT_FALSE(C3DTools::IsScreenRect(Layer().GetScreenRect()));
        });
}

// The published rectangle is the middle 80 % of the projected boxes, wherever they lie (a side at 0 too); no
// rectangle stays none.
TEST(VehicleScreenRectTest, MiddleEightyPercent)
{
    const struct
    {
        Library::TRect<float> projected;
        Library::TRect<float> published;
    } cases[] = {
        {{100.0f, 200.0f, 200.0f, 400.0f}, {110.0f, 220.0f, 190.0f, 380.0f}},
        {{0.0f, 200.0f, 200.0f, 400.0f}, {20.0f, 220.0f, 180.0f, 380.0f}},
        {{-100.0f, 0.0f, 0.0f, 100.0f}, {-90.0f, 10.0f, -10.0f, 90.0f}},
        {C3DTools::kNoScreenRect, C3DTools::kNoScreenRect},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.published, C3DTools::ShrunkScreenRect(test.projected));
}

namespace
{
// The vehicle over the boulevard from 300 m above, on OpenGL ES 3 and 2.
class GLVehiclePictureTest : public VehicleGroupTest
{
};
}  // namespace

TEST_F(GLVehiclePictureTest, OnBoulevardAlbertPremier)
{
    Frames(6);
    EXPECT_TRUE(MorvaTest::MatchesPicture(LastFrame(),
                                          MorvaTest::SourceFolder() / "Tests/Map/Groups/Vehicle/Pictures/vehicle-albert.png",
                                          IsES3() ? "vehicle-albert" : "vehicle-albert-es2"));
}
