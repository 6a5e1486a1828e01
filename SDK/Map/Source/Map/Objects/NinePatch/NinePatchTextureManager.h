#pragma once

#include "Map/Source/Map/Objects/NinePatch/NinePatchTextureKey.h"

#include "Renderer/Source/3D/Resources/CTexture.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <memory>

namespace Map
{
class NinePatchImage;

// Makes the texture of a nine-patch image: the whole image with its four border lines cleared to transparent
// black, so that the ranges address its texels; upside down for the labels, which draw with v = 1 at row 0.
// The texture is returned, and cached, also when its upload fails.
class NinePatchTextureLoader : public Library::CResourceLoader<NinePatchTextureKey>
{
    DECLARE_CLASS(Map::NinePatchTextureLoader)

public:
    NinePatchTextureLoader(std::shared_ptr<NinePatchImage> image, bool upsideDown);

    // Null for a nine-patch image that holds no image.
    Library::CResource* Load() override;
    Root::CString GetKeyStr() const override { return {}; }

private:
    std::shared_ptr<NinePatchImage> m_ptrImage;
    bool m_bUpsideDown;
};

// The process's nine-patch textures, loaded synchronously on the engine thread when a label first asks.
//
//   auto& textures = Root::CDeletableBaseObjectSingleton<Map::NinePatchTextureManager>::ref();
//   Library::ResPtr<Library::CTexture> texture =
//       textures.Add(new Map::NinePatchTextureLoader(image, /*upsideDown=*/true), /*bLoad=*/true, /*bSync=*/true);
class NinePatchTextureManager : public Library::CResourceManager<NinePatchTextureKey, Library::CTexture>,
                                public Root::CDeletableBaseObjectSingleton<NinePatchTextureManager>
{
    DECLARE_CLASS(Map::NinePatchTextureManager)

public:
    NinePatchTextureManager() : CResourceManager(/*bucketCount=*/257, /*blockSize=*/32) {}
};
}  // namespace Map
