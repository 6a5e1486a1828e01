/*
 * Converts restriction kinds to and from their names through one shared table, and clears the
 * measurements and position of a restriction run.
 */
#include "Routing/Source/Routing/Track/Parts/CWPPartRestriction.h"

#include <array>
#include <cstring>
#include <utility>

namespace Routing
{
namespace
{
// The array size must match the rows: a surplus slot would hold a null name, which strcmp cannot
// take.
constexpr std::array<std::pair<CWPPartRestriction::ERestType, const char*>, 10> kNames{{
    {CWPPartRestriction::none, "none"},
    {CWPPartRestriction::ferries, "ferries"},
    {CWPPartRestriction::tolls, "tolls"},
    {CWPPartRestriction::highways, "highways"},
    {CWPPartRestriction::restricted, "restricted"},
    {CWPPartRestriction::specialarea, "specialarea"},
    {CWPPartRestriction::unpaved, "unpaved"},
    {CWPPartRestriction::country, "country"},
    {CWPPartRestriction::roadblock, "roadblock"},
    {CWPPartRestriction::useavoid, "useavoid"},
}};
}  // namespace

Root::CString CWPPartRestriction::ToString(ERestType type)
{
    for (const auto& [value, name] : kNames)
    {
        if (value == type)
        {
            return Root::CString(name);
        }
    }
    // Combined bits match no row: ferries with tolls is 3, which gives the empty text.
    return Root::CString();
}

CWPPartRestriction::ERestType CWPPartRestriction::FromString(const Root::CString& text)
{
    for (const auto& [value, name] : kNames)
    {
        if (std::strcmp(name, text.GetBuffer()) == 0)
        {
            return value;
        }
    }
    return none;
}

void CWPPartRestrictionEx::Reset()
{
    m_dLength = m_dDuration = m_dPartStartTime = m_dPartStartDistance = 0.0;
    // Zero is a real index, so kNoIndex marks the missing position and makes IsValid false even
    // though the kind is kept.
    m_nPartIndex = m_nElementIndex = kNoIndex;
    m_nElementCount = 0;
}
}  // namespace Routing
