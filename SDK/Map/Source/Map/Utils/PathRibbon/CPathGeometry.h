#pragma once

#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"
#include "Map/Source/Map/Utils/PathRibbon/IPathSurface.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include "Library/Source/Math/Point4.h"

#include <units.h>

#include <cstdint>
#include <vector>

namespace Map
{
class CPathGeometryManager;

// The drawable ribbon of one path: an indexed triangle strip (positions and texture coordinates, U across the path
// from its left side, V along it) with the parameters the path effect reads: colours, border size, dash pattern and
// the cut distance. Create is the one way to one; the cache owns it, and callers ask for it again on every update.
//
//   input.SetWidth(route.WidthAt(camera));
//   if (Map::CPathGeometry* ribbon = Map::CPathGeometry::Create(input, ribbons, Map::CMapViewPathSurface(view)))
//       ribbon->SetCutDistance(passed - input.GetPoint(0).distance), Draw(ribbon);
//
// Callers that use the drawing parameters set them before every draw: an equal ribbon is shared. Engine thread only.
class CPathGeometry : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CPathGeometry)

public:
    using TVertex = Renderer::CVB_P3T2::TData0;

    // The cached ribbon of the input (completed in place), built when the cache has none; null while there is
    // nothing to draw: no point, one point without both round caps, an input that is not valid or too long for
    // one ribbon, or on the flat map terrain heights of its rectangle not yet loaded (a later update asks again).
    static CPathGeometry* Create(CPathGeometryInput& input, CPathGeometryManager& cache, const IPathSurface& surface);

    explicit CPathGeometry(const CPathGeometryInput& input);

    // 16-bit indices address this many vertices at most.
    static constexpr size_t kMaxVertices = 65536;

    // Fills the vertex buffer from the input: on the flat map relative to the hover, lifted onto the surface's
    // terrain; on the globe on the sphere, where the surface goes unused. False, leaving the buffer empty, when the
    // ribbon needs more vertices than its indices address.
    bool GenerateGeometry(const IPathSurface& surface);

    // The cut in texture V from the ribbon's first point.
    void SetCutDistance(units::length::meter_t fromFirstPoint);
    void SetColors(uint32_t colour, uint32_t borderColour);
    // Clamped to 0..1.
    void SetBorderSize(float size);
    // In line widths; the radius clamped to 0..0.5.
    void SetDashParams(float length, float spaceLength, float radius);

    const CPathGeometryInput& GetInput() const { return m_Input; }
    const std::vector<TVertex>& GetVertices() const;
    const std::vector<uint16_t>& GetIndices() const;

    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    Renderer::CVertexBufferBase* GetFlexibleVertexBufferPointer() const override { return &m_VertexBuffer; }
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &m_Instances; }

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    mutable Renderer::CVB_P3T2 m_VertexBuffer;
    std::vector<Root::CBaseObject*> m_Instances;
    CPathGeometryInput m_Input;

    float m_ScaledCutDistance = -1.0f;
    float m_BorderSize = 0.1f;
    Library::Point4 m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    Library::Point4 m_BorderColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_DashLength = -1.0f;
    float m_DashSpaceLength = -1.0f;
    float m_DashRadius = -1.0f;
};
}  // namespace Map
