#include "OnlineServices/OnlineTraffic/Source/TrafficDataEnvelope.h"

#include "Library/Source/Compression/CLowLzw.h"
#include "Traffic/Source/Parser/TrafficParser.h"

#include <algorithm>
#include <iterator>

namespace Online
{
namespace
{
constexpr unsigned char kFormat = 1;
constexpr unsigned char kProperties[] = {0x12, 0x00, 0x00, 0x02, 0x00};
constexpr size_t kPropertiesAt = 2;
constexpr size_t kUnpackedSizeAt = kPropertiesAt + std::size(kProperties);
constexpr size_t kPackedSizeAt = kUnpackedSizeAt + 4;
constexpr size_t kStreamAt = kPackedSizeAt + 4;

uint32_t ReadLittleEndian(const std::vector<unsigned char>& bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}
}  // namespace

std::optional<std::vector<char>> UnpackTrafficData(const std::vector<unsigned char>& reply)
{
    if (reply.size() < kStreamAt || reply[0] != kFormat || reply[1] != std::size(kProperties) ||
        !std::equal(std::begin(kProperties), std::end(kProperties), reply.begin() + kPropertiesAt))
        return std::nullopt;
    const uint32_t unpackedSize = ReadLittleEndian(reply, kUnpackedSizeAt);
    const uint32_t packedSize = ReadLittleEndian(reply, kPackedSizeAt);
    if (packedSize > reply.size() - kStreamAt || unpackedSize > kMaxUnpackedTrafficBytes ||
        uint64_t{unpackedSize} > uint64_t{packedSize} * kMaxTrafficPackingRatio)
        return std::nullopt;

    std::vector<char> unpacked(unpackedSize);
    unsigned int produced = unpackedSize;
    if (!CLowLzw::LzmaUncompress(unpacked.data(), &produced, reply.data() + kStreamAt, packedSize))
        return std::nullopt;
    unpacked.resize(produced);
    return unpacked;
}

Traffic::TileTrafficData ReadTrafficTile(const std::vector<unsigned char>& reply, const Traffic::CTrafficParser& parser,
                                         TrafficDropCounts& dropped)
{
    std::vector<std::shared_ptr<Traffic::CTrafficData>> records;
    if (const std::optional<std::vector<char>> unpacked = UnpackTrafficData(reply))
    {
        Traffic::CTrafficParser::Counts counts;
        records = parser.ParseTraffic(unpacked->data(), static_cast<int>(unpacked->size()), counts);
        dropped.m_nDroppedRecords += counts.dropped;
    }
    else
    {
        ++dropped.m_nUnreadableFiles;
    }
    if (records.empty())
        return Traffic::TileTrafficData(Traffic::TileId(0, Library::CIso()), {});
    const Traffic::TileId tile = records.front()->GetTileId();
    return Traffic::TileTrafficData(tile, std::move(records));
}
}  // namespace Online
