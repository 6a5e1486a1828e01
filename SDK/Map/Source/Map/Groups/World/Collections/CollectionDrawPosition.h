#pragma once

#include "Map/Source/Map/Groups/World/Collections/ECollectionGroup.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <tuple>

namespace Map
{
class CCollectionDraw;

// One draw request as the collection group keeps it. Requests sort by group, then priority, then from west to east
// and from south to north, all lower first; the request itself never takes part. A screen-anchored request has the
// position {INT32_MIN, INT32_MIN} and so comes first within its group and priority.
struct CDrawPosition
{
    Library::LONGPOSITION m_Position;
    ECollectionGroup m_eGroup = ECollectionGroup::Unused0;
    int32_t m_nPriority = 0;
    CCollectionDraw* m_pDraw = nullptr;  // not owned

    bool operator<(const CDrawPosition& other) const
    {
        return std::tuple(m_eGroup, m_nPriority, m_Position.lX, m_Position.lY) <
               std::tuple(other.m_eGroup, other.m_nPriority, other.m_Position.lX, other.m_Position.lY);
    }
    bool IsEquivalent(const CDrawPosition& other) const { return !(*this < other) && !(other < *this); }
};
}  // namespace Map
