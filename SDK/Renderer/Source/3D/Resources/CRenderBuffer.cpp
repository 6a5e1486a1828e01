/*
 * Keeps a render buffer's description and has the renderer create and delete its storage.
 */
#include "Renderer/Source/3D/Resources/CRenderBuffer.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Renderer
{
CRenderBuffer::~CRenderBuffer()
{
    // Emitted first, while the storage exists and GetBufferType still resolves to this class,
    // because a render target's handler calls it to find the slot to detach.
    m_sigDeleted.emit(this);
    if (m_pState != nullptr && CRenderer::ms_pRenderer != nullptr)
        CRenderer::ms_pRenderer->DeleteRenderBuffer(this);
}

bool CRenderBuffer::Create(Library::C3DTypes::EPixelFormat format, int width, int height, int samples,
                           PAL::Graphics::IHostView* hostView)
{
    // The description is stored first because the renderer receives only this object.
    m_eBufferType = Library::C3DTypes::GetBufferType(format);
    m_ePixelFormat = format;
    m_nWidth = width;
    m_nHeight = height;
    m_nSamples = samples;
    m_pHostView = hostView;
    if (CRenderer::ms_pRenderer == nullptr)
        CRenderer::Instantiate();
    if (CRenderer::ms_pRenderer != nullptr)
        CRenderer::ms_pRenderer->CreateRenderBuffer(this);
    return true;
}

int CRenderBuffer::GetSize() const
{
    // Multiplied in 64 bits: 8192 x 8192 at 32 bits per pixel is 2147483648 bits, one more than a
    // 32-bit int holds.
    return static_cast<int>(int64_t{Library::C3DTypes::GetPixelSize(m_ePixelFormat)} * m_nWidth * m_nHeight / 8);
}

int32_t CRenderBuffer::GetSize(EMemTarget target) const
{
    return target == MtVideoMem && m_pState != nullptr ? m_pState->m_nSize : 0;
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CRenderBuffer, Renderer::CAttachableBuffer)
END_REGISTER_CLASS()
