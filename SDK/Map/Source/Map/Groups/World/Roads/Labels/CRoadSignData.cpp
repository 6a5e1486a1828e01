/*
 * Gathers the candidate positions of one shield, with AddPositions and Merge growing the list and
 * the area together so that the area covers every position.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadSignData.h"

#include <algorithm>
#include <iterator>

namespace Map
{
CRoadSignData::CRoadSignData(const Root::CString& text, const Root::CStringHashKey& number, CRoadType::EType type,
                             const CRoadSignRule* rule, const Library::CIso& iso)
    : m_pRule(rule), m_text(text), m_key(KeyOf(number, iso)), m_eType(type)
{
}

Root::CStringHashKey CRoadSignData::KeyOf(const Root::CStringHashKey& number, const Library::CIso& iso)
{
    // Number "A8" with code "fra" gives "A8fra", which keeps the same number in two countries
    // apart.
    return Root::CStringHashKey(number.GetText() + iso.GetText());
}

void CRoadSignData::AddPositions(CRoadType::EType type, const std::vector<Library::LONGPOSITION>& points)
{
    // Applied even when there are no points to add.
    m_eType = std::max(m_eType, type);
    for (const Library::LONGPOSITION& point : points)
    {
        m_positions.emplace_back(point, 0.0f);
        m_area.Grow(point.lX, point.lY);
    }
}

void CRoadSignData::Merge(CRoadSignData&& other)
{
    m_eType = std::max(m_eType, other.m_eType);
    m_positions.insert(m_positions.end(), std::make_move_iterator(other.m_positions.begin()),
                       std::make_move_iterator(other.m_positions.end()));
    // Moving from the elements leaves them in the other record's list, so they are dropped here.
    other.m_positions.clear();
    m_area.Grow(other.m_area);
}

size_t CRoadSignData::GetSize() const
{
    // The rule is not counted, as the record only points to it.
    return sizeof(*this) + m_text.GetText().GetBufferSize() + m_key.GetText().GetBufferSize() +
           m_positions.capacity() * sizeof(CSurfacePosition);
}
}  // namespace Map
