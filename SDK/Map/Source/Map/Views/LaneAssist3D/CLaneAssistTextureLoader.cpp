#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssistTextureLoader.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Map
{
// The default settings are the lane texture's: repeated both ways, bilinear, no mipmaps, anisotropy 1.
CLaneAssistTextureLoader::CLaneAssistTextureLoader()
    : CTextureLoader(Root::CString("laneassist"), Library::CTexture::TRenderSettings{})
{
}

Library::CResource* CLaneAssistTextureLoader::Load()
{
    auto* texture = new Library::CTexture(m_Key.mRenderSettings);
    const Root::CFilePath path = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources,
                                                                   Root::CFilePath("textures/laneassist.png"));
    // The view draws with the empty texture all the same.
    if (!texture->Load(path).IsSuccess())
        MORVA_LOG(Error) << "Cannot load lane assist texture, fileName=" << path.GetBuffer();
    return texture;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CLaneAssistTextureLoader, Library::CTextureLoader)
END_REGISTER_CLASS()
