/*
 * Decodes the graph header from raw bytes in two stages. DecodePreHeader classifies the chunk id
 * and yields the announced length; that length then goes into DecodeHeader, which checks that the
 * level table fits before it builds the shared header. No file is read here and no state is kept
 * between the two calls.
 */
#include "MapReader/Source/MapReader/Map/GraphHeaderBytes.h"

#include "MapReader/Source/MapReader/Map/LittleEndian.h"

namespace GraphHeaderBytes
{
namespace
{
GraphLevel DecodeLevel(const uint8_t* record)
{
    GraphLevel level;
    level.m_nMaxRoadClass = record[0];
    level.m_dwKept1 = GraphBytes::At<uint32_t>(record + 1);
    level.m_dwKept2 = GraphBytes::At<uint32_t>(record + 5);
    level.m_nConnectionsStart = GraphBytes::At<int32_t>(record + 9);
    level.m_nConnectionsEnd = GraphBytes::At<int32_t>(record + 13);
    level.m_nKept3 = record[17];
    level.m_nKept4 = record[18] & 0x7F;
    // The stored bit is inverted: 0x85 gives m_nKept4 = 5 and m_bInterconnected = false.
    level.m_bInterconnected = (record[18] & 0x80) == 0;
    return level;
}
}  // namespace

EPreHeader DecodePreHeader(const uint8_t* data, size_t size, uint32_t& headerLength)
{
    if (size < kPreHeaderSize)
        return EPreHeader::Short;
    switch (GraphBytes::At<uint32_t>(data))
    {
    case kChunkId:
        // Written for a valid chunk id only; the other results leave the caller's value untouched.
        headerLength = GraphBytes::At<uint32_t>(data + 8);
        return EPreHeader::Valid;
    case kOtherVersionChunkId:
        return EPreHeader::OtherVersion;
    default:
        return EPreHeader::UnknownChunkId;
    }
}

std::shared_ptr<MEMORYGRAPHHEADER> DecodeHeader(const uint8_t* data, size_t size, uint32_t headerLength,
                                                const Library::CIso& iso)
{
    if (headerLength < kLevelTableAt || size < kLevelTableAt)
        return nullptr;
    const uint8_t levels = data[kLevelTableAt - 1];
    // Three levels end at 30 + 19 × 3 = 87, so an announced length or a buffer of 86 bytes gives
    // null.
    const size_t tableEnd = kLevelTableAt + kLevelRecordSize * levels;
    if (headerLength < tableEnd || size < tableEnd)
        return nullptr;

    auto header = std::make_shared<MEMORYGRAPHHEADER>();
    header->m_dwFlags = GraphBytes::At<uint32_t>(data + 4);
    header->m_nGraphEnabled = data[12];
    for (size_t i = 0; i < header->m_arrKeptWords.size(); ++i)
        header->m_arrKeptWords[i] = GraphBytes::At<uint32_t>(data + 13 + 4 * i);
    if (!header->SetLevelsCount(levels))
        return nullptr;
    header->m_iso = iso;
    for (size_t i = 0; i < levels; ++i)
        header->m_vecLevels[i] = DecodeLevel(data + kLevelTableAt + kLevelRecordSize * i);
    return header;
}
}  // namespace GraphHeaderBytes
