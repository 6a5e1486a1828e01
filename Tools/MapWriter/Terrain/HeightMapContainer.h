#pragma once

#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Terrain/HeightMapFile.h"

#include <map>
#include <optional>

// A height map as its file holds it: a "MAPC" container whose image-coded blocks go to the height map's own
// decoder and whose other blocks are raw LZMA. An image-coded block is stored as
//
//   0  prefix index  u8     one of the header's shared prefix blocks
//   1  rest                 the image file without its first sharedBlockSize bytes
//
// and decodes to the image's pixel data, which is the block's content: JPEG 2000 and JPEG images are one
// 8-bit grey row, one sample per byte (JPEG is lossy: exact only for flat content); PNG images are one RGBA row
// whose pixels, decoded as blue, green, red, alpha, give four bytes each (the block length a multiple of 4).
// The shared prefix blocks are the writer's: for every image kind in use, in the order of EHeightMapImage, the
// first 8 bytes that all images of the kind begin with.
namespace MapWriter
{
enum class EHeightMapImage
{
    Png,
    Jpeg,
    Jpeg2000,
};

struct HeightMapImageBlock
{
    EHeightMapImage image = EHeightMapImage::Jpeg2000;
    // Stored instead of the index of the kind's prefix block (an index that names no block).
    std::optional<uint8_t> prefixIndex;
};

struct HeightMapContainer
{
    uint32_t blockLength = 4096;
    std::map<uint32_t, HeightMapImageBlock> imageBlocks;
};

// The container writer over the map's content, the shared prefix blocks filled in; its knobs make lying blocks
// (SetBlockPlain: an image that decodes to more than the block length). Throws std::invalid_argument when
// the map already has shared prefix blocks while blocks are image-coded.
MapFileWriter HeightMapFileWriter(HeightMap map, const HeightMapContainer& container);
}  // namespace MapWriter
