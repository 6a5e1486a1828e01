#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include "Library/Source/Base/CCompatibilityItem.h"

#include <cstdint>

namespace Renderer
{
// Compatibility-table item: the capabilities to remove on the device it belongs to, from names joined by "|" or
// "," ("RcS3TC|RcPVRTC" or "Renderer::CRenderer::RcS3TC,RcPVRTC" give 0x280); unknown names are skipped.
class CSuppressedRenderedFlags : public Library::CCompatibilityItem
{
    DECLARE_CLASS(Renderer::CSuppressedRenderedFlags)

public:
    void Parse(const Root::CString& text) override;

    uint32_t m_dwFlags = 0;
};

// Compatibility-table item: a colour buffer format by its name, short or in full; an unknown name leaves the
// format and marks the item invalid.
class CColorBufferFormat : public Library::CCompatibilityItem
{
    DECLARE_CLASS(Renderer::CColorBufferFormat)

public:
    void Parse(const Root::CString& text) override;

    bool m_bValid = false;
    Library::C3DTypes::EPixelFormat m_eFormat = Library::C3DTypes::PfRGB565;
};
}  // namespace Renderer
