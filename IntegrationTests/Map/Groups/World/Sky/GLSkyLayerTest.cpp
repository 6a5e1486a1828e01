// The sky layer in a map view over Monaco: its dome, where it stands and how high, that it is seen behind a tilted
// map and not from above nor on the globe, and a picture of the tilted harbour under it (ES 3.2, and ES 2.0 in the
// second run).
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/Sky/CSkyGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

namespace
{
const Library::DOUBLEPOSITION kHarbour(742500.0, 4373500.0);
constexpr float kMostTilted = -0.5235988f;

class GLSkyLayerTest : public MorvaTest::MapViewFixture
{
protected:
    GLSkyLayerTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        OnEngine(
            [&]
            {
                for (const Root::CClassInfo* layer : {&Map::CAreaGroup::m_ClassInfo, &Map::CSkyGroup::m_ClassInfo})
                    if (View().GetGeometryGroupByClass(layer) == nullptr)
                        ASSERT_NE(View().CreateGeometryGroupByClass(layer), nullptr);
                ShowSky(true);
            });
    }

    void ShowSky(bool sky) const
    {
        for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
        {
            const auto group = static_cast<Map::EGeometryGroup>(kind);
            View().ToggleGeometryGroup(group, group == Map::EGeometryGroup::Area ||
                                                  (sky && group == Map::EGeometryGroup::Sky));
        }
    }

    Map::CSkyGroup& Sky() const
    {
        return *static_cast<Map::CSkyGroup*>(View().GetGeometryGroupByClass(&Map::CSkyGroup::m_ClassInfo));
    }

    // The harbour from 2000 units, tilted by the angle (straight down is -1.5708), with or without the sky.
    MorvaTest::CPicture Harbour(float tilt, bool sky)
    {
        OnEngine([&] { ShowSky(sky); });
        LookDown(kHarbour, 2000.0f);
        OnEngine([&] { View().GetViewCamera().SetTilt(tilt, {}); });
        Frames(40);
        return LastFrame();
    }
};

TEST_F(GLSkyLayerTest, TheDomeIsAWholeSphereTexturedFromZenithToNadir)
{
    OnEngine(
        [&]
        {
            std::unique_ptr<Renderer::CGeometryObject> dome = Sky().CreateSkydome();
            Renderer::CVertexBuffer& buffer = *dome->GetVertexBuffer();
            const std::vector<Library::Point3>& positions = buffer.GetVerticesStreamSafe(false, false, 0)->GetData();
            const std::vector<uint16_t>& indices = buffer.GetIndicesStreamSafe(false, false, 0)->GetData();
            const std::vector<Library::Point2>& uv = buffer.GetTexCoordsStreamSafe(false, false, 0)->GetData();
            ASSERT_EQ(positions.size(), 81u);
            ASSERT_EQ(indices.size(), 384u);
            ASSERT_EQ(uv.size(), 81u);
            EXPECT_EQ(uv.front(), Library::Point2(1.0f, 1.0f));
            EXPECT_EQ(uv.back(), Library::Point2(0.0f, 0.0f));
            for (size_t k = 0; k < positions.size(); ++k)
            {
                EXPECT_NEAR(positions[k].Length(), 1.0f, 1e-5f) << k;
                // v runs with the height: 1 at the zenith, 0.5 on the horizon, 0 at the nadir.
                EXPECT_NEAR(uv[k].y, 0.5f + std::asin(std::clamp(positions[k].y, -1.0f, 1.0f)) / 3.1415927f, 1e-3f)
                    << k;
            }
            EXPECT_EQ(dome->GetDepthGroup(), Renderer::CGeometryObject::DgWorld);
            EXPECT_EQ(dome->GetVisibilityTest(), Renderer::CGeometryObject::VtNone);
        });
}

TEST_F(GLSkyLayerTest, TheDomeStandsAtTheCameraFlattenedAsItLevels)
{
    for (const float tilt : {-1.5707963f, kMostTilted})
    {
        LookDown(kHarbour, 2000.0f);
        OnEngine([&] { View().GetViewCamera().SetTilt(tilt, {}); });
        Frames(1);
        OnEngine(
            [&]
            {
                ASSERT_EQ(Sky().m_vecObjects.size(), 1u);
                const Renderer::CGeometryObject& dome = *Sky().m_vecObjects.front().m_pObject;
                const Renderer::CCamera& camera = View().GetCamera();
                const float r = 0.98f * camera.m_FOV.m_fFar;
                // The up axis's height: 0 looking straight down, towards 1 as the camera levels.
                const float up = camera.m_vAxisY.y;
                EXPECT_NEAR(dome.m_matModel.m_m[0], r, 1e-3f * r);
                EXPECT_NEAR(dome.m_matModel.m_m[5], ((1.0f - up) * 0.4f + 0.6f) * r, 1e-3f * r);
                EXPECT_NEAR(dome.m_matModel.m_m[10], r, 1e-3f * r);
                EXPECT_EQ(Library::Point3(dome.m_matModel.m_m[12], dome.m_matModel.m_m[13], dome.m_matModel.m_m[14]),
                          camera.m_vTranslation);
                EXPECT_EQ(dome.m_vOffset, camera.m_vWorldOffset);
                if (tilt < -1.5f)
                    EXPECT_NEAR(dome.m_matModel.m_m[5], r, 1e-3f * r);
                else
                    EXPECT_LT(dome.m_matModel.m_m[5], 0.9f * r);
            });
    }
    // On the globe, none; a dome evicted from the manager is made again.
    LookDown(kHarbour, 1.2e6f);
    OnEngine(
        [&]
        {
            EXPECT_TRUE(Sky().m_vecObjects.empty());
            View().GetPointTiles().globe.ClearAllHolders();
        });
    LookDown(kHarbour, 2000.0f);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Sky().m_vecObjects.size(), 1u);
            EXPECT_EQ(View().GetPointTiles().globe.FindAndTouch(Map::CGlobeGroupManager::kSkyDome),
                      Sky().m_vecObjects.front().m_pObject);
        });
}

// The rows of two pictures that differ anywhere.
std::vector<int> RowsThatDiffer(const MorvaTest::CPicture& a, const MorvaTest::CPicture& b)
{
    std::vector<int> rows;
    const size_t pitch = static_cast<size_t>(a.m_nWidth) * 4;
    for (int y = 0; y < a.m_nHeight; ++y)
        if (!std::equal(a.m_vecPixels.begin() + y * pitch, a.m_vecPixels.begin() + (y + 1) * pitch,
                        b.m_vecPixels.begin() + y * pitch))
            rows.push_back(y);
    return rows;
}

TEST_F(GLSkyLayerTest, TheSkyShowsBehindATiltedMapAndNotFromAbove)
{
    const MorvaTest::CPicture aboveWith = Harbour(-1.5707963f, true);
    const MorvaTest::CPicture aboveWithout = Harbour(-1.5707963f, false);
    EXPECT_TRUE(RowsThatDiffer(aboveWith, aboveWithout).empty());

    // As far as the skin lets the camera tilt (60 degrees from straight down): the top of the view on the horizon,
    // the ground ending short of it.
    const MorvaTest::CPicture tiltedWith = Harbour(kMostTilted, true);
    const MorvaTest::CPicture tiltedWithout = Harbour(kMostTilted, false);
    const std::vector<int> sky = RowsThatDiffer(tiltedWith, tiltedWithout);
    ASSERT_FALSE(sky.empty());
    // Beyond the ground's end only: the top rows, and none near the bottom.
    EXPECT_EQ(sky.front(), 0);
    EXPECT_LT(sky.back(), tiltedWith.m_nHeight / 2);

    EXPECT_TRUE(MorvaTest::MatchesPicture(
        tiltedWith, MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Sky/Pictures/monaco-sky-tilted.png",
        "monaco-sky-tilted"));
}

TEST_F(GLSkyLayerTest, WithoutItsEffectTheSkyIsNotDrawnAndSaysSo)
{
    {
        std::ofstream(m_roots.Bundle("res/skin/broken.xml"))
            << "<skin><map><effects><object name=\"effect.sky\" type=\"Library::CColor\"><color value=\"0xffffffff\"/>"
               "</object></effects></map></skin>";
        std::ofstream(m_roots.Bundle("res/skin/skin_config.xml"))
            << "<skin><set name=\"default\" file=\"default.xml\"/>"
               "<set name=\"broken\" file=\"broken.xml\" parent=\"default\"/><searching policy=\"depth\"/></skin>";
    }
    OnEngine(
        [&]
        {
            ASSERT_TRUE(Skins().Init(Root::CFilePath()));
            ASSERT_TRUE(Skins().SetActiveSkin({Root::CString("broken")}, false));
            Sky().Init();
        });
    EXPECT_EQ(
        m_log.CountContaining("Sky layer: the skin has no usable \"map/effects/effect.sky\"; the sky is not drawn"),
        1u);
    LookDown(kHarbour, 2000.0f);
    OnEngine([&] { View().GetViewCamera().SetTilt(kMostTilted, {}); });
    Frames(1);
    OnEngine([&] { EXPECT_TRUE(Sky().m_vecObjects.empty()); });
}
}  // namespace
