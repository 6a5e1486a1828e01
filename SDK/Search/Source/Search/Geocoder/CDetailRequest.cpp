/*
 * Decides whether a detail request counts as online, from its id and, for some offline ids, the
 * online flag.
 */
#include "Search/Source/Search/Geocoder/CDetailRequest.h"

namespace Search
{
bool CDetailRequest::IsOnline() const
{
    if (!m_id)
        return false;
    // An online id is enough, whatever m_bOnline holds.
    if (m_id->isOnline())
        return true;
    const auto* offline = dynamic_cast<const COfflineSearchResultId*>(m_id.get());
    // POI category groups (6) and categories (7).
    return m_bOnline && offline != nullptr && (offline->m_type == 6 || offline->m_type == 7);
}
}  // namespace Search
