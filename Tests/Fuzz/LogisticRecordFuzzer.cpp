// Feeds arbitrary bytes to the logistics record decoder: the head and as many entries as it counts, which decode
// or are refused with out_of_range, never read past the bytes.
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Logistic/LogisticRecord.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace LogisticReader = MapReader::LogisticReader;
    if (size < LogisticReader::kHeaderSize)
        return 0;
    const std::vector<uint8_t> head(data, data + LogisticReader::kHeaderSize);
    const std::vector<uint8_t> entries(data + LogisticReader::kHeaderSize, data + size);
    try
    {
        LogisticReader::DecodeLogisticAttributes(entries, LogisticReader::DecodeLogisticHeader(head).m_nCount);
    }
    catch (const Library::IStream<signed char>::out_of_range&)
    {
    }
    return 0;
}
