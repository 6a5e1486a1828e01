/*
 * Checks height maps at two stages: the plain content that EncodeHeightMap lays out, and the
 * block-compressed file that HeightMapFileWriter makes of it. The plain tests read fields at fixed
 * offsets, in the newer and the older layout, and with header values overridden. The container
 * tests fetch stored blocks through the file's block table, put back the prefix that was cut off,
 * and compare the image with the plain content.
 */
#include "MapWriter/Codecs/ImageCodecs.h"
#include "MapWriter/Terrain/HeightMapContainer.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>
#include <png.h>

#include <stdexcept>

namespace
{
using MapWriter::Bytes;
using MapWriter::EHeightMapImage;
using MapWriter::HeightMap;
using MapWriter::HeightMapLevel;
using MorvaTest::I32At;
using MorvaTest::Slice;
using MorvaTest::U32At;

// Makes a square level with a single row, so the column count equals the number of cells. The
// cells start empty, which the encoder writes as offset 0.
HeightMapLevel Level(int32_t left, int32_t bottom, int32_t extent, size_t cells)
{
    HeightMapLevel level;
    level.left = left;
    level.bottom = bottom;
    level.right = left + extent;
    level.top = bottom + extent;
    level.columns = static_cast<int32_t>(cells);
    level.rows = 1;
    level.cells.resize(cells);
    return level;
}

TEST(HeightMapTest, HeaderLevelRecordsSharedBlocksAndLevelZerosTable)
{
    // Three levels and two shared blocks of 100 bytes: level 0's table at 20 + 28 × 3 + 2 × 100 = 304.
    HeightMap map;
    map.levels = {Level(100, 200, 30720, 2), Level(100, 200, 61440, 1), Level(100, 200, 122880, 1)};
    // Heights are packed as signed 16-bit little-endian values: -2 becomes FE FF and 0x1234
    // becomes 34 12.
    map.levels[0].cells[1] = MapWriter::PackHeights({-2, 0x1234});
    map.levels[2].cells[0] = Bytes{9};
    map.sharedPrefixBlocks = {Bytes(100, 0xA1), Bytes(100, 0xB2)};
    const Bytes bytes = MapWriter::EncodeHeightMap(map);

    // left, bottom, right, top, columns, rows, cell size, spacing, levels, blocks, block size, tag
    const int32_t header[] = {100, 200, 30820, 30920, 2, 1, 16, 240, 3, 2, 100, 0x564A5032};
    // These twelve fields fill bytes 0 to 47 and describe level 0 itself, so only levels 1 and 2
    // have records of their own, at 48 and 76. The shared blocks then start at 104.
    for (size_t field = 0; field < std::size(header); ++field)
        EXPECT_EQ(I32At(bytes, 4 * field), header[field]) << "header field at " << 4 * field;
    // Level records: left, top, right, bottom, columns, rows, table offset.
    EXPECT_EQ(I32At(bytes, 48 + 4), 200 + 61440);
    EXPECT_EQ(I32At(bytes, 48 + 12), 200);
    // Level 0's two cells take 8 bytes of table and level 1's single cell 4 more, hence 304 + 8
    // and 304 + 12.
    EXPECT_EQ(I32At(bytes, 48 + 24), 304 + 8);
    EXPECT_EQ(I32At(bytes, 76 + 24), 304 + 12);
    EXPECT_EQ(Slice(bytes, 104, 100), Bytes(100, 0xA1));
    EXPECT_EQ(Slice(bytes, 204, 100), Bytes(100, 0xB2));
    // Cell tables: level 0 (2 cells), level 1 (1), level 2 (1); then the data of the cells that have some.
    EXPECT_EQ(U32At(bytes, 304), 0u);
    // The four table entries end at 304 + 4 × 4 = 320, where the first data stands. Its four bytes
    // put the next cell's data at 324.
    EXPECT_EQ(U32At(bytes, 308), 320u);
    EXPECT_EQ(U32At(bytes, 312), 0u);
    EXPECT_EQ(U32At(bytes, 316), 324u);
    EXPECT_EQ(Slice(bytes, 320, 5), (Bytes{0xFE, 0xFF, 0x34, 0x12, 9}));
    EXPECT_EQ(bytes.size(), 325u);
}

TEST(HeightMapTest, OlderLayoutKeepsTwentyEightHeaderBytesAndItsTableBehindThem)
{
    HeightMap map;
    map.tag = MapWriter::HeightMapLayout::kOlderTag;
    map.levels = {Level(0, 0, 100, 1)};
    map.levels[0].cells[0] = Bytes{1, 2};
    const Bytes bytes = MapWriter::EncodeHeightMap(map);
    // The one table entry stands at 28, so the data starts at 28 + 4 = 32 and its two bytes end
    // the file at 34.
    EXPECT_EQ(U32At(bytes, 28), 32u);
    EXPECT_EQ(bytes.size(), 34u);

    // The older layout takes one level only; a second is refused.
    map.levels.push_back(Level(0, 0, 200, 1));
    EXPECT_THROW(MapWriter::EncodeHeightMap(map), std::invalid_argument);
}

TEST(HeightMapTest, KnobsWriteHeaderCountsThatLie)
{
    HeightMap map;
    map.levels = {Level(0, 0, 100, 1)};
    map.cellSize = 32;
    map.spacing = 250;
    // The map still has one level and no shared blocks: these values change the header fields
    // alone.
    map.levelCount = 6;
    map.sharedBlockCount = 0x7FFFFFFF;
    map.sharedBlockSize = 0x7FFFFFFF;
    const Bytes bytes = MapWriter::EncodeHeightMap(map);
    EXPECT_EQ(I32At(bytes, 24), 32);
    EXPECT_EQ(I32At(bytes, 28), 250);
    EXPECT_EQ(I32At(bytes, 32), 6);
    EXPECT_EQ(I32At(bytes, 36), 0x7FFFFFFF);
    EXPECT_EQ(I32At(bytes, 40), 0x7FFFFFFF);
}

// The stored record of block i of a block-compressed file.
Bytes StoredBlock(const Bytes& file, uint32_t block)
{
    // The word at offset 4 locates the table of four-byte block entries. An entry's top bit is a
    // flag and must be masked off before the rest serves as an offset; the record there starts
    // with its 16-bit length.
    const uint32_t entry = U32At(file, U32At(file, 4) + 4 * block);
    const uint32_t record = entry & 0x7FFFFFFFu;
    const size_t size = file.at(record) | file.at(record + 1) << 8;
    return Slice(file, record + 2, size);
}

// The pixels of a PNG as blue, green, red, alpha.
Bytes DecodePngAsBgra(const Bytes& png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // The format must be set after the read has begun, which fills in the file's own format, and
    // before PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_BGRA;
    Bytes pixels(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    return pixels;
}

TEST(HeightMapTest, ImageBlocksStoreTheirPrefixIndexAndTheImageWithoutItsSharedPrefix)
{
    HeightMap map;
    map.levels = {Level(0, 0, 30720, 2)};
    std::vector<int16_t> heights(16 * 16);
    for (size_t i = 0; i < heights.size(); ++i)
        heights[i] = static_cast<int16_t>(i * 37);
    map.levels[0].cells = {MapWriter::PackHeights(heights), MapWriter::PackHeights(heights)};
    MapWriter::HeightMapContainer container;
    container.blockLength = 64;
    // An empty second member leaves the prefix index to the writer. The 7 replaces the index 1
    // that the JPEG block would otherwise get.
    container.imageBlocks = {
        {0, {EHeightMapImage::Png, {}}}, {1, {EHeightMapImage::Jpeg2000, {}}}, {2, {EHeightMapImage::Jpeg, 7}}};

    MapWriter::MapFileWriter writer = MapWriter::HeightMapFileWriter(map, container);
    const Bytes file = writer.Build();

    // One shared block per image kind, in kind order: PNG 0, JPEG 1, JPEG 2000 2.
    const Bytes pngPrefix = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const Bytes jpegPrefix = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F'};
    const Bytes codestreamPrefix = {0xFF, 0x4F, 0xFF, 0x51, 0x00, 0x29, 0x00, 0x00};
    // The writer was given a map without shared blocks and adds these three itself, so the
    // expected content needs them before it is encoded.
    map.sharedPrefixBlocks = {pngPrefix, jpegPrefix, codestreamPrefix};
    const Bytes content = MapWriter::EncodeHeightMap(map);
    ASSERT_EQ(writer.GetLength(), content.size());

    const Bytes png = StoredBlock(file, 0);
    ASSERT_EQ(png.at(0), 0);
    Bytes pngFile = pngPrefix;
    // The first stored byte is the prefix index; the rest continues the image after its first
    // eight bytes.
    pngFile.insert(pngFile.end(), png.begin() + 1, png.end());
    EXPECT_EQ(DecodePngAsBgra(pngFile), Slice(content, 0, 64));  // the header and the shared blocks

    const Bytes codestream = StoredBlock(file, 1);
    ASSERT_EQ(codestream.at(0), 2);
    // Block 1 covers content bytes 64 to 127, coded as an image 64 pixels wide and one high with
    // one 8-bit component.
    const Bytes row = Slice(content, 64, 64);
    const Bytes expected = MapWriter::EncodeJpeg2000(64, 1, 8, {std::vector<int>(row.begin(), row.end())},
                                                     MapWriter::EJpeg2000Container::Codestream);
    EXPECT_EQ(Slice(expected, 0, 8), codestreamPrefix);
    EXPECT_EQ(Slice(codestream, 1, codestream.size() - 1), Slice(expected, 8, expected.size() - 8));

    EXPECT_EQ(StoredBlock(file, 2).at(0), 7);                          // the lying index
    EXPECT_EQ(U32At(file, U32At(file, 4) + 4 * 3) & 0x80000000u, 0u);  // not image-coded: LZMA

    // An image that decodes to more than the block length: its width (Xsiz) is 128.
    writer.SetBlockPlain(1, Bytes(128, 0x40));
    // The cut prefix ends just before Xsiz, so those four big-endian bytes come right after the
    // index byte.
    EXPECT_EQ(Slice(writer.BuildChunk(1), 1, 4), (Bytes{0, 0, 0, 128}));
}

TEST(HeightMapTest, SharedBlocksAreTheWritersWhenBlocksAreImageCoded)
{
    HeightMap map;
    map.levels = {Level(0, 0, 100, 1)};
    map.sharedPrefixBlocks = {Bytes(8, 0)};
    MapWriter::HeightMapContainer container;
    container.imageBlocks = {{0, {EHeightMapImage::Png, {}}}};
    // Image coding needs the shared blocks for its own prefixes, so a map that brings some is
    // refused.
    EXPECT_THROW(MapWriter::HeightMapFileWriter(map, container), std::invalid_argument);
}
}  // namespace
