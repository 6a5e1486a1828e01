#pragma once

// What the next route computations are to avoid besides their compute mode: whole countries, single road elements
// of an earlier route and traffic events. The route manager holds one (RouteManager::dynamicPenalty) and applies it
// to every computation it starts until it is replaced. Used from one thread at a time.
//
//   Morva::Router::DynamicPenalty penalty;
//   penalty.AddCountryAvoid("at");
//   penalty.AddRoadElementAvoid(route->GetRoadElements().front());
//   manager->dynamicPenalty = std::move(penalty);

#include "Core/Routing/RoadElement.h"
#include "Core/Traffic/Events/TrafficNotificationInfo.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Morva::Router
{
class DynamicPenalty
{
public:
    // ISO 3166 codes in any letter case, kept in lower case ("AT" and "at" are one country); a code that is no ISO
    // 3166 code fails the computation (code 15).
    void AddCountryAvoid(const std::string& code);
    void RemoveCountryAvoid(const std::string& code);
    void RemoveAllCountryAvoids();
    // Road elements of routes the route manager computed, in the order added, the same one any number of times; an
    // empty pointer is not added, and one of another making avoids nothing.
    void AddRoadElementAvoid(std::shared_ptr<RoadElement> element);
    // Every entry of the same unique id; an empty pointer removes nothing.
    void RemoveRoadElementAvoid(std::shared_ptr<RoadElement> element);
    void RemoveAllRoadElementAvoids();
    // Traffic events, in the order added, by copy; avoided by their unique id.
    void AddTrafficAvoid(const Traffic::TrafficNotificationInfo& info);
    // Every entry of the same unique id.
    void RemoverTrafficAvoid(const Traffic::TrafficNotificationInfo& info);
    void RemoveAllTrafficAvoids();
    void RemoveAllAvoids();

    const std::unordered_set<std::string>& GetCountryAvoids() const { return m_countries; }
    const std::vector<std::shared_ptr<RoadElement>>& GetRoadElementAvoids() const { return m_roadElements; }
    const std::vector<Traffic::TrafficNotificationInfo>& GetTrafficAvoids() const { return m_traffic; }

private:
    std::unordered_set<std::string> m_countries;
    std::vector<std::shared_ptr<RoadElement>> m_roadElements;
    std::vector<Traffic::TrafficNotificationInfo> m_traffic;
};
}  // namespace Morva::Router
