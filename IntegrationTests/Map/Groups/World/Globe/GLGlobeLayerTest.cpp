// The globe layer in a map view over Monaco: what it draws far out and near in, its patch tree against the sphere's
// geometry computed here, its texture cells, the sun once a minute, and skins that lack or break its resources.
#include "Map/Source/Map/Groups/World/Globe/CGlobeCacheObject.h"
#include "Map/Source/Map/Groups/World/Globe/CGlobeGroup.h"
#include "Map/Source/Map/Groups/World/Globe/GatherVisible.h"
#include "Map/Source/Map/Groups/World/Globe/GlobeSpheres.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Math/CMath.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include <utility>

namespace
{
const Library::DOUBLEPOSITION kMonaco(742300.0, 4373900.0);

class GLGlobeLayerTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        OnEngine([&] { ASSERT_NE(Globe(), nullptr); });
    }

    // The view's globe layer, made when the view has none.
    Map::CGlobeGroup* Globe() const
    {
        Renderer::CGeometryGroup* layer = View().GetGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo);
        if (layer == nullptr)
            layer = View().CreateGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo);
        return static_cast<Map::CGlobeGroup*>(layer);
    }

    // The classes of the objects the layer drew in the last frame, and how many of its texture cells.
    std::pair<std::set<std::string>, size_t> Drawn() const
    {
        std::pair<std::set<std::string>, size_t> drawn;
        OnEngine(
            [&]
            {
                for (const Renderer::GeometryDrawCall& call : Globe()->m_vecObjects)
                {
                    if (dynamic_cast<Map::CTexCell*>(call.m_pObject) != nullptr)
                        ++drawn.second;
                    else
                        drawn.first.insert(call.m_pObject->GetClassInfo()->GetClassName().GetBuffer());
                }
            });
        return drawn;
    }

    Map::CGlobeGroupManager& Objects() const { return View().GetPointTiles().globe; }
};

TEST_F(GLGlobeLayerTest, FarOutTheSpheresNearInTheCells)
{
    struct Case
    {
        float distance;
        int forcedLod;  // -1: the view's own
        std::set<std::string> spheres;
        bool cells;
    };
    const std::set<std::string> all{"Map::CGlobeObject", "Map::CSpaceObject", "Map::CAtmosphereObject"};
    const Case cases[] = {
        {1.999e6f, -1, {}, true},
        {2.0e6f, -1, all, false},
        {2.0e6f, 2, {"Map::CGlobeObject"}, false},
        {5.0e5f, -1, {}, true},
        {5.0e4f, -1, {}, true},
        // The flat map: nothing.
        {3000.0f, -1, {}, false},
    };
    for (const Case& c : cases)
    {
        OnEngine(
            [&]
            {
                View().m_bForceLod = c.forcedLod >= 0;
                View().m_nForcedLod = c.forcedLod;
            });
        LookDown(kMonaco, c.distance);
        Frames(2);
        const auto [spheres, cells] = Drawn();
        EXPECT_EQ(spheres, c.spheres) << c.distance;
        EXPECT_EQ(cells > 0, c.cells) << c.distance << ": " << cells << " cells";
    }
}

TEST_F(GLGlobeLayerTest, TheSpheresAndCachesAreKeptAndMadeAgainWhenEvicted)
{
    LookDown(kMonaco, 3.0e6f);
    Frames(2);
    Library::CResource* globe = nullptr;
    OnEngine(
        [&]
        {
            globe = Objects().FindAndTouch(Map::CGlobeGroupManager::kGlobe);
            ASSERT_NE(dynamic_cast<Map::CGlobeObject*>(globe), nullptr);
            // Kept: drawing again makes nothing.
            EXPECT_FALSE(Globe()->AddObject<Map::CGlobeObject>(Map::CGlobeGroupManager::kGlobe, {}));
            Objects().ClearAllHolders();
        });
    Frames(1);
    OnEngine(
        [&]
        {
            EXPECT_NE(dynamic_cast<Map::CGlobeObject*>(Objects().FindAndTouch(Map::CGlobeGroupManager::kGlobe)),
                      nullptr);
            EXPECT_NE(
                dynamic_cast<Map::CAtmosphereObject*>(Objects().FindAndTouch(Map::CGlobeGroupManager::kAtmosphere)),
                nullptr);
        });
    LookDown(kMonaco, 1.2e6f);
    Frames(1);
    OnEngine(
        [&]
        {
            EXPECT_NE(
                dynamic_cast<Map::CGlobeCacheObject*>(Objects().FindAndTouch(Map::CGlobeGroupManager::kNormalCells)),
                nullptr);
            EXPECT_EQ(Objects().FindAndTouch(Map::CGlobeGroupManager::kGridCells), nullptr);
            Globe()->ShowGrid(true);
        });
    Frames(1);
    OnEngine(
        [&]
        {
            auto* grid =
                dynamic_cast<Map::CGlobeCacheObject*>(Objects().FindAndTouch(Map::CGlobeGroupManager::kGridCells));
            ASSERT_NE(grid, nullptr);
            ASSERT_FALSE(Globe()->m_vecObjects.empty());
            const Library::ResPtr<Library::CEffect> gridEffect(
                Skins().Get(Root::CString("map/globe/effects/effect.globe_detailed_grid")));
            for (const Renderer::GeometryDrawCall& call : Globe()->m_vecObjects)
                EXPECT_EQ(call.m_ptrEffect.GetHolder(), gridEffect.GetHolder());
            // The cache's size counts its meshes and cells.
            EXPECT_GT(grid->GetSize(Library::CResource::MtMem), 0);
            EXPECT_EQ(grid->GetSize(static_cast<Library::CResource::EMemTarget>(2)), 0);
        });
}

// The camera's view of the globe computed apart from the patch tree: a point of the sphere is seen when it faces the
// eye (in front of the horizon) and lies inside the four side planes of the frustum.
bool SeenFrom(const Renderer::CCamera& camera, const Library::Point3& eye, const Library::Point3& point)
{
    if ((eye - point).Dot(point) <= 0.0f)
        return false;
    for (size_t plane = 2; plane < 6; ++plane)
    {
        const Library::Point4& p = camera.m_FOV.m_arrPlanes[plane];
        if (p.x * point.x + p.y * point.y + p.z * point.z + p.w < 0.0f)
            return false;
    }
    return true;
}

TEST_F(GLGlobeLayerTest, TheVisiblePatchesAreThoseTheCameraSeesOfTheSphere)
{
    std::mt19937 random(84);
    std::uniform_real_distribution<double> longitude(-17000000.0, 17000000.0);
    std::uniform_real_distribution<double> latitude(-7000000.0, 7000000.0);
    std::uniform_real_distribution<float> distance(1.05e6f, 1.95e6f);
    std::uniform_real_distribution<float> tilt(-1.57f, -0.9f);
    std::uniform_real_distribution<float> rotation(0.0f, 6.28f);
    constexpr int kLod = 3;
    constexpr int kColumns = 36;
    constexpr int kRows = 24;
    size_t seenCells = 0;
    size_t hiddenCells = 0;
    for (int pose = 0; pose < 12; ++pose)
    {
        const Library::DOUBLEPOSITION target(longitude(random), latitude(random));
        const float away = distance(random);
        const float pitch = tilt(random);
        const float turn = rotation(random);
        OnEngine(
            [&]
            {
                View().GetViewCamera().SetPosition(target, {});
                View().GetViewCamera().SetDistance(away, {});
                View().GetViewCamera().SetTilt(pitch, {});
                View().GetViewCamera().SetRotation(turn, {});
            });
        Frames(1);
        OnEngine(
            [&]
            {
                ASSERT_EQ(View().GetLod(), kLod);
                const Renderer::CCamera& camera = View().GetCamera();
                const Library::Point3 eye = camera.m_vTranslation + camera.m_vWorldOffset;
                Map::CGlobeCacheObject cache;
                std::vector<Renderer::GeometryDrawCall> calls;
                bool created = false;
                Map::GatherVisible walk{
                    calls, cache.m_Rows, kLod, {kColumns, kRows}, Map::GlobeSP::CameraInfo(camera), created, {}};
                cache.m_Root.Recurse(walk, false);
                std::set<std::pair<int, int>> gathered;
                for (const Renderer::GeometryDrawCall& call : calls)
                {
                    const auto* cell = static_cast<const Map::CTexCell*>(call.m_pObject);
                    gathered.insert({cell->GetCell().x, cell->GetCell().y});
                }
                for (int x = 0; x < kColumns; ++x)
                    for (int y = 0; y < kRows; ++y)
                    {
                        bool seen = false;
                        bool allBehind = true;
                        for (int i = 0; i <= 4; ++i)
                            for (int j = 0; j <= 4; ++j)
                            {
                                const float lon =
                                    -180.0f + 10.0f * (static_cast<float>(x) + 0.25f * static_cast<float>(i));
                                const float lat =
                                    90.0f - 7.5f * (static_cast<float>(y) + 0.25f * static_cast<float>(j));
                                const Library::Point3 point =
                                    Library::CMath::GeoTo3d(Library::Point2(lon, lat)) * C3DMapView::ms_fGlobeRadius;
                                seen = seen || SeenFrom(camera, eye, point);
                                const Library::Point3 toEye = eye - point;
                                // Clearly beyond the horizon: facing away by more than a degree and a half.
                                allBehind = allBehind && toEye.Dot(point) < -0.03f * toEye.Length() * point.Length();
                            }
                        const bool inTree = gathered.count({x, y}) != 0;
                        if (seen)
                        {
                            ++seenCells;
                            EXPECT_TRUE(inTree) << "pose " << pose << ": cell " << x << ", " << y << " is seen";
                        }
                        if (allBehind)
                        {
                            ++hiddenCells;
                            EXPECT_FALSE(inTree) << "pose " << pose << ": cell " << x << ", " << y << " is behind";
                        }
                    }
            });
    }
    // The poses see some of the globe and look past some of it.
    EXPECT_GT(seenCells, 12u);
    EXPECT_GT(hiddenCells, 12u * 100u);
}

TEST_F(GLGlobeLayerTest, APatchFacingAwayIsDroppedOneOnTheHorizonKept)
{
    Renderer::CCamera camera;
    camera.SetNearFarPlanes(1.0f, 100000.0f);
    // The eye far above longitude 0 on the equator, looking at the globe's centre, the whole globe in view.
    camera.SetTranslationGlobal(Library::Point3(0.0f, 0.0f, 40000.0f));
    camera.Update();
    const Map::GlobeSP::CameraInfo info(camera);
    // Level 3 patches are 40 x 60 degrees: column 4 spans -20 to 20 (facing), column 0 -180 to -140 (away).
    const Library::Point2i grid(9, 3);
    EXPECT_TRUE(Map::GlobeSP(C3DMapView::ms_fGlobeRadius, 3, grid, {4, 1}).IsVisible(info));
    EXPECT_FALSE(Map::GlobeSP(C3DMapView::ms_fGlobeRadius, 3, grid, {0, 1}).IsVisible(info));
    // Column 6 spans 60 to 100 degrees: past the horizon (about 83 degrees from here) in part, kept.
    EXPECT_TRUE(Map::GlobeSP(C3DMapView::ms_fGlobeRadius, 3, grid, {6, 1}).IsVisible(info));
    // Levels 0 and 1 whatever the camera.
    EXPECT_TRUE(Map::GlobeSP(C3DMapView::ms_fGlobeRadius, 1, {3, 1}, {0, 0}).IsVisible(info));
}

TEST_F(GLGlobeLayerTest, TheTreeReachesTheLevelOfEachGrid)
{
    struct Case
    {
        int lod;
        int columns;
        int rows;
        int level;
    };
    const Case cases[] = {{1, 288, 192, 14}, {2, 72, 48, 10}, {3, 36, 24, 8}};
    OnEngine(
        [&]
        {
            Renderer::CCamera camera;
            camera.SetNearFarPlanes(1.0f, 100000.0f);
            camera.SetTranslationGlobal(Library::Point3(0.0f, 0.0f, 40000.0f));
            camera.Update();
            for (const Case& c : cases)
            {
                Map::GlobeSP root(C3DMapView::ms_fGlobeRadius);
                Map::CVertexBufferCache rows;
                std::vector<Renderer::GeometryDrawCall> calls;
                bool created = false;
                int deepest = 0;
                struct Deepest
                {
                    Map::GatherVisible& walk;
                    int& level;
                    bool operator()(Map::GlobeSP& patch, bool grid)
                    {
                        level = std::max(level, patch.GetLevel());
                        return walk(patch, grid);
                    }
                };
                Map::GatherVisible walk{calls,   rows, c.lod, {c.columns, c.rows}, Map::GlobeSP::CameraInfo(camera),
                                        created, {}};
                Deepest probe{walk, deepest};
                root.Recurse(probe, false);
                EXPECT_EQ(deepest, c.level) << c.lod;
                EXPECT_TRUE(created);
                ASSERT_FALSE(calls.empty());
                // Every cell of a row shares that row's mesh.
                const auto* first = static_cast<const Map::CTexCell*>(calls.front().m_pObject);
                for (const Renderer::GeometryDrawCall& call : calls)
                {
                    const auto* cell = static_cast<const Map::CTexCell*>(call.m_pObject);
                    EXPECT_EQ(cell->GetRowMesh() == first->GetRowMesh(), cell->GetCell().y == first->GetCell().y);
                }
                // A steady view makes nothing again.
                created = false;
                calls.clear();
                root.Recurse(walk, false);
                EXPECT_FALSE(created);
            }
        });
}

TEST_F(GLGlobeLayerTest, ATextureCellSpansItsGridCellAndAThirdBeyond)
{
    OnEngine(
        [&]
        {
            Map::CVertexBufferCache rows;
            Map::CTexCell normal({0, 0}, 3, rows, false);
            EXPECT_EQ(normal.GetRect(), Library::LONGRECT(-18000000, 9000000, -17000000, 8250000));
            EXPECT_EQ(normal.GetSegments(), 4);
            // Texture coordinates from the west and south edges pushed out by a third of a cell.
            const std::vector<Library::Point2>& uv =
                normal.GetTexCoordBuffer().GetTexCoordsStreamSafe(false, false, 0)->GetData();
            ASSERT_EQ(uv.size(), 25u);
            EXPECT_NEAR(uv.front().x, -183.3333f / 360.0f + 0.5f, 1e-5f);
            EXPECT_NEAR(uv.front().y, 80.0f / 180.0f + 0.5f, 1e-5f);
            EXPECT_NEAR(uv.back().x, -170.0f / 360.0f + 0.5f, 1e-5f);
            EXPECT_NEAR(uv.back().y, 1.0f, 1e-5f);
            // Its mesh, built at longitude 0, turned to the cell by its matrix: the first corner lies at the
            // extended south-west corner on the globe.
            const Library::Point3 corner = normal.GetRowMesh()->GetVerticesStream()->GetData().front();
            const Library::Matrix4& m = normal.m_matModel;
            const Library::Point3 placed(corner.x * m.m_m[0] + corner.z * m.m_m[8], corner.y,
                                         corner.x * m.m_m[2] + corner.z * m.m_m[10]);
            const Library::Point3 wanted =
                Library::CMath::GeoTo3d(Library::Point2(-183.33333f, 80.0f)) * C3DMapView::ms_fGlobeRadius;
            EXPECT_LT((placed - wanted).Length(), 0.05f);

            const Map::CTexCell grid({18, 11}, 3, rows, true);
            EXPECT_EQ(grid.GetSegments(), 3);
            EXPECT_EQ(grid.m_vTiles, Library::Point2(52.0f, 40.0f));
            // Centred at 88.125 degrees north: one tile across, so the floor of two.
            Map::CVertexBufferCache fine;
            const Map::CTexCell polar({144, 0}, 1, fine, true);
            EXPECT_EQ(polar.m_vTiles, Library::Point2(2.0f, 40.0f));
        });
}

TEST_F(GLGlobeLayerTest, TheAtmosphereGoesWithTheLightAndTheSunMovesOnceAMinute)
{
    OnEngine(
        [&]
        {
            Map::CAtmosphereObject atmosphere;
            const float kept = Map::CGlobeGroup::ms_fGlobeLightingCoeficient;
            for (const auto& [coefficient, drawn] :
                 {std::pair{0.0f, false}, {-0.5f, false}, {0.01f, true}, {1.0f, true}})
            {
                Map::CGlobeGroup::ms_fGlobeLightingCoeficient = coefficient;
                EXPECT_EQ(atmosphere.Update({}), drawn) << coefficient;
            }
            Map::CGlobeGroup::ms_fGlobeLightingCoeficient = kept;
        });

    LookDown(kMonaco, 3.0e6f);
    Frames(2);
    const Library::Point3 marked(9.0f, 9.0f, 9.0f);
    OnEngine([&] { Map::CGlobeGroup::ms_vNormalizedLightDir = marked; });
    // 40 frames of 40 ms, and then 58 seconds more: still within the minute.
    Frames(40);
    Advance(std::chrono::seconds(56));
    Frames(1);
    OnEngine([&] { EXPECT_EQ(Map::CGlobeGroup::ms_vNormalizedLightDir, marked); });
    Advance(std::chrono::seconds(3));
    Frames(1);
    OnEngine(
        [&]
        {
            const Library::Point3 light = Map::CGlobeGroup::ms_vNormalizedLightDir;
            EXPECT_NEAR(light.Length(), 1.0f, 1e-5f);
            // The coefficient follows the ground distance every frame: 3000 km of the skin's 1500 to 4000.
            EXPECT_NEAR(Map::CGlobeGroup::ms_fGlobeLightingCoeficient, 0.6f, 1e-3f);
        });
}

TEST_F(GLGlobeLayerTest, ASkinWithoutTheGlobesResourcesLeavesThemUndrawnWithALine)
{
    // A skin over the default one whose transition is no function, whose flat cells' effect is a colour and whose
    // space effect binds its colour to nothing readable.
    {
        std::ofstream(m_roots.Bundle("res/skin/broken.xml"))
            << "<skin><map><globe><effects>"
               "<object name=\"effect.space\" type=\"Library::CEffect\"><shader value=\"map/globe/shaders/space\"/>"
               "<flags value=\"\"/><uniforms value=\"u_vColor-q:nothing\"/></object>"
               "<object name=\"effect.globe_detailed_flat\" type=\"Library::CColor\"><color value=\"0xffffffff\"/>"
               "</object></effects><functions>"
               "<object name=\"function.effects_transition\" type=\"Library::CColor\"><color value=\"0xff00ffff\"/>"
               "</object></functions></globe></map></skin>";
        std::ofstream(m_roots.Bundle("res/skin/skin_config.xml"))
            << "<skin><set name=\"default\" file=\"default.xml\"/>"
               "<set name=\"broken\" file=\"broken.xml\" parent=\"default\"/><searching policy=\"depth\"/></skin>";
    }
    Map::CGlobeGroup* layer = nullptr;
    OnEngine(
        [&]
        {
            ASSERT_TRUE(Skins().Init(Root::CFilePath()));
            ASSERT_TRUE(Skins().SetActiveSkin({Root::CString("broken")}, false));
            layer = Globe();
            layer->Init();
        });
    for (const char* key : {"map/globe/effects/effect.space", "map/globe/effects/effect.globe_detailed_flat",
                            "map/globe/functions/function.effects_transition"})
        EXPECT_EQ(m_log.CountContaining(std::string("Globe layer: the skin has no usable \"") + key + "\""), 1u) << key;
    EXPECT_EQ(m_log.CountContaining("Globe layer: the skin has no usable"), 3u);

    OnEngine([&] { Map::CGlobeGroup::ms_fGlobeLightingCoeficient = 0.25f; });
    LookDown(kMonaco, 3.0e6f);
    Frames(2);
    auto [spheres, cells] = Drawn();
    // The globe and its atmosphere, no space; the coefficient kept without its function.
    EXPECT_EQ(spheres, (std::set<std::string>{"Map::CGlobeObject", "Map::CAtmosphereObject"}));
    OnEngine([&] { EXPECT_FLOAT_EQ(Map::CGlobeGroup::ms_fGlobeLightingCoeficient, 0.25f); });
    LookDown(kMonaco, 1.2e6f);
    Frames(2);
    std::tie(spheres, cells) = Drawn();
    EXPECT_EQ(cells, 0u);
    // The grid's effect is there: its cells still draw.
    OnEngine([&] { Globe()->ShowGrid(true); });
    Frames(1);
    std::tie(spheres, cells) = Drawn();
    EXPECT_GT(cells, 0u);
}
}  // namespace
