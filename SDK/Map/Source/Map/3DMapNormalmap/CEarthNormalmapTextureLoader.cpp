/*
 * Makes the normal map's texture whenever Load is called, with the size and format that
 * C3DMapNormalmap's statics hold at that moment. The first call also reports the texture's bytes
 * to the global manager as extra cache.
 */
#include "Map/Source/Map/3DMapNormalmap/CEarthNormalmapTextureLoader.h"

#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"

#include "Renderer/Source/Resources/CGlobalManager.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <memory>

namespace Map
{
namespace
{
// The texture's memory is counted once in the process, on top of the video-memory limit.
bool s_bMemoryRegistered = false;
}  // namespace

const Library::CTexture::TRenderSettings CEarthNormalmapTextureLoader::kRenderSettings{
    Library::C3DTypes::TwmClampToEdge, Library::C3DTypes::TwmClampToEdge, Library::C3DTypes::TfqLinear, false, 1};

CEarthNormalmapTextureLoader::CEarthNormalmapTextureLoader()
    : CTextureLoader(Root::CString("normalmap"), kRenderSettings)
{
}

Library::CResource* CEarthNormalmapTextureLoader::Load()
{
    const int size = C3DMapNormalmap::ms_nNormalmapSize;
    const Library::C3DTypes::EPixelFormat format = C3DMapNormalmap::ms_eNormalmapFormat;
    if (!s_bMemoryRegistered)
    {
        s_bMemoryRegistered = true;
        // The pixel size is in bits, hence the division by 8: 1024 texels a side at 32 bits add
        // 4194304 bytes. The product is formed in 64 bits before it is narrowed.
        Library::CGlobalManager::ref().AddExtraCacheSize(
            Library::CResource::MtVideoMem,
            static_cast<int32_t>(int64_t{size} * size * Library::C3DTypes::GetPixelSize(format) / 8));
    }
    auto texture = std::make_unique<Library::CTexture>(kRenderSettings);
    // A texture without a GPU state counts as a failure too; the unique_ptr then frees it and the
    // caller gets null.
    if (!texture->Create(format, size, size, kRenderSettings, Library::CTextures::TtHeightmap) ||
        texture->GetTextureState() == nullptr)
    {
        MORVA_LOG(Error) << "Cannot make the earth normal map's texture, size=" << size;
        return nullptr;
    }
    return texture.release();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CEarthNormalmapTextureLoader, Library::CTextureLoader)
END_REGISTER_CLASS()
