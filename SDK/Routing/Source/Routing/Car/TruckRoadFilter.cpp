/*
 * Drops from a candidate list the roads that the truck rules prohibit for the chosen vehicle. The
 * constructor makes the rule processor only when the vehicle's truck mode is not Car; without one,
 * filtering leaves the list as it is. Otherwise each candidate with logistic data is turned into a
 * graph element and judged at its own start time.
 */
#include "Routing/Source/Routing/Car/TruckRoadFilter.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"
#include "Routing/Source/Routing/Truck/CTruckRouteComputingSettings.h"
#include "Routing/Source/Routing/Truck/TruckMapFacts.h"

#include "MapReader/Source/MapReader/Graph/GraphElementImpl.h"
#include "MapReader/Source/MapReader/Logistic/ILogisticOptions.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <vector>

namespace RouteCompute::Car
{
TruckRoadFilter::TruckRoadFilter(MapReaderServiceProvider& provider, const Routing::CRoutingSettings& settings)
    : m_pProvider(&provider)
{
    if (settings.TruckModeOf(settings.m_eVehicle) == Routing::Car)
    {
        return;
    }
    m_pOptions = settings.GetLogisticOptions(settings.m_eVehicle);
    // The settings come first because the processor is built on them. They live on the heap, so
    // their address holds when the filter is moved, as CRoutingCar does.
    m_pSettings = std::make_unique<Routing::CTruckRouteComputingSettings>();
    m_pTrucks = std::make_unique<Truck::CLabelSetTruckProcesser>(
        *m_pSettings, Truck::MakeLoadedMapFacts(provider.Maps().facade, provider.Maps().manager));
}

TruckRoadFilter::TruckRoadFilter(TruckRoadFilter&&) noexcept = default;
TruckRoadFilter::~TruckRoadFilter() = default;

void TruckRoadFilter::FilterAdjacentElements(AdjacentElementFilteringContext&, std::vector<ElementCostContext>& result)
{
    if (!m_pTrucks)
    {
        return;
    }
    const auto closed = [this](const ElementCostContext& follower)
    {
        const CandidateRoad road = follower.Road();
        // A road without a logistic offset is kept unjudged.
        if (road.LogisticOffset() == CGraphElement::kNoOffset)
        {
            return false;
        }
        const MapReader::GraphElementImpl element(m_pProvider->GetMapServices(), road.Element(),
                                                  MapReader::AlongGeometry, -1);
        // These four locals are made afresh for each candidate and not read after the call: the
        // returned verdict alone decides, and the candidate's own directions stay unchanged.
        CGraphElement changed;
        bool openAlong = follower.m_bPositiveDirection;
        bool openAgainst = follower.m_bNegativeDirection;
        AdvancedNodeSettings node;
        const int32_t judged =
            m_pTrucks->CheckForChange(element, changed, openAlong, openAgainst, /*reverse=*/false, node,
                                      static_cast<int32_t>(follower.m_nTimeAtStart), CRoadAvoid(), m_pOptions);
        return judged == Truck::CLabelSetTruckProcesser::Prohibited;
    };
    // The remaining candidates keep their order.
    std::erase_if(result, closed);
}
}  // namespace RouteCompute::Car
