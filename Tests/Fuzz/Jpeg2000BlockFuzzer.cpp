// Feeds arbitrary bytes to the JPEG 2000 decoder as a block of a "MAP4" map file (a JP2 file or a bare
// codestream), the way the map reader decodes one.
#include "Fuzz/Support/BlockInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::DecodeAsMapBlock(Library::TFileMapCompression::ModeJpeg2000, data, size);
    return 0;
}
