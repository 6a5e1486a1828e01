/*
 * Builds the vertices of one terrain square once, in the constructor, and afterwards only chooses
 * which triangles of it to draw. In each frame the layer sets the metres per pixel, then limits
 * the level against the neighbours, and only then may GetRenderData run, because it reads the
 * neighbours' levels to pick a strip. The strip is a range of an index list that belongs to the
 * layer, so a cell must not outlive its layer.
 */
#include "Map/Source/Map/Groups/World/Terrain/CTerrainCell.h"

#include "Map/Source/Map/Groups/World/Terrain/CTerrainGroup.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Map
{
namespace
{
constexpr int64_t kKeyOrigin = 27000000;  // keeps columns and rows of every latitude and wrapped longitude positive
constexpr int32_t kHalfTurn = 18000000;
constexpr int32_t kFullTurn = 36000000;
}  // namespace

uint32_t CTerrainCell::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CTerrainCell::ms_clrBSphere = 0xFFFFFFFFu;

CTerrainCell::CTerrainCell(CTerrainGroup& layer, C3DMapHeightmap& heightmap, int32_t x, int32_t y, int32_t step)
    : Renderer::CGeometryObject(Root::CString("terrain cell")), m_Layer(layer), m_nX(x), m_nY(y), m_nStep(step),
      m_nCellSize(kQuads * step)
{
    SetProperties(DgWorld, TtCameraAndObject, VtBBox, /*callUpdate=*/false);
    // Ahead of the layers drawn on it at the same depth.
    m_vDepthRange = Library::Point2(0.02f, 1.0f);
    Renderer::CVertexBuffer* buffer = GetVertexBuffer();
    buffer->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangleStrip;
    GenVertices(heightmap);
    GenTexCoords();
    m_RenderData = *buffer->GetRenderData();
    // The column count is cut to an even number: a factor of 0.68 gives 27.2, then 27, halved to
    // 13 and doubled to 26.
    const float columns = 40.0f * Renderer::CCamera::GetCorrectionX(y);
    m_vTiles = Library::Point2(2.0f * static_cast<float>(static_cast<int>(columns) / 2), 40.0f);
}

CTerrainCell::~CTerrainCell() = default;

// Wraps the longitude, shifts both coordinates to positive values so that the division rounds down
// everywhere, and packs column and row. Away from the wrap, corners one cell size apart get
// adjacent columns or rows, which the neighbour look-ups rely on. CTerrainGroup::LimitLevelSteps
// unpacks the same bits.
uint64_t CTerrainCell::KeyAt(int32_t x, int32_t y, int32_t cellSize)
{
    int64_t wrapped = x;
    // The remainder keeps its operand's sign, hence the added full turn: -18007680 becomes -7680,
    // then 35992320, and ends as 17992320.
    if (wrapped + kHalfTurn < 0 || wrapped + kHalfTurn >= kFullTurn)
        wrapped = ((wrapped + kHalfTurn) % kFullTurn + kFullTurn) % kFullTurn - kHalfTurn;
    const auto column = static_cast<uint64_t>((wrapped + kKeyOrigin) / cellSize);
    const auto row = static_cast<uint64_t>((y + kKeyOrigin) / cellSize);
    return (column << 32) | ((row & 0xFFFFu) << 16);
}

Library::Point3 CTerrainCell::GetVertex(int column, int row) const
{
    return GetVertexBufferPointer()->GetVerticesStream()->GetData()[row * kVerticesPerSide + column];
}

// Samples heights at absolute map positions but stores offsets from the corner: with a step of
// 240, row 0 has z = -7680 and row 32 has z = 0. Column 32 samples the same positions as column 0
// of the eastern neighbour, so the shared edge matches in height.
void CTerrainCell::GenVertices(C3DMapHeightmap& heightmap)
{
    auto* positions = GetVertexBuffer()->GetVerticesStreamSafe(false, false, 0);
    std::vector<Library::Point3>& points = positions->LockArray();
    points.clear();
    points.reserve(kVerticesPerSide * kVerticesPerSide);
    for (int row = 0; row < kVerticesPerSide; ++row)
        for (int column = 0; column < kVerticesPerSide; ++column)
        {
            const int32_t north = (kQuads - row) * m_nStep;
            const float height = C3DTools::GetHeightSafe(heightmap, m_nX + column * m_nStep, m_nY + north);
            points.emplace_back(static_cast<float>(column * m_nStep), height, static_cast<float>(-north));
        }
    // The client copy stays: the bounds and the vertex queries read it.
    positions->UnlockArray(Renderer::UcUpload);
    RecomputeBounds(nullptr, 0, 0);
}

void CTerrainCell::GenTexCoords()
{
    // Map units are 1e-5 degrees: x = 0 gives 0.5 across the texture, and y = 4500000 (45° north)
    // gives 0.75 up from the south pole.
    const float west = (static_cast<float>(m_nX) * 1e-5f + 180.0f) / 360.0f;
    const float east = (static_cast<float>(m_nX + m_nCellSize) * 1e-5f + 180.0f) / 360.0f;
    const float south = (static_cast<float>(m_nY) * 1e-5f + 90.0f) / 180.0f;
    const float north = (static_cast<float>(m_nY + m_nCellSize) * 1e-5f + 90.0f) / 180.0f;
    auto* texCoords = GetVertexBuffer()->GetTexCoordsStreamSafe(false, false, 0);
    std::vector<Library::Point2>& coords = texCoords->LockArray();
    coords.clear();
    coords.reserve(kVerticesPerSide * kVerticesPerSide);
    for (int row = 0; row < kVerticesPerSide; ++row)
        for (int column = 0; column < kVerticesPerSide; ++column)
            coords.emplace_back(west + (east - west) * static_cast<float>(column) / kQuads,
                                south + (north - south) * (1.0f - static_cast<float>(row) / kQuads));
    texCoords->UnlockArray(Renderer::UcUploadDiscard);
}

int CTerrainCell::LevelOf(float metresPerPixel)
{
    int level = 0;
    // A value of 40 passes 16 and 40 but not 64 and gives level 2; the bound keeps the index
    // inside the three thresholds.
    while (level < kLevels - 1 && metresPerPixel >= kLevelFrom[level])
        ++level;
    return level;
}

void CTerrainCell::SetMetresPerPixel(float metresPerPixel)
{
    m_nLevel = LevelOf(metresPerPixel);
}

// Only lowers the level, so it has to follow SetMetresPerPixel, which overwrites it.
void CTerrainCell::LimitLevel(int level)
{
    m_nLevel = std::min(m_nLevel, level);
}

ECellBorderType CTerrainCell::GetBorderType(const CTerrainCell* top, const CTerrainCell* bottom,
                                            const CTerrainCell* left, const CTerrainCell* right) const
{
    const int own = CurrentLod();
    if (own == kLevels - 1)
        return CbtNone;
    int type = CbtNone;
    // A neighbour that is null leaves the edge plain. The finer side alone does the stitching: own
    // level 1 with level 2 above and to the left gives 1 + 8 = 9.
    const auto coarser = [own](const CTerrainCell* neighbour)
    { return neighbour != nullptr && neighbour->CurrentLod() > own; };
    type |= coarser(top) ? CbtTop : 0;
    type |= coarser(right) ? CbtRight : 0;
    type |= coarser(bottom) ? CbtBottom : 0;
    type |= coarser(left) ? CbtLeft : 0;
    return static_cast<ECellBorderType>(type);
}

Renderer::CVertexBufferBaseRenderData* CTerrainCell::GetRenderData(bool /*prepare*/)
{
    const Renderer::CVertexStreamRenderData* indices = m_Layer.GetIndexStream();
    if (indices == nullptr)
        return nullptr;
    const int32_t size = m_nCellSize;
    const int level = CurrentLod();
    const ECellBorderType type =
        GetBorderType(m_Layer.FindDrawnCell(m_nX, m_nY + size, size), m_Layer.FindDrawnCell(m_nX, m_nY - size, size),
                      m_Layer.FindDrawnCell(m_nX - size, m_nY, size), m_Layer.FindDrawnCell(m_nX + size, m_nY, size));
    m_Layer.AddLodType(level);
    const TerrainIndexPatterns& patterns = m_Layer.GetPatterns();
    // Starts from the shared stream's record and narrows it to one pattern. The offset counts
    // bytes, two for each 16-bit index, so a pattern at index 100 adds 200.
    m_IndexData = *indices;
    m_IndexData.m_nCount = patterns.size[level][type];
    m_IndexData.m_dwOffset = indices->m_dwOffset + 2u * static_cast<uint32_t>(patterns.offset[level][type]);
    m_RenderData = *GetVertexBufferPointer()->GetRenderData();
    // Every cell shares the index buffer at its own range: no drawing state records one range for all.
    m_RenderData.m_pDrawingStateCache = nullptr;
    // Points into this object, so the cell has to stay alive and in place while the returned data
    // is in use.
    m_RenderData.m_pIndices = &m_IndexData;
    return &m_RenderData;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CTerrainCell, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_vTiles, "tiles", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBBox, "ms_clrBBox", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBSphere, "ms_clrBSphere", 0)
END_REGISTER_CLASS()
