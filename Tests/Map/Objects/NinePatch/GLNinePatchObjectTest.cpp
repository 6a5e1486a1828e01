#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchObject.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchTextureManager.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include "Support/Environment/TempFolder.h"
#include "Support/GL/GLContext.h"
#include "Support/NinePatch/NinePatchPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{
using MorvaTest::NinePatchMarks;

class GLNinePatchObject : public MorvaTest::GLRendererTest
{
protected:
    void TearDown() override
    {
        // The textures go while their context lives.
        m_Textures.reset();
        GLRendererTest::TearDown();
    }

    std::shared_ptr<Map::NinePatchImage> Bubble(int width, int height, const NinePatchMarks& marks)
    {
        return std::make_shared<Map::NinePatchImage>(MorvaTest::ImageFromPng(
            m_Folder.Path("bubble.png"), MorvaTest::NinePatchPicture(width, height, marks, 0xFFF0E8E0, 0xFF804020, 4)));
    }
    Library::ResPtr<Library::CTexture> Texture(const std::shared_ptr<Map::NinePatchImage>& image)
    {
        return m_Textures->Add(new Map::NinePatchTextureLoader(image, /*upsideDown=*/true), /*bLoad=*/true,
                               /*bSync=*/true);
    }

    MorvaTest::TempFolder m_Folder;
    std::optional<Map::NinePatchTextureManager> m_Textures{std::in_place};
};

// The distinct x and the distinct y of the vertices, line by line, and their texture coordinates.
struct Mesh
{
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<float> us;
    std::vector<float> vs;
};

Mesh LinesOf(const Map::NinePatchObject& object, size_t perLine)
{
    Mesh mesh;
    const std::vector<Map::NinePatchObject::Vertex>& vertices = object.GetVertices();
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        if (i < perLine)
        {
            mesh.xs.push_back(vertices[i].Get<0>().x);
            mesh.us.push_back(vertices[i].Get<1>().x);
        }
        if (i % perLine == 0)
        {
            mesh.ys.push_back(vertices[i].Get<0>().y);
            mesh.vs.push_back(vertices[i].Get<1>().y);
        }
        EXPECT_FLOAT_EQ(vertices[i].Get<0>().x, vertices[i % perLine].Get<0>().x) << "vertex " << i;
        EXPECT_FLOAT_EQ(vertices[i].Get<0>().y, vertices[i - i % perLine].Get<0>().y) << "vertex " << i;
    }
    return mesh;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "stop " << i;
}

// Fixed ranges keep their texel size at every stretched size (corners unscaled); the texels between them share what
// is left, down to nothing at the fixed size; ranges away from an edge add a vertex at the edge.
//
//   bubble 40 x 30: columns 0-9 and 30-39 fixed, rows 0-7 and 22-29 fixed
//   +----------+-------- w - 20 --------+----------+
//   | 10 x 8   |                        | 10 x 8   |
//   +----------+------------------------+----------+
//   |          |      stretches         |          |  h - 16
//   +----------+------------------------+----------+
//   | 10 x 8   |                        | 10 x 8   |
//   +----------+------------------------+----------+
TEST_F(GLNinePatchObject, StretchedMeshKeepsTheFixedRangesUnscaled)
{
    const NinePatchMarks edges{{{0, 9}, {30, 39}}, {{0, 7}, {22, 29}}, {{10, 29}}, {{8, 21}}};
    const NinePatchMarks inner{{{12, 17}, {29, 29}}, {{8, 11}, {19, 19}}, {{6, 23}}, {}};
    struct Case
    {
        const char* name;
        int width;
        int height;
        NinePatchMarks marks;
        Library::CSize size;
        std::vector<float> xs;
        std::vector<float> ys;
        std::vector<float> us;
        std::vector<float> vs;
    };
    const std::vector<float> edgeU{0.0f, 9.0f / 39, 30.0f / 39, 1.0f};
    const std::vector<float> edgeV{1.0f, 1.0f - 7.0f / 29, 1.0f - 22.0f / 29, 0.0f};
    const float sx = 83.0f / 23;  // (90 - 7) / (30 - 7)
    const float sy = 35.0f / 15;  // (40 - 5) / (20 - 5)
    const Case kCases[] = {
        {"wide", 40, 30, edges, {120, 48}, {0, 10, 110, 120}, {0, 8, 40, 48}, edgeU, edgeV},
        {"the image's own size", 40, 30, edges, {40, 30}, {0, 10, 30, 40}, {0, 8, 22, 30}, edgeU, edgeV},
        {"the fixed size: the middle collapses", 40, 30, edges, {20, 16}, {0, 10, 10, 20}, {0, 8, 8, 16}, edgeU, edgeV},
        {"ranges away from the top-left edges",
         30,
         20,
         inner,
         {90, 40},
         {0, 12 * sx, 12 * sx + 6, 89, 90},
         {0, 8 * sy, 8 * sy + 4, 39, 40},
         {0.0f, 12.0f / 29, 17.0f / 29, 1.0f, 1.0f},
         {1.0f, 1.0f - 8.0f / 19, 1.0f - 11.0f / 19, 0.0f, 0.0f}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Map::NinePatchImage> image = Bubble(c.width, c.height, c.marks);
        Map::NinePatchObject bubble(Texture(image), c.size);
        bubble.Build(image->GetConfig());
        const size_t n = c.xs.size();
        ASSERT_EQ(bubble.GetVertices().size(), n * c.ys.size());
        const Mesh mesh = LinesOf(bubble, n);
        ExpectNear(mesh.xs, c.xs);
        ExpectNear(mesh.ys, c.ys);
        ExpectNear(mesh.us, c.us);
        ExpectNear(mesh.vs, c.vs);
        // Two triangles per cell, each within its cell: no quad joins a line's end to the next line's start.
        const std::vector<uint16_t>& indices = bubble.GetIndices();
        ASSERT_EQ(indices.size(), 6 * (n - 1) * (c.ys.size() - 1));
        for (size_t i = 0; i < indices.size(); i += 6)
        {
            const size_t corner = indices[i];
            EXPECT_NE(corner % n, n - 1) << "quad " << i / 6;
            const std::vector<uint16_t> cell{indices.begin() + static_cast<ptrdiff_t>(i),
                                             indices.begin() + static_cast<ptrdiff_t>(i + 6)};
            const auto k = static_cast<uint16_t>(corner);
            EXPECT_EQ(cell, (std::vector<uint16_t>{k, static_cast<uint16_t>(k + n), static_cast<uint16_t>(k + 1),
                                                   static_cast<uint16_t>(k + 1), static_cast<uint16_t>(k + n),
                                                   static_cast<uint16_t>(k + n + 1)}));
        }
    }
}

// A refused image builds no mesh.
TEST_F(GLNinePatchObject, RefusedImageBuildsNothing)
{
    const std::shared_ptr<Map::NinePatchImage> image = Bubble(24, 18, {{}, {}, {{0, 17}}, {{0, 11}}});
    Map::NinePatchObject bubble(Texture(image), {100, 40});
    bubble.Build(image->GetConfig());
    EXPECT_TRUE(bubble.GetVertices().empty());
    EXPECT_TRUE(bubble.GetIndices().empty());
}

// A mirrored bubble covers the rectangle of an unmirrored one at the same corner; its anchor mirrors.
TEST_F(GLNinePatchObject, CoverRectangleAndPlacement)
{
    const std::shared_ptr<Map::NinePatchImage> image = Bubble(40, 30, {{{0, 9}, {30, 39}}, {{0, 7}, {22, 29}}, {}, {}});
    Map::NinePatchObject bubble(Texture(image), {100, 40});
    const Library::Point2 p(300.0f, 200.0f);
    const Library::TRect<float> plain = bubble.GetCoverRect(p, {1.0f, 1.0f}, {0.2f, 1.0f});
    EXPECT_FLOAT_EQ(plain.left, 280.0f);
    EXPECT_FLOAT_EQ(plain.top, 160.0f);
    EXPECT_FLOAT_EQ(plain.right, 380.0f);
    EXPECT_FLOAT_EQ(plain.bottom, 200.0f);
    const Library::TRect<float> mirrored = bubble.GetCoverRect(p, {-1.0f, 1.0f}, {0.2f, 1.0f});
    EXPECT_FLOAT_EQ(mirrored.left, 220.0f);  // p.x - 0.8 w
    EXPECT_FLOAT_EQ(mirrored.right, 320.0f);
    bubble.SetTransform({mirrored.left, mirrored.top}, {-1.0f, 1.0f});
    const float* m = bubble.m_matModel.m_m;
    // (0, 0) lands on the right edge, (w, h) on the bottom-left corner.
    EXPECT_FLOAT_EQ(m[12], 320.0f);
    EXPECT_FLOAT_EQ(m[13], 160.0f);
    EXPECT_FLOAT_EQ(100.0f * m[0] + m[12], 220.0f);
    EXPECT_FLOAT_EQ(40.0f * m[5] + m[13], 200.0f);
}

// The texture is the whole image upside down with its border lines transparent black; bubbles over one pixel
// buffer share it, a copy of the pixels gets its own.
TEST_F(GLNinePatchObject, TextureClearsTheBorderAndIsShared)
{
    const NinePatchMarks marks{{{0, 9}, {30, 39}}, {{0, 7}, {22, 29}}, {{10, 29}}, {{8, 21}}};
    const std::shared_ptr<Map::NinePatchImage> image = Bubble(40, 30, marks);
    const Library::ResPtr<Library::CTexture> texture = Texture(image);
    ASSERT_NE(texture.Get(), nullptr);
    const Library::CImage& texels = texture.Get()->GetImage();
    ASSERT_EQ(texture.Get()->GetWidth(), 40);
    ASSERT_EQ(texture.Get()->GetHeight(), 30);
    const Library::CImage& source = *image->GetImage();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
        {
            const bool border = x == 0 || y == 0 || x == 39 || y == 29;
            const unsigned expected = border ? 0u : source.GetPixelColor(x, 29 - y, 0);
            ASSERT_EQ(texels.GetPixelColor(x, y, 0), expected) << "texel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(Texture(std::make_shared<Map::NinePatchImage>(image->GetImage())).Get(), texture.Get());
    const auto copied = std::make_shared<Map::NinePatchImage>(std::make_shared<Library::CImage>(source.Copy()));
    EXPECT_NE(Texture(copied).Get(), texture.Get());
}
}  // namespace
