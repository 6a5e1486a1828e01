#pragma once

#include "Renderer/Source/3D/Resources/Types/CRendererResource.h"

#include "PAL/Graphics/GL/HostView.h"

namespace Renderer
{
// GPU storage of one pixel format and size that a render target attaches but that cannot be sampled; a host view,
// when given, supplies the storage of the view's colour buffer.
class CRenderBuffer : public CAttachableBuffer
{
    DECLARE_CLASS(Renderer::CRenderBuffer)

public:
    CRenderBuffer() = default;
    ~CRenderBuffer() override;
    CRenderBuffer(const CRenderBuffer&) = delete;
    CRenderBuffer& operator=(const CRenderBuffer&) = delete;

    // Stores the description and has the renderer make the storage; true whatever the renderer reports.
    bool Create(Library::C3DTypes::EPixelFormat format, int width, int height, int samples,
                PAL::Graphics::IHostView* hostView);
    // Bits per pixel x width x height / 8.
    int GetSize() const;
    int32_t GetSize(EMemTarget target) const override;
    Library::C3DTypes::EBufferType GetBufferType() const override { return m_eBufferType; }
    int GetWidth() const override { return m_nWidth; }
    int GetHeight() const override { return m_nHeight; }
    Library::C3DTypes::EPixelFormat GetPixelFormat() const { return m_ePixelFormat; }
    int GetSamples() const { return m_nSamples; }
    PAL::Graphics::IHostView* GetHostView() const { return m_pHostView; }

private:
    Library::C3DTypes::EBufferType m_eBufferType = Library::C3DTypes::BColor;
    Library::C3DTypes::EPixelFormat m_ePixelFormat = Library::C3DTypes::PfUnknown;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSamples = 0;
    PAL::Graphics::IHostView* m_pHostView = nullptr;
};
}  // namespace Renderer
