// Feeds arbitrary bytes to the decompressor as a block of a "MAP2" map file (a raw LZMA stream),
// the way the map reader decodes one.
#include "Fuzz/Support/BlockInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::DecodeAsMapBlock(Library::TFileMapCompression::ModeLzma, data, size);
    return 0;
}
