/*
 * Turns a circle record into a textured quad over the circle's bounding square. A new record
 * raises two flags: the refresh takes over placement, colours and bounds and lowers the first,
 * then the geometry step builds the four vertices and lowers the second. When a terrain height is
 * missing, either step returns with its flag still up, so the next call tries again. At level 0
 * the vertices are offsets from the circle's centre, at the other levels they are points on the
 * globe.
 */
#include "Map/Source/Map/Groups/World/MapObjects/CCircleObject.h"

#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

#include "Library/Source/Math/CMath.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <array>
#include <cmath>

namespace Map
{
namespace
{
using TVertex = Renderer::CVB_P3T2::TData0;

// A corner of the square in map units, with its texture coordinate.
struct Corner
{
    int32_t x;
    int32_t y;
    Library::Point2 texture;
};

// Runs clockwise from the top left; the index list in UpdateGeometry depends on this order.
std::array<Corner, 4> CornersOf(const Library::LONGRECT& bounds)
{
    return {{{bounds.lLeft, bounds.lTop, {0.0f, 0.0f}},
             {bounds.lRight, bounds.lTop, {1.0f, 0.0f}},
             {bounds.lRight, bounds.lBottom, {1.0f, 1.0f}},
             {bounds.lLeft, bounds.lBottom, {0.0f, 1.0f}}}};
}
}  // namespace

uint32_t CCircleObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CCircleObject::ms_clrBSphere = 0xFFFFFFFFu;

// For example 0xFF0000FF gives (1, 0, 0, 1), opaque red.
Library::Point4 UnpackedColor(uint32_t color)
{
    const auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

// The record is null here, so one must be set before Refresh or GetRecord, which dereference it.
CCircleObject::CCircleObject()
{
    SetProperties(DgFarBackground, TtCameraAndObject, VtNone, false);
}

CCircleObject::CCircleObject(const CMapObjectConstructorArgs<CMapCircle>& args)
    : m_lod(args.m_lod), m_source(args.m_record)
{
    SetProperties(DgFarBackground, TtCameraAndObject, VtNone, false);
}

// The quad built before is kept and stays drawable until UpdateGeometry replaces it.
void CCircleObject::SetSourceObject(std::shared_ptr<const CMapCircle> record)
{
    m_source = std::move(record);
    m_needsRefresh = true;
    m_geometryDirty = true;
}

void CCircleObject::Refresh(C3DMapView& view)
{
    if (!m_needsRefresh)
        return;
    const Library::LONGPOSITION centre = m_source->m_position.l();
    if (m_lod.GetValue() == 0)
    {
        // Vertices are map units around the centre, scaled in x by the camera's correction, as path ribbons are.
        C3DTools::SetGridMatrix(this, centre.lX, centre.lY);
        SetTransformationType(TtCameraAndObjectPosition);
        m_bMultVerticesX = true;
        m_centerHeight = view.GetHeightmap().GetHeight(centre.lX, centre.lY);
        // -FLT_MAX stands for an unknown height. Returning here leaves m_needsRefresh set, with
        // width, colours and bounds still those of the last refresh.
        if (m_centerHeight == -FLT_MAX)
            return;
        // Element 13 is the matrix's vertical translation; it is written after SetGridMatrix has
        // set up the matrix.
        m_matModel.m_m[13] = m_centerHeight;
    }
    else
    {
        // Globe vertices are already absolute positions, so neither an offset nor the x correction
        // applies.
        C3DTools::NullMatrix(this);
        m_bMultVerticesX = false;
    }
    m_lineWidth = static_cast<float>(m_source->m_lineWidth);
    m_lineColor = UnpackedColor(m_source->m_lineColor);
    m_fillColor = UnpackedColor(m_source->m_fillColor);
    // Starts one map unit around the centre, so the square is never empty, and grows by the whole
    // metres less one: a radius of 50.7 m is cut to 50 and grows it by 49.
    m_bounds = Library::LONGRECT(centre.lX - 1, centre.lY + 1, centre.lX + 1, centre.lY - 1);
    const auto radius = static_cast<int32_t>(m_source->m_radius);
    if (radius > 0)
        m_bounds.GrowByDistance(static_cast<double>(radius - 1));
    m_needsRefresh = false;
}

void CCircleObject::UpdateGeometry(C3DMapView& view)
{
    // A pending refresh means that bounds and centre height are out of date, so nothing is built
    // from them.
    if (m_needsRefresh || !m_geometryDirty || m_source->m_radius < 1.0)
        return;
    const std::array<Corner, 4> corners = CornersOf(m_bounds);
    // Collected locally first: a corner without a height can then return before the vertex buffer
    // is touched.
    std::array<TVertex, 4> built;
    std::vector<Library::Point3> placed;
    if (m_lod.GetValue() == 0)
    {
        const Library::LONGPOSITION centre = m_source->m_position.l();
        float heightSum = 0.0f;
        for (size_t k = 0; k < corners.size(); ++k)
        {
            const float height = view.GetHeightmap().GetHeight(corners[k].x, corners[k].y);
            if (height == -FLT_MAX)
                return;
            heightSum += height - m_centerHeight;
            // Z is the centre's y less the corner's, so north lies towards negative z.
            built[k] = TVertex(Library::Point3(static_cast<float>(corners[k].x - centre.lX), height - m_centerHeight,
                                               static_cast<float>(centre.lY - corners[k].y)),
                               corners[k].texture);
        }
        // The corners as drawn have the centre's height on average.
        m_matModel.m_m[13] = m_centerHeight - 0.25f * heightSum;
    }
    else
    {
        // Map units are hundred-thousandths of a degree: 1450000 becomes 14.5 degrees.
        for (size_t k = 0; k < corners.size(); ++k)
        {
            const Library::Point3 onSphere =
                Library::CMath::GeoTo3d(Library::Point2(static_cast<float>(corners[k].x) * 1e-5f,
                                                        static_cast<float>(corners[k].y) * 1e-5f)) *
                C3DMapView::ms_fGlobeRadius;
            built[k] = TVertex(onSphere, corners[k].texture);
        }
    }
    Renderer::CVertexStream<TVertex>* vertexStream = m_vertexBuffer.GetDataStreamSafe(false, false, 0);
    Renderer::CVertexStream<uint16_t>* indexStream = m_vertexBuffer.GetIndicesStreamSafe(false, false, 0);
    std::vector<TVertex>& vertices = vertexStream->LockArray();
    std::vector<uint16_t>& indices = indexStream->LockArray();
    vertices.assign(built.begin(), built.end());
    // Two triangles sharing the diagonal from the top right to the bottom left corner.
    indices.assign({0, 3, 1, 1, 3, 2});
    for (const TVertex& vertex : vertices)
        placed.push_back(vertex.Get<0>());
    // The bounds need bare positions, hence the copy without texture coordinates.
    RecomputeBounds(placed.data(), placed.size(), sizeof(Library::Point3));
    vertexStream->UnlockArray(Renderer::UcUpload);
    indexStream->UnlockArray(Renderer::UcUpload);
    m_vertexBuffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    m_vertexBuffer.m_Settings.m_bIndexed = true;
    m_geometryDirty = false;
    m_hasGeometry = true;
}

const std::vector<TVertex>& CCircleObject::GetVertices() const
{
    return m_vertexBuffer.GetDataStreamSafe(false, false, 0)->GetData();
}

Renderer::CVertexBufferBaseRenderData* CCircleObject::GetRenderData(bool /*prepare*/)
{
    return m_vertexBuffer.GetRenderData();
}

// The object is its own single instance. The list belongs to it and is refilled on each call, so
// callers must not free it.
std::vector<Root::CBaseObject*>* CCircleObject::GetInstanceData()
{
    m_instances.assign(1, this);
    return &m_instances;
}
}  // namespace Map

// The quoted aliases are the names the circle effect reads; members may be renamed, the aliases
// may not.
BEGIN_REGISTER_CLASS(Map::CCircleObject, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_lineWidth, "lineWidth", 0)
REGISTER_MEMBER_ALIAS(m_lineColor, "lineColor", 0)
REGISTER_MEMBER_ALIAS(m_fillColor, "fillColor", 0)
REGISTER_STATIC_MEMBER(ms_clrBBox, 0)
REGISTER_STATIC_MEMBER(ms_clrBSphere, 0)
END_REGISTER_CLASS()
