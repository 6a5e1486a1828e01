/*
 * Checks the label pictures from key to screen: which keys count as equal, what size and corners a
 * label has, what pixels its loader makes and whether it meets the viewport. A text label needs
 * its font and key first, then the measuring by GlPrepareText, and only then can a loader turn it
 * into an image. Image labels are keyed by the image they are given. The geometry tests skip the
 * fonts and write the text rectangle into the label by hand.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextImageLoader.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "Support/GL/GLContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
using Library::CFontKey;
using Library::Point2;
using Renderer::CTextImage;
using Renderer::CTextImageKey;

class TextImageTest : public testing::Test
{
protected:
    Library::ResPtr<Library::CFont> Font(const char* name, int size)
    {
        return m_fonts.FindOrCreate(CFontKey(Root::CStringHashKey(name), size, true));
    }

    // A text label measured as the atlas manager measures it.
    CTextImage Label(const char* text, const Library::ResPtr<Library::CFont>& font)
    {
        CTextImage label;
        label.m_ptrFont = font;
        // The key comes before the measuring, because GlPrepareText takes the style out of it and
        // fills m_TextureInfo, which gives the loader's picture its size.
        label.m_Key = CTextImageKey(Root::CStringHashKey(text), {0, 0}, font, {});
        EXPECT_TRUE(CLowGL::GlPrepareText(label.m_TextureInfo, font->GetFontInternal(), text, label.m_Key.m_Style, 0, 0));
        return label;
    }

    Library::CFontManager m_fonts;
};

TEST_F(TextImageTest, KeysCompareTextLimitsFontAndStyleButNotTheScale)
{
    const auto regular = Font("regular", 12);
    const CTextImageKey base(Root::CStringHashKey("Rue Grimaldi"), {0, 0}, regular, {});
    // Starts from the default style and applies one change, so each case differs from the base key
    // in that one respect.
    const auto styled = [&](auto change)
    {
        CLowFont::CStyle style;
        change(style);
        return CTextImageKey(Root::CStringHashKey("Rue Grimaldi"), {0, 0}, regular, style);
    };
    struct Case
    {
        const char* name;
        CTextImageKey key;
        bool equal;
    };
    const Case cases[] = {
        {"another scale", styled([](CLowFont::CStyle& s) { s.m_nScale = 2; }), true},
        {"border 0 against 0.005", styled([](CLowFont::CStyle& s) { s.m_fBorder = 0.005f; }), true},
        {"border 0 against 0.02", styled([](CLowFont::CStyle& s) { s.m_fBorder = 0.02f; }), false},
        {"another text colour", styled([](CLowFont::CStyle& s) { s.m_ColorText = 0xFF0000FFu; }), false},
        {"another alignment", styled([](CLowFont::CStyle& s) { s.m_eTextAlign = CLowFont::AlignLeft; }), false},
        {"another wrap", styled([](CLowFont::CStyle& s) { s.m_eTextWrap = 1; }), false},
        {"another text", CTextImageKey(Root::CStringHashKey("Rue Grimald"), {0, 0}, regular, {}), false},
        {"limits", CTextImageKey(Root::CStringHashKey("Rue Grimaldi"), {100, 0}, regular, {}), false},
        {"another font", CTextImageKey(Root::CStringHashKey("Rue Grimaldi"), {0, 0}, Font("bold", 12), {}), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base == c.key, c.equal);
        EXPECT_EQ(c.key == base, c.equal);
        // Equal keys must have equal hashes, or a hashed lookup would miss an entry that is there.
        // Unequal keys may share a hash, so nothing is asked of them.
        if (c.equal)
        {
            EXPECT_EQ(base.Hash(), c.key.Hash());
        }
    }
    const auto bordered = [&](float border) { return styled([&](CLowFont::CStyle& s) { s.m_fBorder = border; }); };
    // The tolerance for borders holds away from zero too: 2.01 still equals 2.0, while 2.05 is a
    // different border.
    EXPECT_EQ(bordered(2.0f), bordered(2.01f));
    EXPECT_FALSE(bordered(2.0f) == bordered(2.05f));
}

TEST_F(TextImageTest, ImageKeysAreTheirPixelsAndNeverEqualATextKey)
{
    Library::CImage image;
    ASSERT_TRUE(image.Create(Library::C3DTypes::PfRGBA8888, 4, 4, nullptr, 1, true));
    // The copy shares the pixels of the first image, while the other image has the same size and
    // format but pixels of its own. Equality therefore follows which pixels they are, not what
    // they look like.
    const Library::CImage sharing(image);
    Library::CImage other;
    ASSERT_TRUE(other.Create(Library::C3DTypes::PfRGBA8888, 4, 4, nullptr, 1, true));
    EXPECT_EQ(CTextImageKey(image), CTextImageKey(sharing));
    EXPECT_EQ(CTextImageKey(image).Hash(), CTextImageKey(sharing).Hash());
    EXPECT_FALSE(CTextImageKey(image) == CTextImageKey(other));
    // The default key is a text key of every default: once equal to an image key on its right.
    Library::CImage empty;
    // Both orders are checked, because a comparison that looked only at the kind of its left key
    // could be right one way round and wrong the other.
    EXPECT_FALSE(CTextImageKey() == CTextImageKey(empty));
    EXPECT_FALSE(CTextImageKey(empty) == CTextImageKey());
}

// An image made where a freed one was, as an allocator places it, has another key: keyed by its pixels' address, its
// label got the freed image's picture. The rounds run in a process of their own whose allocator reuses freed memory
// at once (no sanitizer quarantine), so that the addresses do come back.
TEST_F(TextImageTest, AnImageMadeWhereAFreedOneWasHasAnotherKey)
{
    // In this style the child starts the test program afresh instead of only forking, so the
    // sanitizer reads the options set below when it starts up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const given = std::getenv("ASAN_OPTIONS");
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    // Options that were given are kept, with the quarantine settings added after them.
    const std::string options = given != nullptr ? given : "";
    setenv("ASAN_OPTIONS", (options + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0").c_str(), 1);
    EXPECT_EXIT(
        {
            int sameAddress = 0;
            int sameKey = 0;
            for (int round = 0; round < 50; ++round)
            {
                // The key and the address are declared outside the inner block to outlive the
                // image, which is destroyed at the block's end so that its memory is free for the
                // next one.
                CTextImageKey freed;
                const void* address = nullptr;
                {
                    Library::CImage image;
                    image.Create(Library::C3DTypes::PfRGBA8888, 4, 4, nullptr, 1, true);
                    freed = CTextImageKey(image);
                    // Kept only to be compared; the pixels it points to are gone by then.
                    address = image.GetInfo().m_pData.get();
                }
                Library::CImage next;
                next.Create(Library::C3DTypes::PfRGBA8888, 4, 4, nullptr, 1, true);
                // Both counts are needed: if no address had come back in the 50 rounds, zero equal
                // keys would prove nothing. The expected output therefore asks for "yes" as well
                // as 0.
                sameAddress += next.GetInfo().m_pData.get() == address ? 1 : 0;
                sameKey += CTextImageKey(next) == freed ? 1 : 0;
            }
            std::fprintf(stderr, "addresses came back: %s; keys came back: %d\n", sameAddress > 0 ? "yes" : "no",
                         sameKey);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "addresses came back: yes; keys came back: 0\n");
    setenv("ASAN_OPTIONS", options.c_str(), 1);
}

TEST_F(TextImageTest, PixelSizeIsTheInclusiveRectangleOverTheScale)
{
    // The edges are divided by the scale in whole numbers: 99 / 2 gives 49 and 19 / 2 gives 9.
    // Adding one to each edge first would give 50 and 10.
    CTextImage label;
    label.m_TextureInfo.m_rcText[2] = 99;
    label.m_TextureInfo.m_rcText[3] = 19;
    label.m_TextureInfo.m_nScale = 2;
    EXPECT_EQ(label.GetPixelSize(), (Library::CSize{49, 9}));
}

TEST_F(TextImageTest, RotateRectTurnsAndScalesAboutTheMiddleOfTheFirstAndThirdPoint)
{
    // A default label is enough, since the corners, angle and scale are all passed in.
    const CTextImage label;
    struct Case
    {
        float angle;
        Point2 scale;
        Point2 expected[4];
    };
    // The rectangle (10, 20) .. (30, 30), centre (20, 25); y grows downward, so 90 degrees turns it anticlockwise on
    // the screen.
    const Case cases[] = {
        {0, {1, 1}, {{10, 20}, {30, 20}, {30, 30}, {10, 30}}},
        {180, {1, 1}, {{30, 30}, {10, 30}, {10, 20}, {30, 20}}},
        {90, {1, 1}, {{15, 35}, {15, 15}, {25, 15}, {25, 35}}},
        {0, {2, 3}, {{0, 10}, {40, 10}, {40, 40}, {0, 40}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        // Made anew for each case, because RotateRect changes the corners in place.
        Point2 corners[4] = {{10, 20}, {30, 20}, {30, 30}, {10, 30}};
        label.RotateRect(corners, c.angle, c.scale);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(corners[i].x, c.expected[i].x, 1e-4) << i;
            EXPECT_NEAR(corners[i].y, c.expected[i].y, 1e-4) << i;
        }
    }
}

// Every text label's picture is its measured buffer, pitch × rows: the text and one spare column and row, which
// must be transparent. The buffer is reused from label to label, and the platform draws only the text's area, so a
// short label after a long one once showed the long one's pixels there.
TEST_F(TextImageTest, APictureIsItsBufferWithTheSpareColumnAndRowTransparent)
{
    const auto font = Font("bold", 16);
    const CTextImage longer = Label("Boulevard du Larvotto", font);
    const CTextImage shorter = Label("Quai Antoine", font);
    EXPECT_EQ(Renderer::CTextImageLoader(longer).GetKeyStr(), Root::CString("Boulevard du Larvotto (bold,16)"));
    // The longer text is loaded first and thrown away, just to leave its pixels in the reused
    // buffer. Load returns a raw pointer that the caller owns, hence the unique_ptr around a
    // result nobody reads.
    std::unique_ptr<Library::CResource>(Renderer::CTextImageLoader(longer).Load());
    const std::unique_ptr<Library::CResource> made(Renderer::CTextImageLoader(shorter).Load());
    const auto* picture = dynamic_cast<const Library::CImage*>(made.get());
    ASSERT_NE(picture, nullptr);
    const Library::CImage::CMipMapInfo& level = picture->GetInfo().m_vecMipMaps.at(0);
    const CLowFont::CFontTextureInfo& info = shorter.m_TextureInfo;
    ASSERT_EQ(level.m_nWidth, static_cast<uint32_t>(info.m_nPitch));
    ASSERT_EQ(level.m_nHeight, static_cast<uint32_t>(info.m_nRows));
    EXPECT_EQ(picture->GetPixelFormat(), Library::C3DTypes::PfRGBA8888);
    // The two pitches differ in unit: the image's m_nPitch is the bytes from row to row, while the
    // text's is a width in pixels. Alpha is the last of the four bytes of a pixel.
    const auto alpha = [&](int x, int y) { return picture->GetData()[y * level.m_nPitch + 4 * x + 3]; };
    int inked = 0;
    for (int y = 0; y < info.m_nRows; ++y)
        for (int x = 0; x < info.m_nPitch; ++x)
        {
            // Outside the measured size not even a faint pixel is allowed; inside it, well covered
            // pixels are counted.
            if (x >= info.m_Size.x || y >= info.m_Size.y)
                ASSERT_EQ(alpha(x, y), 0) << x << ", " << y;
            else
                inked += alpha(x, y) > 128;
        }
    // Without this a wholly transparent picture would pass the check of the spare column and row.
    EXPECT_GT(inked, 50);
}

TEST_F(TextImageTest, AnImageLabelsPictureIsTheCallersImage)
{
    auto image = std::make_shared<Library::CImage>();
    ASSERT_TRUE(image->Create(Library::C3DTypes::PfRGBA8888, 8, 8, nullptr, 1, true));
    Renderer::CSimpleImageLoader loader(image);
    EXPECT_EQ(loader.GetKeyStr(), Root::CString("SimpleImageLoader"));
    EXPECT_TRUE(loader.m_Key == CTextImageKey(*image));
    const std::unique_ptr<Library::CResource> made(loader.Load());
    // The loaded resource is deleted by its own unique_ptr while the caller's image lives on, so
    // the two are separate objects over the same pixels.
    EXPECT_EQ(static_cast<const Library::CImage*>(made.get())->GetData(), image->GetData());
}

// Labels tested against the 64 × 64 viewport, turned and scaled about their centres as they are drawn.
class GLTextImageOnScreenTest : public MorvaTest::GLRendererTest
{
};

TEST_F(GLTextImageOnScreenTest, ALabelMeetsTheScreenAsItIsDrawn)
{
    // IntersectsScreen tests against the renderer's viewport, so it has to be set before any label
    // is asked.
    Renderer().SetViewport(Library::CRect(0, 0, 64, 64));
    struct Case
    {
        const char* name;
        Point2 position;
        float angle;
        Point2 scale;
        bool meets;
    };
    // A label of 20 × 10 pixels.
    const Case cases[] = {
        {"inside", {10, 10}, 0, {1, 1}, true},
        {"its left edge on the right edge", {64, 10}, 0, {1, 1}, true},
        {"right of the screen", {65, 10}, 0, {1, 1}, false},
        {"above the screen", {10, -11}, 0, {1, 1}, false},
        {"scaled three times, unturned, reaches in", {70, 10}, 0, {3, 3}, true},
        {"turned -30 degrees, its corner reaches in", {-21, 10}, -30, {1, 1}, true},
        {"unturned there, out", {-21, 10}, 0, {1, 1}, false},
                {"turned 90 degrees, narrower, stays out", {-17, 10}, 90, {1, 1}, false},
        {"unturned there, in", {-17, 10}, 0, {1, 1}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTextImage label;
        label.m_TextureInfo.m_rcText[2] = 20;
        label.m_TextureInfo.m_rcText[3] = 10;
        label.m_Position = c.position;
        label.m_Angle = c.angle;
        label.m_Scale = c.scale;
        EXPECT_EQ(label.IntersectsScreen(), c.meets);
    }
}
}  // namespace
