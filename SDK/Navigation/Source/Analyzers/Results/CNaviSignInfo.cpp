/*
 * Ranks names and signs and compares signs. NamePriority rates a single name, and GetPriority
 * reduces the m_nPriority values stored in the elements to one rank for the sign.
 */
#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include <algorithm>

namespace Navigation
{
int32_t CSignInfoElement::NamePriority(const Root::CString& name)
{
    if (name.IsEmpty())
        return 0;
    // Signed arithmetic lets a long name go below zero, where max lifts it to 1. Length 1 gives
    // 99, length 30 gives 70, length 150 gives 1.
    const int64_t rank = 100 - static_cast<int64_t>(name.GetLength());
    return static_cast<int32_t>(std::max<int64_t>(rank, 1));
}

CNaviSignInfo::CNaviSignInfo(uint32_t textColor, uint32_t backgroundColor, uint32_t borderColor, double distance,
                             const Library::LONGPOSITION& position, bool onRoute,
                             const std::vector<CSignInfoElement>& elements, CJunctionViewInfo junctionView,
                             const Library::CIso& iso)
    : m_nTextColor(textColor), m_nBackgroundColor(backgroundColor), m_nBorderColor(borderColor), m_dDistance(distance),
      m_position(position), m_bIsOnRoute(onRoute), m_elements(elements), m_junctionView(junctionView), m_iso(iso)
{
}

int32_t CNaviSignInfo::GetPriority() const
{
    // Checked before the kept value, so a junction picture added later still yields 0.
    if (m_junctionView.IsValid())
        return 0;
    // A sign whose highest element priority is 0 looks uncomputed and is scanned again on each
    // call.
    if (m_nPriority != 0)
        return m_nPriority;
    for (const CSignInfoElement& element : m_elements)
        m_nPriority = std::max(m_nPriority, element.m_nPriority);
    return m_nPriority;
}

bool CNaviSignInfo::operator==(const CNaviSignInfo& other) const
{
    // The kept priority is left out, so a call to GetPriority on one of two equal signs does not
    // make them differ.
    return m_nTextColor == other.m_nTextColor && m_nBackgroundColor == other.m_nBackgroundColor &&
           m_nBorderColor == other.m_nBorderColor && m_elements == other.m_elements &&
           DistancesWithinOnePercent(m_dDistance, other.m_dDistance) && m_position == other.m_position &&
           m_bIsOnRoute == other.m_bIsOnRoute && m_junctionView == other.m_junctionView && m_iso == other.m_iso;
}
}  // namespace Navigation
