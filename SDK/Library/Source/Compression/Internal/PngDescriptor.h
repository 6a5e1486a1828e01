#pragma once

#include "Library/Source/Compression/CLowLzw.h"

#include <memory>

namespace Library::Detail
{
// A PNG decoded by libpng to 8-bit RGBA, kept in the layout GetData hands out: bottom row first, each pixel
// blue, green, red, alpha.
class PngDescriptor : public CLowLzw::IPixmapDescriptor
{
public:
    static std::unique_ptr<CLowLzw::IPixmapDescriptor> Decode(const void* data, unsigned int size);

    PngDescriptor(unsigned int width, unsigned int height, std::unique_ptr<unsigned char[]> pixels);

    unsigned int GetWidth() const override { return m_uWidth; }
    unsigned int GetHeight() const override { return m_uHeight; }
    unsigned int GetBpp() const override { return 32; }
    unsigned int GetDataSize() const override { return m_uWidth * m_uHeight * 4; }
    void GetData(void* target) const override;

private:
    unsigned int m_uWidth;
    unsigned int m_uHeight;
    std::unique_ptr<unsigned char[]> m_pPixels;
};
}  // namespace Library::Detail
