// Image and texture files written by other tools, drawn by the host's texture command and compared with Pillow's own
// reading of the same file (an independent decoder): each keeps the picture's top row at the top and its red red.
// JPEG textures came out upside down with red and blue exchanged, and DDS files and top-down BMPs upside down.
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/Picture.h"
#include "Support/Pictures/PillowPeer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// 64 × 32: red, green, blue and white quarters, the red one striped with yellow row by row (rows inside the 4 × 4
// blocks of a DXT file), in the formats Pillow writes; a top-down copy of its BMP; DXT1 by ImageMagick.
constexpr const char* kPictures = R"(
folder = sys.argv[1]
image = Image.new('RGB', (64, 32))
for y in range(32):
    for x in range(64):
        top, left = y < 16, x < 32
        colour = (255, 255 * (y % 2), 0) if top and left else (0, 255, 0) if top else (0, 0, 255) if left else (255, 255, 255)
        image.putpixel((x, y), colour)
image.save(folder + '/q.png')
image.save(folder + '/q.jpg', quality=95)
image.convert('L').save(folder + '/q-grey.jpg', quality=95)
image.save(folder + '/q.bmp')
image.convert('RGBA').save(folder + '/q.dds')
bmp = bytearray(open(folder + '/q.bmp', 'rb').read())
offset, width, height = int.from_bytes(bmp[10:14], 'little'), 64, 32
pitch = (width * 3 + 3) // 4 * 4
rows = [bmp[offset + r * pitch:offset + (r + 1) * pitch] for r in range(height)]
bmp[offset:offset + pitch * height] = b''.join(reversed(rows))
bmp[22:26] = (-height).to_bytes(4, 'little', signed=True)
open(folder + '/q-topdown.bmp', 'wb').write(bmp)
)";

// Pixels of the two pictures further apart than the tolerance in a colour channel; -1 for pictures of other sizes.
int Differing(const MorvaTest::CPicture& a, const MorvaTest::CPicture& b, int tolerance)
{
    if (a.m_nWidth != b.m_nWidth || a.m_nHeight != b.m_nHeight)
        return -1;
    int differing = 0;
    for (size_t pixel = 0; pixel < a.m_vecPixels.size(); pixel += 4)
        for (size_t channel = 0; channel < 3; ++channel)
            if (std::abs(int(a.m_vecPixels[pixel + channel]) - int(b.m_vecPixels[pixel + channel])) > tolerance)
            {
                ++differing;
                break;
            }
    return differing;
}

TEST(TextureFilesTest, EachFormatIsDrawnAsAnotherDecoderReadsIt)
{
    const MorvaTest::TempFolder data;
    ASSERT_EQ(MorvaTest::RunPillow(kPictures, data.Path()), "");
    ASSERT_EQ(std::system(("/usr/bin/convert '" + data.Path("q.png") + "' -define dds:compression=dxt1 '" +
                           data.Path("q-dxt1.dds") + "'")
                              .c_str()),
              0)
        << "ImageMagick (imagemagick) writes the DXT1 file";
    const struct
    {
        const char* file;
        int tolerance;  // JPEG and DXT are decoded by other code than Pillow's: a few steps of rounding apart
    } cases[] = {{"q.jpg", 6},         {"q-grey.jpg", 6}, {"q.png", 0},     {"q.bmp", 0},
                 {"q-topdown.bmp", 0}, {"q.dds", 0},      {"q-dxt1.dds", 8}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string drawn = data.Path(std::string("drawn-") + c.file + ".png");
        const AppsTest::HostRun run = AppsTest::RunHost(data, {"texture", data.Path(c.file), drawn});
        ASSERT_EQ(run.status, 0) << run.output;
        MorvaTest::CPicture engine;
        ASSERT_TRUE(MorvaTest::ReadPng(drawn, engine)) << run.output;
        MorvaTest::CPicture pillow;
        ASSERT_EQ(MorvaTest::DecodeWithPillow(data.Path(c.file), pillow), "");
        EXPECT_EQ(Differing(engine, pillow, c.tolerance), 0);
    }
}
}  // namespace
