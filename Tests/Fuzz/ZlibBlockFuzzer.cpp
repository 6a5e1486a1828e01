// Feeds arbitrary bytes to the decompressor as a block of a "MAP1" map file (a zlib stream),
// the way the map reader decodes one.
#include "Fuzz/Support/BlockInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::DecodeAsMapBlock(Library::TFileMapCompression::ModeZlib, data, size);
    return 0;
}
