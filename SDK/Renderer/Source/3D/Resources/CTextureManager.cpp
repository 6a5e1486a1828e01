/*
 * Turns a file name and render settings into a managed texture: the manager wraps them in a loader
 * and adds it, and the loader builds the texture when its Load runs.
 */
#include "Renderer/Source/3D/Resources/CTextureManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{
CResource* CTextureLoader::Load()
{
    // The settings go in first because loading adjusts them; a failed texture is deleted here.
    auto* texture = new CTexture(m_Key.mRenderSettings);
    if (texture->Load(Root::CFilePath(m_Key.mFileName)).IsSuccess())
        return texture;
    delete texture;
    return nullptr;
}

Root::CString CTextureLoader::GetKeyStr() const
{
    Root::CString text;
    text.FormatPriv("file: %s", m_Key.mFileName.GetBuffer());
    return text;
}

ResPtr<CTexture> CTextureManager::Load(const Root::CString& name, const CTexture::TRenderSettings& settings, bool sync)
{
    return Add(new CTextureLoader(name, settings), /*bLoad=*/true, sync);
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CTextureLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CTextureManager, Library::CResourceManagers)
END_REGISTER_CLASS()
