#include "Map/Source/Map/Groups/World/Roads/Labels/CStreetNameData.h"

#include <iterator>

namespace Map
{
void CStreetNameData::Merge(CStreetNameData&& other)
{
    m_geometries.insert(m_geometries.end(), std::make_move_iterator(other.m_geometries.begin()),
                        std::make_move_iterator(other.m_geometries.end()));
    other.m_geometries.clear();
}

size_t CStreetNameData::GetSize() const
{
    const size_t nameBytes = m_pName ? m_pName->GetText().GetBufferSize() : 0;
    return sizeof(*this) + nameBytes + m_geometries.capacity() * sizeof(Geometry);
}
}  // namespace Map
