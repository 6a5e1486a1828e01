/*
 * Checks how marks in an image's border become a nine-patch config, which images are refused, and
 * when two images count as the same texture. The first two tests run tables of generated or blank
 * images through the NinePatchImage constructor and compare both the config and the captured log,
 * so a change in the wording of an error fails them too. The last test compares keys built from
 * images that share a pixel buffer, own a copy or have been reset.
 */
#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchTextureKey.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Log/CLogCapture.h"
#include "Support/NinePatch/NinePatchPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::CSize;
using MorvaTest::NinePatchMarks;
using MorvaTest::PixelRange;

constexpr uint32_t kFill = 0xFFF0E8E0;
constexpr uint32_t kOutline = 0xFF804020;

// Puts the first pixel of a range in the first CSize member and the last pixel in the second,
// which is how the config stores its ranges. Both ends are inclusive, so the second member is a
// position and not a length.
std::vector<CSize> Sizes(const std::vector<PixelRange>& ranges)
{
    std::vector<CSize> sizes;
    for (const PixelRange& range : ranges)
        sizes.push_back({range.first, range.last});
    return sizes;
}

std::shared_ptr<Library::CImage> Written(const MorvaTest::TempFolder& folder, int width, int height,
                                         const NinePatchMarks& marks)
{
    // The path is the same for each call with one folder. The refusal test holds several of these
    // images at once, so an image has to keep its own pixels after the next call.
    return MorvaTest::ImageFromPng(folder.Path("bubble.png"),
                                   MorvaTest::NinePatchPicture(width, height, marks, kFill, kOutline, 4));
}

// The ranges are what the writer marked; a content box needs both of its runs, and only the first run counts.
TEST(NinePatchImage, ReadsTheRangesTheBorderMarks)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
        NinePatchMarks marks;
        CSize contentColumns;
        CSize contentRows;
        // When false, both content ranges are expected as {0, 0}, even if one of the two runs was
        // marked.
        bool hasContent;
        // The fixed sizes add up the inclusive lengths of the ranges: columns 0-9 and 30-39 give
        // 10 + 10 = 20, and a single-pixel range such as 23-23 counts as 1, so 0-4 with 23-23
        // gives 6.
        uint32_t fixedWidth;
        uint32_t fixedHeight;
    };
    const Case kCases[] = {
        {"bubble with fixed edges",
         40,
         30,
         {{{0, 9}, {30, 39}}, {{0, 7}, {22, 29}}, {{10, 29}}, {{8, 21}}},
         {10, 29},
         {8, 21},
         true,
         20,
         16},
        {"stretching from column 5 to W - 2",
         24,
         12,
         {{{0, 4}, {23, 23}}, {{0, 3}, {11, 11}}, {{3, 22}}, {{4, 10}}},
         {3, 22},
         {4, 10},
         true,
         6,
         5},
        {"two content runs, the first counts",
         30,
         20,
         {{{0, 5}, {29, 29}}, {{0, 5}, {14, 19}}, {{6, 10}, {15, 20}}, {{6, 13}}},
         {6, 10},
         {6, 13},
         true,
         7,
         12},
        {"content columns without content rows",
         30,
         20,
         {{{12, 17}, {29, 29}}, {{8, 11}, {19, 19}}, {{6, 23}}, {}},
         {0, 0},
         {0, 0},
         false,
         7,
         5},
    };
    MorvaTest::TempFolder folder;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // A fresh capture per case, opened before the image is written and parsed, ties a stray
        // line to the case that logged it.
        CLogCapture log;
        const Map::NinePatchImage image(Written(folder, c.width, c.height, c.marks));
        const Map::NinePatchConfig& config = image.GetConfig();
        EXPECT_EQ(config.m_vecFixedColumns, Sizes(c.marks.fixedColumns));
        EXPECT_EQ(config.m_vecFixedRows, Sizes(c.marks.fixedRows));
        EXPECT_EQ(config.m_ContentColumns, c.contentColumns);
        EXPECT_EQ(config.m_ContentRows, c.contentRows);
        EXPECT_EQ(config.m_bHasContent, c.hasContent);
        EXPECT_EQ(config.GetFixedWidth(), c.fixedWidth);
        EXPECT_EQ(config.GetFixedHeight(), c.fixedHeight);
        // An accepted image logs nothing, including the one whose content box is dropped for want
        // of rows.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    }
}

// A refused image keeps its picture, gives the empty config and says why in one error line.
TEST(NinePatchImage, RefusesImagesItCannotStretch)
{
    MorvaTest::TempFolder folder;
    const NinePatchMarks bubble{{{0, 5}, {18, 23}}, {{0, 5}, {12, 17}}, {{6, 17}}, {{6, 11}}};
    NinePatchMarks unmarked;
    // Opaque top and left lines mark the shared corners as content.
    unmarked.contentColumns = {{0, 17}};
    unmarked.contentRows = {{0, 11}};
    NinePatchMarks inside = bubble;
    // Same ranges as the bubble, but moved off the border, so the expected error is the one for an
    // image without marks.
    inside.inset = 1;
    NinePatchMarks allFixed = bubble;
    // Covers all 24 columns of the picture, which leaves none to stretch; the rows stay valid, so
    // the columns alone cause the refusal.
    allFixed.fixedColumns = {{0, 23}};
    const auto blank = [](Library::C3DTypes::EPixelFormat format)
    {
        auto image = std::make_shared<Library::CImage>();
        // No pixel data is passed in, only a size and a format. At 16 x 16 the image is above the
        // 3 x 3 minimum, so the format decides the outcome.
        image->Create(format, 16, 16, nullptr, 1, /*allocate=*/true);
        return image;
    };
    struct Case
    {
        const char* name;
        std::shared_ptr<Library::CImage> image;
        const char* line;
    };
    const Case kCases[] = {
        {"no marks", Written(folder, 24, 18, unmarked),
         "E Failed to create NinePatchImage, no fixed columns or no fixed rows in its border"},
        {"marks inside the border", Written(folder, 24, 18, inside),
         "E Failed to create NinePatchImage, no fixed columns or no fixed rows in its border"},
        {"nothing stretches across", Written(folder, 24, 18, allFixed),
         "E Failed to create NinePatchImage, no stretching columns or no stretching rows in its border"},
        {"too small", Written(folder, 2, 2, {{{0, 1}}, {{0, 1}}, {}, {}}),
         "E Failed to create NinePatchImage, an image of 2 x 2 pixels needs at least 3 x 3 pixels held by its "
         "buffer"},
        {"no alpha", blank(Library::C3DTypes::PfRGB888), "E Unsupported image format for ninepatch image"},
        {"alpha in another layout", blank(Library::C3DTypes::PfBGRA8888),
         "E Failed to create NinePatchImage, invalid image size or format"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.image, nullptr);
        // The images were made while the table was built, so this capture sees just what the
        // NinePatchImage constructor and the getters log.
        CLogCapture log;
        const Map::NinePatchImage image(c.image);
        EXPECT_TRUE(image.GetConfig().IsEmpty());
        EXPECT_FALSE(image.GetConfig().m_bHasContent);
        EXPECT_EQ(image.GetConfig().GetFixedWidth(), 0u);
        // Compares pointers: a refused image still hands back the very object it was given, not a
        // copy.
        EXPECT_EQ(image.GetImage(), c.image);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
    }
    CLogCapture log;
    // A null image also gives the empty config, but unlike a refused one it logs no error.
    EXPECT_TRUE(Map::NinePatchImage(nullptr).GetConfig().IsEmpty());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

// Bubbles over one pixel buffer share a texture key; a copy of the pixels in a buffer of its own does not.
TEST(NinePatchImage, TextureKeysFollowThePixelBuffer)
{
    MorvaTest::TempFolder folder;
    const std::shared_ptr<Library::CImage> pixels =
        Written(folder, 24, 18, {{{0, 5}, {18, 23}}, {{0, 5}, {12, 17}}, {{6, 17}}, {{6, 11}}});
    const Map::NinePatchImage first(pixels);
    const Map::NinePatchImage second(pixels);
    // Copy gives this image equal pixels in a separate buffer, so a key that compared contents
    // would wrongly match here.
    const Map::NinePatchImage copied(std::make_shared<Library::CImage>(pixels->Copy()));
    const Map::NinePatchTextureKey key(first);
    EXPECT_EQ(key, Map::NinePatchTextureKey(second));
    // Keys that compare equal must hash equal, or a hashed lookup could miss a texture that is
    // already there.
    EXPECT_EQ(key.Hash(), Map::NinePatchTextureKey(second).Hash());
    EXPECT_FALSE(key == Map::NinePatchTextureKey(copied));
    Map::NinePatchImage reset(pixels);
    reset.Reset();
    EXPECT_FALSE(key == Map::NinePatchTextureKey(reset));
}
}  // namespace
