#pragma once

#include "Map/Source/Map/Objects/NinePatch/NinePatchConfig.h"

#include <cstdint>
#include <functional>

namespace Map
{
class NinePatchImage;

// The cache key of a nine-patch texture: the image's config and the serial of its pixel buffer (0 without pixels).
// Images over one buffer with equal configs share a texture. The serial, not the buffer's address, tells buffers
// apart: an address comes back once its buffer is freed, and a new image there would draw the old texture.
struct NinePatchTextureKey
{
    NinePatchTextureKey() = default;
    explicit NinePatchTextureKey(const NinePatchImage& image);

    bool operator==(const NinePatchTextureKey& other) const;
    uint32_t Hash() const;

    NinePatchConfig m_Config;
    uint64_t m_nPixelsId = 0;
};
}  // namespace Map

template <> struct std::hash<Map::NinePatchTextureKey>
{
    size_t operator()(const Map::NinePatchTextureKey& key) const noexcept { return key.Hash(); }
};
