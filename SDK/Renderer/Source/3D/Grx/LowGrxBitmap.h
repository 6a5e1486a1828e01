#pragma once

#include "PAL/GraphicsGrx/HPixmap.h"

#include <cstdint>
#include <string>

namespace Renderer
{
// Image files held in memory turned into pixmaps (PAL::Graphics::HPIXMAP__, released with
// CLowGrx::GrxDeletePixmap), and pixmaps written as BMP files. BMP is decoded here; PNG, JPEG and JPEG 2000 through
// the library's codecs. Every size is taken from the file's bytes and checked against them: a side above
// kMaxBitmapSide, or a pixel block the data does not hold, gives no pixmap.
//
//   PAL::Graphics::HPIXMAP__* pixmap = Renderer::LowGrxLoadBitmap(bytes.data(), bytes.size());
//   if (pixmap != nullptr) { ...; CLowGrx::GrxDeletePixmap(pixmap); }
inline constexpr uint32_t kMaxBitmapSide = 16384;

// Null for a depth other than 8, 16, 24 or 32, or sides above kMaxBitmapSide; size receives stride x height.
PAL::Graphics::HPIXMAP__* LowGrxCreatePixmap(uint32_t width, uint32_t height, int bitsPerPixel, int headerHeight,
                                             uint32_t* size);
// Decodes by the first bytes: PNG, JPEG, BMP or JPEG 2000; null for anything else or undecodable data, and then,
// when asked, why ("a BMP of 16 bits per pixel: 8, 24 or 32 are read").
PAL::Graphics::HPIXMAP__* LowGrxLoadBitmap(const unsigned char* data, unsigned int size,
                                           std::string* refusal = nullptr);
PAL::Graphics::HPIXMAP__* LowGrxLoadBmp(const unsigned char* data, unsigned int size, std::string* refusal = nullptr);
PAL::Graphics::HPIXMAP__* LowGrxLoadPng(const unsigned char* data, unsigned int size);
PAL::Graphics::HPIXMAP__* LowGrxLoadJpeg(const unsigned char* data, unsigned int size);
PAL::Graphics::HPIXMAP__* LowGrxLoadJpeg2000(const unsigned char* data, unsigned int size);
// A BMP file of the pixmap's rows as stored; false when the file cannot be created.
bool LowGrxSavePixmap(const PAL::Graphics::HPIXMAP__* pixmap, const char* path);
}  // namespace Renderer
