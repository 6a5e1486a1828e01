#pragma once

#include "Library/Source/Compression/CLowLzw.h"

#include <memory>

namespace Library::Detail
{
// A JPEG decoded by libjpeg: 8-bit grey or 24-bit RGB rows, top row first.
class JpegDescriptor : public CLowLzw::IPixmapDescriptor
{
public:
    // Empty for anything libjpeg rejects, and for data it would only decode by guessing (truncated or
    // corrupt entropy-coded data).
    static std::unique_ptr<CLowLzw::IPixmapDescriptor> Decode(const void* data, unsigned int size);

    JpegDescriptor(unsigned int width, unsigned int height, unsigned int bpp, std::unique_ptr<unsigned char[]> pixels);

    unsigned int GetWidth() const override { return m_uWidth; }
    unsigned int GetHeight() const override { return m_uHeight; }
    unsigned int GetBpp() const override { return m_uBpp; }
    unsigned int GetDataSize() const override;
    void GetData(void* target) const override;

private:
    unsigned int m_uWidth;
    unsigned int m_uHeight;
    unsigned int m_uBpp;
    std::unique_ptr<unsigned char[]> m_pPixels;
};
}  // namespace Library::Detail
