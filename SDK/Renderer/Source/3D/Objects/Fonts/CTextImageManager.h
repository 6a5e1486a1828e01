#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextImageKey.h"
#include "Renderer/Source/3D/Resources/CImage.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

namespace Renderer
{
// The process's label pictures by key, rasterised synchronously on the engine thread when the atlas manager first
// needs one, and made again from their loaders after eviction.
class CTextImageManager : public Library::CResourceManager<CTextImageKey, Library::CImage>,
                          public Root::CDeletableBaseObjectSingleton<CTextImageManager>
{
    DECLARE_CLASS(Renderer::CTextImageManager)

public:
    CTextImageManager() : CResourceManager(/*bucketCount=*/257, /*blockSize=*/32) {}
};
}  // namespace Renderer
