/*
 * Checks a decoded image's reported size and then has its pixels copied out; a null image is
 * skipped.
 */
#include "Fuzz/Support/ImageOutput.h"

#include <cstdlib>
#include <vector>

namespace MorvaFuzz
{
void TakePixels(const std::unique_ptr<CLowLzw::IPixmapDescriptor>& image)
{
    if (!image)
        return;
    // Bits to bytes: 4 x 2 pixels at 24 bits give 192 / 8 = 24.
    const uint64_t expected = uint64_t(image->GetWidth()) * image->GetHeight() * image->GetBpp() / 8;
    if (image->GetDataSize() != expected)
        std::abort();
    std::vector<unsigned char> pixels(image->GetDataSize());
    image->GetData(pixels.data());
}
}  // namespace MorvaFuzz
