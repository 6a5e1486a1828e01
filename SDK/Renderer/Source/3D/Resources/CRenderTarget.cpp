/*
 * Keeps a framebuffer's attachments in step with the renderer and with the lifetime of the
 * buffers. Create must come first, as attaching and detaching return false before it. Each buffer
 * type has one slot, held as a raw pointer and, for managed buffers, also as a handle that keeps
 * the buffer alive. Attaching, deletion signals and destruction all go through DetachBuffer, which
 * clears both.
 */
#include "Renderer/Source/3D/Resources/CRenderTarget.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Renderer
{
int CRenderTarget::ms_nBlitCounter = 0;

namespace
{
using Library::C3DTypes;

// Every slot's type, for loops that detach everything. A further type needs an entry here, a case
// in SlotOf and room in the two arrays of four.
constexpr C3DTypes::EBufferType kTypes[] = {C3DTypes::BColor, C3DTypes::BDepth, C3DTypes::BStencil,
                                            C3DTypes::BDepthAndStencil};

CRenderer* Renderer()
{
    if (CRenderer::ms_pRenderer == nullptr)
        CRenderer::Instantiate();
    return CRenderer::ms_pRenderer;
}
}  // namespace

CRenderTarget::~CRenderTarget()
{
    if (m_pState != nullptr)
    {
        // Buffers are detached while the framebuffer still exists, which also ends their deletion
        // signals to this object.
        for (C3DTypes::EBufferType type : kTypes)
            DetachBuffer(type);
        Renderer()->DeleteRenderTarget(this);
    }
    disconnect_all();
}

int CRenderTarget::SlotOf(C3DTypes::EBufferType type)
{
    switch (type)
    {
    case C3DTypes::BColor:
        return 0;
    case C3DTypes::BDepth:
        return 1;
    case C3DTypes::BStencil:
        return 2;
    case C3DTypes::BDepthAndStencil:
        return 3;
    }
    return 0;
}

void CRenderTarget::Create()
{
    // Records only that Create was called; IsValid asks the renderer about the outcome.
    m_bCreated = true;
    Renderer()->CreateRenderTarget(this);
}

bool CRenderTarget::IsValid() const
{
    return m_bCreated && Renderer()->IsRenderTargetValid(this);
}

bool CRenderTarget::AttachBuffer(CAttachableBuffer* buffer)
{
    if (!m_bCreated || buffer == nullptr)
        return false;
    const C3DTypes::EBufferType type = buffer->GetBufferType();
    if (m_arrAttachments[SlotOf(type)] == buffer)
        return true;
    DetachBuffer(type);
    // A combined depth-and-stencil buffer excludes separate ones, so each kind evicts the other;
    // separate depth and stencil buffers can stand together.
    if (type == C3DTypes::BDepth || type == C3DTypes::BStencil)
        DetachBuffer(C3DTypes::BDepthAndStencil);
    if (type == C3DTypes::BDepthAndStencil)
    {
        DetachBuffer(C3DTypes::BDepth);
        DetachBuffer(C3DTypes::BStencil);
    }
    buffer->m_sigDeleted.connect(this, &CRenderTarget::OnAttachableDeleted);
    // The slot is filled before the renderer call, which passes only the target and the type.
    m_arrAttachments[SlotOf(type)] = buffer;
    Renderer()->AttachBufferToRenderTarget(this, type);
    m_nWidth = buffer->GetWidth();
    m_nHeight = buffer->GetHeight();
    return true;
}

bool CRenderTarget::AttachBuffer(const BufferHandle& buffer)
{
    CAttachableBuffer* attachable = buffer.Get();
    if (!m_bCreated || attachable == nullptr)
        return false;
    const int slot = SlotOf(attachable->GetBufferType());
    // Both are compared, so a remembered handle counts only while its slot is really occupied.
    if (m_arrHandles[static_cast<size_t>(slot)] == buffer && m_arrAttachments[static_cast<size_t>(slot)] != nullptr)
        return true;
    if (!AttachBuffer(attachable))
        return false;
    // Stored last, because attaching resets the slot's handle when it evicts an earlier buffer. If
    // the same buffer was already attached by pointer, this only adds the handle.
    m_arrHandles[static_cast<size_t>(slot)] = buffer;
    return true;
}

CRenderTarget::BufferHandle CRenderTarget::GetAttachedBuffer(C3DTypes::EBufferType type) const
{
    // A buffer attached by raw pointer has no handle, so this is empty although GetAttachment
    // returns the buffer.
    return m_bCreated ? m_arrHandles[static_cast<size_t>(SlotOf(type))] : BufferHandle();
}

bool CRenderTarget::IsBufferAttached(const BufferHandle& buffer) const
{
    // The null check keeps an empty handle from matching empty slots.
    return buffer.GetHolder() != nullptr && std::any_of(m_arrHandles.begin(), m_arrHandles.end(), [&buffer](const BufferHandle& held) {
               return held.GetHolder() == buffer.GetHolder();
           });
}

// False means only that the target was not created; an empty slot counts as success.
bool CRenderTarget::DetachBuffer(C3DTypes::EBufferType type)
{
    if (!m_bCreated)
        return false;
    CAttachableBuffer*& slot = m_arrAttachments[SlotOf(type)];
    if (slot == nullptr)
        return true;
    // The renderer is told while the slot still names the buffer. The handle is reset last, as
    // dropping it may end the buffer's life, and by then the signal is disconnected and the slot
    // is empty.
    Renderer()->DetachBufferFromRenderTarget(this, type);
    slot->m_sigDeleted.disconnect(this);
    slot = nullptr;
    m_arrHandles[static_cast<size_t>(SlotOf(type))].Reset();
    // The size is forgotten only with the last attachment; until then it stays that of the buffer
    // attached last, even if that one has gone.
    if (!HasAnyAttachment())
        m_nWidth = m_nHeight = -1;
    return true;
}

bool CRenderTarget::DetachAllBuffers()
{
    if (!m_bCreated)
    {
        MORVA_LOG(Error) << "Failed to detach all buffers, render target not created!";
        return false;
    }
    for (C3DTypes::EBufferType type : kTypes)
        DetachBuffer(type);
    return true;
}

void CRenderTarget::OnAttachableDeleted(const CAttachableBuffer* buffer)
{
    // Runs during the buffer's destruction; its type is enough to find the slot.
    DetachBuffer(buffer->GetBufferType());
}

CAttachableBuffer* CRenderTarget::GetAttachment(C3DTypes::EBufferType type) const
{
    return m_arrAttachments[SlotOf(type)];
}

bool CRenderTarget::GetAttachmentDimensions(int& width, int& height) const
{
    // On false the caller's width and height are left untouched.
    if (!m_bCreated || !HasAnyAttachment())
        return false;
    width = m_nWidth;
    height = m_nHeight;
    return true;
}

bool CRenderTarget::HasAnyAttachment() const
{
    for (const CAttachableBuffer* buffer : m_arrAttachments)
        if (buffer != nullptr)
            return true;
    return false;
}

void CRenderTarget::Clear(unsigned colour, unsigned mask)
{
    Renderer()->ClearRenderTarget(this, colour, mask);
}

void CRenderTarget::BlitTo(CRenderTarget* target, unsigned mask)
{
    ++ms_nBlitCounter;
    Renderer()->BlitRenderTarget(this, target, mask);
}

void CRenderTarget::Present()
{
    Renderer()->PresentRenderBuffer(this);
}

void CRenderTarget::Invalidate(unsigned mask)
{
    CRenderer* renderer = Renderer();
    // Invalidation is preferred and discarding is the fallback; with neither capability the call
    // does nothing.
    if (renderer->m_Caps.Has(CRenderer::RcRBInvalidate))
        renderer->InvalidateRenderTarget(this, mask);
    else if (renderer->m_Caps.Has(CRenderer::RcRBDiscard))
        renderer->DiscardRenderTarget(this, mask);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CRenderTarget, Renderer::CRendererResource)
END_REGISTER_CLASS()
