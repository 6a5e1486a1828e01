// Feeds arbitrary bytes to the JPEG decoder as an image file.
#include "Fuzz/Support/ImageOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::TakePixels(CLowLzw::JpegUncompress(data, static_cast<unsigned int>(size)));
    return 0;
}
