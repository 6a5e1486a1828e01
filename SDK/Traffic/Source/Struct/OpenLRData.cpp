/*
 * Gives each record its identity when it is constructed: a short hash code that may collide and a
 * full location key that does not. Both constructors end in SetLocation unless the location is
 * empty, which leaves the hash code 0 and the key empty.
 */
#include "Traffic/Source/Struct/OpenLRData.h"

#include "Traffic/Source/Struct/GeoCoordinatesData.h"

#include <cstring>

namespace Traffic
{
// The single byte 0x61 gives 0x050C5D7E; a length of 0 returns the start value.
uint32_t Fnv1Hash(const uint8_t* bytes, size_t length)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i)
        hash = (hash * 16777619u) ^ bytes[i];
    return hash;
}

COpenLRData::COpenLRData(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                         ETrafficProvider provider, uint32_t updateTick)
    : CTrafficData(tile, iso),
      m_nUpdateTick(updateTick),
      m_vecReference(std::move(reference)),
      m_eProvider(provider)
{
    // Cutting comes before hashing, so hash code and key describe just the bytes that are kept.
    if (m_vecReference.size() > 255)
        m_vecReference.resize(255);  // the length travels as one byte
    if (!m_vecReference.empty())
        SetLocation(Fnv1Hash(m_vecReference.data(), m_vecReference.size()),
                    "B" + std::string(m_vecReference.begin(), m_vecReference.end()));
}

void COpenLRData::SetLocation(uint32_t hashCode, std::string key)
{
    m_nHashCode = hashCode;
    m_strLocationKey = std::move(key);
}

CGeoCoordinatesData::CGeoCoordinatesData(const std::vector<Library::LONGPOSITION>& coordinates,
                                         const Library::CIso& iso, const TileId& tile, ETrafficProvider provider,
                                         uint32_t updateTick)
    : COpenLRData({}, iso, tile, provider, updateTick), m_vecCoordinates(coordinates)
{
    if (m_vecCoordinates.empty())
        return;
    uint32_t hash = 17;
    // The leading letter keeps a position list from sharing a key with reference bytes, which
    // start with "B".
    std::string key = "G";
    key.resize(1 + m_vecCoordinates.size() * sizeof(Library::LONGPOSITION));
    std::memcpy(key.data() + 1, m_vecCoordinates.data(), m_vecCoordinates.size() * sizeof(Library::LONGPOSITION));
    // The single position (10, 20) gives (17 + 10) * 37 + 20 = 1019. Negative coordinates wrap to
    // unsigned.
    for (const Library::LONGPOSITION& position : m_vecCoordinates)
        hash = (hash + static_cast<uint32_t>(position.lX)) * 37u + static_cast<uint32_t>(position.lY);
    SetLocation(hash, std::move(key));
}
}  // namespace Traffic
