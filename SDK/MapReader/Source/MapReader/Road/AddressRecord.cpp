#include "MapReader/Source/MapReader/Road/AddressRecord.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"

#include <algorithm>

namespace MapReader::RoadAdresses
{
namespace
{
using ByteStream = Library::IStream<unsigned char>;

constexpr uint8_t kLeftSideBit = 0x01;
constexpr uint8_t kTextBit = 0x08;
constexpr int kLastPosition = 9;

Root::CString ReadText(ByteStream& stream)
{
    const auto length = stream.Read<uint8_t>();
    const size_t at = stream.GetPosition();
    stream.Skip(length);
    return Root::CString(reinterpret_cast<const char*>(stream.GetData() + at), length);
}
}  // namespace

uint16_t ReadAddressEntryLength(const unsigned char* head)
{
    const auto length = static_cast<uint16_t>(head[0] | (head[1] << 8));
    if (length == 0)
    {
        throw Library::CFile::read_error();
    }
    return length;
}

std::vector<CAddress> ReadAddressEntries(const CObjectId& roadId, const unsigned char* entries, size_t length)
{
    std::vector<CAddress> ranges;
    ByteStream stream(entries, length);
    while (stream.GetRemaining() > 0)
    {
        const auto lead = stream.Read<uint8_t>();
        const auto side = (lead & kLeftSideBit) != 0 ? CAddress::Left : CAddress::Right;
        const auto scheme = static_cast<uint8_t>((lead >> 1) & 3);
        const auto position = static_cast<uint8_t>(std::min(lead >> 4, kLastPosition));
        if ((lead & kTextBit) != 0)
        {
            Root::CString first = ReadText(stream);
            Root::CString last = ReadText(stream);
            ranges.emplace_back(roadId, scheme, position, first, last, side);
        }
        else
        {
            const auto first = stream.Read<uint16_t>();
            const auto last = stream.Read<uint16_t>();
            ranges.emplace_back(roadId, scheme, position, uint32_t{first}, uint32_t{last}, side);
        }
    }
    return ranges;
}
}  // namespace MapReader::RoadAdresses
