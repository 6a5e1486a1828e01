#pragma once

#include <cstdint>
#include <vector>

namespace Library
{
class CTexture;
}  // namespace Library

namespace MorvaTest
{
// The RGBA bytes of a texture's level 0 as GL holds them, row 0 first (the texture's first row), read through a
// framebuffer it is attached to: the way at ES 2 too, which has no texture read. Empty when the texture cannot be
// attached.
std::vector<uint8_t> ReadTexturePixels(const Library::CTexture& texture);
}  // namespace MorvaTest
