/*
 * Builds the description of a Blinn effect from a material's texture maps and attaches the effect
 * to a mark. MakeBlinnEffectSettings collects the uniforms, shader defines and textures;
 * BindBlinnEffect passes them to the effect manager and gives the object the effect that comes
 * back.
 */
#include "Map/Source/Map/Objects/Marks/BlinnEffect.h"

#include "Renderer/Source/3D/Resources/CTextureManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

namespace Map
{
namespace
{
// Refers to the caller's texture without copying it, so a slot must not outlive the textures it
// was made from.
struct TextureSlot
{
    const BlinnTexture& texture;
    const char* define;
    const char* sampler;
};

Library::CTexture::TRenderSettings RenderSettingsOf(const BlinnTexture& texture)
{
    Library::CTexture::TRenderSettings settings;
    const auto wrap = texture.m_bClamp ? Library::C3DTypes::TwmClampToEdge : Library::C3DTypes::TwmRepeat;
    settings.mWrapS = wrap;
    settings.mWrapT = wrap;
    settings.mTfq = texture.m_bBlendU ? Library::C3DTypes::TfqTrilinear : Library::C3DTypes::TfqNone;
    settings.mGenerateMipMaps = false;
    settings.mAnisotropy = 1;
    return settings;
}
}  // namespace

Library::CEffectSettings MakeBlinnEffectSettings(const Root::CString& folder, const BlinnTextures& textures)
{
    Library::CEffectSettings settings;
    settings.m_dwFlags = Library::CEffect::EfAoBlend;
    // The part after "::" has to match an alias registered for BlinnShadingModel, such as
    // "colorAmbient"; renaming only one side would break the link.
    settings.m_vecUniformValues = {
        Library::CUniformValue("u_vAmbient", "BlinnShadingModel::colorAmbient", /*isStatic=*/false),
        Library::CUniformValue("u_vDiffuse", "BlinnShadingModel::colorDiffuse", /*isStatic=*/false),
        Library::CUniformValue("u_vSpecular", "BlinnShadingModel::colorSpecular", /*isStatic=*/false),
        Library::CUniformValue("u_fShininess", "BlinnShadingModel::shininess", /*isStatic=*/false),
    };
    Root::CString defines;
    const TextureSlot slots[] = {{textures.m_ambient, "TEXTURE_A", "u_tAmbient"},
                                 {textures.m_diffuse, "TEXTURE_D", "u_tDiffuse"},
                                 {textures.m_specular, "TEXTURE_S", "u_tSpecular"}};
    for (const TextureSlot& slot : slots)
    {
        // A map without a file gets neither a define nor a sampler, so the two stay in step.
        if (slot.texture.m_strFile.IsEmpty())
            continue;
        // Tests the text and not the position, since earlier maps may be missing: diffuse and
        // specular alone give "TEXTURE_D;TEXTURE_S" without a leading separator.
        if (!defines.IsEmpty())
            defines += ";";
        defines += slot.define;
        const Library::ResPtr<Library::CTexture> texture =
            Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref().Load(
                folder + slot.texture.m_strFile, RenderSettingsOf(slot.texture), /*sync=*/false);
        settings.m_vecUniformValues.emplace_back(slot.sampler, Library::ResPtr<Library::CResource>(texture),
                                                 /*constTexture=*/true);
    }
    settings.m_shaderFiles = Library::CShaderFiles("blinn.vsh", "blinn.psh", defines, "", "");
    return settings;
}

void BindBlinnEffect(BlinnShadingModel& object, const Root::CString& modelPath, const Root::CString& materialName,
                     const Root::CString& folder, const BlinnTextures& textures)
{
    // The settings are built before Load is called, so the textures are requested from the texture
    // manager even when the key is already known.
    object.SetEffect(Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        modelPath + "#" + materialName, MakeBlinnEffectSettings(folder, textures), /*load=*/false));
}
}  // namespace Map
