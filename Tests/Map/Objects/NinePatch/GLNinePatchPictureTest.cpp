/*
 * Draws one nine-patch bubble offscreen and compares the result with a stored picture. A generated
 * PNG becomes an image whose border marks give the config; the fixture's manager turns the image
 * into a texture, and the object builds its geometry from the config before it is placed, given an
 * effect and drawn. These steps share one OnEngine call, since the image, texture and object
 * depend on each other in that order.
 */
#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchObject.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchTextureManager.h"

#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/GL/SceneRendererTest.h"
#include "Support/NinePatch/NinePatchPictures.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{
class GLNinePatchPicture : public MorvaTest::SceneRendererTest
{
protected:
    void TearDown() override
    {
        // Destroys the manager through OnEngine while m_Engine is still set, so ahead of the base
        // teardown. With no engine, the manager is left to the fixture's destructor.
        if (m_Engine)
            OnEngine([&] { m_Textures.reset(); });
        SceneRendererTest::TearDown();
    }

    // Optional so that TearDown can end the manager's life before the fixture itself is destroyed.
    std::optional<Map::NinePatchTextureManager> m_Textures{std::in_place};
};

// A bubble of 24 x 18 pixels with 6-pixel fixed corners stretched to 56 x 40 in the middle of the view: the
// corners keep their rounding, the edges between them stretch.
TEST_F(GLNinePatchPicture, StretchedBubble)
{
    OnEngine(
        [&]
        {
            // Ranges include both ends: columns 0-6 and 17-23 are fixed, as are rows 0-6 and
            // 11-17, which leaves 10 columns and 4 rows to stretch.
            const auto image = std::make_shared<Map::NinePatchImage>(MorvaTest::ImageFromPng(
                m_Roots.Bundle("bubble.png"),
                MorvaTest::NinePatchPicture(24, 18, {{{0, 6}, {17, 23}}, {{0, 6}, {11, 17}}, {{7, 16}}, {{7, 10}}},
                                            0xFFF0E8E0u, 0xFF804020u, 4)));
            ASSERT_FALSE(image->GetConfig().IsEmpty());
            const Library::ResPtr<Library::CTexture> texture = m_Textures->Add(
                new Map::NinePatchTextureLoader(image, /*upsideDown=*/true), /*bLoad=*/true, /*bSync=*/true);
            Map::NinePatchObject bubble(texture, {56, 40});
            bubble.Build(image->GetConfig());
            bubble.SetTransform({4.0f, 12.0f}, {1.0f, 1.0f});
            // The projection below mirrors y, which reverses the winding of triangles; with
            // culling disabled they are drawn either way round.
            bubble.SetEffect(Effect("effect.bubble", "common.vsh", "common.psh", "TEXTURE0",
                                    {Library::CUniformValue(Root::CString("u_tAmbient"),
                                                            Library::ResPtr<Library::CResource>(texture), true)},
                                    Library::CEffect::EfCullFaceDisabled | Library::CEffect::EfAoBlend));
            const Renderer::CCamera camera = Camera(Library::Point3(0, 0, 10), Library::Point3(0, 0, 0));
            // Viewport pixels of the 64 x 64 view, y down, as the engine projects its screen-space objects.
            Library::Matrix4 pixels = Library::Matrix4::m_Identity;
            // Maps x to x * 2 / 64 - 1 and y to 1 - y * 2 / 64. The bubble spans x 4 to 60 and y
            // 12 to 52, so it lands on -0.875 to 0.875 and 0.625 to -0.625, centred in the view.
            pixels.m_m[0] = 2.0f / 64;
            pixels.m_m[5] = -2.0f / 64;
            pixels.m_m[12] = -1.0f;
            pixels.m_m[13] = 1.0f;
            const MorvaTest::CPicture picture =
                DrawOffscreen(0xFF302820u,
                              [&]
                              {
                                  Renderer().SetProjectionMatrix(&pixels);
                                  Renderer::CGeometryObjectRenderer::Render(&camera, &bubble, bubble.GetEffect());
                              });
            EXPECT_TRUE(MorvaTest::MatchesPicture(
                picture, MorvaTest::SourceFolder() / "Tests/Map/Objects/NinePatch/Pictures/stretched-bubble.png",
                "GLNinePatchPicture.StretchedBubble"));
            bubble.SetEffect({});
        });
}
}  // namespace
