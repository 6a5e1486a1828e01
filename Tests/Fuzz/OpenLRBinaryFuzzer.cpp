// Feeds arbitrary bytes to the OpenLR binary decoder as a location reference, by its byte path and by its bit
// reader's: neither reads past the length, what they accept is a line of at least two points, and where the header
// leaves bit 6 clear (which only the bit path reads) both give the same answer.
#include "Traffic/Source/OpenLR/Binary/BinaryDecoder.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that the sanitizer sees a read past the reference.
    const std::vector<uint8_t> bytes(data, data + size);
    const int length = static_cast<int>(bytes.size());
    const auto raw = OpenLR::OpenLRBinaryDecoder::DecodeData(1, bytes.data(), length);
    const auto bits = OpenLR::OpenLRBinaryDecoder::_ParseBinaryData(1, bytes.data(), length, nullptr);
    if (!raw || !bits)
        std::abort();
    if (!raw->GetReturnCode() && raw->GetLocationReferencePoints().size() < 2)
        std::abort();
    if (!bits->GetReturnCode() && bits->GetLocationReferencePoints().size() < 2)
        std::abort();
    if (!bytes.empty() && (bytes[0] & 0x40) == 0)
    {
        const auto& points = raw->GetLocationReferencePoints();
        const auto& others = bits->GetLocationReferencePoints();
        if (raw->GetReturnCode() != bits->GetReturnCode() || points.size() != others.size())
            std::abort();
        for (size_t i = 0; i < points.size(); ++i)
        {
            if (points[i]->GetPosition() != others[i]->GetPosition() ||
                points[i]->GetBearing() != others[i]->GetBearing())
                std::abort();
        }
    }
    return 0;
}
