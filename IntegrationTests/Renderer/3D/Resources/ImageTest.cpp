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
    EXPECT_FALSE(image.Create(C3DTypes::PfDXT5, 4, 4, nullptr, 1, true));
    EXPECT_EQ(C3DTypes::PfUnknown, image.GetPixelFormat());
    EXPECT_FALSE(image.Create(C3DTypes::PfRGBA8888, 4, 4, nullptr, 0, true));
}

// Only the detected format's header is required: a 5 x 5 alpha block is 12 + 5 x 8 bytes.
TEST(Image, SmallRawFilesLoad)
{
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
    MorvaTest::Bytes rgba(12 + 16, 0);
    CTextureFile::CreateHeaderA8(rgba.data(), C3DTypes::PfRGBA8888, 0x40000000u, 0x40000000u);
    EXPECT_FALSE(image.Load(rgba, 0, 0, true, false, false));
    MorvaTest::Bytes dds = MorvaTest::DdsFile(MorvaTest::Checker(8, 8, 2, 0xFF0000FFu, 0xFFFFFFFFu), C3DTypes::PfDXT1, 1);
    dds.resize(dds.size() - 1);
    EXPECT_FALSE(image.Load(dds, 0, 0, true, false, false));
    // Sides near 2^32, whose DXT5 blocks would come to 2^64 bytes: a size that wraps to none (a fuzzer finding).
    MorvaTest::Bytes huge(128 + 16, 0);
    CTextureFile::CreateHeaderDDS(huge.data(), C3DTypes::PfDXT5, 16, 0xFFFFFFFFu, 0xFFFFFFFFu, 1);
    EXPECT_FALSE(image.Load(huge, 0, 0, false, false, false));
    EXPECT_FALSE(image.IsValid());
}

TEST(Image, BgraFilesKeepTheirFormatWithSwappedBytes)
{
    MorvaTest::CPicture picture = MorvaTest::Checker(4, 4, 1, 0x40302010u, 0x40302010u);
    const MorvaTest::Bytes dds = MorvaTest::DdsFile(picture, C3DTypes::PfBGRA8888, 1);
    CImage image;
    ASSERT_TRUE(image.Load(dds, 0, 0, true, false, false));
    EXPECT_EQ(C3DTypes::PfBGRA8888, image.GetPixelFormat());
    const uint8_t* pixel = image.GetData() + 4 * 5;
    EXPECT_EQ(0x10, pixel[0]);
    EXPECT_EQ(0x20, pixel[1]);
    EXPECT_EQ(0x30, pixel[2]);
    EXPECT_EQ(0x40, pixel[3]);
}

TEST(Image, ConvertKeepsTheHighBits)
{
    const uint8_t rgba[4] = {255, 128, 7, 0};
    CImage image;
    ASSERT_TRUE(image.Create(C3DTypes::PfRGBA8888, 1, 1, rgba, 1, true));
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
    EXPECT_EQ(336u, Library::DXTGetDecompressedSize(1, 8, 8, 4));
    MorvaTest::Bytes blocks(16, 0);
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
    EXPECT_FALSE(Library::DXTDecompress(3, blocks.data(), 15, 2, 2, 1, out.data(), [](int, uint32_t, uint32_t, uint32_t) {}));
}

// Sides from a file: one of 0xFFFFFFFF once wrapped the block count to 0 and passed the length check; a DXT1 level
// 6 pixels wide was reported at a pitch of 20 bytes over rows of 18, so a reader of its size ran past the level.
TEST(Image, DecoderRefusesSidesItCannotReport)
{
    const MorvaTest::Bytes blocks(64 * 16, 0);
    std::vector<uint8_t> out(4096, 0);
    const auto ignore = [](int, uint32_t, uint32_t, uint32_t) {};
    EXPECT_FALSE(Library::DXTDecompress(1, blocks.data(), blocks.size(), 0xFFFFFFFFu, 4, 1, out.data(), ignore));
    EXPECT_FALSE(Library::DXTDecompress(3, blocks.data(), blocks.size(), 4, 0xFFFFFFFFu, 1, out.data(), ignore));

    uint32_t reported = 0;
    const auto record = [&](int, uint32_t size, uint32_t, uint32_t) { reported = size; };
    EXPECT_FALSE(Library::DXTDecompress(1, blocks.data(), blocks.size(), 6, 8, 1, out.data(), record));
    EXPECT_EQ(reported, 0u);
    // DXT5 rows of 6 pixels are whole words: the level is skipped (left zero) and reported within its area.
    ASSERT_TRUE(Library::DXTDecompress(3, blocks.data(), blocks.size(), 6, 8, 1, out.data(), record));
    EXPECT_EQ(reported, 6u * 4 * 8);
    // Narrower than 4 pixels, DXT1 stays as it was: decoded and moved to its pitch.
    ASSERT_TRUE(Library::DXTDecompress(1, blocks.data(), blocks.size(), 3, 3, 1, out.data(), record));
    EXPECT_EQ(reported, 12u * 3);
}

// The software decoder against libsquish on seeded random blocks: every pixel within one step of squish's own
// rounding of the interpolated colours and alphas.
TEST(Image, DxtDecodingMatchesLibsquish)
{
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
        EXPECT_LE(worst, 1);
        if (type == 1)
        {
            EXPECT_GT(transparentBlack, 0);
        }
    }
}
}  // namespace

namespace
{
TEST(ImageEdit, UpdateByImageClipsToBothImages)
{
    std::vector<uint8_t> sourcePixels(4 * 4 * 4);
    for (size_t i = 0; i < sourcePixels.size(); i += 4)
        sourcePixels[i] = static_cast<uint8_t>(i / 4);  // the pixel's index in its first byte
    CImage source(C3DTypes::PfRGBA8888, 4, 4, sourcePixels.data(), 1);
    CImage target(C3DTypes::PfRGBA8888, 8, 8, nullptr, 1);
    ASSERT_TRUE(target.UpdateByImage(source, -2, 1));
    EXPECT_EQ(2, target.GetData()[(1 * 8 + 0) * 4]);   // source (2, 0) at (0, 1)
    EXPECT_EQ(15, target.GetData()[(4 * 8 + 1) * 4]);  // source (3, 3) at (1, 4)
    EXPECT_EQ(0, target.GetData()[(1 * 8 + 2) * 4]);
    EXPECT_FALSE(target.UpdateByImage(source, 8, 0));
    EXPECT_FALSE(target.UpdateByImage(source, -4, 0));
}

TEST(ImageEdit, ConvertFromWidensWithoutReplication)
{
    // Rows at a pitch of 4 bytes.
    const uint16_t pixels565[2] = {0xF800, 0};
    CImage from565(C3DTypes::PfRGB565, 1, 1, reinterpret_cast<const unsigned char*>(pixels565), 1);
    CImage target(C3DTypes::PfRGBA8888, 1, 1, nullptr, 1);
    ASSERT_TRUE(target.ConvertFrom(from565));
    EXPECT_EQ(0xFF0000F8u, *reinterpret_cast<const uint32_t*>(target.GetData()));
    const uint16_t pixels5551[2] = {0x003F, 0};
    CImage from5551(C3DTypes::PfRGBA5551, 1, 1, reinterpret_cast<const unsigned char*>(pixels5551), 1);
    ASSERT_TRUE(target.ConvertFrom(from5551));
    EXPECT_EQ(0xFFF80000u, *reinterpret_cast<const uint32_t*>(target.GetData()));
}

TEST(ImageEdit, ShrinkAveragesBlocks)
{
    std::vector<int16_t> heights(5 * 4, 0);
    heights[0] = -1;
    heights[1] = -2;
    heights[5] = -3;
    heights[6] = -4;
    // Rows are padded to 4 bytes: 5 values take 12 bytes.
    std::vector<int16_t> padded(6 * 4, 0);
    for (int y = 0; y < 4; ++y)
        std::copy_n(heights.data() + 5 * y, 5, padded.data() + 6 * y);
    CImage image(C3DTypes::PfInt16, 5, 4, reinterpret_cast<const unsigned char*>(padded.data()), 1);
    ASSERT_EQ(12u, image.GetInfo().m_vecMipMaps.front().m_nPitch);
    ASSERT_TRUE(image.Shrink(2));
    EXPECT_EQ(2u, image.GetInfo().m_vecMipMaps.front().m_nWidth);
    int16_t first = 0;
    std::memcpy(&first, image.GetData(), 2);
    EXPECT_EQ(-2, first);
    EXPECT_FALSE(image.Shrink(0));
}

TEST(ImageEdit, ChannelsPixelsAndSaving)
{
    const uint8_t pixel[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CImage image(C3DTypes::PfRGBA8888, 2, 1, pixel, 1);
    EXPECT_FALSE(image.SwapChannels(0, 0x00000001u));
    ASSERT_TRUE(image.SwapChannels(0, 0x01000001u));
    EXPECT_EQ(4, image.GetData()[0]);
    EXPECT_EQ(1, image.GetData()[3]);
    EXPECT_EQ(0x01040203u, image.GetPixelColor(0, 0, 0));
    ASSERT_TRUE(image.FlipX());
    EXPECT_EQ(8, image.GetData()[0]);  // the second pixel, its bytes swapped too
    CImage levels(C3DTypes::PfRGBA8888, 4, 4, nullptr, 2);
    EXPECT_FALSE(levels.Save(Root::CFilePath("two-levels.bmp")));
    EXPECT_EQ(2, levels.ColorMipmaps());
    EXPECT_EQ(0xFF, levels.GetData()[levels.GetInfo().m_vecMipMaps[1].m_nOffset]);
}
}  // namespace

#include "Support/Roots/ScopedMorvaRoots.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Renderer/Source/3D/Resources/CImageManager.h"

#include "Root/Source/FileSystem/Filesystem.h"

namespace
{
// The image manager's loader reads a file at its offset, keeps the levels asked for and decodes DXT data when
// asked to.
TEST(ImageManager, LoadsByKey)
{
    MorvaTest::ScopedMorvaRoots roots;
    ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app"));
    const MorvaTest::Bytes dds = MorvaTest::DdsFile(MorvaTest::Checker(16, 16, 4, 0xFF0000FFu, 0xFFFFFFFFu),
                                                    C3DTypes::PfDXT1, 3);
    MorvaTest::Bytes withPrefix(16, 0);
    withPrefix.insert(withPrefix.end(), dds.begin(), dds.end());
    roots.Folder().WriteFile("bundle/atlas.bin", std::string(withPrefix.begin(), withPrefix.end()));
    {
        // Its stop deletes the manager.
        const Context::CEngineContext engine({.modules = {}});
        Library::CImageManager& manager = Root::CDeletableBaseObjectSingleton<Library::CImageManager>::ref();
        Library::TImageKey key{Root::CFilePath("atlas.bin"), 16, 0, 0, false, false};
        Library::ResPtr<CImage> compressed = manager.Add(new Library::CImageLoader(key), true, true);
        ASSERT_NE(nullptr, compressed.Get());
        EXPECT_EQ(C3DTypes::PfDXT1, compressed->GetPixelFormat());
        EXPECT_EQ(3u, compressed->GetInfo().m_vecMipMaps.size());
        key.m_bDecompress = true;
        key.m_bSingleMipMap = true;
        Library::ResPtr<CImage> decoded = manager.Add(new Library::CImageLoader(key), true, true);
        ASSERT_NE(nullptr, decoded.Get());
        EXPECT_EQ(C3DTypes::PfRGB888, decoded->GetPixelFormat());
        EXPECT_TRUE(decoded->GetInfo().m_bDecompressed);
        EXPECT_EQ(Root::CString("file: atlas.bin, offset: 0x10, mipmap: 0"), Library::CImageLoader(key).GetKeyStr());
        key.m_pathFile = Root::CFilePath("none.bin");
        EXPECT_EQ(nullptr, manager.Add(new Library::CImageLoader(key), true, true).Get());
        manager.ClearAllHolders();
    }
    Library::Filesystem::FileInitialize("", "");
}
}  // namespace

#include "Support/Pictures/PillowPeer.h"

namespace
{
// The screenshot's image (rows from the bottom, red first, as GL reads the frame back) saved as BMP and read by
// Pillow: red stays red (it was saved as blue), and the top row is the frame's top.
TEST(ImageSave, AScreenshotFileHoldsTheFramesColours)
{
    MorvaTest::ScopedMorvaRoots roots;
    ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app"));
    // Bottom row: red, green; top row: blue, white.
    const uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    for (const C3DTypes::EPixelFormat format : {C3DTypes::PfRGBA8888, C3DTypes::PfRGB888})
    {
        SCOPED_TRACE(format);
        CImage image(C3DTypes::PfRGBA8888, 2, 2, rgba, 1);
        if (format == C3DTypes::PfRGB888)
        {
            const uint8_t rgb[16] = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};
            image = CImage(C3DTypes::PfRGB888, 2, 2, rgb, 1);
        }
        ASSERT_TRUE(image.Save(Root::CFilePath("shot.bmp")));
        MorvaTest::CPicture read;
        ASSERT_EQ(MorvaTest::DecodeWithPillow(roots.Writable("shot.bmp"), read), "");
        ASSERT_EQ(read.m_nWidth, 2);
        ASSERT_EQ(read.m_nHeight, 2);
        const std::vector<uint8_t> expected = {0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255};
        EXPECT_EQ(read.m_vecPixels, expected);
    }
    Library::Filesystem::FileInitialize("", "");
}

// DXT data turned upside down block by block decodes to the decoded picture turned upside down: whole blocks and
// levels of fewer than four rows, for DXT1 and DXT5.
TEST(ImageEdit, DxtLevelsFlipAsTheirPixelsWould)
{
    for (const C3DTypes::EPixelFormat format : {C3DTypes::PfDXT1, C3DTypes::PfDXT5})
    {
        for (const int height : {8, 2})
        {
            SCOPED_TRACE(std::to_string(format) + " height " + std::to_string(height));
            MorvaTest::CPicture picture = MorvaTest::Checker(8, height, 1, 0xFF0000FFu, 0xFFFFFFFFu);
            for (size_t byte = 0; byte < picture.m_vecPixels.size(); byte += 4)
                picture.m_vecPixels[byte + 1] = static_cast<uint8_t>(byte * 3);  // rows unlike each other
            const MorvaTest::Bytes dds = MorvaTest::DdsFile(picture, format, 1, MorvaTest::EDdsRows::BottomFirst);
            CImage flipped;
            ASSERT_TRUE(flipped.Load(std::vector<uint8_t>(dds.begin(), dds.end()), 0, 0, true, false, false));
            CImage decoded = flipped.Copy();
            ASSERT_TRUE(flipped.FlipLevelsVertically());
            ASSERT_TRUE(flipped.Decompress());
            ASSERT_TRUE(decoded.Decompress());
            ASSERT_TRUE(decoded.UpsideDown());
            const size_t size = decoded.GetInfo().m_vecMipMaps.front().m_nSize;
            EXPECT_EQ(0, std::memcmp(flipped.GetData(), decoded.GetData(), size));
        }
    }
}
}  // namespace
