/*
 * Loads the globe's earth image from a fixed file in the resources folder, using the render
 * settings of the loader's key.
 */
#include "Map/Source/Map/Groups/World/Globe/CEarthTextureLoader.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Map
{
CEarthTextureLoader::CEarthTextureLoader()
    : CTextureLoader(Root::CString("earth"), Library::CTexture::TRenderSettings{})
{
}

Library::CResource* CEarthTextureLoader::Load()
{
    auto* texture = new Library::CTexture(m_Key.mRenderSettings);
    const Root::CFilePath path = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources,
                                                                   Root::CFilePath("textures/earth.png"));
    // On success the raw pointer is returned without being released here; on failure the texture
    // is deleted, and null tells the caller that there is none.
    if (texture->Load(path).IsSuccess())
        return texture;
    MORVA_LOG(Error) << "Cannot load the earth texture, fileName=" << path.GetBuffer();
    delete texture;
    return nullptr;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CEarthTextureLoader, Library::CTextureLoader)
END_REGISTER_CLASS()
