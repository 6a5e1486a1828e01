#pragma once

#include "Renderer/Source/3D/Resources/COffscreenBuffers.h"
#include "Renderer/Source/3D/Resources/Types/CRendererResource.h"

#include "PAL/System/Sigslot.h"

#include <array>
#include <map>
#include <vector>

namespace Library
{
class CTexture;
}

namespace Renderer
{
// A framebuffer with up to four attached buffers, one per buffer type (colour, depth, stencil, depth-and-stencil),
// each a texture or a render buffer. It follows the deletion of an attached buffer, records the size of what was
// last attached, and forwards clear, blit, present and invalidate to the renderer.
//
//   Renderer::CRenderTarget target;
//   target.Create();
//   target.AttachBuffer(&colour);
//   target.Clear(0xFF000000, Library::C3DTypes::BColor);
class CRenderTarget : public CRendererResource, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Renderer::CRenderTarget)

public:
    CRenderTarget() = default;
    ~CRenderTarget() override;
    CRenderTarget(const CRenderTarget&) = delete;
    CRenderTarget& operator=(const CRenderTarget&) = delete;

    void Create();
    bool IsCreated() const { return m_bCreated; }
    bool IsValid() const;
    using BufferHandle = Library::ResPtr<CAttachableBuffer>;

    // The buffer stays the caller's; a deleted buffer leaves its slot by its deletion signal.
    bool AttachBuffer(CAttachableBuffer* buffer);
    // A managed buffer, kept alive while it is attached.
    bool AttachBuffer(const BufferHandle& buffer);
    // The handle in the type's slot; empty when the slot holds none or the target is not created.
    BufferHandle GetAttachedBuffer(Library::C3DTypes::EBufferType type) const;
    bool IsBufferAttached(const BufferHandle& buffer) const;
    bool DetachBuffer(Library::C3DTypes::EBufferType type);
    bool DetachAllBuffers();
    CAttachableBuffer* GetAttachment(Library::C3DTypes::EBufferType type) const;
    bool GetAttachmentDimensions(int& width, int& height) const;
    bool HasAnyAttachment() const;
    void Clear(unsigned colour, unsigned mask);
    // A null target is the view's own framebuffer.
    void BlitTo(CRenderTarget* target, unsigned mask);
    void Present();
    void Invalidate(unsigned mask);
    int32_t GetSize(EMemTarget) const override { return 4; }

    static int ms_nBlitCounter;

    // The off-screen buffer pool (COffscreenBuffersManager): buffers by kind, format, size, samples and view,
    // shared unless made private, resolved and turned into textures by blits through two copy targets, and the
    // frame's scene textures that the shaders' samplers read.
    static EOffscreenBufferType ResolveSampleLimitAndType(int& samples, Library::C3DTypes::EBufferType type);
    static BufferHandle AcquireBuffer(EOffscreenBufferType kind, Library::C3DTypes::EPixelFormat format, int width,
                                      int height, int samples, bool makePrivate, PAL::Graphics::IHostView* view);
    static BufferHandle AcquireBuffer(const BufferHandle& like, bool sameSamples, bool makePrivate);
    static BufferHandle AcquireBuffer(Library::C3DTypes::EBufferType type, int width, int height, int samples,
                                      bool makePrivate);
    static BufferHandle AcquireBuffer(Library::C3DTypes::EPixelFormat format, int width, int height, int samples,
                                      bool makePrivate);
    static Library::ResPtr<Library::CTexture> AcquireTexture(Library::C3DTypes::EPixelFormat format, int width,
                                                             int height, int samples, bool makePrivate);
    static bool MakeBufferPrivate(BufferHandle& buffer);
    static bool ReleasePrivateBuffer(BufferHandle& buffer);
    static int GetPrivateBuffersCount() { return static_cast<int>(ms_mapPrivateBuffers.size()); }
    bool HasAnyPrivateAttachment() const;
    static EOffscreenBufferType GetBufferType(const BufferHandle& buffer);
    static Library::C3DTypes::EPixelFormat GetBufferPixelFormat(const BufferHandle& buffer);
    static int GetBufferSamples(const BufferHandle& buffer);
    // A single-sampled, private copy of the target's colour buffer (the buffer itself when it is a pooled texture).
    BufferHandle Resolve(Library::C3DTypes::EBufferType type, bool invalidate);
    bool Resolve(BufferHandle& colour, BufferHandle& depth, bool invalidate);
    static Library::ResPtr<Library::CTexture> GetBufferAsTexture(const BufferHandle& buffer);
    static void UpdateColorTexturesList(const BufferHandle& a, const BufferHandle& b = BufferHandle());
    static void UpdateDepthTexturesList(const BufferHandle& a, const BufferHandle& b = BufferHandle());
    static void ClearTexturesList();
    static bool IsInTexturesList(const BufferHandle& buffer);
    static void Destroy();

    static uint32_t ms_dwUniqueID;
    static std::map<const Library::CResourceHolder*, BufferHandle> ms_mapPrivateBuffers;
    static std::vector<BufferHandle> ms_arrColorTextures;
    static std::vector<BufferHandle> ms_arrDepthTextures;
    static CRenderTarget* ms_pRenderTargetSrc;
    static CRenderTarget* ms_pRenderTargetDst;

private:
    void OnAttachableDeleted(const CAttachableBuffer* buffer);
    static int SlotOf(Library::C3DTypes::EBufferType type);

    static CRenderTarget& CopyTarget(CRenderTarget*& target);
    static const TOffscreenBufferKey* KeyOf(const BufferHandle& buffer);
    void Blit(CRenderTarget& to, unsigned mask, bool invalidate);

    bool m_bCreated = false;
    std::array<CAttachableBuffer*, 4> m_arrAttachments = {};
    std::array<BufferHandle, 4> m_arrHandles = {};
    int m_nWidth = -1;
    int m_nHeight = -1;
};
}  // namespace Renderer
