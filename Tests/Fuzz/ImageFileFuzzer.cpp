// Feeds arbitrary bytes to the renderer's bitmap decoder (PNG, JPEG, BMP and JPEG 2000 by their first bytes), and
// a decoded pixmap to the conversion into a power-of-two texture.
#include "Renderer/Source/3D/Grx/LowGrxBitmap.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/GraphicsGrx/CLowGrx.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PAL::Graphics::HPIXMAP__* pixmap = Renderer::LowGrxLoadBitmap(data, static_cast<unsigned int>(size));
    if (pixmap == nullptr)
        return 0;
    // Sides of at most kMaxBitmapSide: the texture stays below 1 GiB.
    if (pixmap->dwWidth <= 1024 && pixmap->dwHeight <= 1024)
    {
        unsigned char* texture = nullptr;
        int width = 0, height = 0, x = 0, y = 0, w = 0, h = 0;
        CLowGL::GlPixmapTexture(&texture, pixmap, width, height, x, y, w, h);
        delete[] texture;
    }
    CLowGrx::GrxDeletePixmap(pixmap);
    return 0;
}
