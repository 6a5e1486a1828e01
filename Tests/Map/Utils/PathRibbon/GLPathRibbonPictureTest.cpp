/*
 * Draws five ribbons through the real renderer and compares the result with a stored picture,
 * covering joins, caps and shift together. The fixture writes the pixel shader, builds ribbons
 * with common options and supplies a surface without terrain. Building, drawing and clearing the
 * ribbons all run inside OnEngine, and the manager is emptied before the base class tears the
 * engine down.
 */
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"

#include "Map/Source/Map/Utils/Path/CPathGeometryManager.h"

#include "MapReader/Source/MapReader/MapSignals.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/GL/SceneRendererTest.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace
{
using Library::LONGPOSITION;

// A flat map without terrain, its camera at the equator.
class FlatSurface : public Map::IPathSurface
{
public:
    // Terrain always counts as loaded, so Create never puts a ribbon off.
    bool HeightsLoaded(const Library::LONGRECT& /*area*/) const override { return true; }
    // With a factor of 1, a map unit is as long in x as in y, and the caps come out round.
    float XFactor() const override { return 1.0f; }
    // Does nothing, so the ribbons stay flat at the height they were built with.
    void Lift(Renderer::CGeometryObject& /*object*/, Library::Point3* /*vertices*/, size_t /*count*/, size_t /*stride*/,
              float /*addHeight*/) const override
    {
    }
};

// Dark edges (U near 0 and 1), an orange middle striped along V.
const char* const kRibbonPixel =
    "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
    "varying vec2 v_vTexCoord0;\n"
    "void main()\n"
    "{\n"
    "    float middle = step(0.2, v_vTexCoord0.x) * step(v_vTexCoord0.x, 0.8);\n"
    "    float stripe = step(0.5, fract(v_vTexCoord0.y));\n"
    "    gl_FragColor = mix(vec4(0.1, 0.1, 0.45, 1.0), vec4(0.95, 0.55 + 0.35 * stripe, 0.15, 1.0), middle);\n"
    "}\n";

// Ribbons of 8 map units on a 128 x 96 target seen from straight above, north up (map y grows to the top):
//
//            (==========)               the straight line with round caps
//
//    A---B                                  A=====B    the hairpin, bevelled
//        |        _/\/\                        C==/
//        C       perpendicular corners      ======     shifted by a half width to the right (south)
class GLPathRibbonPictureTest : public MorvaTest::SceneRendererTest
{
protected:
    GLPathRibbonPictureTest()
    {
        // Set in the constructor, so the size is in place before the base SetUp runs.
        m_View.m_nWidth = 128;
        m_View.m_nHeight = 96;
    }
    void SetUp() override
    {
        MorvaTest::SceneRendererTest::SetUp();
        // The name has to match the one passed to Effect in the test.
        WriteShader("ribbon.psh", kRibbonPixel);
    }
    // The ribbons' buffers go while the renderer still lives.
    void TearDown() override
    {
        // TearDown also runs when SetUp has failed, in which case there may be no engine to run
        // on.
        if (m_Engine)
            OnEngine([&] { m_Ribbons.ClearAllHolders(); });
        MorvaTest::SceneRendererTest::TearDown();
    }

    // The options are a plain function pointer, so the lambdas passed in cannot capture anything.
    // They run after the common width and texture scale and can override both.
    Map::CPathGeometry* Ribbon(const std::vector<LONGPOSITION>& points, void (*options)(CPathGeometryInput&))
    {
        CPathGeometryInput input(points);
        input.SetWidth(8.0f);
        input.SetTexScale(4.0f);
        options(input);
        return Map::CPathGeometry::Create(input, m_Ribbons, m_Surface);
    }

    // Must stay above the manager, which is constructed with it.
    MapReader::MapSignals m_Maps;
    Map::CPathGeometryManager m_Ribbons{m_Maps, Root::CSingleton<Library::CThreadPoolManager>::ref()};
    FlatSurface m_Surface;
};

TEST_F(GLPathRibbonPictureTest, JoinsCornersAndCaps)
{
    OnEngine(
        [&]
        {
            // The caps lengthen the straight line by 4 units at each end, from x -54 to 24. The
            // hairpin turns back at about 25 degrees, where a pointed join would reach some 19
            // units past the corner, so it shows whether the bevel works. Shifted by half its
            // width, the last ribbon covers y -38 to -30, with its left edge on the path.
            std::vector<Map::CPathGeometry*> ribbons{
                Ribbon({{-50, 30}, {20, 30}},
                       [](CPathGeometryInput& input)
                       {
                           input.SetRoundBegin(true);
                           input.SetRoundEnd(true);
                       }),
                Ribbon({{-70, 5}, {-40, 5}, {-40, -35}}, [](CPathGeometryInput&) {}),
                Ribbon({{-25, -30}, {-15, -30}, {-5, -10}, {5, -30}, {15, -10}, {25, -30}},
                       [](CPathGeometryInput& input) { input.SetPerpendicularCorners(true); }),
                Ribbon({{30, 10}, {58, 10}, {45, 4}}, [](CPathGeometryInput&) {}),
                Ribbon({{30, -30}, {58, -30}}, [](CPathGeometryInput& input) { input.SetShift(1.0f); }),
            };
            // Culling is off so that triangles show whichever way they wind, which can change at
            // sharp corners.
            Library::ResPtr<Library::CEffect> effect = Effect("effect.ribbon", "common.vsh", "ribbon.psh", "TEXTURE0",
                                                              {}, Library::CEffect::EfCullFaceDisabled);
            const float pi = std::numbers::pi_v<float>;
            // The camera hangs 120 units above the origin and is pitched a quarter turn down, so
            // it looks along negative y.
            const Renderer::CCamera camera = Camera(Library::Point3(0, 120, 0), Library::Point3(-pi / 2, 0, 0));
            const MorvaTest::CPicture picture =
                DrawOffscreen(0xFF302820u,
                              [&]
                              {
                                  // Both matrices are set once, before the loop, as all the
                                  // ribbons share the camera.
                                  Renderer().SetProjectionMatrix(&camera.m_matProjection);
                                  Renderer().SetModelViewMatrix(&camera.m_matView);
                                  for (Map::CPathGeometry* ribbon : ribbons)
                                  {
                                      // A failure here leaves only the drawing lambda; the picture
                                      // is still compared afterwards and will then lack ribbons.
                                      ASSERT_NE(ribbon, nullptr);
                                      Renderer::CGeometryObjectRenderer::Render(&camera, ribbon, effect);
                                  }
                              });
            EXPECT_TRUE(MorvaTest::MatchesRender(
                picture, MorvaTest::SourceFolder() / "Tests/Map/Utils/PathRibbon/Pictures/joins-corners-caps.png",
                "GLPathRibbonPictureTest.JoinsCornersAndCaps"));
        });
}
}  // namespace
