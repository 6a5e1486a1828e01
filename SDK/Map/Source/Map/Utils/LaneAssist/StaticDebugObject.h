#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>

namespace Map
{
// Coloured debug lines a generator draws beside its picture, in the same local frame: each line is a quad of the
// given width. Lines are appended locally and go to the GPU together at Commit.
//
//   debug.AddLineDir(from, to - from, 0xff32f08c, 0.2f);
//   debug.Commit();
class StaticDebugObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::StaticDebugObject)

public:
    using Vertex = Renderer::CVB_P3C4::TData0;

    StaticDebugObject() = default;
    ~StaticDebugObject() override;

    // The line from `from` to `from + dir`; a zero direction has no side and gives a quad of no area at `from`.
    void AddLineDir(const Library::Point2& from, const Library::Point2& dir, uint32_t colour, float width);
    // Uploads what was appended since the last commit.
    void Commit();
    bool HasLines() const;

    const Renderer::CVB_P3C4& GetBuffer() const { return m_VertexBuffer; }
    // The flag is ignored.
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    Renderer::CVertexBufferBase* GetFlexibleVertexBufferPointer() const override { return &m_VertexBuffer; }

private:
    mutable Renderer::CVB_P3C4 m_VertexBuffer;
};
}  // namespace Map
