// Feeds arbitrary bytes to the online traffic data parser: it never throws, never reads past the data, and every
// record it makes carries the country of a header and, for OpenLR records, the reference bytes it announced.
#include "Traffic/Source/Parser/TrafficParser.h"
#include "Traffic/Source/Struct/GeoCoordinatesData.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Traffic::CTrafficParser parser;
    Traffic::CTrafficParser::Counts counts;
    const auto records = parser.ParseTraffic(reinterpret_cast<const char*>(data), static_cast<int>(size), counts);
    for (const std::shared_ptr<Traffic::CTrafficData>& record : records)
    {
        if (!record || record->GetIso().IsEmpty())
            std::abort();
        const auto openLR = std::dynamic_pointer_cast<Traffic::COpenLRData>(record);
        if (openLR && !std::dynamic_pointer_cast<Traffic::CGeoCoordinatesData>(record) && !openLR->IsValid())
            std::abort();
    }
    return 0;
}
