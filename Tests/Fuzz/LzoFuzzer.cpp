// Feeds arbitrary bytes to the LZO decompressor in the block input form (capacity, then the compressed bytes): it
// never writes past the capacity, and the length it reports stays within it.
#include "Fuzz/Support/BlockInput.h"

#include "Library/Source/Compression/CLowLzw.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<MorvaFuzz::TBlockInput> input = MorvaFuzz::ReadBlockInput(data, size);
    if (!input)
        return 0;
    std::vector<unsigned char> block(input->capacity);
    unsigned int length = input->capacity;
    CLowLzw::LzoUncompress(block.data(), &length, input->packed.data(),
                           static_cast<unsigned int>(input->packed.size()));
    if (length > input->capacity)
        std::abort();
    return 0;
}
