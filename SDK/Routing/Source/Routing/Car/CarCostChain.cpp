/*
 * Builds the chain of cost functions that prices a candidate road for a car. The type list of
 * CarCostManager fixes which functions take part and in what order, and MakeCarCostChain makes one
 * object for each and returns them behind IElementCostManager. What differs between searches comes
 * in through the settings' compute type, the avoids and the CarCostInputs.
 */
#include "Routing/Source/Routing/Car/CarCostChain.h"

#include "Routing/Source/Routing/Common/Costs/CostFunctionAttributePenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionAvoidedElement.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBadShortcutMitigation.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBasicPenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionCarheuristic.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionClosedRoad.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionDeviseFinalCostAndPriority.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionFerry.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionJunctions.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionProhibitedManoeuvre.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionTrafficAvoids.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionTurnPenalty.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionUTurn.h"
#include "Routing/Source/Routing/Common/Costs/ElementCostManager.h"
#include "Routing/Source/Routing/Common/Costs/VehicleAttributePenalizers.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

namespace RouteCompute::Car
{
namespace
{
// The closed-road factor weighs the road itself, ahead of the junction and the turn into it: priced thirty times
// over, a turn onto a road closed to through traffic sent routes round a block to enter it straight.
using CarCostManager = ElementCostManager<
    CostFunctionBasicPenalization, CostFunctionBadShortcutMitigationAvoids, CostFunctionBadShortcutMitigationRC4,
    CostFunctionFerry, CostFunctionAvoidedElement, CostFunctionAttributePenalization, CostFunctionClosedRoad,
    CostFunctionJunctions, CostFunctionTurnPenalty, CostFunctionCarheuristic, CostFunctionUTurn,
    CostFunctionProhibitedManoeuvre, CostFunctionTrafficAvoids, CostFunctionDeviseFinalCostAndPriority>;
}  // namespace

// The inputs may be a temporary, as in CRoutingCar, but the two pointers inside are passed on to
// the heuristic and must stay valid while the chain is used. Of the settings, only the compute
// type is read here.
std::unique_ptr<IElementCostManager> MakeCarCostChain(MapReaderServiceProvider& provider, Routing::CAvoids& avoids,
                                                      const Routing::CRouteComputeSettings& settings,
                                                      const CarCostInputs& inputs)
{
    // The ferry, junction and U-turn functions take this same value, so a change to it reaches all
    // three.
    const uint32_t scale = inputs.costScale;
    // After the cost unit, the arguments follow the type list of CarCostManager one for one: a
    // function added, removed or moved there needs the same change here. The two block flags go
    // only to the attribute penalties, and the closest distance and visited count only to the
    // heuristic.
    return std::make_unique<CarCostManager>(
        FundamentalCostTypeFactory::CreateForComputeType(settings.m_routingSettings.m_eRouteComputeType),
        CostFunctionBasicPenalization(0, /*fixedSpeed=*/false, provider.GetMapServices()),
        CostFunctionBadShortcutMitigationAvoids(avoids), CostFunctionBadShortcutMitigationRC4(provider),
        CostFunctionFerry(provider, scale), CostFunctionAvoidedElement(avoids),
        CostFunctionAttributePenalization(CarAttributePenalizers(),
                                          {.target = inputs.targetInIpmBlock, .start = inputs.startInIpmBlock}),
        CostFunctionClosedRoad(30.0, 1.0), CostFunctionJunctions(scale), CostFunctionTurnPenalty(provider),
        CostFunctionCarheuristic(avoids, inputs.closestDistance, inputs.visited),
        CostFunctionUTurn(scale, CostFunctionUTurn::GetDefaultPenalizationMatrix(), &provider),
        CostFunctionProhibitedManoeuvre(), CostFunctionTrafficAvoids(avoids), CostFunctionDeviseFinalCostAndPriority());
}
}  // namespace RouteCompute::Car
