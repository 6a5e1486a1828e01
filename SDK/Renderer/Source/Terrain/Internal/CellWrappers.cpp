#include "Renderer/Source/Terrain/Internal/CellWrappers.h"

int16_t* HeightPixels(Library::CImage& image, int side)
{
    const std::vector<Library::CImage::CMipMapInfo>& levels = image.GetInfo().m_vecMipMaps;
    if (image.GetPixelFormat() != Library::C3DTypes::PfInt16 || levels.empty() ||
        levels.front().m_nWidth != static_cast<uint32_t>(side) || levels.front().m_nHeight != static_cast<uint32_t>(side))
        return nullptr;
    return reinterpret_cast<int16_t*>(image.GetData());
}

namespace
{
int16_t* CreateHeights(Library::CImage& image, int side)
{
    if (side < 1 || !image.Create(Library::C3DTypes::PfInt16, side, side, nullptr, 1, /*allocate=*/true))
        return nullptr;
    return HeightPixels(image, side);
}
}  // namespace

int16_t* CellWrapper::CreateBuffer(int side)
{
    return CreateHeights(m_Cell, side);
}

void CellWrapper::SetData(int minimum, int maximum, const Library::CIso& iso, int samples)
{
    m_Cell.m_fMinZ = static_cast<float>(minimum);
    m_Cell.m_fMaxZ = static_cast<float>(maximum);
    m_Cell.m_nSize = samples;
    m_Iso = iso;
}

int16_t* CellWrapper2::CreateBuffer(int side)
{
    return CreateHeights(m_Image, side);
}

void CellWrapper2::SetData(int /*minimum*/, int /*maximum*/, const Library::CIso& /*iso*/, int samples)
{
    m_nSamples = samples;
}
