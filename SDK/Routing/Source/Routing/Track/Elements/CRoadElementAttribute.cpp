/*
 * Holds the data of one road at a junction, starting with an empty road id and becoming valid only
 * once all its parts are filled in.
 */
#include "Routing/Source/Routing/Track/Elements/CRoadElementAttribute.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <cmath>
#include <limits>

namespace Routing
{
CRoadElementAttribute::CRoadElementAttribute() : m_roadId(MapReader::CreateEmptyId(MapReader::EIdType::Road)) {}

bool CRoadElementAttribute::IsValid() const
{
    // The smallest normal double serves as the zero test: a length of 0.0 or NaN fails, while the
    // sign does not matter.
    return m_fromPosition.IsValid() && m_toPosition.IsValid() && m_attributes.IsValid() && !m_roadId.IsEmpty() &&
           std::fabs(m_dRoadLength) >= std::numeric_limits<double>::min() && !m_iso.IsEmpty();
}

void CRoadElementAttribute::Invalidate()
{
    // Clears each field that IsValid tests; a field added there belongs here too.
    m_fromPosition.Invalidate();
    m_toPosition.Invalidate();
    m_attributes.Invalidate();
    m_roadId = MapReader::CreateEmptyId(MapReader::EIdType::Road);
    m_dRoadLength = 0.0;
    m_iso = Library::CIso();
}
}  // namespace Routing
