/*
 * These tests run CLowGL's parsing and conversion helpers on hand-made input, without creating a
 * GL context. The capability bits and version numbers are static and shared between tests, so each
 * test that depends on them sets them before its calls. The pixmap test checks size, row placement
 * and channel order of the texture built from a small image.
 */
#include "PAL/Graphics/GL/CLowGL.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Bits in set must all be on after parsing and bits in clear must all be off; a bit named in
// neither is not checked.
struct VersionCase
{
    const char* version;
    int major;
    int minor;
    uint32_t set;
    uint32_t clear;
};

// Version strings as contexts report them: kind, numbers and the version bits.
TEST(CLowGLDetect, VersionStrings)
{
    // A number that cannot be read stays -1: "OpenGL ES 3" gives only a major version, and "OpenGL
    // ES" gives neither, yet both set the version 3 bit.
    const VersionCase cases[] = {
        {"OpenGL ES 2.0 Mesa 22.3.6", 2, 0, CLowGL::CapES | CLowGL::CapFloatingPoints | CLowGL::CapVersion2,
         CLowGL::CapVersion3},
        {"OpenGL ES 3.2 Mesa 22.3.6", 3, 2, CLowGL::CapES | CLowGL::CapVersion3, CLowGL::CapVersion2},
        {"OpenGL ES-CL 1.0", 1, 0, CLowGL::CapES | CLowGL::CapFixedPoints | CLowGL::CapVersion10,
         CLowGL::CapFloatingPoints},
        {"OpenGL ES-CM 1.1", 1, 1, CLowGL::CapFloatingPoints | CLowGL::CapVersion11, CLowGL::CapVersion10},
        {"4.6 (Core Profile) Mesa", 4, 6, CLowGL::CapFloatingPoints | CLowGL::CapVersion3, CLowGL::CapES},
        {"OpenGL ES", -1, -1, CLowGL::CapVersion3, 0},
        {"OpenGL ES 3", 3, -1, CLowGL::CapVersion3, 0},
    };
    for (const VersionCase& c : cases)
    {
        SCOPED_TRACE(c.version);
        // The reset keeps a row from passing on bits or numbers left by the row before it.
        CLowGL::m_dwRendererCaps = 0;
        CLowGL::m_iVersionMajor = CLowGL::m_iVersionMinor = -1;
        CLowGL::ParseVersion(c.version);
        EXPECT_EQ(c.major, CLowGL::m_iVersionMajor);
        EXPECT_EQ(c.minor, CLowGL::m_iVersionMinor);
        EXPECT_EQ(c.set, CLowGL::m_dwRendererCaps & c.set);
        EXPECT_EQ(0u, CLowGL::m_dwRendererCaps & c.clear);
    }
}

TEST(CLowGLDetect, ExtensionsMatchWholeNames)
{
    const char* list = "GL_OES_texture_npot GL_EXT_discard_framebuffer GL_OES_depth24";
    EXPECT_TRUE(CLowGL::_IsExtensionSupported(list, "GL_OES_depth24"));
    EXPECT_TRUE(CLowGL::_IsExtensionSupported(list, "GL_OES_texture_npot"));
    // This name is the start of a listed one, so a plain substring search would accept it.
    EXPECT_FALSE(CLowGL::_IsExtensionSupported(list, "GL_OES_depth"));
    EXPECT_FALSE(CLowGL::_IsExtensionSupported(list, "GL_OES_depth240"));
    EXPECT_FALSE(CLowGL::_IsExtensionSupported("", "GL_OES_depth24"));
    EXPECT_FALSE(CLowGL::_IsExtensionSupported(nullptr, "GL_OES_depth24"));
}

TEST(CLowGLDetect, FixedPointOnlyWithoutFloats)
{
    const float values[] = {1.5f, -0.5f};
    int fixed[2] = {7, 7};
    // With the floating point bit set GlF2X writes nothing, so the 7 stays.
    CLowGL::m_dwRendererCaps = CLowGL::CapFloatingPoints;
    CLowGL::GlF2X(fixed, values, 2);
    EXPECT_EQ(7, fixed[0]);
    CLowGL::m_dwRendererCaps = 0;
    CLowGL::GlF2X(fixed, values, 2);
    // The result is 16.16 fixed point: 1.5 * 65536 = 98304 and -0.5 * 65536 = -32768.
    EXPECT_EQ(98304, fixed[0]);
    EXPECT_EQ(-32768, fixed[1]);
}

// A 3 x 5 pixmap becomes a 4 x 8 texture: its rows in the last 5 rows, the rest transparent white.
TEST(CLowGLPixmap, PowerOfTwoTexture)
{
    std::vector<unsigned char> pixels(4 * 3 * 5, 0);
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        pixels[i] = 1;      // blue
        pixels[i + 1] = 2;  // green
        pixels[i + 2] = 3;  // red
        pixels[i + 3] = 4;
    }
    PAL::Graphics::HPIXMAP__ pixmap;
    pixmap.dwWidth = 3;
    pixmap.dwHeight = 5;
    pixmap.dwBitsPerPixel = 32;
    pixmap.dwBytesPerRow = 12;
    pixmap.pPixels = pixels.data();
    unsigned char* texture = nullptr;
    int width = 0, height = 0, x = 1, y = 1, w = 0, h = 0;
    // Width and height are rounded up to powers of two, 3 to 4 and 5 to 8. The texture is
    // allocated by the call and must be freed here with delete[].
    CLowGL::GlPixmapTexture(&texture, &pixmap, width, height, x, y, w, h);
    EXPECT_EQ(4, width);
    EXPECT_EQ(8, height);
    EXPECT_EQ(0, x);
    EXPECT_EQ(3, w);
    EXPECT_EQ(0xFF, texture[0]);
    EXPECT_EQ(0x00, texture[3]);
    // 8 - 5 = 3 blank rows of 4 * 4 = 16 bytes come first, so the image starts at byte 48.
    const unsigned char* imageRow = texture + 3 * 16;
    // Red and blue change places: the source bytes 1, 2, 3, 4 arrive as 3, 2, 1, 4.
    EXPECT_EQ(3, imageRow[0]);
    EXPECT_EQ(2, imageRow[1]);
    EXPECT_EQ(1, imageRow[2]);
    EXPECT_EQ(4, imageRow[3]);
    EXPECT_EQ(0x00, imageRow[12 + 3]);  // the fourth column stays transparent
    delete[] texture;

    // A 16-bit pixmap has no conversion: all transparent white.
    pixmap.dwBitsPerPixel = 16;
    CLowGL::GlPixmapTexture(&texture, &pixmap, width, height, x, y, w, h);
    // This is the alpha of the first pixel in the last row, where the 32-bit image had its own
    // pixels.
    EXPECT_EQ(0x00, texture[4 * 4 * 7 + 3]);
    delete[] texture;
}
}  // namespace
