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
    return hazmats != 0 && load && (GetValue() & hazmats) != hazmats;
}
}  // namespace MapReader
