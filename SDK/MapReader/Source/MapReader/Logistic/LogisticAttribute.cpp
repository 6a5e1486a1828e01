/*
 * Splits the two direction bits off the value word at construction and answers hazard and unit
 * questions from the type and the remaining 30 bits.
 */
#include "MapReader/Source/MapReader/Logistic/LogisticAttribute.h"

namespace MapReader
{
CLogisticAttribute::CLogisticAttribute(int8_t type, uint16_t vehicles, uint32_t word, int32_t timeDomain)
    : m_nType(type), m_nVehicles(vehicles), m_eDirection(static_cast<LogisticAttribute::EDirection>(word >> 30)),
      m_nWord(word), m_nTimeDomain(timeDomain)
{
}

bool CLogisticAttribute::IsHazmat(uint32_t hazmats) const
{
    const bool load =
        m_nType == LogisticAttribute::LoadRestriction || m_nType == LogisticAttribute::OtherLoadRestriction;
    // With value 0x3, hazmats 0x1 gives false, but 0x5 gives true, because 0x3 & 0x5 leaves 0x1
    // and bit 2 is lacking.
    return hazmats != 0 && load && (GetValue() & hazmats) != hazmats;
}

int32_t CLogisticAttribute::GetRestrictionUnits(bool imperial, bool metricWeights) const
{
    if (m_nType >= LogisticAttribute::TotalWeight && m_nType <= LogisticAttribute::UnladenWeight)
        return imperial && !metricWeights ? 7 : 3;
    // Must come before the length range: 14 also lies between 6 and 15 and would get 9.
    if (m_nType == LogisticAttribute::Width && imperial)
        return 8;
    if (m_nType >= LogisticAttribute::TotalLength && m_nType <= LogisticAttribute::Height)
        return imperial ? 9 : 4;
    return 0;
}
}  // namespace MapReader
