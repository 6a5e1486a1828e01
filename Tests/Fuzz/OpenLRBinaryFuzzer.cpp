// Feeds arbitrary bytes to the OpenLR binary decoder as a location reference: it never reads past the length, and
// what it accepts is a line of at least two points.
#include "Traffic/Source/OpenLR/Binary/BinaryDecoder.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that the sanitizer sees a read past the reference.
    const std::vector<uint8_t> bytes(data, data + size);
    const auto raw = OpenLR::OpenLRBinaryDecoder::DecodeData(1, bytes.data(), static_cast<int>(bytes.size()));
    if (!raw)
        std::abort();
    if (!raw->GetReturnCode() && raw->GetLocationReferencePoints().size() < 2)
        std::abort();
    return 0;
}
