/*
 * Prepares a container writer for a height map in which chosen blocks are stored as images. For
 * each image kind in use it derives the common first bytes from a sample image and adds them to
 * the map's shared prefix blocks, then encodes the map and registers an encoder for each chosen
 * block. Those encoders drop the prefix from their image and put its index in front.
 */
#include "MapWriter/Terrain/HeightMapContainer.h"

#include "MapWriter/Codecs/ImageCodecs.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr size_t kPrefixSize = 8;

Bytes EncodeImage(EHeightMapImage image, const Bytes& plain)
{
    // The image is a single row, so its width follows from the number of bytes.
    const auto width = static_cast<unsigned int>(plain.size());
    switch (image)
    {
    case EHeightMapImage::Png:
    {
        if (plain.size() % 4 != 0)
            throw std::invalid_argument("height map: a PNG block's length is not a multiple of 4");
        Bytes rgba = plain;
        // The content is in blue, green, red, alpha order while the encoder takes RGBA. Bytes 10
        // 20 30 40 are passed on as 30 20 10 40, and decoding to the content's order restores
        // them.
        for (size_t pixel = 0; pixel < rgba.size(); pixel += 4)
            std::swap(rgba[pixel], rgba[pixel + 2]);
        return EncodePng(width / 4, 1, EPngLayout::Rgba, rgba);
    }
    case EHeightMapImage::Jpeg:
        return EncodeJpeg(width, 1, 1, plain, 100);
    case EHeightMapImage::Jpeg2000:
        return EncodeJpeg2000(width, 1, 8, {std::vector<int>(plain.begin(), plain.end())},
                              EJpeg2000Container::Codestream);
    }
    throw std::invalid_argument("height map: unknown image kind");
}

// What every image of the kind begins with: the PNG signature, JPEG's SOI and JFIF marker, JPEG 2000's SOC and
// SIZ marker with the SIZ length of one component.
Bytes PrefixOf(EHeightMapImage image)
{
    // Four bytes are the shortest non-empty content that the PNG branch accepts.
    const Bytes sample = EncodeImage(image, Bytes(4, 0x80));
    return Bytes(sample.begin(), sample.begin() + kPrefixSize);
}

MapFileWriter::CustomEncoder BlockEncoder(EHeightMapImage image, Bytes prefix, uint8_t index)
{
    // Captures by value, since the encoder outlives this call.
    return [image, prefix = std::move(prefix), index](const Bytes& plain)
    {
        const Bytes file = EncodeImage(image, plain);
        // The prefix is cut off and replaced by an index, so an image that starts differently
        // could not be put together again.
        if (!std::equal(prefix.begin(), prefix.end(), file.begin(), file.begin() + kPrefixSize))
            throw std::runtime_error("height map: an image does not begin with its kind's shared prefix");
        // One index byte plus the image without its prefix: an image of 100 bytes is stored in 93.
        Bytes block(1 + file.size() - kPrefixSize);
        block[0] = index;
        std::copy(file.begin() + kPrefixSize, file.end(), block.begin() + 1);
        return block;
    };
}
}  // namespace

MapFileWriter HeightMapFileWriter(HeightMap map, const HeightMapContainer& container)
{
    // The set removes duplicates and sorts by enumerator, which fixes the order of the prefix
    // blocks.
    std::set<EHeightMapImage> kinds;
    for (const auto& [block, coding] : container.imageBlocks)
        kinds.insert(coding.image);
    if (!kinds.empty() && !map.sharedPrefixBlocks.empty())
        throw std::invalid_argument("height map: shared prefix blocks are the writer's when blocks are image-coded");

    std::map<EHeightMapImage, uint8_t> indexes;
    for (const EHeightMapImage kind : kinds)
    {
        indexes[kind] = static_cast<uint8_t>(map.sharedPrefixBlocks.size());
        map.sharedPrefixBlocks.push_back(PrefixOf(kind));
    }

    MapFileWriter writer(EMapFileTag::MapC, container.blockLength);
    // Must come after the prefix blocks are added, because they are encoded as part of the
    // content.
    writer.SetContent(EncodeHeightMap(map));
    for (const auto& [block, coding] : container.imageBlocks)
    {
        const uint8_t index = indexes.at(coding.image);
        // An overriding index changes only the stored byte; the prefix that is checked and cut off
        // is still that of the block's kind.
        writer.SetCustomBlock(
            block, BlockEncoder(coding.image, map.sharedPrefixBlocks[index], coding.prefixIndex.value_or(index)));
    }
    return writer;
}
}  // namespace MapWriter
