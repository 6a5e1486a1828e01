#pragma once

#include "Map/Source/Map/Objects/NinePatch/NinePatchConfig.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"
#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"
#include "Library/Source/Screen/TRect.h"

#include <vector>

namespace Map
{
// A label's bubble: a screen-space mesh of a nine-patch texture stretched to a size in pixels. The fixed texel
// ranges keep their texel size, the others share what is left; positions are viewport pixels, y down, (0, 0) the
// bubble's top-left corner before its transformation; v is 1 at texel row 0.
//
//   Map::NinePatchObject bubble(texture, Library::CSize{120, 48});
//   bubble.Build(image->GetConfig());
//   const Library::TRect<float> cover = bubble.GetCoverRect(anchorPoint, flip, Library::Point2(0.2f, 1.0f));
//   bubble.SetTransform(Library::Point2(cover.left, cover.top), flip);
class NinePatchObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::NinePatchObject)

public:
    using Vertex = Renderer::CVB_P2T2::TData0;

    NinePatchObject(Library::ResPtr<Library::CTexture> texture, const Library::CSize& size);

    // Fills the mesh once: lines of vertices top to bottom at the stops of the fixed rows, each with the stops of
    // the fixed columns, and two triangles per cell. An empty config (a refused image) leaves it empty, and so do,
    // with an error line, ranges the texture's sides do not hold and a mesh beyond 16-bit indices.
    void Build(const NinePatchConfig& config);
    // The screen rectangle of a bubble whose anchor (fractions of its size) sits on position; a flip of -1 on an
    // axis mirrors the anchor on it.
    Library::TRect<float> GetCoverRect(const Library::Point2& position, const Library::Point2& flip,
                                       const Library::Point2& anchor) const;
    // Places the bubble's top-left corner (the cover rectangle's) at position, mirrored by flip within the same
    // rectangle.
    void SetTransform(const Library::Point2& position, const Library::Point2& flip);
    void SetAlpha(float alpha) { mAlpha = alpha; }

    const Library::ResPtr<Library::CTexture>& GetTexture() const { return mTexture; }
    const Library::CSize& GetStretchedSize() const { return m_StretchedSize; }
    // The built mesh, as uploaded.
    const std::vector<Vertex>& GetVertices() const;
    const std::vector<uint16_t>& GetIndices() const;

    int32_t GetSize(EMemTarget target) const override;
    Renderer::CVertexBufferBase* GetFlexibleVertexBufferPointer() const override;
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &m_Instances; }

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;
    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }

private:
    mutable Renderer::CVB_P2T2 m_VertexBuffer;
    Library::ResPtr<Library::CTexture> mTexture;
    Library::CSize m_StretchedSize;
    std::vector<Root::CBaseObject*> m_Instances;
    float mAlpha = 1.0f;
};
}  // namespace Map
