/*
 * Writes a presented RGBA frame to a PNG file through libpng's simplified API.
 */
#include "PAL/Graphics/GL/CPngHostView.h"

#include <png.h>

namespace PAL::Graphics
{
bool CPngHostView::WritePng(const std::string& file, const TPresentedImage& image)
{
    // A view that was never given a frame holds an image of 0 x 0, which ends here with false.
    if (image.nWidth <= 0 || image.nHeight <= 0)
        return false;
    // libpng requires the structure to be zeroed, with its version set, before use.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.nWidth);
    png.height = static_cast<png_uint_32>(image.nHeight);
    png.format = PNG_FORMAT_RGBA;
    // The zeros mean no conversion to 8 bits and tightly packed rows, so vecPixels must hold width
    // x height x 4 bytes; RGBA needs no colour map, hence nullptr.
    return png_image_write_to_file(&png, file.c_str(), 0, image.vecPixels.data(), 0, nullptr) != 0;
}
}  // namespace PAL::Graphics
