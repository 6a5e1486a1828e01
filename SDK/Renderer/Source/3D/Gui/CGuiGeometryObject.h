#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include <memory>

namespace Renderer
{
// What carries the developer GUI's vertices: one stream in Dear ImGui's vertex layout (position and texture
// coordinate in pixels and texels, packed RGBA colour; 20 bytes) with 16-bit indices, drawn in viewport pixels by
// its own renderer (CGuiRenderer) with the effect "effect.imgui" of the GUI's font texture.
class CGuiGeometryObject : public CGeometryObject
{
    DECLARE_CLASS(Renderer::CGuiGeometryObject)

public:
    CGuiGeometryObject();

    CVertexBufferBase* GetFlexibleVertexBufferPointer() const override { return m_pVertexBuffer.get(); }
    CVB_P2T2C4& GetGuiBuffer() const { return *m_pVertexBuffer; }
    CVertexBufferBaseRenderData* GetRenderData(bool /*prepare*/) override { return m_pVertexBuffer->GetRenderData(); }

private:
    std::unique_ptr<CVB_P2T2C4> m_pVertexBuffer;
};
}  // namespace Renderer
