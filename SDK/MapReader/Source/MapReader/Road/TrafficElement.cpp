#include "MapReader/Source/MapReader/Road/TrafficElement.h"

#include <algorithm>
#include <utility>

namespace MapReader
{
uint32_t CTrafficElement::EncodeId(uint8_t direction, uint8_t country, uint8_t table, uint16_t location)
{
    return (((((uint32_t{direction} << 4) | country) << 8) + table) << 16) | location;
}

void CTrafficElement::DecodeId(const uint32_t& id, uint8_t& direction, uint8_t& country, uint8_t& table,
                               uint16_t& location)
{
    direction = static_cast<uint8_t>((id >> 28) & 1);
    country = static_cast<uint8_t>((id >> 24) & 0xF);
    table = static_cast<uint8_t>(id >> 16);
    location = static_cast<uint16_t>(id);
}

Root::CString CTrafficElement::DecodeId(const uint32_t& id)
{
    uint8_t direction = 0;
    uint8_t country = 0;
    uint8_t table = 0;
    uint16_t location = 0;
    DecodeId(id, direction, country, table, location);
    Root::CString text;
    text.Format(
        "%c%02d%c%05d", "0123456789ABCDEF" [country], int { table }, direction ? '+' : '-', int{location});
    return text;
}

void CTrafficElement::Initialize(uint32_t locationId, int32_t recordOffset, int32_t nextOffset, int32_t otherOffset)
{
    m_dwLocationId = locationId;
    m_iRecordOffset = recordOffset;
    m_iNextOffset = nextOffset;
    m_iOtherOffset = otherOffset;
}

void CTrafficElement::SetDetail(const Library::LONGRECT& bounds, std::vector<CObjectId> roads,
                                std::list<ERoadOrientation> orientations, std::vector<Library::LONGPOSITION> points)
{
    m_rcBounds = bounds;
    m_vecRoads = std::move(roads);
    m_lstOrientations = std::move(orientations);
    m_vecPoints = std::move(points);
}

bool CTrafficElement::TestBoundaries() const
{
    Library::LONGRECT computed = Library::LONGRECT::Invalid;
    if (!m_vecPoints.empty())
    {
        const auto [west, east] = std::minmax_element(m_vecPoints.begin(), m_vecPoints.end(),
                                                      [](const auto& a, const auto& b) { return a.lX < b.lX; });
        const auto [south, north] = std::minmax_element(m_vecPoints.begin(), m_vecPoints.end(),
                                                        [](const auto& a, const auto& b) { return a.lY < b.lY; });
        computed = Library::LONGRECT(west->lX, north->lY, east->lX, south->lY);
    }
    return m_rcBounds == computed;
}
}  // namespace MapReader
