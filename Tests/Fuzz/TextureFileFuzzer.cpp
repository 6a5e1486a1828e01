// Feeds arbitrary bytes to the image loader of texture files (MFTC, DDS, PVR, PVR3, BMP, A8 and raw RGBA) and to
// what follows a load: DXT decompression, 16-bit conversion, channel swaps and flipping. The first byte chooses the
// loader's flags; the rest is the file.
#include "Renderer/Source/3D/Resources/CImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const std::vector<uint8_t> file(data + 1, data + size);
    Library::CImage image;
    if (!image.Load(file, flags & 3, (flags >> 2) & 3, (flags & 0x10) != 0, (flags & 0x20) != 0, (flags & 0x40) != 0))
        return 0;
    image.Decompress();
    image.Convert((flags & 0x80) != 0 ? Library::C3DTypes::PfRGBA4444 : Library::C3DTypes::PfRGB565);
    image.SwapChannels(0x00FF00FFu);
    image.UpsideDown();
    return 0;
}
