#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/GL/TextureFiles.h"

#include "Renderer/Source/3D/Grx/LowGrxBitmap.h"

#include "PAL/GraphicsGrx/CLowGrx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
using PixmapPtr = std::unique_ptr<PAL::Graphics::HPIXMAP__, void (*)(PAL::Graphics::HPIXMAP)>;

PixmapPtr Load(const MorvaTest::Bytes& bytes)
{
    return PixmapPtr(Renderer::LowGrxLoadBitmap(bytes.data(), static_cast<unsigned int>(bytes.size())),
                     &CLowGrx::GrxDeletePixmap);
}

void Put32(MorvaTest::Bytes& bytes, size_t offset, uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

TEST(LowGrxBitmap, SignaturesChooseTheDecoder)
{
    EXPECT_EQ(nullptr, Load({'X', 'Y', 'Z', 'W'}).get());
    EXPECT_EQ(nullptr, Load({0x89, 'P', 'N', 'G', 0, 0}).get());
    EXPECT_EQ(nullptr, Load({0xFF, 0x4F, 0xFF, 0x51}).get());
    EXPECT_EQ(nullptr, Load({}).get());
}

// A 24-bit BMP 3 pixels wide: rows of 12 bytes (9 rounded up), the block copied as stored, padding included.
TEST(LowGrxBitmap, BmpRowsAsStored)
{
    const MorvaTest::Bytes file = MorvaTest::BmpFile(MorvaTest::Checker(3, 2, 1, 0xFF112233u, 0xFF445566u), 24);
    const PixmapPtr pixmap = Load(file);
    ASSERT_NE(nullptr, pixmap.get());
    EXPECT_EQ(12u, pixmap->dwBytesPerRow);
    EXPECT_EQ(0, std::memcmp(pixmap->pPixels, file.data() + 54, 24));
}

// Sizes come from the file and are checked against it: a negative height reads top-down (into the pixmap's rows,
// which run from the bottom), a header that asks for more than the data holds or puts its pixels past the file gives
// nothing (it was drawn with black), sides beyond the limit and other depths give nothing.
TEST(LowGrxBitmap, BmpHeadersAreBounded)
{
    MorvaTest::Bytes file = MorvaTest::BmpFile(MorvaTest::Checker(4, 4, 1, 0xFF112233u, 0xFF445566u), 32);
    Put32(file, 22, static_cast<uint32_t>(-4));
    PixmapPtr pixmap = Load(file);
    ASSERT_NE(nullptr, pixmap.get());
    EXPECT_EQ(4u, pixmap->dwHeight);
    EXPECT_EQ(0, std::memcmp(pixmap->pPixels, file.data() + 54 + 3 * 16, 16));
    EXPECT_EQ(0, std::memcmp(pixmap->pPixels + 3 * 16, file.data() + 54, 16));

    const MorvaTest::Bytes truncated(file.begin(), file.begin() + 54 + 20);
    EXPECT_EQ(nullptr, Load(truncated).get());
    MorvaTest::Bytes offsetPast = file;
    Put32(offsetPast, 10, static_cast<uint32_t>(file.size()));
    EXPECT_EQ(nullptr, Load(offsetPast).get());

    MorvaTest::Bytes huge = file;
    Put32(huge, 18, 65536 + 4);  // a side that 16 bits would cut to 4
    EXPECT_EQ(nullptr, Load(huge).get());
    Put32(huge, 18, 0x40000000u);
    Put32(huge, 22, 0x40000000u);
    EXPECT_EQ(nullptr, Load(huge).get());

    for (const uint32_t offset : {18u, 22u})
    {
        MorvaTest::Bytes empty = file;
        Put32(empty, offset, 0);  // a side of 0 was taken
        EXPECT_EQ(nullptr, Load(empty).get()) << offset;
    }

    MorvaTest::Bytes compressed = file;
    Put32(compressed, 30, 3);
    EXPECT_EQ(nullptr, Load(compressed).get());
    MorvaTest::Bytes sixteen = file;
    sixteen[28] = 16;
    EXPECT_EQ(nullptr, Load(sixteen).get());
}

TEST(LowGrxBitmap, PalettesOfEightBitFiles)
{
    MorvaTest::Bytes file(54 + 16 * 4 + 4, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<uint32_t>(file.size()));
    Put32(file, 10, 54 + 16 * 4);
    Put32(file, 18, 2);
    Put32(file, 22, 1);
    file[28] = 8;
    Put32(file, 46, 16);
    for (int i = 0; i < 16; ++i)
        Put32(file, 54 + 4 * i, 0x00010203u * static_cast<uint32_t>(i));
    file[54 + 64] = 5;
    const PixmapPtr pixmap = Load(file);
    ASSERT_NE(nullptr, pixmap.get());
    EXPECT_EQ(0x00010203u * 5, pixmap->pPalette[5]);
    EXPECT_EQ(0u, pixmap->pPalette[16]);
    EXPECT_EQ(5, pixmap->pPixels[0]);
}

// A palette that the data ends inside of is read no further than the data (a finding of ImageFileFuzzer); the file,
// cut before its pixels, gives no pixmap.
TEST(LowGrxBitmap, PaletteCutByTheData)
{
    MorvaTest::Bytes file(54 + 4 * 3 + 3, 0x11);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, 1000);
    Put32(file, 10, 2000);
    Put32(file, 18, 2);
    Put32(file, 22, 1);
    file[28] = 8;
    file[29] = 0;
    Put32(file, 30, 0);
    Put32(file, 46, 0);
    EXPECT_EQ(nullptr, Load(file).get());
}

TEST(LowGrxBitmap, SavedPixmapSizes)
{
    // Files are created below the platform's writable root.
    MorvaTest::ScopedMorvaRoots roots;
    uint32_t size = 0;
    const PixmapPtr eight(Renderer::LowGrxCreatePixmap(3, 2, 8, 2, &size), &CLowGrx::GrxDeletePixmap);
    ASSERT_NE(nullptr, eight.get());
    EXPECT_EQ(8u, size);
    ASSERT_TRUE(Renderer::LowGrxSavePixmap(eight.get(), "eight.bmp"));
    EXPECT_EQ(54u + 1024 + 8, roots.Folder().ReadFile("data/eight.bmp").size());
    const PixmapPtr full(Renderer::LowGrxCreatePixmap(3, 2, 32, 2, &size), &CLowGrx::GrxDeletePixmap);
    ASSERT_TRUE(Renderer::LowGrxSavePixmap(full.get(), "full.bmp"));
    EXPECT_EQ(54u + 24, roots.Folder().ReadFile("data/full.bmp").size());
    EXPECT_EQ(nullptr, Renderer::LowGrxCreatePixmap(3, 2, 4, 2, &size));
}
}  // namespace
