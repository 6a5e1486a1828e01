// Seeds of the image and texture file targets, made by the tests' texture writers: BMP, PNG, DDS of each kind, A8,
// raw RGBA, PVR headers and MFTC containers; and version strings as contexts report them.
#include "Fuzz/Seeds/SeedFolder.h"

#include "Support/Environment/TempFolder.h"
#include "Support/GL/TextureFiles.h"

#include "Renderer/Source/3D/Resources/CTextureFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace MorvaFuzz
{
namespace
{
using Library::C3DTypes;

// TextureFileFuzzer seeds carry this leading byte, while ImageFileFuzzer seeds are bare files. The
// braces create one element with the value of flags, not that many elements.
MorvaTest::Bytes WithFlags(uint8_t flags, const MorvaTest::Bytes& file)
{
    MorvaTest::Bytes bytes{flags};
    bytes.insert(bytes.end(), file.begin(), file.end());
    return bytes;
}

// The PNG writer works on a path, so the bytes make a detour through a temporary folder. The
// stream is declared after the folder and is therefore closed before the folder is destroyed.
MorvaTest::Bytes PngBytes(const MorvaTest::CPicture& picture)
{
    MorvaTest::TempFolder folder;
    MorvaTest::WritePng(folder.Path("seed.png"), picture);
    std::ifstream in(folder.Path("seed.png"), std::ios::binary);
    return MorvaTest::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The 52-byte header is followed by half a byte per pixel: 8 by 8 gives 52 + 32 = 84 bytes.
// Widening width first keeps the product from overflowing 32 bits. Fields not set below stay zero.
MorvaTest::Bytes PvrFile(uint32_t pixelType, uint32_t width, uint32_t height)
{
    MorvaTest::Bytes file(52 + uint64_t{width} * height / 2, 0);
    auto put = [&file](size_t offset, uint32_t value) { std::memcpy(file.data() + offset, &value, 4); };
    put(4, height);
    put(8, width);
    put(16, pixelType | 0x8000);
    std::memcpy(file.data() + 44, "PVR!", 4);
    return file;
}
}  // namespace

void WriteTextureSeeds(const CSeedFolder& seeds)
{
    const MorvaTest::CPicture checker = MorvaTest::Checker(8, 8, 2, 0xFF2020E0u, 0xFFF0F0F0u);
    // The size is deliberately uneven for the formats: 6 pixels of 24 bits take 18 bytes, which a
    // BMP row pads to 20.
    const MorvaTest::CPicture odd = MorvaTest::Checker(6, 5, 2, 0x8010A010u, 0xFF101010u);
    seeds.Add("ImageFileFuzzer", "bmp24", MorvaTest::BmpFile(odd, 24));
    seeds.Add("ImageFileFuzzer", "bmp32", MorvaTest::BmpFile(checker, 32));
    seeds.Add("ImageFileFuzzer", "png", PngBytes(odd));

    // These two files are kept in variables because they also become the entries of the MFTC
    // container below.
    const MorvaTest::Bytes dxt1 = MorvaTest::DdsFile(checker, C3DTypes::PfDXT1, 3);
    const MorvaTest::Bytes bgra = MorvaTest::DdsFile(odd, C3DTypes::PfBGRA8888, 1);
    seeds.Add("TextureFileFuzzer", "dxt1", WithFlags(0, dxt1));
    seeds.Add("TextureFileFuzzer", "dxt5", WithFlags(0x21, MorvaTest::DdsFile(checker, C3DTypes::PfDXT5, 2)));
    seeds.Add("TextureFileFuzzer", "bgra", WithFlags(0x80, bgra));
    seeds.Add("TextureFileFuzzer", "a8", WithFlags(0x10, MorvaTest::A8File(odd)));
    seeds.Add("TextureFileFuzzer", "bmp", WithFlags(0, MorvaTest::BmpFile(checker, 24)));
    seeds.Add("TextureFileFuzzer", "pvr", WithFlags(0, PvrFile(25, 8, 8)));
    seeds.Add("TextureFileFuzzer", "mftc", WithFlags(0x20, MorvaTest::MftcFile({dxt1, bgra})));
    // 12 header bytes and 4 for each of 3 by 2 pixels, 36 in all. The header is written into this
    // buffer, so it must have its full size beforehand; the rest keeps 0x7F as pixel data.
    MorvaTest::Bytes rgba(12 + 4 * 3 * 2, 0x7F);
    Library::CTextureFile::CreateHeaderA8(rgba.data(), C3DTypes::PfRGBA8888, 3, 2);
    seeds.Add("TextureFileFuzzer", "rgba", WithFlags(0, rgba));

    // GL_OES_depth24 occurs twice, and GL_OES_depth is its prefix, so a plain substring search
    // could take one for the other.
    seeds.Add("GLVersionFuzzer", "es3", std::string_view("OpenGL ES 3.2 Mesa 22.3.6\nGL_OES_depth24 GL_EXT_discard_"
                                                         "framebuffer\nGL_OES_depth24\nGL_OES_depth"));
    // An empty line separates the version from the extension.
    seeds.Add("GLVersionFuzzer", "es1", std::string_view("OpenGL ES-CL 1.0\n\nGL_OES_draw_texture"));
    // No "OpenGL ES" prefix here: the text starts with the version number itself.
    seeds.Add("GLVersionFuzzer", "desktop", std::string_view("4.6 (Core Profile) Mesa\nGL_ARB_compatibility\n"));
}
}  // namespace MorvaFuzz
