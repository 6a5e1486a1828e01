/*
 * Sets up the object the developer GUI is drawn through: an indexed triangle buffer, its own
 * renderer, and an effect bound to the font texture. CGuiRenderer refills the buffer each time it
 * renders, so nothing here holds vertices yet.
 */
#include "Renderer/Source/3D/Gui/CGuiGeometryObject.h"

#include "Renderer/Source/3D/Gui/CGuiRenderer.h"
#include "Renderer/Source/3D/Gui/CGuiTextureLoader.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Renderer
{
CGuiGeometryObject::CGuiGeometryObject() : m_pVertexBuffer(std::make_unique<CVB_P2T2C4>())
{
    m_pObjectRenderer = std::make_unique<CGuiRenderer>(this);
    SetProperties(DgFarBackground, TtViewport, VtNone, /*callUpdate=*/false);
    m_pVertexBuffer->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    m_pVertexBuffer->m_Settings.m_bIndexed = true;

    Library::CEffectSettings settings;
    settings.m_shaderFiles = Library::CShaderFiles("imgui.vsh", "imgui.psh", "VERTEX_COLOR", "", "");
    // Culling is off, so a triangle is drawn whichever way it winds.
    settings.m_dwFlags = Library::CEffect::EfAoBlend | Library::CEffect::EfCullFaceDisabled;
    const Library::ResPtr<Library::CResource> font(
        Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref().Add(new CGuiTextureLoader, /*bLoad=*/true,
                                                                                /*bSync=*/true));
    // CGuiRenderer reads no texture from the draw commands, so every one of them samples this font
    // texture.
    settings.m_vecUniformValues.emplace_back(Root::CString("u_sTexture0"), font, /*constTexture=*/true);
    // The effect is requested without loading it here; CGuiRenderer::SetStates skips rendering
    // until it can be bound.
    SetEffect(Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        "effect.imgui", settings, /*load=*/false));
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CGuiGeometryObject, Renderer::CGeometryObject)
END_REGISTER_CLASS()
