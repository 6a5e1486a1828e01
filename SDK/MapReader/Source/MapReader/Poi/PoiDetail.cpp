/*
 * Keeps the texts of a POI detail in a map from attribute to list; the lookups never add an entry,
 * while both setters create a missing one.
 */
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"

#include <utility>

namespace MapReader
{
std::size_t CPoiDetail::HasAttribute(EPoiAttribute attribute) const
{
    const auto found = m_mapAttributes.find(attribute);
    return found == m_mapAttributes.end() ? 0 : found->second.size();
}

const std::vector<Root::CString>& CPoiDetail::GetAttribute(EPoiAttribute attribute) const
{
    // Shared by all absent attributes, so the returned reference never dangles.
    static const std::vector<Root::CString> kNone;
    const auto found = m_mapAttributes.find(attribute);
    return found == m_mapAttributes.end() ? kNone : found->second;
}

void CPoiDetail::SetAttribute(EPoiAttribute attribute, Root::CString text)
{
    m_mapAttributes[attribute].push_back(std::move(text));
}

void CPoiDetail::SetAttributes(EPoiAttribute attribute, std::vector<Root::CString> texts)
{
    // An empty list still leaves the attribute present: HasAttribute gives 0, yet IsEmpty is
    // false.
    m_mapAttributes[attribute] = std::move(texts);
}
}  // namespace MapReader
