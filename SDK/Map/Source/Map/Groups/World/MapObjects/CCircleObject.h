#pragma once

#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectBase.h"
#include "Map/Source/Map/MapModel/CMapCircle.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point4.h"

#include <cfloat>
#include <memory>
#include <vector>

class C3DMapView;

namespace Map
{
// The drawable of one circle record at one level of detail: a quad over the circle's bounding square (texture
// coordinates 0..1 across it), on the terrain at level 0 and on the globe above, with the ring width and the ring
// and fill colours that the circle effect reads ("lineWidth", "lineColor", "fillColor") and turns into a disc.
class CCircleObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CCircleObject)

public:
    // Level 0 without a record: what the class registry makes.
    CCircleObject();
    explicit CCircleObject(const CMapObjectConstructorArgs<CMapCircle>& args);

    void SetSourceObject(std::shared_ptr<const CMapCircle> record);
    // After a change: placement, width, colours and bounds; at level 0 postponed while the terrain height at the
    // centre is unknown.
    void Refresh(C3DMapView& view);
    // After a refresh: the quad, unless the radius is below 1 m; at level 0 postponed while a corner's terrain
    // height is unknown (a quad built before stays drawable).
    void UpdateGeometry(C3DMapView& view);

    const CMapCircle& GetRecord() const { return *m_source; }
    const MapReader::Lod& GetLod() const { return m_lod; }
    const Library::LONGRECT& GetBounds() const { return m_bounds; }
    bool HasGeometry() const { return m_hasGeometry; }
    const std::vector<Renderer::CVB_P3T2::TData0>& GetVertices() const;

    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    Renderer::CVertexBufferBase* GetFlexibleVertexBufferPointer() const override { return &m_vertexBuffer; }
    std::vector<Root::CBaseObject*>* GetInstanceData() override;

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    std::vector<Root::CBaseObject*> m_instances;
    Library::LONGRECT m_bounds = Library::LONGRECT::Invalid;
    MapReader::Lod m_lod{0};
    float m_centerHeight = -FLT_MAX;
    bool m_needsRefresh = true;
    bool m_geometryDirty = true;
    bool m_hasGeometry = false;
    mutable Renderer::CVB_P3T2 m_vertexBuffer;
    std::shared_ptr<const CMapCircle> m_source;
    float m_lineWidth = 1.0f;
    Library::Point4 m_lineColor{0.0f, 0.0f, 0.0f, 0.0f};
    Library::Point4 m_fillColor{0.0f, 0.0f, 0.0f, 0.0f};
};

// A packed colour (red in the lowest byte, then green, blue, alpha) as red, green, blue, alpha in 0..1.
Library::Point4 UnpackedColor(uint32_t color);
}  // namespace Map
