/*
 * Checks how images are laid out in memory, loaded from file bytes, converted and decompressed.
 * Pictures are built in memory by the MorvaTest helpers or written out as literal bytes, go
 * through CImage::Create or CImage::Load, and are judged by the mip level table and the raw pixel
 * bytes. The DXT decoder is called directly, once for its size rules and once against libsquish as
 * a reference. Refused input is tested beside accepted input, so the bounds checks are part of
 * what is fixed here.
 */
#include "Support/GL/TextureFiles.h"

#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/dds/DXTDecompress.h"

#include <gtest/gtest.h>

#include <squish.h>

#include <cstring>
#include <random>

namespace
{
using Library::C3DTypes;
using Library::CImage;
using Library::CTextureFile;

// Rows are padded to 4 bytes: 5 RGB pixels take 15, so the pitch is 16 and three rows make 48. The
// next level is 2 x 1, 6 bytes padded to 8, which puts the third at 48 + 8 = 56. Sides halve
// rounding down but stay at least 1.
TEST(Image, CreatePadsRowsAndHalvesLevels)
{
    CImage image;
    ASSERT_TRUE(image.Create(C3DTypes::PfRGB888, 5, 3, nullptr, 3, true));
    const auto& levels = image.GetInfo().m_vecMipMaps;
    ASSERT_EQ(3u, levels.size());
    EXPECT_EQ(16u, levels[0].m_nPitch);
    EXPECT_EQ(48u, levels[0].m_nSize);
    EXPECT_EQ(2u, levels[1].m_nWidth);
    EXPECT_EQ(48u, levels[1].m_nOffset);
    EXPECT_EQ(56u, levels[2].m_nOffset);
    // A compressed format cannot be created this way, and the refusal also drops the earlier
    // image, so the format reads unknown afterwards. Zero levels are refused as well.
    EXPECT_FALSE(image.Create(C3DTypes::PfDXT5, 4, 4, nullptr, 1, true));
    EXPECT_EQ(C3DTypes::PfUnknown, image.GetPixelFormat());
    EXPECT_FALSE(image.Create(C3DTypes::PfRGBA8888, 4, 4, nullptr, 0, true));
}

// Only the detected format's header is required: a 5 x 5 alpha block is 12 + 5 x 8 bytes.
TEST(Image, SmallRawFilesLoad)
{
    // The bound of 128 is the length of a DDS file's magic and header, so a loader that insisted
    // on that many bytes up front would turn this 52-byte file away.
    const MorvaTest::Bytes a8 = MorvaTest::A8File(MorvaTest::Checker(5, 5, 1, 0xFF000000u, 0x40000000u));
    ASSERT_LT(a8.size(), 128u);
    CImage image;
    ASSERT_TRUE(image.Load(a8, 0, 0, true, false, false));
    EXPECT_EQ(C3DTypes::PfA8, image.GetPixelFormat());
    const auto& level = image.GetInfo().m_vecMipMaps.front();
    // The level is whole rows of its pitch.
    EXPECT_EQ(8u, level.m_nPitch);
    EXPECT_EQ(40u, level.m_nSize);
}

// Headers that ask for more than the file holds are refused before anything is sized from them.
TEST(Image, HeadersBeyondTheFileAreRefused)
{
    MorvaTest::Bytes a8(12, 0);
    CTextureFile::CreateHeaderA8(a8.data(), C3DTypes::PfA8, 32768, 32768);
    CImage image;
    EXPECT_FALSE(image.Load(a8, 0, 0, true, false, false));
    // 0x40000000 pixels of 4 bytes are 2^32 bytes a row, which is 0 in 32-bit arithmetic. A size
    // check done in 32 bits would find that the 16 bytes after the header are enough, so the sizes
    // must be compared without wrapping.
    MorvaTest::Bytes rgba(12 + 16, 0);
    CTextureFile::CreateHeaderA8(rgba.data(), C3DTypes::PfRGBA8888, 0x40000000u, 0x40000000u);
    EXPECT_FALSE(image.Load(rgba, 0, 0, true, false, false));
    MorvaTest::Bytes dds = MorvaTest::DdsFile(MorvaTest::Checker(8, 8, 2, 0xFF0000FFu, 0xFFFFFFFFu), C3DTypes::PfDXT1, 1);
    // One byte short is enough for a refusal: the last block would be read past the end of the
    // buffer.
    dds.resize(dds.size() - 1);
    EXPECT_FALSE(image.Load(dds, 0, 0, true, false, false));
    EXPECT_FALSE(image.IsValid());
}

TEST(Image, BgraFilesKeepTheirFormatWithSwappedBytes)
{
    MorvaTest::CPicture picture = MorvaTest::Checker(4, 4, 1, 0x40302010u, 0x40302010u);
    const MorvaTest::Bytes dds = MorvaTest::DdsFile(picture, C3DTypes::PfBGRA8888, 1);
    CImage image;
    ASSERT_TRUE(image.Load(dds, 0, 0, true, false, false));
    EXPECT_EQ(C3DTypes::PfBGRA8888, image.GetPixelFormat());
    // Pixel 5 of a 4 pixel wide image is column 1 of row 1, so the test also reads beyond the
    // first row.
    const uint8_t* pixel = image.GetData() + 4 * 5;
    EXPECT_EQ(0x10, pixel[0]);
    EXPECT_EQ(0x20, pixel[1]);
    EXPECT_EQ(0x30, pixel[2]);
    EXPECT_EQ(0x40, pixel[3]);
}

// Channels are cut to their top bits, not rounded. For 5551, 255 gives 31, 128 gives 16 and 7
// gives 0: 31 << 11 | 16 << 6 = 0xFC00, where rounding would turn the 7 into 1. For 4444 the same
// bytes give 15, 8, 0, 0, which is 0xF800.
TEST(Image, ConvertKeepsTheHighBits)
{
    const uint8_t rgba[4] = {255, 128, 7, 0};
    CImage image;
    ASSERT_TRUE(image.Create(C3DTypes::PfRGBA8888, 1, 1, rgba, 1, true));
    // Taken before the first conversion, so the second one also starts from the 8-bit channels and
    // not from the 5551 result.
    CImage copy = image.Copy();
    ASSERT_TRUE(image.Convert(C3DTypes::PfRGBA5551));
    uint16_t packed = 0;
    std::memcpy(&packed, image.GetData(), 2);
    EXPECT_EQ(0xFC00, packed);
    ASSERT_TRUE(copy.Convert(C3DTypes::PfRGBA4444));
    std::memcpy(&packed, copy.GetData(), 2);
    EXPECT_EQ(0xF800, packed);
    EXPECT_FALSE(copy.Convert(C3DTypes::PfRGB565));
}

TEST(Image, DecompressedSizes)
{
    // DXT1 decodes to 3 bytes a pixel, and levels smaller than a block are counted as a whole 4 x
    // 4 block: 192 + 48 + 48 + 48 = 336.
    EXPECT_EQ(336u, Library::DXTGetDecompressedSize(1, 8, 8, 4));
    MorvaTest::Bytes blocks(16, 0);
    // Room for a whole decoded block of 4 x 4 x 4 bytes, although the callback reports the 2 x 2
    // level by its real extent: pitch 2 x 4 = 8, size 16.
    std::vector<uint8_t> out(64, 0);
    uint32_t pitch = 0;
    uint32_t size = 0;
    ASSERT_TRUE(Library::DXTDecompress(3, blocks.data(), blocks.size(), 2, 2, 1, out.data(),
                                       [&](int, uint32_t levelSize, uint32_t levelPitch, uint32_t) {
                                           size = levelSize;
                                           pitch = levelPitch;
                                       }));
    EXPECT_EQ(8u, pitch);
    EXPECT_EQ(16u, size);
    // A DXT5 block is 16 bytes, so 15 cannot hold even this small level.
    EXPECT_FALSE(Library::DXTDecompress(3, blocks.data(), 15, 2, 2, 1, out.data(), [](int, uint32_t, uint32_t, uint32_t) {}));
}

// The software decoder against libsquish on seeded random blocks: every pixel within one step of squish's own
// rounding of the interpolated colours and alphas.
TEST(Image, DxtDecodingMatchesLibsquish)
{
    // The fixed seed gives the same blocks in each run, so a failure can be repeated.
    std::mt19937 random(64);
    for (int type : {1, 2, 3})
    {
        SCOPED_TRACE(type);
        const int flags = type == 1 ? squish::kDxt1 : type == 2 ? squish::kDxt3 : squish::kDxt5;
        std::vector<uint8_t> blocks(16 * 16 * (type == 1 ? 8 : 16));
        for (uint8_t& byte : blocks)
            byte = static_cast<uint8_t>(random());
        std::vector<uint8_t> reference(64 * 64 * 4);
        squish::DecompressImage(reference.data(), 64, 64, blocks.data(), flags);
        std::vector<uint8_t> decoded(Library::DXTGetDecompressedSize(type, 64, 64, 1));
        ASSERT_TRUE(Library::DXTDecompress(type, blocks.data(), blocks.size(), 64, 64, 1, decoded.data(),
                                           [](int, uint32_t, uint32_t, uint32_t) {}));
        // Squish writes 4 bytes a pixel, while the decoder writes 3 for DXT1. A row of 64 x 3 =
        // 192 bytes is already a multiple of 4, so pixels can be indexed without a pitch.
        const int bytes = type == 1 ? 3 : 4;
        int worst = 0;
        int transparentBlack = 0;
        for (int p = 0; p < 64 * 64; ++p)
        {
            // DXT1's fourth colour of a three-colour block is white here, transparent black in squish.
            if (type == 1 && reference[4 * p + 3] == 0)
            {
                ++transparentBlack;
                continue;
            }
            for (int c = 0; c < bytes; ++c)
                worst = std::max(worst, std::abs(decoded[bytes * p + c] - reference[4 * p + c]));
        }
        // The count proves that the skipped case did occur in the DXT1 blocks.
        EXPECT_LE(worst, 1);
        if (type == 1)
            EXPECT_GT(transparentBlack, 0);
    }
}
}  // namespace
