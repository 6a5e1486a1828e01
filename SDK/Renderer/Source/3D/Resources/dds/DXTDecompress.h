#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Library
{
// Software decoding of S3TC blocks for a GPU without them. Type 1 is DXT1 (3 bytes a pixel out: R, G, B), 2 DXT3 and
// 3 DXT5 (4 bytes: R, G, B, A). Each level is decoded into max(w, 4) x max(h, 4) pixels, its rows then packed to
// its pitch (w x bytes per pixel raised to a multiple of 4).
//
//   std::vector<uint8_t> out(DXTGetDecompressedSize(1, 64, 64, levels));
//   DXTDecompress(1, blocks, blocksSize, 64, 64, levels, out.data(), onLevel);
using DXTLevelCallback = std::function<void(int level, uint32_t size, uint32_t pitch, uint32_t offset)>;

uint64_t DXTGetDecompressedSize(int type, uint32_t width, uint32_t height, uint32_t levelCount);
uint32_t GetWidthBytes(uint32_t width, uint32_t bytesPerPixel);
// False when the blocks end before the last level, or at a DXT1 level 4 pixels wide or more whose width is no
// multiple of 4 (its rows could not be reported at its pitch); the levels decoded so far stay.
bool DXTDecompress(int type, const uint8_t* blocks, size_t blocksSize, uint32_t width, uint32_t height,
                   uint32_t levelCount, uint8_t* out, const DXTLevelCallback& onLevel);
}  // namespace Library
