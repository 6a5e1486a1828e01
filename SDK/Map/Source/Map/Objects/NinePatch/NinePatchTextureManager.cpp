/*
 * Turns the picture of a nine-patch image into a texture, working on a copy, and registers the
 * loader and manager classes.
 */
#include "Map/Source/Map/Objects/NinePatch/NinePatchTextureManager.h"

#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <utility>

namespace Map
{
// The base class, and with it the key, is built before the members, so image is still filled when
// it is dereferenced and is moved from afterwards. It must not be null.
NinePatchTextureLoader::NinePatchTextureLoader(std::shared_ptr<NinePatchImage> image, bool upsideDown)
    : CResourceLoader(NinePatchTextureKey(*image)), m_ptrImage(std::move(image)), m_bUpsideDown(upsideDown)
{
}

Library::CResource* NinePatchTextureLoader::Load()
{
    if (!m_ptrImage->GetImage())
        return nullptr;
    const Library::CImage& image = *m_ptrImage->GetImage();
    auto* texture = new Library::CTexture();
    // Clearing and flipping change pixels, and the source image is shared, so both work on a copy.
    Library::CImage copy = image.Copy();
    const std::vector<Library::CImage::CMipMapInfo>& levels = copy.GetInfo().m_vecMipMaps;
    // With an empty config the outer lines are ordinary picture and stay.
    if (!m_ptrImage->GetConfig().IsEmpty() && !levels.empty())
    {
        const int w = static_cast<int>(levels.front().m_nWidth);
        const int h = static_cast<int>(levels.front().m_nHeight);
        // For a 10 by 6 image this clears rows 0 and 5 and columns 0 and 9.
        copy.ClearRow(0);
        copy.ClearColumn(0);
        copy.ClearRow(h - 1);
        copy.ClearColumn(w - 1);
    }
    if (m_bUpsideDown)
        copy.UpsideDown();
    texture->Load(std::move(copy));
    return texture;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::NinePatchTextureLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Map::NinePatchTextureManager, Library::CResourceManagers)
END_REGISTER_CLASS()
