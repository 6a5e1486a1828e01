/*
 * These tests check CLowGrx's colour arithmetic and its handling of pixmap handles. The colour
 * tests compare exact values, so they also fix the rounding. The pixmap tests read and release one
 * heap-built pixmap, then show that null and unmarked handles are ignored.
 */
#include "PAL/GraphicsGrx/CLowGrx.h"

#include <gtest/gtest.h>

// Colours in hexadecimal, alpha first.
TEST(CLowGrx, GreyIsTheOpaqueMeanOfTheColourChannels)
{
    // The sum is divided by 3 and rounded down: 0x10 + 0x20 + 0x30 = 0x60 gives 0x20, and a lone 1
    // gives 0. The input's alpha has no part in it.
    const std::pair<unsigned int, unsigned int> cases[] = {
        {0x00FF0000u, 0xFF555555u}, {0x80102030u, 0xFF202020u}, {0x00FFFFFFu, 0xFFFFFFFFu}, {0xFF000001u, 0xFF000000u}};
    for (const auto& [colour, grey] : cases)
    {
        EXPECT_EQ(CLowGrx::GrxGetColorGray(colour), grey) << std::hex << colour;
        EXPECT_EQ(CLowGrx::GrxGetColorDisabled(colour), grey) << std::hex << colour;
    }
    // The amount has no effect here; the colour comes back as given.
    EXPECT_EQ(CLowGrx::GrxGetColorLightness(0x12345678u, 40), 0x12345678u);
}

TEST(CLowGrx, InterpolationWeighsTheFirstColour)
{
    struct Case
    {
        unsigned int first, second;
        unsigned char weight;
        unsigned int all, rgb;
    };
    // The values fit (first * weight + second * (255 - weight)) / 256 per channel, rounded down.
    // Two equal channels of 0xFF therefore give 0xFE, not 0xFF. The RGB variant keeps the first
    // colour's alpha.
    const Case cases[] = {
        {0xFFFFFFFFu, 0x00000000u, 255, 0xFEFEFEFEu, 0xFFFEFEFEu},
        {0xFFFFFFFFu, 0x00000000u, 0, 0x00000000u, 0xFF000000u},
        {0x000000FFu, 0x000000FFu, 128, 0x000000FEu, 0x000000FEu},
        {0x11000000u, 0xFF00FF00u, 0, 0xFE00FE00u, 0x1100FE00u},
        {0x80402010u, 0x00000000u, 128, 0x40201008u, 0x80201008u},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.first << " " << c.second << " " << int(c.weight));
        EXPECT_EQ(CLowGrx::GrxInterpolateColors(c.first, c.second, c.weight), c.all);
        EXPECT_EQ(CLowGrx::GrxInterpolateColorsRGB(c.first, c.second, c.weight), c.rgb);
    }
}

TEST(CLowGrx, PixmapAccessAndRelease)
{
    // An 8-bit pixmap as the image loader makes it: the palette inside the header block.
    auto* pixmap = new PAL::Graphics::HPIXMAP__;
    pixmap->dwWidth = 3;
    pixmap->dwHeight = 2;
    pixmap->dwBitsPerPixel = 8;
    // Three one-byte pixels are padded to a row of 4 bytes, so two rows need 8.
    pixmap->dwBytesPerRow = 4;
    pixmap->pPixels = new unsigned char[8]();
    pixmap->pHeader = new unsigned char[40 + 1024]();
    // The palette, 256 entries of 4 bytes, lies inside the header's allocation, so it must not be
    // freed on its own.
    pixmap->pPalette = reinterpret_cast<uint32_t*>(pixmap->pHeader + 40);

    int width = 0, height = 0, bpp = 0;
    unsigned char* pixels = nullptr;
    CLowGrx::GrxPixmapGetSize(pixmap, &width, &height);
    CLowGrx::GrxPixmapGetData(pixmap, &bpp, &pixels);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(bpp, 8);
    EXPECT_EQ(pixels, pixmap->pPixels);
    CLowGrx::GrxDeletePixmap(pixmap);  // the leak checker sees anything left behind
}

TEST(CLowGrx, ForeignHandlesAreLeftAlone)
{
    PAL::Graphics::HPIXMAP__ notAPixmap;
    // The zero check value is what marks this object as foreign.
    notAPixmap.dwCheck = 0;
    notAPixmap.dwWidth = 7;
    // The -1 shows that nothing was written; a handle wrongly accepted would give the width 7.
    int width = -1, height = -1;
    CLowGrx::GrxPixmapGetSize(&notAPixmap, &width, &height);
    CLowGrx::GrxPixmapGetSize(nullptr, &width, &height);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
    CLowGrx::GrxDeletePixmap(&notAPixmap);  // a stack object: deleting it would crash
    CLowGrx::GrxDeletePixmap(nullptr);
}
