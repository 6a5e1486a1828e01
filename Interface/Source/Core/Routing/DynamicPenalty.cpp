/*
 * Edits three independent lists of things to avoid. Countries form a set keyed by lower-case code,
 * while road elements and traffic events are kept in vectors that may repeat an entry and are
 * removed by unique id.
 */
#include "Core/Routing/DynamicPenalty.h"

#include "Core/Private/CountryCodes/IsoConversion.h"

#include <utility>

namespace Morva::Router
{
void DynamicPenalty::AddCountryAvoid(const std::string& code)
{
    m_countries.insert(LowerCaseIsoCode(code));
}

void DynamicPenalty::RemoveCountryAvoid(const std::string& code)
{
    m_countries.erase(LowerCaseIsoCode(code));
}

void DynamicPenalty::RemoveAllCountryAvoids()
{
    m_countries.clear();
}

void DynamicPenalty::AddRoadElementAvoid(std::shared_ptr<RoadElement> element)
{
    // Keeps null out of the list, since removal dereferences every kept entry.
    if (element)
        m_roadElements.push_back(std::move(element));
}

void DynamicPenalty::RemoveRoadElementAvoid(std::shared_ptr<RoadElement> element)
{
    if (!element)
        return;
    // Compares ids, not pointers, so another object for the same element matches too: from ids 7,
    // 9, 7, removing 7 leaves 9.
    std::erase_if(m_roadElements, [&](const std::shared_ptr<RoadElement>& kept)
                  { return kept->uniqueId == element->uniqueId; });
}

void DynamicPenalty::RemoveAllRoadElementAvoids()
{
    m_roadElements.clear();
}

void DynamicPenalty::AddTrafficAvoid(const Traffic::TrafficNotificationInfo& info)
{
    m_traffic.push_back(info);
}

void DynamicPenalty::RemoverTrafficAvoid(const Traffic::TrafficNotificationInfo& info)
{
    std::erase_if(m_traffic, [&](const Traffic::TrafficNotificationInfo& kept) { return kept.uniqueId == info.uniqueId; });
}

void DynamicPenalty::RemoveAllTrafficAvoids()
{
    m_traffic.clear();
}

void DynamicPenalty::RemoveAllAvoids()
{
    RemoveAllCountryAvoids();
    RemoveAllRoadElementAvoids();
    RemoveAllTrafficAvoids();
}
}  // namespace Morva::Router
