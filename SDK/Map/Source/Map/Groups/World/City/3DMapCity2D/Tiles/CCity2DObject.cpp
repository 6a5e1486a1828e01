/*
 * Takes one tile from background read to a filled vertex buffer, a step per ProcessGeometry call.
 * StartRead sends the read off with its load, and once that load holds the buildings and the
 * frame's allowance permits, ConstructGeometry extrudes them through City2DBlocks and fills the
 * buffer. The terrain height at the tile's corner is stored during the build and used again by
 * PlaceAt, so the matrix and the vertices refer to the same level.
 */
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/CCity2DObject.h"

#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/BuildingExtrusion.h"
#include "Map/Source/Map/Groups/World/PointTiles/CCity2DGeoObjectManager.h"
#include "Map/Source/Map/Utils/Tiles/TileDataRead.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Async/ErrorText.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Map
{
namespace
{
using Buildings = Root::Enumerator<std::shared_ptr<MapReader::I2DCity>>;

// Marks the whole stream changed and sends it, keeping no local copy.
template <class Stream> void Upload(Stream& stream)
{
    stream.UnlockArray(Renderer::UcUploadDiscard);
}
}  // namespace

uint32_t CCity2DObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CCity2DObject::ms_clrBSphere = 0xFFFFFFFFu;

CCity2DObject::CCity2DObject() : Renderer::CGeometryObject(Root::CString("2D city tile"))
{
    // Has to match City2DBlocks, whose indices form a plain triangle list.
    m_VertexBuffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
}

CCity2DObject::~CCity2DObject() = default;

Renderer::CVertexBufferBaseRenderData* CCity2DObject::GetRenderData(bool /*prepare*/)
{
    return m_VertexBuffer.GetRenderData();
}

int32_t CCity2DObject::GetSize(EMemTarget target) const
{
    return Renderer::CGeometryObject::GetSize(target) + m_VertexBuffer.GetSize(target);
}

void CCity2DObject::ProcessGeometry(const std::shared_ptr<MapReader::I2DCityTile>& tile, C3DMapView& view,
                                    const City2DLoading& loading, City2DBuildingCounter& numbers, size_t& built)
{
    const std::shared_ptr<City2DLoadContext> load =
        LoadToBuild(built < kBuildsPerFrame, [&] { StartRead(tile, loading); });
    // When the terrain is not there yet, this returns before the pending loads are cleared and
    // before the build is counted, so waiting costs other tiles none of the frame's allowance.
    if (load == nullptr || !ConstructGeometry(*load->tile, *load->buildings, view, numbers))
        return;
    UpdateSizes();
    m_vecPending.clear();
    ++built;
}

void CCity2DObject::StartRead(const std::shared_ptr<MapReader::I2DCityTile>& tile, const City2DLoading& loading)
{
    // The callbacks capture nothing and work through the load alone, so they do not depend on this
    // object still being there when the read ends.
    StartTileRead<CCity2DObject>(
        *this, std::make_shared<City2DLoadContext>(City2DLoadContext{tile, nullptr, true}), loading.blocks,
        loading.workers, loading.engine, {"Read2DCityTile", "Deliver2DCityTile", "Fail2DCityTile"},
        [](const City2DLoadContext& load) { return load.tile->GetData(); },
        [](City2DLoadContext& load, Buildings buildings) { load.buildings = std::move(buildings); },
        [](const City2DLoadContext& load, std::exception_ptr error) {
            MORVA_LOG(Error) << "Failed to load 2dcity rect: " << load.tile->GetArea() << ": "
                             << Library::ErrorText(error);
        });
}

bool CCity2DObject::ConstructGeometry(const MapReader::I2DCityTile& tile,
                                      Root::IEnumerator<std::shared_ptr<MapReader::I2DCity>>& buildings,
                                      C3DMapView& view, City2DBuildingCounter& numbers)
{
    const Library::LONGRECT& area = tile.GetArea();
    C3DMapHeightmap& heightmap = view.GetHeightmap();
    // Checked before the enumerator is reset or a building number is taken, so a refused attempt
    // uses up nothing.
    if (!C3DTools::IsTerrainLoadedUnder(heightmap, area))
        return false;
    SetProperties(DgWorldOverwrite, TtCameraAndObject, VtBBox, /*callUpdate=*/false);
    m_fGroundAtCorner = C3DTools::GetHeightSafe(heightmap, area.lLeft, area.lBottom);
    const City2DBlocks::TerrainAt terrainAt = [&heightmap](int32_t x, int32_t y)
    { return C3DTools::GetHeightSafe(heightmap, x, y); };
    City2DBlocks blocks;
    // Starts from the first building wherever the enumerator was left.
    buildings.Reset();
    for (auto building = buildings.GetNext(); building; building = buildings.GetNext())
        blocks.Append(*building, numbers.Next(), area, terrainAt, m_fGroundAtCorner);

    auto* vertices = m_VertexBuffer.GetDataStreamSafe(/*dynamic=*/false, /*invalidate=*/false, 0);
    std::vector<Renderer::CVB_P3T2T3T2::TData0>& data = vertices->LockArray();
    data.clear();
    data.reserve(blocks.vertices.size());
    for (const City2DVertex& v : blocks.vertices)
        data.emplace_back(v.position, v.building, v.centre, v.colour);
    m_nVertices = static_cast<uint32_t>(data.size());
    auto* indices = m_VertexBuffer.GetIndicesStreamSafe(/*dynamic=*/false, /*invalidate=*/false, 0);
    indices->LockArray() = std::move(blocks.indices);
    // Both streams were locked above, so both branches unlock them. A tile without vertices
    // uploads nothing but still returns true, which counts it as built and keeps it from being
    // tried again for lack of content.
    if (m_nVertices > 0)
    {
        Upload(*vertices);
        Upload(*indices);
    }
    else
    {
        vertices->UnlockArray(Renderer::UcNoUpload);
        indices->UnlockArray(Renderer::UcNoUpload);
    }
    // Needs m_fGroundAtCorner, set above.
    PlaceAt(tile, view);
    SetBounds(blocks.box, nullptr);
    return true;
}

void CCity2DObject::PlaceAt(const MapReader::I2DCityTile& tile, C3DMapView& view)
{
    const Library::LONGRECT& area = tile.GetArea();
    // Uses the height stored at build time and does not read the heightmap again: the vertices
    // were made relative to that value, and a different one would shift the whole tile up or down.
    C3DTools::PlaceFlatObject(*this, Library::LONGPOSITION(area.lLeft, area.lBottom), m_fGroundAtCorner, view);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCity2DObject, Renderer::CGeometryObject)
REGISTER_STATIC_MEMBER(ms_clrBBox, 0)
REGISTER_STATIC_MEMBER(ms_clrBSphere, 0)
END_REGISTER_CLASS()
