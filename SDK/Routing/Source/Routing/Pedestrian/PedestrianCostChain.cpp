#include "Routing/Source/Routing/Pedestrian/PedestrianCostChain.h"

#include "Routing/Source/Routing/Common/Costs/AvoidedElementFactors.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionAttributePenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionAvoidedElement.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBasicPenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionClosedRoad.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionDeviseFinalCostAndPriority.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionFerry.h"
#include "Routing/Source/Routing/Common/Costs/ElementCostManager.h"
#include "Routing/Source/Routing/Common/Costs/VehicleAttributePenalizers.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

namespace RouteCompute::Pedestrian
{
namespace
{
constexpr uint8_t kWalkingSpeed = 5;  // km/h
// Unpaved roads are avoided for the wheels (the settings' default avoids them): footpaths are often unpaved, and a
// walker already prices paved ways a tenth dearer. Held to the default, a walk went round gravel paths at twice
// their length.
constexpr uint8_t kWalkersLeaveAside = AvoidedUnpaved;

using PedestrianCostManager = ElementCostManager<CostFunctionBasicPenalization, CostFunctionFerry,
                                                 CostFunctionAvoidedElement, CostFunctionAttributePenalization,
                                                 CostFunctionClosedRoad, CostFunctionDeviseFinalCostAndPriority>;
}  // namespace

std::unique_ptr<IElementCostManager> MakePedestrianCostChain(MapReaderServiceProvider& provider,
                                                             Routing::CAvoids& avoids, uint32_t costScale)
{
    return std::make_unique<PedestrianCostManager>(
        FundamentalCostTypeFactory::CreateFundamentalType(FundamentalCostTypeFactory::Shortest),
        CostFunctionBasicPenalization(kWalkingSpeed, /*fixedSpeed=*/true, provider.GetMapServices()),
        CostFunctionFerry(provider, costScale), CostFunctionAvoidedElement(avoids, kWalkersLeaveAside),
        CostFunctionAttributePenalization(PedestrianAttributePenalizers(), {}),
        CostFunctionClosedRoad(1.0, 1.5), CostFunctionDeviseFinalCostAndPriority());
}
}  // namespace RouteCompute::Pedestrian
