#pragma once

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Support/CarSettings.h"
#include "Routing/Support/ElementWith.h"

#include "Root/Source/String/CString.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RoutingTest
{
// One candidate road leaving an expanded entry, as the adjacency loader hands it to the cost chain, with the plain
// car compute settings: road class and speed category copied from the candidate's attributes.
//
//   CostCandidate candidate(ElementWith({{MapReader::RoadClass, 2}}), ElementWith({}));
//   function.Evaluate(candidate.context, cost, candidate.Shortest());
struct CostCandidate
{
    using Attributes = std::vector<std::pair<int, int>>;

    // entryRecord: the class-4 stretch the entry carries (name offset, metres); predecessor: the entry's, which
    // outlives the candidate.
    explicit CostCandidate(
        const CGraphElement& element, const CGraphElement& entryElement = EntryElement({}),
        RouteCompute::PriorityFrontEntry::RC4EntryRecord entryRecord = RouteCompute::PriorityFrontEntry::kNoRC4Stretch,
        double entryCost = 0.0, RouteCompute::PriorityFrontEntry* predecessor = nullptr)
        : entry(entryCost, entryCost, entryElement, predecessor, 0, 0, 0, 0.0, entryRecord, {}, nullptr, nullptr)
    {
        context.m_pSettings = &settings;
        context.m_pEntry = &entry;
        context.m_element = element;
        context.m_byRoadClass = static_cast<uint8_t>(element.m_attributes.GetAttribute(MapReader::RoadClass));
        context.m_bySpeedCategory = static_cast<uint8_t>(element.m_attributes.GetAttribute(MapReader::SpeedCategory));
    }
    explicit CostCandidate(const Attributes& attributes, const Attributes& entryAttributes = {})
        : CostCandidate(ElementWith(attributes), EntryElement(entryAttributes))
    {
    }
    CostCandidate(const CostCandidate&) = delete;
    CostCandidate& operator=(const CostCandidate&) = delete;

    // The entry's element is another road than the candidate's.
    static CGraphElement EntryElement(const Attributes& attributes)
    {
        CGraphElement element = ElementWith(attributes);
        element.m_nRoadOffset = 200;
        return element;
    }

    static std::shared_ptr<RouteCompute::IFundamentalTypeBase> Shortest()
    {
        return RouteCompute::FundamentalCostTypeFactory::CreateFundamentalType(
            RouteCompute::FundamentalCostTypeFactory::Shortest);
    }
    static std::shared_ptr<RouteCompute::IFundamentalTypeBase> Fastest()
    {
        return RouteCompute::FundamentalCostTypeFactory::CreateFundamentalType(
            RouteCompute::FundamentalCostTypeFactory::Fastest);
    }

    void WithMessages() { settings.m_routingSettings.m_GenerateExtendedInfo = true; }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const Root::CString& message : context.m_debugMessages)
            texts.emplace_back(message.GetBuffer());
        return texts;
    }

    Routing::CRouteComputeSettings settings{CarSettings()};
    RouteCompute::PriorityFrontEntry entry;
    RouteCompute::ElementCostContext context;
};
}  // namespace RoutingTest
