/*
 * Keeps a square normal-map texture filled for the ground around the visible area. Each Update
 * picks a heightmap level, makes sure of the texture, moves the window if the view has left it,
 * and then uploads the cells that are still missing. One state byte per cell remembers what the
 * texture shows there, so finished cells cost nothing in later frames. Whatever makes the contents
 * stale only clears m_bCellsValid; the states themselves are reset in the next update that reaches
 * the upload step.
 */
#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"

#include "Map/Source/Map/3DMapNormalmap/INormalmapTexture.h"

#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cstring>

namespace Map
{
namespace
{
constexpr int32_t kHalfTurn = 18000000;
constexpr int32_t kFullTurn = 36000000;
constexpr int32_t kPole = 9000000;

// The flat normal (0, 0, 1) as (n + 1) × the channel's half range, truncated: up is blue, as in the heightmap's cell
// images (x east, y north), so that a flat cell's image and the placeholder are one picture.
constexpr uint16_t kFlat565 = (15 << 11) | (31 << 5) | 31;
// The bytes are 127, 127, 255, 0 in memory on a little-endian machine. ConvertTo565 turns them
// into 15, 31, 31, which is exactly kFlat565, so flat ground looks the same in both formats.
constexpr uint32_t kFlat8888 = 127u | 127u << 8 | 255u << 16;

int64_t Width(const Library::LONGRECT& r)
{
    return int64_t{r.lRight} - r.lLeft;
}

int64_t Height(const Library::LONGRECT& r)
{
    return int64_t{r.lTop} - r.lBottom;
}

// Fills every pixel of an image of 16 or 32 bits a pixel with the value.
template <class PIXEL> void FillImage(Library::CImage& image, PIXEL value)
{
    // Only the first mip level is filled. Rows are stepped by the pitch, which may be larger than
    // the width times the pixel size.
    const Library::CImage::CMipMapInfo& level = image.GetInfo().m_vecMipMaps.front();
    for (uint32_t row = 0; row < level.m_nHeight; ++row)
    {
        uint8_t* line = image.GetData() + level.m_nOffset + static_cast<size_t>(row) * level.m_nPitch;
        for (uint32_t column = 0; column < level.m_nWidth; ++column)
            std::memcpy(line + column * sizeof(PIXEL), &value, sizeof(PIXEL));
    }
}

// An RGBA8888 image as RGB565, each channel truncated.
void ConvertTo565(const Library::CImage& from, Library::CImage& to)
{
    const Library::CImage::CMipMapInfo& source = from.GetInfo().m_vecMipMaps.front();
    to.Create(Library::C3DTypes::PfRGB565, static_cast<int>(source.m_nWidth), static_cast<int>(source.m_nHeight),
              nullptr, 1, true);
    const Library::CImage::CMipMapInfo& target = to.GetInfo().m_vecMipMaps.front();
    for (uint32_t row = 0; row < source.m_nHeight; ++row)
    {
        const uint8_t* in = from.GetData() + source.m_nOffset + static_cast<size_t>(row) * source.m_nPitch;
        uint8_t* out = to.GetData() + target.m_nOffset + static_cast<size_t>(row) * target.m_nPitch;
        for (uint32_t column = 0; column < source.m_nWidth; ++column, in += 4, out += 2)
        {
            const uint16_t pixel = static_cast<uint16_t>((in[0] >> 3) << 11 | (in[1] >> 2) << 5 | in[2] >> 3);
            std::memcpy(out, &pixel, sizeof(pixel));
        }
    }
}
}  // namespace

// At 240 units a sample, 2048 texels span 491520 units at level 0, about 4.9 degrees.
int C3DMapNormalmap::ms_nNormalmapSize = 2048;
Library::C3DTypes::EPixelFormat C3DMapNormalmap::ms_eNormalmapFormat = Library::C3DTypes::PfRGBA8888;

C3DMapNormalmap::C3DMapNormalmap(C3DMapHeightmap& heightmap, MapReader::MapSignals& maps, INormalmapTexture& texture)
    : m_Heightmap(heightmap), m_Texture(texture)
{
    // All three signals share one handler, because loading and releasing maps alike can change the
    // heights under any cell. The has_slots base disconnects them when this object is destroyed.
    maps.MapsLoaded.connect(this, &C3DMapNormalmap::MapChange);
    maps.MapsWillRelease.connect(this, &C3DMapNormalmap::MapChange);
    maps.MapsDidRelease.connect(this, &C3DMapNormalmap::MapChange);
}

void C3DMapNormalmap::MapChange(const MapReader::MapList& /*maps*/)
{
    m_bCellsValid = false;
}

void C3DMapNormalmap::Destroy()
{
    // An empty placeholder is what makes InitTexture choose the format and size the state table
    // again.
    m_Texture.Release();
    m_Placeholder.Clear();
    m_Converted.Clear();
    m_bCellsValid = false;
}

C3DMapNormalmap::ECellState C3DMapNormalmap::GetCellState(int row, int column) const
{
    // Before the first InitTexture there are 0 cells per side, so every query ends here and the
    // empty table is never indexed.
    if (row < 0 || column < 0 || row >= m_nCellsPerSide || column >= m_nCellsPerSide)
        return CsEmpty;
    return static_cast<ECellState>(m_vecCellStates[static_cast<size_t>(row) * m_nCellsPerSide + column]);
}

Library::LONGRECT C3DMapNormalmap::GetCoveringRect(int span, const Library::LONGPOSITION& centre, int alignment)
{
    int64_t west = int64_t{centre.lX} - span / 2;
    // The extra 1 turns C++'s truncating division into rounding down for a west edge below
    // -18000000. With centre -17900000 and span 491520 the west edge is -18145760; the quotient is
    // 0 - 1 = -1, so a full turn is added and it becomes 17854240. The east edge is then 18345760,
    // past the 180th meridian, which IsValidRect refuses.
    if (west < -kHalfTurn || west >= kHalfTurn)
        west -= ((west + kHalfTurn) / kFullTurn - (west + kHalfTurn < 0 ? 1 : 0)) * int64_t{kFullTurn};
    const auto x = static_cast<int32_t>(west);
    const Library::LONGRECT around(x, std::min(centre.lY + span / 2, kPole), x + span,
                                   std::max(centre.lY - span / 2, -kPole));
    const Library::LONGRECT aligned = around.GetAlignedDenormalized(alignment, alignment);
    // Aligning outward can make the rectangle larger than the texture, so only its south-west
    // corner is kept and the size is set back to span. The window may therefore sit up to a cell
    // off centre, which the margin in ChooseLevel allows for.
    return {aligned.lLeft, aligned.lBottom + span, aligned.lLeft + span, aligned.lBottom};
}

bool C3DMapNormalmap::IsValidRect(const Library::LONGRECT& rect)
{
    const auto inside = [](int32_t x) { return x >= -(kHalfTurn - 1) && x <= kHalfTurn - 1; };
    return inside(rect.lLeft) && inside(rect.lRight);
}

int C3DMapNormalmap::ChooseLevel(const Library::LONGRECT& visible, int cellSpan, int textureSpan, int levels)
{
    // Cell and texture double their span with each level. With cells of 15360 and a texture of
    // 491520, an aligned area 460800 wide fits level 0 exactly, as 460800 + 2 × 15360 = 491520;
    // one cell wider, it needs level 1. Stopping at a full turn also keeps the cell span within an
    // int.
    for (int level = 0; level < levels; ++level)
    {
        const int64_t cell = int64_t{cellSpan} << level;
        const int64_t texture = int64_t{textureSpan} << level;
        if (cell > kFullTurn)
            break;
        const Library::LONGRECT aligned =
            visible.GetAlignedDenormalized(static_cast<int>(cell), static_cast<int>(cell));
        if (Width(aligned) + 2 * cell <= texture && Height(aligned) + 2 * cell <= texture)
            return level;
    }
    return -1;
}

void C3DMapNormalmap::Update(const Library::LONGRECT& visibleArea, int lodIndex)
{
    int columns = 0;
    // On failure m_bActive keeps its old value, which is why callers have to test both flags, as
    // HasRelief does.
    m_bHeightmapAvailable = m_Heightmap.GetCellInfo(columns, m_nCellSamples, m_nSampleSpan, m_nLevelCount);
    if (!m_bHeightmapAvailable || m_nCellSamples <= 0)
        return;
    if (lodIndex >= 3 || !visibleArea.IsValid() || Width(visibleArea) >= kFullTurn)
    {
        m_bActive = false;
        return;
    }
    Library::LONGRECT visible = visibleArea;
    // An even width and height make the sums of opposite edges even, so the centre below is an
    // exact midpoint: edges 0 and 101 become 0 and 102, with centre 51.
    if (Width(visible) % 2 != 0)
        ++visible.lRight;
    if (Height(visible) % 2 != 0)
        ++visible.lBottom;

    const int size = ms_nNormalmapSize;
    const int level = ChooseLevel(visible, m_nCellSamples * m_nSampleSpan, size * m_nSampleSpan, m_nLevelCount);
    // A level of -1 is stored too, so when a level fits again it counts as changed and the window
    // is placed afresh.
    const bool levelChanged = level != m_nLevel;
    m_nLevel = level;
    if (level < 0)
    {
        m_bActive = false;
        return;
    }
    // Without a texture the shader inputs have no size to read: no relief until one can be made.
    m_bActive = InitTexture();
    if (!m_bActive)
        return;

    const int cell = (m_nCellSamples * m_nSampleSpan) << level;
    const Library::LONGPOSITION centre(static_cast<int32_t>((int64_t{visible.lLeft} + visible.lRight) / 2),
                                       static_cast<int32_t>((int64_t{visible.lTop} + visible.lBottom) / 2));
    if (!m_Window.IsValid() || levelChanged)
        PlaceWindow(centre);
    const Library::LONGRECT aligned = visible.GetAlignedDenormalized(cell, cell);
    // Both rectangles are compared as normalised copies, since either may run past the 180th
    // meridian. While the window still holds the aligned area it stays put, and panning inside it
    // keeps the cells already uploaded.
    Library::LONGRECT window = m_Window;
    window.NormalizeRange();
    Library::LONGRECT wanted = aligned;
    wanted.NormalizeRange();
    if (!window.IncludesAllOf(wanted))
        PlaceWindow(centre);
    m_CoveringGrid.UpdateSorted(centre, aligned, cell, cell);
    UpdateShaderInputs();
    UpdateNormalMap();
}

bool C3DMapNormalmap::InitTexture()
{
    const int size = ms_nNormalmapSize;
    // A heightmap with another number of samples per cell changes the cell grid, so the
    // placeholder and the states are made anew.
    const bool set = m_Placeholder.GetData() != nullptr && m_nCellsPerSide > 0 &&
                     m_Placeholder.GetInfo().m_vecMipMaps.front().m_nWidth == static_cast<uint32_t>(m_nCellSamples);
    if (!set)
    {
        using Library::C3DTypes;
        if (ms_eNormalmapFormat != C3DTypes::PfRGBA8888 && ms_eNormalmapFormat != C3DTypes::PfRGB565)
            ms_eNormalmapFormat = C3DTypes::PfRGB565;
        if (!m_Texture.Supports(ms_eNormalmapFormat))
            ms_eNormalmapFormat = ms_eNormalmapFormat == C3DTypes::PfRGB565 ? C3DTypes::PfRGBA8888 : C3DTypes::PfRGB565;
        m_Placeholder.Create(ms_eNormalmapFormat, m_nCellSamples, m_nCellSamples, nullptr, 1, true);
        if (ms_eNormalmapFormat == C3DTypes::PfRGB565)
            FillImage(m_Placeholder, kFlat565);
        else
            FillImage(m_Placeholder, kFlat8888);
        // With 64 samples a cell, 2048 texels give 32 cells per side and 1024 states.
        m_nCellsPerSide = size / m_nCellSamples;
        m_vecCellStates.assign(static_cast<size_t>(m_nCellsPerSide) * m_nCellsPerSide, CsEmpty);
        m_bCellsValid = false;
    }
    bool remade = false;
    if (!m_Texture.Acquire(ms_eNormalmapFormat, size, remade))
    {
        m_bCellsValid = false;
        return false;
    }
    // A remade texture holds none of the earlier uploads, so the states no longer describe it.
    if (remade)
        m_bCellsValid = false;
    return true;
}

void C3DMapNormalmap::PlaceWindow(const Library::LONGPOSITION& centre)
{
    const int span = ms_nNormalmapSize * (m_nSampleSpan << m_nLevel);
    m_Window = GetCoveringRect(span, centre, (m_nCellSamples * m_nSampleSpan) << m_nLevel);
    // The same row and column now stand for other ground, so every state is void.
    m_bCellsValid = false;
}

void C3DMapNormalmap::UpdateShaderInputs()
{
    m_Texture.SetWindow(m_Window, ms_nNormalmapSize);
}

void C3DMapNormalmap::ClearNormalMapCells()
{
    // Only the states are reset; the texels keep their old content until a cell is uploaded over
    // them.
    std::fill(m_vecCellStates.begin(), m_vecCellStates.end(), CsEmpty);
    m_bCellsValid = true;
}

void C3DMapNormalmap::UpdateNormalMap()
{
    if (!m_bCellsValid)
        ClearNormalMapCells();
    if (!IsValidRect(m_Window))
    {
        OnInvalidRange();
        return;
    }
    const int64_t cell = int64_t{m_nCellSamples * m_nSampleSpan} << m_nLevel;
    for (const Library::LONGRECT& rect : m_CoveringGrid.m_vecCells)
    {
        // Offsets count from the window's north-west corner. With cells of 15360, a cell 46080
        // east and 15360 south of it is column 3, row 1, state 35 of a table 32 wide. Cells
        // outside the window or off its grid are skipped.
        const int64_t east = int64_t{rect.lLeft} - m_Window.lLeft;
        const int64_t south = int64_t{m_Window.lTop} - rect.lTop;
        if (east < 0 || south < 0 || east % cell != 0 || south % cell != 0 || east / cell >= m_nCellsPerSide ||
            south / cell >= m_nCellsPerSide)
            continue;
        const int column = static_cast<int>(east / cell);
        const int row = static_cast<int>(south / cell);
        uint8_t& state = m_vecCellStates[static_cast<size_t>(row) * m_nCellsPerSide + column];
        // Waiting cells pass this test, so their heights are asked for again in each update until
        // they arrive.
        if (state == CsNoNormals || state == CsFinal)
            continue;
        Library::ResPtr<Library::CImage> heights = m_Heightmap.LoadCell(rect.lLeft, rect.lBottom, m_nLevel);
        // Null means the cell is not loaded yet; an image without data means it is loaded but has
        // no normal map, which ends the retries.
        const Library::CImage* normals = m_Heightmap.GetCellNormalmap(heights);
        if (normals != nullptr && normals->GetData() != nullptr)
        {
            state = CsFinal;
            Upload(*normals, row, column);
        }
        else if (normals != nullptr)
        {
            // A waiting cell already shows the placeholder, so only an empty one needs the upload.
            if (state == CsEmpty)
                Upload(m_Placeholder, row, column);
            state = CsNoNormals;
        }
        else if (state == CsEmpty)
        {
            state = CsWaiting;
            Upload(m_Placeholder, row, column);
        }
    }
}

void C3DMapNormalmap::OnInvalidRange()
{
    // Goes over the whole texture, not just the visible cells. Marking them final makes this a
    // single pass: later updates upload nothing until the states are cleared.
    for (int row = 0; row < m_nCellsPerSide; ++row)
    {
        for (int column = 0; column < m_nCellsPerSide; ++column)
        {
            uint8_t& state = m_vecCellStates[static_cast<size_t>(row) * m_nCellsPerSide + column];
            if (state == CsFinal)
                continue;
            state = CsFinal;
            Upload(m_Placeholder, row, column);
        }
    }
}

void C3DMapNormalmap::Upload(const Library::CImage& image, int row, int column)
{
    const int x = m_nCellSamples * column;
    const int y = m_nCellSamples * row;
    // The placeholder is already in the texture's format and goes straight through; only RGBA cell
    // images for an RGB565 texture take the detour, through a member image.
    if (image.GetPixelFormat() == Library::C3DTypes::PfRGBA8888 && ms_eNormalmapFormat == Library::C3DTypes::PfRGB565)
    {
        ConvertTo565(image, m_Converted);
        m_Texture.Upload(m_Converted, x, y);
        return;
    }
    m_Texture.Upload(image, x, y);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::C3DMapNormalmap, Root::CBaseObject)
END_REGISTER_CLASS()
