/*
 * Drives the earth normal map's GPU texture through the static members of CEarthNormalMap, so the
 * object itself holds no state. Acquire has the texture manager make or reload the texture, Upload
 * copies images into it, and SetWindow tells the shaders which ground it covers. Release, which
 * the destructor also runs, resets the shared pointer.
 */
#include "Map/Source/Map/3DMapNormalmap/CEarthNormalmapTexture.h"

#include "Map/Source/Map/3DMapNormalmap/CEarthNormalMap.h"
#include "Map/Source/Map/3DMapNormalmap/CEarthNormalmapTextureLoader.h"

#include "Library/Source/Geo/LongRect.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CTextureManager.h"

namespace Map
{
CEarthNormalmapTexture::~CEarthNormalmapTexture()
{
    Release();
}

bool CEarthNormalmapTexture::Supports(Library::C3DTypes::EPixelFormat format) const
{
    const Renderer::CRenderer* renderer = Renderer::CRenderer::ms_pRenderer;
    return renderer != nullptr && renderer->GetCaps().m_setTextureColorFormats.count(format) != 0;
}

bool CEarthNormalmapTexture::Acquire(Library::C3DTypes::EPixelFormat format, int size, bool& remade)
{
    Library::ResPtr<Library::CTexture>& texture = CEarthNormalMap::ms_ptrNormalmapTexture;
    if (texture.GetHolder() == nullptr)
        texture = Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref().Add(
            new CEarthNormalmapTextureLoader, /*bLoad=*/false, /*bSync=*/false);
    Library::CResourceHolder* holder = texture.GetHolder();
    if (holder == nullptr)
        return false;
    // Must be read before Get, which may load the resource: afterwards a lost texture would look
    // like an intact one.
    remade = holder->GetResource() == nullptr;
    holder->SetTimeStamp();
    const Library::CTexture* loaded = texture.Get();
    return loaded != nullptr && loaded->GetImage().GetPixelFormat() == format && loaded->GetWidth() == size;
}

void CEarthNormalmapTexture::Upload(const Library::CImage& image, int x, int y)
{
    Renderer::CRenderer* renderer = Renderer::CRenderer::ms_pRenderer;
    Library::CTexture* texture = CEarthNormalMap::ms_ptrNormalmapTexture.Get();
    if (renderer != nullptr && texture != nullptr)
        renderer->UpdateTextureByImage(texture, &image, x, y);
}

void CEarthNormalmapTexture::SetWindow(const Library::LONGRECT& window, int size)
{
    // Edges 0 and 2000 with size 1000 give 1/2000 and 1/1000, so neither the width nor the size
    // may be zero. The 64-bit subtraction keeps a very wide window from overflowing.
    CEarthNormalMap::ms_vInfo = Library::Point4(static_cast<float>(window.lLeft), static_cast<float>(window.lTop),
                                                1.0f / static_cast<float>(int64_t{window.lRight} - window.lLeft),
                                                1.0f / static_cast<float>(size));
}

void CEarthNormalmapTexture::Release()
{
    CEarthNormalMap::ms_ptrNormalmapTexture.Reset();
}
}  // namespace Map
