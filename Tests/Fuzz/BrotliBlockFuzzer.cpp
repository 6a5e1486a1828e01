// Feeds arbitrary bytes to the decompressor as a block of a "MAP3" map file (a Brotli stream),
// the way the map reader decodes one.
#include "Fuzz/Support/BlockInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::DecodeAsMapBlock(Library::TFileMapCompression::ModeBrotli, data, size);
    return 0;
}
