/*
 * Turns the raw bytes of a logistics record into a header and a list of entries. Both decoders
 * read field after field from a stream, so the order of the Read calls is the file layout.
 */
#include "MapReader/Source/MapReader/Logistic/LogisticRecord.h"

#include "Library/Source/File/IStream.h"

namespace MapReader::LogisticReader
{
namespace
{
bool TimeDomainInValue(int8_t type)
{
    return type == LogisticAttribute::TimeDomainInValue || type == LogisticAttribute::DirectionInTime ||
           type == LogisticAttribute::OtherTimeDomainInValue;
}
}  // namespace

LogisticHeader DecodeLogisticHeader(const std::vector<uint8_t>& bytes)
{
    Library::IStream<signed char> stream(reinterpret_cast<const signed char*>(bytes.data()), bytes.size());
    LogisticHeader header;
    header.m_nFlags = stream.Read<uint32_t>();
    header.m_nCount = stream.Read<uint8_t>();
    return header;
}

std::vector<CLogisticAttribute> DecodeLogisticAttributes(const std::vector<uint8_t>& bytes, uint8_t count)
{
    Library::IStream<signed char> stream(reinterpret_cast<const signed char*>(bytes.data()), bytes.size());
    std::vector<CLogisticAttribute> attributes;
    attributes.reserve(count);
    for (int entry = 0; entry < count; ++entry)
    {
        const auto lead = stream.Read<uint8_t>();
        const auto vehicles = stream.Read<uint16_t>();
        const auto word = stream.Read<uint32_t>();
        const auto type = static_cast<int8_t>(lead & 0x7F);
        // The extra four bytes must be consumed whenever bit 7 is set, even if they hold 0, or the
        // next entry would start at the wrong byte. Lead 0x90 means type 16 with an offset
        // following.
        int32_t timeDomain = (lead & 0x80) != 0 ? stream.Read<int32_t>() : 0;
        // For a type 21 entry with word 0x40001234 and no offset of its own, the domain is 0x1234,
        // while the top bits still give direction 1.
        if (timeDomain == 0 && TimeDomainInValue(type))
            timeDomain = static_cast<int32_t>(word & 0xFFFFFF);
        attributes.emplace_back(type, vehicles, word, timeDomain);
    }
    return attributes;
}
}  // namespace MapReader::LogisticReader
