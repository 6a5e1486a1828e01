/*
 * Turns a landmark image held by a cached tile object into a GPU texture. The loader finds the
 * tile object by the key's tile id, asks it for the landmark's image and uploads a copy; a null
 * result at any step means no texture.
 */
#include "Map/Source/Map/Groups/World/PointTiles/LandMarkTextures.h"

#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <memory>

namespace Map
{
namespace
{
// A texture that lets go of its main-memory pixels once they are on the GPU.
class CLandMarkTexture : public Library::CTexture
{
public:
    using CTexture::CTexture;
    void DropPixels() { GetMutableImage().Clear(); }
};

Library::CTexture::TRenderSettings LandMarkTextureSettings()
{
    Library::CTexture::TRenderSettings settings;
    settings.mWrapS = Library::C3DTypes::TwmClampToEdge;
    settings.mWrapT = Library::C3DTypes::TwmClampToEdge;
    settings.mTfq = Library::C3DTypes::TfqBilinear;
    settings.mGenerateMipMaps = false;
    settings.mAnisotropy = 1;
    return settings;
}
}  // namespace

Library::CResource* CLandMarkTextureLoader::Load()
{
    // A default-constructed loader has no landmark cache to read from.
    if (m_pLandMarks == nullptr)
        return nullptr;
    // The cast gives null both for a missing tile object and for one that does not implement
    // ILandMarkImages.
    const auto* images = dynamic_cast<const ILandMarkImages*>(m_pLandMarks->FindAndTouch(m_Key.m_tileId));
    const Library::CImage* image = images != nullptr ? images->GetImage(m_Key.m_landMarkId) : nullptr;
    if (image == nullptr || image->GetData() == nullptr)
        return nullptr;
    auto texture = std::make_unique<CLandMarkTexture>(LandMarkTextureSettings());
    // The texture loads a copy, so dropping its pixels leaves the tile object's image intact for a
    // later reload.
    if (!texture->Load(image->Copy()) || texture->GetTextureState() == nullptr)
        return nullptr;
    // The tile object keeps the pixels; the GPU copy is the texture's.
    texture->DropPixels();
    // Ownership passes to the caller.
    return texture.release();
}

Root::CString CLandMarkTextureLoader::GetKeyStr() const
{
    return Root::CString("landmark texture");
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CLandMarkTextureLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Map::CLandMarkTextureManager, Library::CResourceManagers)
END_REGISTER_CLASS()
