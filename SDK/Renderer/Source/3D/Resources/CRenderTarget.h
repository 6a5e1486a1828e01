#pragma once

#include "Renderer/Source/3D/Resources/Types/CRendererResource.h"

#include "PAL/System/Sigslot.h"

#include <array>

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
    // The buffer stays the caller's; a deleted buffer leaves its slot by its deletion signal.
    bool AttachBuffer(CAttachableBuffer* buffer);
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

private:
    void OnAttachableDeleted(const CAttachableBuffer* buffer);
    static int SlotOf(Library::C3DTypes::EBufferType type);

    bool m_bCreated = false;
    std::array<CAttachableBuffer*, 4> m_arrAttachments = {};
    int m_nWidth = -1;
    int m_nHeight = -1;
};
}  // namespace Renderer
