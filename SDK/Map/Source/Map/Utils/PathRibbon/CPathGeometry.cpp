/*
 * Turns a path input into a cached, uploaded triangle strip. Create completes and checks the
 * input, looks up its key, and on a miss runs GenerateGeometry on a new object before handing it
 * to the cache. GenerateGeometry locks both streams, lets BuildPathRibbon write flat vertices,
 * then converts them in place to the sphere or to terrain-lifted map units. The setters change
 * only drawing parameters, so they need no rebuild.
 */
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"

#include "Map/Source/Map/Utils/Path/CPathGeometryManager.h"
#include "Map/Source/Map/Utils/PathRibbon/PathRibbon.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Math/CMath.h"
#include "PAL/Graphics/GL/CLowGL.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Map
{
uint32_t CPathGeometry::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CPathGeometry::ms_clrBSphere = 0xFFFFFFFFu;

CPathGeometry* CPathGeometry::Create(CPathGeometryInput& input, CPathGeometryManager& cache,
                                     const IPathSurface& surface)
{
    const bool dot = input.GetSize() == 1 && input.GetRoundBegin() && input.GetRoundEnd();
    if (input.GetSize() == 0 || (input.GetSize() == 1 && !dot))
        return nullptr;
    // Has to run first: the checks, the key and the rectangle below all read the input that it
    // completes.
    input.PrepareInput();
    // A dot has one point, which no segment joins: only its width and position can be wrong.
    const bool drawable =
        dot ? std::isfinite(input.GetWidth()) && input.GetWidth() > 0.0f && input.GetPoint(0).position.IsValidGeo()
            : input.IsValid();
    if (!drawable)
        return nullptr;
    const CPathGeometryKey key = CPathGeometryKey::Of(input);
    // The lookup precedes the height test, so a ribbon already built is still returned while the
    // surface's heights are not loaded.
    if (auto* cached = static_cast<CPathGeometry*>(cache.FindAndTouch(key)))
        return cached;
    if (!input.GetOnGlobe() && !surface.HeightsLoaded(input.GetRect()))
        return nullptr;
    auto ribbon = std::make_unique<CPathGeometry>(input);
    if (!ribbon->GenerateGeometry(surface))
    {
        // Callers cut long paths into pieces; a piece that still does not fit would draw wrapped indices.
        MORVA_LOG(Error) << "PathGeometry of " << input.GetSize() << " points needs more than " << kMaxVertices
                         << " vertices";
        return nullptr;
    }
    // Until here the unique_ptr owns the ribbon, so a failed build frees it and leaves no entry
    // under the key.
    CPathGeometry* built = ribbon.release();
    cache.AddManual(key, built, /*bUpdateSizes=*/true);
    MORVA_LOG(Debug).Format("PathGeometry generated: hash=%d, width=%.2f, points=%d, OnGlobe=%d(frame=%d)",
                            static_cast<int>(std::hash<CPathGeometryKey>{}(key)), static_cast<double>(key.width),
                            input.GetSize(), key.onGlobe ? 1 : 0, static_cast<int>(CLowGL::m_dwCurrentFrame));
    return built;
}

// m_Instances holds this object's own address, so a copied ribbon would still list the old object
// as its instance.
CPathGeometry::CPathGeometry(const CPathGeometryInput& input) : m_Instances{this}, m_Input(input) {}

bool CPathGeometry::GenerateGeometry(const IPathSurface& surface)
{
    const bool onGlobe = m_Input.GetOnGlobe();
    SetProperties(DgFarBackground, onGlobe ? TtCameraOnly : TtCameraAndObjectPosition, VtNone, false);
    Renderer::CVertexStream<TVertex>* vertexStream = m_VertexBuffer.GetDataStreamSafe(false, false, 0);
    Renderer::CVertexStream<uint16_t>* indexStream = m_VertexBuffer.GetIndicesStreamSafe(false, false, 0);
    std::vector<TVertex>& vertices = vertexStream->LockArray();
    std::vector<uint16_t>& indices = indexStream->LockArray();
    vertices.clear();
    indices.clear();
    // Widths and mitres must be even in the plane the camera shows, so the strip is built with x
    // scaled and divided back afterwards. With a factor of 0.5, a side offset of 10 in that plane
    // becomes 20 map units, which the camera shrinks to 10 again.
    const float xScale = onGlobe ? 1.0f : surface.XFactor();
    CPathGeometryCollector strip(vertices, indices);
    BuildPathRibbon(m_Input, xScale, strip);
    // Exactly 65536 vertices still fit, the last having index 65535; the next index would wrap to
    // 0. Both arrays are emptied and unlocked before returning, with nothing uploaded.
    if (vertices.size() > kMaxVertices)
    {
        vertices.clear();
        indices.clear();
        vertexStream->UnlockArray(Renderer::UcNoUpload);
        indexStream->UnlockArray(Renderer::UcNoUpload);
        return false;
    }

    // Each vertex holds its position, then its texture coordinate.
    constexpr size_t kStride = sizeof(TVertex);
    // Lift and RecomputeBounds step by this stride, and the cast below relies on the position
    // coming first in the vertex.
    static_assert(kStride == 20);
    if (onGlobe)
    {
        for (TVertex& vertex : vertices)
        {
            const Library::Point3 p = vertex.Get<0>();
            // Undoes the builder's negated y and the integer map scale: x 1450000 and z -5000000
            // become 14.5 and 50 before the projection onto the sphere.
            const Library::Point3 onSphere =
                Library::CMath::GeoTo3d(Library::Point2(p.x * 1e-5f, p.z * -1e-5f)) * C3DMapView::ms_fGlobeRadius;
            vertex = TVertex(onSphere, vertex.Get<1>());
        }
    }
    else
    {
        for (TVertex& vertex : vertices)
        {
            Library::Point3 p = vertex.Get<0>();
            p.x /= xScale;
            vertex = TVertex(p, vertex.Get<1>());
        }
        const Library::LONGPOSITION hover = m_Input.GetHover();
        // The object's position must be set before Lift, which takes the vertices as relative to
        // it.
        C3DTools::SetGridMatrix(this, hover.lX, hover.lY);
        SetTransformationType(TtCameraAndObjectPosition);
        // The vertices hold map x units: the camera's longitude correction scales them as it scales the hover.
        m_bMultVerticesX = true;
        auto* positions = reinterpret_cast<Library::Point3*>(vertices.data());
        surface.Lift(*this, positions, vertices.size(), kStride, m_Input.GetAddHeight());
        // Bounds come after the lift so that they include the terrain heights.
        RecomputeBounds(positions, vertices.size(), kStride);
    }
    vertexStream->UnlockArray(Renderer::UcUpload);
    indexStream->UnlockArray(Renderer::UcUpload);
    m_VertexBuffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangleStrip;
    m_VertexBuffer.m_Settings.m_bIndexed = true;
    return true;
}

void CPathGeometry::SetCutDistance(units::length::meter_t fromFirstPoint)
{
    // The same multiplier scales V in BuildPathRibbon, so the two compare directly: at a
    // multiplier of 0.02, 150 metres gives 3.0.
    m_ScaledCutDistance = m_Input.GetTexScaleMultiplicator() * static_cast<float>(fromFirstPoint.value());
}

void CPathGeometry::SetColors(uint32_t colour, uint32_t borderColour)
{
    m_Color = Library::Point4(colour);
    m_BorderColor = Library::Point4(borderColour);
}

void CPathGeometry::SetBorderSize(float size)
{
    m_BorderSize = std::clamp(size, 0.0f, 1.0f);
}

void CPathGeometry::SetDashParams(float length, float spaceLength, float radius)
{
    m_DashLength = length;
    m_DashSpaceLength = spaceLength;
    // Only the radius is limited: 0.8 is stored as 0.5, and the initial -1 would become 0, so it
    // cannot be restored here.
    m_DashRadius = std::clamp(radius, 0.0f, 0.5f);
}

const std::vector<CPathGeometry::TVertex>& CPathGeometry::GetVertices() const
{
    return m_VertexBuffer.GetDataStreamSafe(false, false, 0)->GetData();
}

const std::vector<uint16_t>& CPathGeometry::GetIndices() const
{
    return m_VertexBuffer.GetIndicesStreamSafe(false, false, 0)->GetData();
}

Renderer::CVertexBufferBaseRenderData* CPathGeometry::GetRenderData(bool /*prepare*/)
{
    return m_VertexBuffer.GetRenderData();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CPathGeometry, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_ScaledCutDistance, "cutDistance", 0)
REGISTER_MEMBER_ALIAS(m_Color, "color", 0)
REGISTER_MEMBER_ALIAS(m_BorderColor, "border_color", 0)
REGISTER_MEMBER_ALIAS(m_BorderSize, "border_size", 0)
REGISTER_MEMBER_ALIAS(m_DashLength, "dash_length", 0)
REGISTER_MEMBER_ALIAS(m_DashSpaceLength, "dash_space_length", 0)
REGISTER_MEMBER_ALIAS(m_DashRadius, "dash_radius", 0)
REGISTER_STATIC_MEMBER(ms_clrBBox, 0)
REGISTER_STATIC_MEMBER(ms_clrBSphere, 0)
END_REGISTER_CLASS()
