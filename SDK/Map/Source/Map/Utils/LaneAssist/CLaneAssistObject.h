#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

namespace Map
{
// The lane-assist picture: one textured triangle mesh (position, texture coordinate in the lane texture) with
// 16-bit indices, so at most 65,536 vertices. A generator fills the buffer; the view draws it with its lane-assist
// effect and texture.
class CLaneAssistObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CLaneAssistObject)

public:
    using Vertex = Renderer::CVB_P3T2::TData0;

    CLaneAssistObject() = default;
    explicit CLaneAssistObject(const Root::CString& name) : CGeometryObject(name) {}
    ~CLaneAssistObject() override;

    Renderer::CVB_P3T2& GetBuffer() { return m_VertexBuffer; }
    const Renderer::CVB_P3T2& GetBuffer() const { return m_VertexBuffer; }
    // The flag is ignored: the buffer is always ready to draw.
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    Renderer::CVertexBufferBase* GetFlexibleVertexBufferPointer() const override { return &m_VertexBuffer; }

private:
    mutable Renderer::CVB_P3T2 m_VertexBuffer;
};
}  // namespace Map
