/*
 * Renders small scenes through the engine's effects and compares each result with a stored PNG. A
 * test does its work inside OnEngine: it builds geometry, gives the object an effect and a camera,
 * then calls ExpectPicture with a callback that draws. ExpectPicture sets the projection, runs the
 * callback into an offscreen picture and matches that picture against the expected one. Objects,
 * skin and textures are locals captured by reference, so they have to outlive the ExpectPicture
 * call that draws them. Most scenes load their buffers through Fill, while the Blinn sphere fills
 * a buffer of its own and the pyramid comes from the model loader.
 */
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"
#include "Renderer/Source/3D/Resources/CTextureManager.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"
#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"
#include "Renderer/Source/3D/Utils/CModelLoader.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "MapWriter/Landmarks/LandmarkModel.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/GL/SceneRendererTest.h"
#include "Support/GL/TextureFiles.h"
#include "Support/Pictures/PixelMatch.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace RendererTest
{
// A model shaded by the Blinn effect from colours of its own: the effect reads them from the object drawn, which
// is the one entry of its instance list; the geometry is positions, normals and texture coordinates.
class CBlinnBall : public Renderer::CGeometryObject
{
    // Goes with the registration block below the class, which gives the colour fields the aliases
    // that the sphere's uniforms look up.
    DECLARE_CLASS(RendererTest::CBlinnBall)

public:
    // The list stores this object's own address, so a ball has to stay where it was constructed
    // for as long as it is drawn.
    CBlinnBall() : m_vecInstances{this} {}
    // Hands out the ball's own interleaved buffer, which is why the sphere test writes to m_Buffer
    // directly and does not go through Fill.
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool /*prepare*/) override { return m_Buffer.GetRenderData(); }
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &m_vecInstances; }

    Renderer::CVB_P3N3T2 m_Buffer;
    Library::Point4 m_vAmbient{0.1f, 0.1f, 0.15f, 1.0f};
    Library::Point4 m_vDiffuse{0.2f, 0.45f, 0.9f, 1.0f};
    Library::Point4 m_vSpecular{0.9f, 0.9f, 0.9f, 1.0f};
    float m_fShininess = 24.0f;

private:
    std::vector<Root::CBaseObject*> m_vecInstances;
};
}  // namespace RendererTest

// An alias is addressed with the class name in front, as in
// "RendererTest::CBlinnBall::colorDiffuse". Renaming the class or an alias means changing the
// strings built in the BlinnSphere test too, since the compiler does not check them.
BEGIN_REGISTER_CLASS(RendererTest::CBlinnBall, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_vAmbient, "colorAmbient", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_vDiffuse, "colorDiffuse", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_vSpecular, "colorSpecular", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fShininess, "shininess", Root::MfSer)
END_REGISTER_CLASS()

namespace
{
using Library::CGeometryGenerator;
using Library::Point2;
using Library::Point3;
using Renderer::CGeometryObject;
using Renderer::CObject3D;
namespace fs = std::filesystem;

// Minus a quarter turn in radians, used as the first rotation component of a camera that looks
// down the Y axis.
constexpr float kStraightDown = -1.5707963f;

// Scenes drawn through effects into a target of the view's size, compared with the expected PNG of their case
// (Tests/Renderer/Render/SceneCases/<case>.png) at the run's OpenGL ES level.
class GLSceneRender : public MorvaTest::SceneRendererTest
{
protected:
    using Scene = std::function<void(const Renderer::CCamera&)>;

    // The name serves twice: "plane-textured" selects plane-textured.png in the SceneCases folder
    // and labels the comparison "GLSceneRender.plane-textured". The camera's projection is set
    // before the scene runs, because Draw only hands the camera on to the object renderer.
    void ExpectPicture(const char* name, const Renderer::CCamera& camera, const Scene& scene)
    {
        const MorvaTest::CPicture picture = DrawOffscreen(0xFF302820u, [&] {
            Renderer().SetProjectionMatrix(&camera.m_matProjection);
            scene(camera);
        });
        EXPECT_TRUE(MorvaTest::MatchesRender(picture, MorvaTest::SourceFolder() / "Tests/Renderer/Render/SceneCases" /
                                                          (std::string(name) + ".png"),
                                             std::string("GLSceneRender.") + name));
    }

    // Positions, texture coordinates, colours and indices into the object's fixed-layout buffer, uploaded.
    static void Fill(CGeometryObject& object, const std::vector<Point3>& positions, const std::vector<uint16_t>& indices,
                     const std::vector<uint32_t>& colours = {}, const std::vector<Point2>& texCoords = {})
    {
        // Each stream is locked, replaced as a whole by assignment and then unlocked with the
        // upload flag, so the data must be complete before the unlock. Nothing here compares
        // lengths: the caller supplies one colour and one texture coordinate for each position,
        // and indices below the number of positions.
        Renderer::CVertexBuffer* buffer = object.GetVertexBuffer();
        buffer->GetVerticesStreamSafe(false, false, 0)->LockArray() = positions;
        buffer->GetIndicesStreamSafe(false, false, 0)->LockArray() = indices;
        buffer->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
        buffer->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
        // An empty list means the object has no such stream, so the stream is not even requested.
        // The effect's defines have to agree: VERTEX_COLOR goes with colours, TEXTURE0 with
        // texture coordinates.
        if (!colours.empty())
        {
            buffer->GetColorsStreamSafe(false, false, 0)->LockArray() = colours;
            buffer->GetColorsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
        }
        if (!texCoords.empty())
        {
            buffer->GetTexCoordsStreamSafe(false, false, 0)->LockArray() = texCoords;
            buffer->GetTexCoordsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
        }
        // Comes last because the bounds depend on the positions written above.
        object.RecomputeBounds(nullptr, 0, 0);
    }

    // Takes the effect from the object itself, so SetEffect has to come before the first Draw.
    static void Draw(const Renderer::CCamera& camera, CGeometryObject& object)
    {
        Renderer::CGeometryObjectRenderer::Render(&camera, &object, object.GetEffect());
    }
};

// A ring of the geometry generator in the XZ plane seen from above, its vertex colours running round the hues.
TEST_F(GLSceneRender, RingOfVertexColours)
{
    OnEngine(
        [&]
        {
            std::vector<Point3> vertices;
            std::vector<Point2> texCoords;
            std::vector<uint16_t> indices;
            CGeometryGenerator::GenerateTexturedCircle(vertices, texCoords, indices, 24, 6.0f, 11.0f, 1.0f);
            // The ring is generated in the XY plane and laid down into XZ here. This has to happen
            // before Fill, which copies the positions into the buffer.
            CGeometryGenerator::VerticesXYtoXnZ(vertices);
            std::vector<uint32_t> colours;
            for (size_t k = 0; k < vertices.size(); ++k)
            {
                // Integer division gives two consecutive vertices the same angle, so both edges of
                // the ring share a hue. Vertices 12 and 13 both get 6/24 of a turn, about 1.57
                // radians.
                const float angle = static_cast<float>(k / 2) / 24.0f * 6.283184f;
                // The cosine is scaled from -1..1 to 0..255, so a channel cannot spill into its
                // neighbour when shifted.
                const auto channel = [angle](float phase)
                { return static_cast<uint32_t>(127.5f + 127.5f * std::cos(angle + phase)); };
                // The three phases lie a third of a turn apart. At angle 0 the lowest byte is 255
                // and the other two are 127.5 - 63.75, cut to 63, which makes the colour
                // 0xFF3F3FFF.
                colours.push_back(0xFF000000u | channel(0.0f) | channel(2.094395f) << 8 | channel(4.18879f) << 16);
            }
            CGeometryObject ring;
            Fill(ring, vertices, indices, colours);
            // With culling off the winding of the triangles does not matter, so the change of axes
            // above cannot make the ring vanish.
            ring.SetEffect(Effect("effect.ring", "common.vsh", "common.psh", "VERTEX_COLOR", {},
                                  Library::CEffect::EfCullFaceDisabled));
            const Renderer::CCamera camera = Camera(Point3(0, 30, 0), Point3(kStraightDown, 0, 0));
            ExpectPicture("ring-vertex-colours", camera, [&](const Renderer::CCamera& c) { Draw(c, ring); });
        });
}

// A textured plane of the generator seen at a slant, its texture a constant binding to a texture of the manager.
TEST_F(GLSceneRender, TexturedPlaneInPerspective)
{
    OnEngine(
        [&]
        {
            // The image has to be in the bundle before the texture manager is asked for it by the
            // same name below.
            MorvaTest::WritePng(m_Roots.Bundle("checker.png"), MorvaTest::Checker(16, 16, 4, 0xFF2040E0u, 0xFFF0F0F0u));
            Library::CTexture::TRenderSettings settings;
            settings.mWrapS = settings.mWrapT = Library::C3DTypes::TwmRepeat;
            settings.mTfq = Library::C3DTypes::TfqLinear;
            const Library::ResPtr<Library::CResource> checker(
                Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref().Load("checker.png", settings,
                                                                                          true));
            // Sized in advance because the generator writes through raw pointers and cannot grow a
            // vector. Two by two cells need 3 x 3 = 9 vertices and 4 cells x 2 triangles x 3 = 24
            // indices; a finer plane needs both numbers raised.
            std::vector<Point3> vertices(9);
            std::vector<uint16_t> indices(24);
            unsigned int vertexCount = 0;
            unsigned int indexCount = 0;
            CGeometryGenerator::GeneratePlane(2, 2, 8.0f, 8.0f, vertices.data(), vertexCount, indices.data(),
                                              indexCount, 16, nullptr, nullptr);
            // Texture coordinates are derived from the flat X and Z positions: 8 units make one
            // repeat of the texture. A vertex at x = -4 would get -0.5, outside 0..1, which is
            // where the repeat wrap mode set above matters.
            std::vector<Point2> texCoords;
            for (const Point3& v : vertices)
                texCoords.emplace_back(v.x / 8.0f, v.z / 8.0f);
            CGeometryObject plane;
            Fill(plane, vertices, indices, {}, texCoords);
            plane.SetEffect(Effect("effect.plane", "common.vsh", "common.psh", "TEXTURE0",
                                   {Library::CUniformValue(Root::CString("u_tAmbient"), checker, true)},
                                   Library::CEffect::EfCullFaceDisabled));
            // The pitch of -0.55 radians aims the camera close to the origin: from a height of 9
            // the line of sight drops to y = 0 after about 14.7 units, near z = 1.3.
            const Renderer::CCamera camera = Camera(Point3(0, 9, 16), Point3(-0.55f, 0, 0));
            ExpectPicture("plane-textured", camera, [&](const Renderer::CCamera& c) { Draw(c, plane); });
        });
}

// A box coloured from a skin: the skin's effect names its shader and binds u_vColor to a skin colour through the
// colour's value interface.
TEST_F(GLSceneRender, BoxColouredFromTheSkin)
{
    OnEngine(
        [&]
        {
            // Both skin files must exist before Init and SetActiveSkin. The config names
            // default.xml, and the entries in that file refer to one another as group/name: the
            // effect kiosk takes its shader from shaders/flat and its colour from the colors
            // group. The test later asks for "effects/kiosk" in the same form.
            WriteBundleFile("res/skin/skin_config.xml", R"(<skin><set name="default" file="default.xml"/></skin>)");
            WriteBundleFile("res/skin/default.xml", R"(<skin>
  <colors><object name="kiosk" type="Library::CColor"><color value="0xe07030ff"/></object></colors>
  <shaders><object name="flat" type="Library::CShader"><shader_files>
    <pixel_shader_filename value="common.psh"/><vertex_shader_filename value="common.vsh"/>
    <defines value="CONST_COLOR;VERTEX_COLOR"/></shader_files></object></shaders>
  <effects><object name="kiosk" type="Library::CEffect"><shader value="shaders/flat"/><flags value=""/>
    <uniforms value="u_vColor-i:colors/kiosk-color"/></object></effects>
</skin>)");
            Library::CSkinManager skins;
            // A failing ASSERT only leaves the lambda. Both stand before the global pointer is
            // set, so a failure here cannot leave it pointing at the local manager.
            ASSERT_TRUE(skins.Init(Root::CFilePath("res/skin/skin_config.xml")));
            ASSERT_TRUE(skins.SetActiveSkin({Root::CString("default")}, false));
            // The global now points at a local object and has to be cleared before this lambda
            // ends.
            Library::CSkinManager::ms_ActiveSkinManager = &skins;

            // A box has 8 shared corners and 6 faces x 2 triangles x 3 = 36 indices. As the
            // corners are shared, each has a single grey that the faces around it blend between.
            std::vector<Point3> corners(8);
            std::vector<uint16_t> indices(36);
            unsigned int vertexCount = 0;
            unsigned int indexCount = 0;
            CGeometryGenerator::GenerateBox(8.0f, 8.0f, 8.0f, corners.data(), vertexCount, indices.data(), indexCount,
                                            16, nullptr, nullptr);
            // Grey levels from a light above the front left: each corner's normal is its direction from the centre.
            std::vector<uint32_t> greys;
            // The greys are computed from the unrotated corners and stored per vertex, so the
            // model rotation set below turns the shading along with the box.
            CGeometryGenerator::GenerateColorsByLight(greys, corners, Point3(1.0f, -1.2f, -0.6f), 0.35f, 1.0f, 1.0f);
            CGeometryObject box;
            Fill(box, corners, indices, greys);
            box.SetEffect(Library::ResPtr<Library::CEffect>(skins.Get(Root::CString("effects/kiosk"))));
            box.SetTransformationType(CObject3D::TtCameraAndObject);
            box.m_matModel.Rotate(0.0f, 0.6f, 0.0f);
            const Renderer::CCamera camera = Camera(Point3(0, 10, 22), Point3(-0.4f, 0, 0));
            ExpectPicture("box-skin-colour", camera, [&](const Renderer::CCamera& c) { Draw(c, box); });
            // The box lets go of the skin's effect while the manager it came from is still alive
            // and active. Only then is the global pointer cleared, ahead of the manager's
            // destruction at the end of the scope.
            box.SetEffect({});
            Library::CSkinManager::ms_ActiveSkinManager = nullptr;
        });
}

// A "3dm" model of the map writer (a pyramid on a square base, shaded a vertex each) drawn by its model matrix,
// with the depth test of the world.
TEST_F(GLSceneRender, ShadedModel)
{
    OnEngine(
        [&]
        {
            using MapWriter::ModelVertex;
            // The model is written with Z up: the base lies at z = 0 and the apex, added below as
            // vertex 4, has z = 800. Loading with swapYZ turns that into the Y-up space of the
            // camera.
            const std::vector<ModelVertex> base{
                {-50, -50, 0, 0, 0}, {50, -50, 0, 0, 0}, {50, 50, 0, 0, 0}, {-50, 50, 0, 0, 0}};
            // Five shades follow the five vertices in order, the last belonging to the apex. The
            // first twelve indices are the four sides, each ending in apex 4; the last six are the
            // base, wound against the order of its corners so that it faces away from the apex.
            const MapWriter::Bytes model =
                MapWriter::LandmarkModel()
                    .Name("pyramid")
                    .Scale(10.0f)
                    .Colour(0x0030C0F0u)
                    .Vertices('W', {base[0], base[1], base[2], base[3], {0, 0, 800, 0, 0}}, {200, 40, 110, 170, 0})
                    .Indices8({0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 0, 2, 1, 0, 3, 2})
                    .End();
            CGeometryObject pyramid;
            ASSERT_TRUE(Renderer::CModelLoader::Load(&pyramid, model.data(), static_cast<unsigned int>(model.size()),
                                                     /*swapYZ=*/true, nullptr));
            // Culling is off for this effect, so the depth test is what keeps the far sides from
            // covering the near ones.
            pyramid.m_eDepthGroup = CGeometryObject::DgWorld;
            pyramid.m_matModel.Rotate(0.0f, 0.35f, 0.0f);
            pyramid.SetEffect(Effect("effect.pyramid", "common.vsh", "common.psh", "VERTEX_COLOR", {},
                                     Library::CEffect::EfCullFaceDisabled));
            const Renderer::CCamera camera = Camera(Point3(0, 6, 24), Point3(-0.2f, 0, 0));
            ExpectPicture("model-3dm-shaded", camera, [&](const Renderer::CCamera& c) { Draw(c, pyramid); });
        });
}

// A sphere of the generator lit by the Blinn effect, its colours read from the object drawn and its eye from the
// built-in camera position in object space; the geometry is a flexible buffer of interleaved records.
TEST_F(GLSceneRender, BlinnSphere)
{
    OnEngine(
        [&]
        {
            std::vector<Point3> vertices;
            std::vector<Point2> texCoords;
            std::vector<uint16_t> indices;
            CGeometryGenerator::GenerateTexturedSphere(vertices, texCoords, indices, 24, 16, 6.0f, false, 1.0f);
            RendererTest::CBlinnBall ball;
            // One record holds position, normal and texture coordinate together, so a single
            // stream is filled where Fill would write separate ones.
            auto* records = ball.m_Buffer.GetDataStreamSafe(false, false, 0);
            std::vector<Renderer::CVB_P3N3T2::TData0>& data = records->LockArray();
            // On a sphere around the origin the normal is the position divided by the radius: (0,
            // 6, 0) gives (0, 1, 0). The divisor must match the 6.0f passed to the generator, or
            // the normals lose unit length and the lighting changes.
            for (size_t k = 0; k < vertices.size(); ++k)
                data.emplace_back(vertices[k], vertices[k] / 6.0f, texCoords[k]);
            records->UnlockArray(Renderer::UcUpload);
            ball.m_Buffer.GetIndicesStreamSafe(false, false, 0)->LockArray() = indices;
            ball.m_Buffer.GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
            // The ball's own buffer is told how to be read: indexed, three indices to a triangle.
            ball.m_Buffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
            ball.m_Buffer.m_Settings.m_bIndexed = true;
            // Builds a uniform whose value is found by the registered member name. It is not
            // static, as the value belongs to the object being drawn and not to the effect.
            const auto member = [](const char* uniform, const char* alias)
            {
                return Library::CUniformValue(Root::CString(uniform),
                                              Root::CString("RendererTest::CBlinnBall::") + alias, /*isStatic=*/false);
            };
            ball.SetEffect(Effect("effect.blinn", "blinn.vsh", "blinn.psh", "",
                                  {member("u_vAmbient", "colorAmbient"), member("u_vDiffuse", "colorDiffuse"),
                                   member("u_vSpecular", "colorSpecular"), member("u_fShininess", "shininess")},
                                  Library::CEffect::EfCullFaceDisabled));
            const Renderer::CCamera camera = Camera(Point3(0, 0, 22), Point3(0, 0, 0));
            ExpectPicture("sphere-blinn", camera, [&](const Renderer::CCamera& c) { Draw(c, ball); });
        });
}

// Two squares, the far one overlaying: the overlay group draws without the depth test, the near world square
// tests and writes depth.
TEST_F(GLSceneRender, OverlayDrawsOverTheWorld)
{
    OnEngine(
        [&]
        {
            // A square of side 10 centred on x. The near one spans x -7..3 at z = 0, the far one x
            // -3..7 at z = -10. From the camera at z = 30 they are 30 and 40 units away, so on
            // screen they overlap between about -3/40 and 3/30.
            const auto square = [](float x, float z) {
                return std::vector<Point3>{Point3(x - 5, -5, z), Point3(x + 5, -5, z), Point3(x + 5, 5, z),
                                           Point3(x - 5, 5, z)};
            };
            const std::vector<uint16_t> indices{0, 1, 2, 0, 2, 3};
            CGeometryObject nearSquare;
            Fill(nearSquare, square(-2, 0), indices, std::vector<uint32_t>(4, 0xFF30D060u));
            CGeometryObject farSquare;
            Fill(farSquare, square(2, -10), indices, std::vector<uint32_t>(4, 0xFF3050F0u));
            farSquare.m_eDepthGroup = CGeometryObject::DgOverlay;
            // Both squares share one effect, so apart from place and colour only the depth group
            // tells them apart.
            const Library::ResPtr<Library::CEffect> effect = Effect(
                "effect.squares", "common.vsh", "common.psh", "VERTEX_COLOR", {}, Library::CEffect::EfCullFaceDisabled);
            nearSquare.SetEffect(effect);
            farSquare.SetEffect(effect);
            const Renderer::CCamera camera = Camera(Point3(0, 0, 30), Point3(0, 0, 0));
            ExpectPicture("overlay-over-world", camera,
                          [&](const Renderer::CCamera& c)
                          {
                              // The order matters. The near square has already written its depth
                              // when the far one is drawn, so a depth-tested far square would lose
                              // the overlap; it shows on top only because its group skips the
                              // test.
                              Draw(c, nearSquare);
                              Draw(c, farSquare);
                          });
        });
}
}  // namespace
