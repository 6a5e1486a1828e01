/*
 * Makes effects from settings given in code instead of from a skin. The loader gets the shader
 * first, then fills in flags and bindings, and only then builds and links.
 */
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Renderer/Source/3D/Resources/Shaders/CFileShaderManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <memory>

namespace Library
{
CResource* CEffectLoader::Load()
{
    // Loaded synchronously because the result is checked right below.
    const ResPtr<CResource> shader = Root::CDeletableBaseObjectSingleton<CFileShaderManager>::ref().Add(
        new CFileShaderLoader(m_Settings.m_shaderFiles), /*bLoad=*/true, /*bSync=*/true);
    if (shader.GetHolder() == nullptr || shader.GetHolder()->GetResource() == nullptr)
        return nullptr;
    auto effect = std::make_unique<CEffect>();
    effect->m_dwFlags = m_Settings.m_dwFlags;
    effect->m_vecUniformValues = m_Settings.m_vecUniformValues;
    effect->SetShaderEffect(ResPtr<CShader>(shader));
    // The condition groups as (not built or linked), then the choice. Ownership passes to the
    // caller only on success; otherwise the unique_ptr deletes the effect.
    return !effect->IsBuilt() || effect->Link() ? effect.release() : nullptr;
}

Root::CString CEffectLoader::GetKeyStr() const
{
    Root::CString text;
    text.FormatPriv("effect: %s", m_Key.m_strName.GetBuffer());
    return text;
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CEffectSettings, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CEffectLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CEffectManager, Library::CResourceManagers)
END_REGISTER_CLASS()
