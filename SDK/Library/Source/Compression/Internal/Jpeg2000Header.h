#pragma once

#include <cstdint>

namespace Library::Detail
{
// The image and tile grid of a JPEG 2000 codestream, read from its SIZ segment without decoding anything, so
// that a hostile header can be refused before the decoder allocates for it.
struct Jpeg2000Header
{
    uint64_t width = 0;  // of the image area on the reference grid
    uint64_t height = 0;
    uint64_t firstComponentPixels = 0;  // pixels of the first component, after its subsampling
    uint64_t tiles = 0;

    // From a raw codestream or from the codestream box of a JP2 file; false when no SIZ segment is found whole.
    static bool Read(const unsigned char* data, unsigned int size, Jpeg2000Header& header);
};
}  // namespace Library::Detail
