/*
 * Completes a terrain cell after its own samples are in place. The border fills come first,
 * copying edge pixels and widening the height range; FillHoles then needs those borders to blend
 * from, and ComputeNormalmap reads both samples and borders, so it comes last. All of them work on
 * the one pixel buffer of (n + 2) × (n + 2) heights.
 */
#include "Renderer/Source/Terrain/CHeightmapCellImage.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <cmath>

namespace
{
float Power16(float x)
{
    x *= x;
    x *= x;
    x *= x;
    return x * x;
}

uint8_t NormalByte(float component)
{
    // Maps -1 to 0, 0 to 127 (127.5 cut off) and 1 to 255; input outside -1..1 would not fit the
    // byte.
    return static_cast<uint8_t>((component + 1.0f) * 127.5f);
}
}  // namespace

int32_t CHeightmapCellImage::GetSize(EMemTarget target) const
{
    return CImage::GetSize(target) + m_Normalmap.GetSize(target);
}

void CHeightmapCellImage::UpdateMinMax(int16_t z)
{
    if (z == kNoData)
        return;
    // Two independent tests, because in a range that starts empty (FLT_MAX, -FLT_MAX) the first
    // height has to set both ends.
    if (z < m_fMinZ)
        m_fMinZ = z;
    if (z > m_fMaxZ)
        m_fMaxZ = z;
}

void CHeightmapCellImage::FillBorder(const int16_t* neighbour, const TBorder& border)
{
    const int side = m_nSize + 2;
    int16_t* pixels = Heights();
    for (int k = 0; k < border.m_nCount; ++k)
    {
        const int dk = k * border.m_nStepColumn;
        const int rk = k * border.m_nStepRow;
        const int16_t z = neighbour != nullptr
                              ? neighbour[(border.m_nFromRow + rk) * side + border.m_nFromColumn + dk]
                              : pixels[(border.m_nOwnRow + rk) * side + border.m_nOwnColumn + dk];
        pixels[(border.m_nToRow + rk) * side + border.m_nToColumn + dk] = z;
        UpdateMinMax(z);
    }
}

void CHeightmapCellImage::FillLeftBorder(const int16_t* neighbour)
{
    const int n = m_nSize;
    // Pairs of column and row: target, neighbour's source, own source, step, then the count. For n
    // = 16 the west neighbour's column 16, its last sample column, goes to column 0, rows 1 to 16.
    FillBorder(neighbour, {0, 1, n, 1, 1, 1, 0, 1, n});
}

void CHeightmapCellImage::FillTopBorder(const int16_t* neighbour)
{
    const int n = m_nSize;
    FillBorder(neighbour, {1, 0, 1, n, 1, 1, 1, 0, n});
}

void CHeightmapCellImage::FillRightBorder(const int16_t* neighbour)
{
    const int n = m_nSize;
    FillBorder(neighbour, {n + 1, 1, 1, 1, n, 1, 0, 1, n});
}

void CHeightmapCellImage::FillBottomBorder(const int16_t* neighbour)
{
    const int n = m_nSize;
    FillBorder(neighbour, {1, n + 1, 1, 1, 1, n, 1, 0, n});
}

void CHeightmapCellImage::FillRightBottomBorder(const int16_t* neighbour)
{
    const int n = m_nSize;
    // A single pixel, which GetHeight needs as the fourth corner of the south-easternmost sample
    // square.
    FillBorder(neighbour, {n + 1, n + 1, 1, 1, n, n, 0, 0, 1});
}

void CHeightmapCellImage::FillHoles()
{
    const int last = m_nSize + 1;
    const float m = static_cast<float>(m_nSize + 2);
    int16_t* pixels = Heights();
    const auto at = [&](int column, int row) -> int16_t& { return pixels[row * (last + 1) + column]; };
    const auto positive = [](int16_t z) { return z < 0 ? 0.0f : static_cast<float>(z); };
    for (int c = 0; c <= last; ++c)
    {
        for (int r = 0; r <= last; ++r)
        {
            if (at(c, r) != kNoData)
                continue;
            // The weights favour the nearest border strongly. For n = 16, m is 18, and at column
            // 9, row 9 all four are equal, so borders of 100, 200, 300 and 400 give 250. Negative
            // heights and missing borders count as 0. The sum cannot be 0, since c and r stay
            // below m.
            const float wW = Power16((m - c) / m);
            const float wE = Power16(c / m);
            const float wN = Power16((m - r) / m);
            const float wS = Power16(r / m);
            const float blend = positive(at(0, r)) * wW + positive(at(last, r)) * wE + positive(at(c, 0)) * wN +
                                positive(at(c, last)) * wS;
            at(c, r) = static_cast<int16_t>(blend / (wW + wE + wN + wS));
        }
    }
}

void CHeightmapCellImage::ComputeNormalmap(int level, int32_t cellY)
{
    const int n = m_nSize;
    m_Normalmap.Create(Library::C3DTypes::PfRGBA8888, n, n, nullptr, 1, true);
    uint8_t* normals = m_Normalmap.GetData();
    const float s = static_cast<float>(240 << level);
    const float c = Library::GeoUnits::LongitudeScale(cellY);
    for (int j = 0; j < n; ++j)
    {
        for (int i = 0; i < n; ++i)
        {
            // The slopes are (west - east) / (2cs) and (south - north) / (2s); multiplying the
            // normal by 4cs² removes the divisions, so c may be 0. With s = 240, c = 1, west 0,
            // east 480 and no north-south slope, x = -230,400 and z = 230,400, giving bytes 37,
            // 127, 217.
            const float x = 2.0f * s * (static_cast<float>(GetZ(i - 1, j)) - static_cast<float>(GetZ(i + 1, j)));
            const float y = 2.0f * c * s * (static_cast<float>(GetZ(i, j + 1)) - static_cast<float>(GetZ(i, j - 1)));
            const float z = 4.0f * c * s * s;
            const float length = std::sqrt(x * x + y * y + z * z);
            const float scale = length > 0.0f ? 1.0f / length : 0.0f;
            uint8_t* pixel = normals + 4 * (static_cast<size_t>(j) * n + i);
            pixel[0] = NormalByte(x * scale);
            pixel[1] = NormalByte(y * scale);
            pixel[2] = NormalByte(z * scale);
            pixel[3] = 0;
        }
    }
}

BEGIN_REGISTER_CLASS(CHeightmapCellImage, Library::CImage)
END_REGISTER_CLASS()
