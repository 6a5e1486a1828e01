/*
 * Builds one drawable cell of the globe from a mesh shared along its latitude row and texture
 * coordinates of its own. The constructor works out the cell's edges in degrees, takes the row's
 * mesh from the cache or has MakeRowMesh build it, turns it to the cell's longitude through the
 * model matrix and then fills the coordinates. GetRenderData later joins the two buffers into one
 * set of render data. Mesh and coordinates must agree in segment count and vertex order, so
 * m_nSegments has to be final before either is generated.
 */
#include "Map/Source/Map/Groups/World/Globe/CTexCell.h"

#include "Map/Source/Map/Groups/World/Globe/GlobeGrid.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <cmath>

namespace Map
{
namespace
{
constexpr uint32_t kAllStreams =
    Renderer::CVertexBuffer::SmVertices | Renderer::CVertexBuffer::SmTexCoords | Renderer::CVertexBuffer::SmIndices;

// The row's mesh at longitude 0: a grid of segments x segments quads over the extent (degrees), on the globe.
std::shared_ptr<Renderer::CVertexBuffer> MakeRowMesh(float south, const Library::Point2& extent, int segments,
                                                     Library::CBBox& box)
{
    // The grid is laid out flat in degrees first and then bent onto the sphere, so the box below
    // is measured on the curved positions.
    std::vector<Library::Point3> positions;
    Library::CGeometryGenerator::GenerateGridVertices(positions, Library::Point3(0.0f, south, 0.0f),
                                                      Library::Point3(extent.x, south + extent.y, 0.0f), segments,
                                                      segments);
    Library::CGeometryGenerator::VerticesToGlobe(positions, C3DMapView::ms_fGlobeRadius, 1.0f);
    std::vector<uint16_t> indices;
    Library::CGeometryGenerator::GenerateGridIndicesTriangles(indices, segments, segments, false);
    Library::Point3 low;
    Library::Point3 high;
    // Has to come before the positions are moved into the vertex stream, which leaves the vector
    // without its contents.
    Library::Point3::GetExtremes(low, high, positions.data(), static_cast<int>(positions.size()));
    box = Library::CBBox(low, high);
    auto mesh = std::make_shared<Renderer::CVertexBuffer>();
    mesh->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    mesh->GetVerticesStreamSafe(false, false, 0)->LockArray() = std::move(positions);
    // Neither stream uploads on unlocking; the one CommitChanged below sends the mesh when both
    // are filled.
    mesh->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    mesh->GetIndicesStreamSafe(false, false, 0)->LockArray() = std::move(indices);
    mesh->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    mesh->CommitChanged(kAllStreams, Renderer::UcUpload, "globe row");
    return mesh;
}
}  // namespace

uint32_t CTexCell::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CTexCell::ms_clrBSphere = 0xFFFFFFFFu;

// Levels without a table of their own share level 3's.
std::vector<CVertexBufferCache::Row>& CVertexBufferCache::RowsOf(int lod)
{
    return lod == 1 ? lod1 : lod == 2 ? lod2 : lod3;
}

int32_t CVertexBufferCache::GetSize(Library::CResource::EMemTarget target) const
{
    int32_t size = 0;
    for (const std::vector<Row>* rows : {&lod1, &lod2, &lod3})
        for (const Row& row : *rows)
            if (row.mesh != nullptr)
                size += row.mesh->GetSize(target);
    return size;
}

// The cache must serve one drawing mode only: the row's first cell decides the mesh, and later
// cells take it without comparing segments or extent.
CTexCell::CTexCell(const Library::Point2i& cell, int lod, CVertexBufferCache& cache, bool grid)
    : m_vCell(cell), m_nLod(lod)
{
    int columns = 1;
    int rows = 1;
    GlobeGrid::Size(lod, columns, rows);
    const Library::Point2 size = GlobeGrid::CellSize(lod);
    // Example: cell (143, 96) at level 1 measures 1.25 x 0.9375 degrees. West is (143 - 144) *
    // 1.25 = -1.25 and east 0; f is (96 - 96 + 1) * 0.9375, so south is -0.9375 and north 0, the
    // row just below the equator.
    m_fWest = static_cast<float>(cell.x - columns / 2) * size.x;
    const float f = static_cast<float>(cell.y - rows / 2 + 1) * size.y;
    m_fSouth = -f;
    m_fNorth = size.y - f;
    m_fEast = m_fWest + size.x;
    // In 1/100000 degree, and taken before the edges are widened below, so GetRect gives the cell
    // without its overlap. The example cell has left -125000 and bottom -93750.
    m_Rect = Library::LONGRECT(static_cast<int32_t>(m_fWest * 100000.0f), static_cast<int32_t>(m_fNorth * 100000.0f),
                               static_cast<int32_t>(m_fEast * 100000.0f), static_cast<int32_t>(m_fSouth * 100000.0f));
    Library::Point2 extent = size;
    if (!grid)
    {
        // Four segments over 4/3 of the cell keep the quad size of three over the cell itself. The
        // example cell now starts at -1.6667 degrees west and -1.25 south, while its east and
        // north edges stay.
        m_nSegments = 4;
        m_fWest -= size.x / 3.0f;
        m_fSouth -= size.y / 3.0f;
        extent = size * (4.0f / 3.0f);
    }
    // The identity first: it also makes the object camera-only, which the properties then undo.
    C3DTools::NullMatrix(this);
    SetProperties(DgWorld, TtCameraAndObject, VtBBox, /*callUpdate=*/false);

    std::vector<CVertexBufferCache::Row>& meshes = cache.RowsOf(lod);
    const size_t row = static_cast<size_t>(cell.y);
    // A negative row turns into a huge size_t and fails this test as well. The cell then has no
    // mesh, and GetRenderData returns null.
    if (row < meshes.size())
    {
        if (meshes[row].mesh == nullptr)
            meshes[row].mesh = MakeRowMesh(m_fSouth, extent, m_nSegments, meshes[row].box);
        m_pRowMesh = meshes[row].mesh;
        // The box is that of the mesh at longitude 0, before the model matrix turns it.
        SetBounds(meshes[row].box, nullptr);
    }

    // A turn about the y axis that takes longitude 0, the z axis, to (sin, 0, cos) of the west
    // edge. It uses the widened edge, so the overlap falls west of the cell. Only four elements
    // are written; the others rely on the identity set above.
    const float angle = m_fWest * 3.141592f / 180.0f;
    m_matModel.m_m[0] = std::cos(angle);
    m_matModel.m_m[2] = -std::sin(angle);
    m_matModel.m_m[8] = std::sin(angle);
    m_matModel.m_m[10] = std::cos(angle);

    if (grid)
    {
        GenTexCoords(Library::Point2(0.0f, 0.0f), Library::Point2(1.0f, 1.0f));
        // Cells of levels 1 to 3 are 4/3 as wide as high in degrees, so about 53 repeats across
        // match 40 down where the correction is 1. The count is kept even and at least 2: a
        // correction of 0.5 gives 13.3, then 13, then 26 repeats.
        const float across = Renderer::CCamera::GetCorrectionX(m_Rect.lTop / 2 + m_Rect.lBottom / 2) * 40.0f / 1.5f;
        const int n = static_cast<int>(std::floor(across));
        m_vTiles = Library::Point2(2 * n > 2 ? static_cast<float>(2 * n) : 2.0f, 40.0f);
    }
    else
    {
        // Maps -180..180 and -90..90 degrees to 0..1. The overlap of column 0 falls slightly below
        // 0 and relies on the texture repeating across the 180th meridian.
        GenTexCoords(Library::Point2(m_fWest / 360.0f + 0.5f, m_fSouth / 180.0f + 0.5f),
                     Library::Point2(m_fEast / 360.0f + 0.5f, m_fNorth / 180.0f + 0.5f));
    }
}

CTexCell::~CTexCell() = default;

void CTexCell::GenTexCoords(const Library::Point2& uv0, const Library::Point2& uv1)
{
    std::vector<Library::Point2>& coords = m_TexCoords.GetTexCoordsStreamSafe(false, false, 0)->LockArray();
    Library::CGeometryGenerator::GenerateGridTexCoords(coords, uv0, uv1, m_nSegments, m_nSegments, false, false);
    m_TexCoords.GetTexCoordsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    m_TexCoords.CommitChanged(Renderer::CVertexBuffer::SmTexCoords, Renderer::UcUpload, "globe cell");
}

// The pointers are taken afresh on each call. The drawing state cache is made once, and only when
// vertices, indices and coordinates all have their server state; until then later calls try again.
// It joins the row's buffers with this cell's, so it is kept per cell.
Renderer::CVertexBufferBaseRenderData* CTexCell::GetRenderData(bool prepare)
{
    if (m_pRowMesh == nullptr)
        return nullptr;
    const Renderer::CVertexBufferRenderData* mesh = m_pRowMesh->GetRenderData();
    const Renderer::CVertexBufferRenderData* own = m_TexCoords.GetRenderData();
    m_RenderData.m_pSettings = &m_pRowMesh->m_Settings;
    m_RenderData.m_pVertices = mesh->m_pVertices;
    m_RenderData.m_pIndices = mesh->m_pIndices;
    m_RenderData.m_pTexCoords = own->m_pTexCoords;
    m_RenderData.m_pColors = own->m_pColors;
    Renderer::CRenderer* renderer = Renderer::CRenderer::ms_pRenderer;
    if (prepare && renderer != nullptr && m_RenderData.m_pDrawingStateCache == nullptr &&
        renderer->m_Caps.Has(Renderer::CRenderer::RcDrawingStateCache) && m_RenderData.m_pVertices != nullptr &&
        m_RenderData.m_pVertices->GetServerState() != nullptr && m_RenderData.m_pIndices != nullptr &&
        m_RenderData.m_pIndices->GetServerState() != nullptr && m_RenderData.m_pTexCoords != nullptr &&
        m_RenderData.m_pTexCoords->GetServerState() != nullptr)
        renderer->CreateDrawingStateCache(&m_RenderData.m_pDrawingStateCache);
    return &m_RenderData;
}

// Leaves out the row mesh, which CVertexBufferCache counts; adding it here would count it again
// for each cell of the row.
int32_t CTexCell::GetSize(EMemTarget target) const
{
    return m_TexCoords.GetSize(target);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CTexCell, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_vTiles, "tiles", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBBox, "ms_clrBBox", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBSphere, "ms_clrBSphere", 0)
END_REGISTER_CLASS()
