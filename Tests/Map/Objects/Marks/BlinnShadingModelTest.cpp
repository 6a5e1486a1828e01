// The Blinn mark of an OBJ material: its defaults and render data, and the effect settings a material's texture
// maps give (defines, samplers, the textures' wrapping and filtering), shared by model path and material name.
#include "Map/Source/Map/Objects/Marks/BlinnShadingModel.h"
#include "Map/Source/Map/Objects/Marks/BlinnEffect.h"

#include "Renderer/Source/3D/Resources/CTextureManager.h"
#include "Renderer/Source/Resources/CResourceHolder.h"
#include "Renderer/Source/Resources/CResourceLoader.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::C3DTypes;

// Adds nothing to the base; it gives the suite its name and the environment in which textures and
// effects can be asked for.
class BlinnShadingModelTest : public MorvaTest::MapSkinFixture
{
};

// The file and render settings the texture of a sampler binding was asked for with.
const Library::TTextureKey& TextureKeyOf(const Library::CUniformValue& value)
{
    // The cast is unchecked, so this may be called only for a sampler whose loader is keyed by a
    // texture key. The returned reference points into that loader, which is why callers keep the
    // settings in a local while they read it.
    const auto* loader = static_cast<const Library::CResourceLoader<Library::TTextureKey>*>(
        value.m_resResource.GetHolder()->GetLoader());
    return loader->m_Key;
}

TEST_F(BlinnShadingModelTest, DefaultObjectIsWhiteAmbientTriangleListOfItself)
{
    BlinnShadingModel object;
    EXPECT_EQ(object.mColorAmbient, Library::Point4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(object.mColorDiffuse, Library::Point4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(object.mColorSpecular, Library::Point4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(object.mShininess, 0.0f);
    // The instance list holds just the object's own address, so a lone mark is drawn as a single
    // instance of itself.
    EXPECT_EQ(*object.GetInstanceData(), std::vector<Root::CBaseObject*>{&object});
    EXPECT_EQ(object.GetGeometry().m_Settings.m_ePrimitiveType, C3DTypes::PtTriangles);
    EXPECT_EQ(object.GetGeometry().GetIndicesStream(), nullptr);
    EXPECT_NE(object.GetRenderData(true), nullptr);
    // The flag makes no difference for a fresh object: both calls return the same render data.
    EXPECT_EQ(object.GetRenderData(true), object.GetRenderData(false));
}

TEST_F(BlinnShadingModelTest, TextureMapsGiveDefinesSamplersAndRenderSettings)
{
    Map::BlinnTextures diffuseOnly;
    // Only the diffuse map names a file. The other two stay empty and so add neither a define nor
    // a sampler.
    diffuseOnly.m_diffuse.m_strFile = "wood.png";
    const Library::CEffectSettings settings = Map::MakeBlinnEffectSettings("models/", diffuseOnly);
    EXPECT_EQ(settings.m_shaderFiles.m_strVertexShaderFileName, "blinn.vsh");
    EXPECT_EQ(settings.m_shaderFiles.m_strPixelShaderFileName, "blinn.psh");
    EXPECT_EQ(settings.m_shaderFiles.m_strDefines, "TEXTURE_D");
    EXPECT_EQ(settings.m_dwFlags, uint32_t{Library::CEffect::EfAoBlend});
    // Four material uniforms come first, whatever the maps are, and the one sampler follows at
    // index 4.
    ASSERT_EQ(settings.m_vecUniformValues.size(), 5u);
    // Each uniform refers by name to a property of the mark and is not static, so marks sharing an
    // effect can still differ in colour and shininess.
    const char* const links[][2] = {{"u_vAmbient", "BlinnShadingModel::colorAmbient"},
                                    {"u_vDiffuse", "BlinnShadingModel::colorDiffuse"},
                                    {"u_vSpecular", "BlinnShadingModel::colorSpecular"},
                                    {"u_fShininess", "BlinnShadingModel::shininess"}};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(links[i][0]);
        EXPECT_EQ(settings.m_vecUniformValues[i].m_strName, links[i][0]);
        EXPECT_EQ(settings.m_vecUniformValues[i].m_strReference, links[i][1]);
        EXPECT_FALSE(settings.m_vecUniformValues[i].m_bStatic);
    }
    const Library::CUniformValue& sampler = settings.m_vecUniformValues[4];
    EXPECT_EQ(sampler.m_strName, "u_tDiffuse");
    EXPECT_TRUE(sampler.m_bConstTexture);
    const Library::TTextureKey& key = TextureKeyOf(sampler);
    // The folder is put in front of the file name as it stands, so it has to end with its own
    // slash.
    EXPECT_EQ(key.mFileName, "models/wood.png");
    // Settings of a map whose options were left alone: it repeats and is filtered trilinearly,
    // with no mipmaps generated.
    EXPECT_EQ(key.mRenderSettings.mWrapS, C3DTypes::TwmRepeat);
    EXPECT_EQ(key.mRenderSettings.mTfq, C3DTypes::TfqTrilinear);
    EXPECT_FALSE(key.mRenderSettings.mGenerateMipMaps);

    Map::BlinnTextures all;
    all.m_ambient = {"a.png", /*m_bClamp=*/true, /*m_bBlendU=*/false};
    all.m_diffuse.m_strFile = "d.png";
    all.m_specular.m_strFile = "s.png";
    const Library::CEffectSettings three = Map::MakeBlinnEffectSettings("models/", all);
    // Defines are joined by semicolons in the order ambient, diffuse, specular. The samplers keep
    // that order behind the four uniforms, making 4 + 3 = 7 values with ambient at 4 and specular
    // at 6.
    EXPECT_EQ(three.m_shaderFiles.m_strDefines, "TEXTURE_A;TEXTURE_D;TEXTURE_S");
    ASSERT_EQ(three.m_vecUniformValues.size(), 7u);
    EXPECT_EQ(three.m_vecUniformValues[4].m_strName, "u_tAmbient");
    EXPECT_EQ(three.m_vecUniformValues[6].m_strName, "u_tSpecular");
    const Library::TTextureKey& clamped = TextureKeyOf(three.m_vecUniformValues[4]);
    // Clamping applies to both axes at once, and with blending off the filter drops to TfqNone,
    // against repeat and trilinear for the untouched map above.
    EXPECT_EQ(clamped.mRenderSettings.mWrapS, C3DTypes::TwmClampToEdge);
    EXPECT_EQ(clamped.mRenderSettings.mWrapT, C3DTypes::TwmClampToEdge);
    EXPECT_EQ(clamped.mRenderSettings.mTfq, C3DTypes::TfqNone);

    // With no maps the string is empty, without a stray separator.
    EXPECT_EQ(Map::MakeBlinnEffectSettings("models/", {}).m_shaderFiles.m_strDefines, "");
}

TEST_F(BlinnShadingModelTest, ObjectsOfOneMaterialShareTheEffect)
{
    BlinnShadingModel body;
    BlinnShadingModel wheel;
    BlinnShadingModel glass;
    Map::BindBlinnEffect(body, "models/car.obj", "paint", "models/", {});
    Map::BindBlinnEffect(wheel, "models/car.obj", "paint", "models/", {});
    Map::BindBlinnEffect(glass, "models/car.obj", "glass", "models/", {});
    // Checked first because two marks without any effect would also compare equal below.
    ASSERT_NE(body.GetEffect().GetHolder(), nullptr);
    EXPECT_EQ(body.GetEffect().GetHolder(), wheel.GetEffect().GetHolder());
    // The model path is the same here, so the material name alone keeps the two effects apart.
    EXPECT_NE(body.GetEffect().GetHolder(), glass.GetEffect().GetHolder());
}
}  // namespace
