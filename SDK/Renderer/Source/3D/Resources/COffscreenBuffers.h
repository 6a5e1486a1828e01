#pragma once

#include "Renderer/Source/3D/Resources/Types/CRendererResource.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "PAL/Graphics/GL/HostView.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <functional>

namespace Renderer
{
enum EOffscreenBufferType : int32_t
{
    ObtTexture = 1,       // a texture of type TtRenderTexture
    ObtRenderBuffer = 2,  // a render buffer; multisampled buffers are always render buffers
};

// A pooled buffer: the id makes every key unique; finding a reusable buffer scans the pool by the other fields.
struct TOffscreenBufferKey
{
    uint32_t m_nID = 0;
    EOffscreenBufferType m_eType = ObtTexture;
    Library::C3DTypes::EPixelFormat m_ePixelFormat = Library::C3DTypes::PfUnknown;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nSamples = 0;
    PAL::Graphics::IHostView* m_pNativeView = nullptr;

    bool operator==(const TOffscreenBufferKey&) const = default;
    // Everything but the id.
    bool Describes(const TOffscreenBufferKey& other) const
    {
        return m_eType == other.m_eType && m_ePixelFormat == other.m_ePixelFormat && m_nWidth == other.m_nWidth &&
               m_nHeight == other.m_nHeight && m_nSamples == other.m_nSamples && m_pNativeView == other.m_pNativeView;
    }
};

class COffscreenBufferLoader : public Library::CResourceLoader<TOffscreenBufferKey>
{
    DECLARE_CLASS(Renderer::COffscreenBufferLoader)

public:
    COffscreenBufferLoader() = default;
    explicit COffscreenBufferLoader(const TOffscreenBufferKey& key) : CResourceLoader(key) {}
    Library::CResource* Load() override;
    // "offscreen buffer: 3 - 1024x768 Library::C3DTypes::PfRGBA8888"
    Root::CString GetKeyStr() const override;
};

// The pool of off-screen buffers, made on the calling thread.
class COffscreenBuffersManager : public Library::CResourceManager<TOffscreenBufferKey, CAttachableBuffer>,
                                 public Root::CDeletableBaseObjectSingleton<COffscreenBuffersManager>
{
    DECLARE_CLASS(Renderer::COffscreenBuffersManager)

public:
    static constexpr int32_t kVideoMemoryLimit = 78643200;
    using BufferHandle = Library::ResPtr<CAttachableBuffer>;

    COffscreenBuffersManager() : CResourceManager(17, 32)
    {
        // GPU objects: their video memory is bounded by the global manager's limit, not by a manager's own.
        GetLimits().m_nMaxSize[Library::CResource::MtVideoMem] = kVideoMemoryLimit;
    }
    // The first pooled buffer, in table order, whose key the predicate accepts; an empty handle when none.
    BufferHandle FindFirst(const std::function<bool(const TOffscreenBufferKey&, const BufferHandle&)>& accept);
    // Clears every pooled buffer of the view whose key differs from the description.
    void ClearViewBuffersUnlike(const TOffscreenBufferKey& description);
};
}  // namespace Renderer

namespace std
{
template <> struct hash<Renderer::TOffscreenBufferKey>
{
    size_t operator()(const Renderer::TOffscreenBufferKey& key) const { return key.m_nID; }
};
}  // namespace std
