/*
 * Judges one graph element for a truck, van or camper and answers how far the vehicle may use it.
 * CheckForChange waits for the element's logistic record, then applies speed and toll, open
 * directions, cargo bans, timed directions and, through JudgeDimension, the vehicle's size and
 * weight, in that order. The verdict gathers in one running result that later rules can tighten
 * but not relax. Delivery and time marks gather on the node meanwhile and are cleared when the
 * verdict is Prohibited.
 */
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"

#include "Routing/Source/Routing/Truck/CTruckRouteComputingSettings.h"
#include "Routing/Source/Routing/Truck/Internal/TruckRules.h"
#include "Routing/Source/Routing/Truck/TruckMapFacts.h"

#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"

#include "MapReader/Source/MapReader/Facade/SpeedLimitInfo.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"

#include <algorithm>

namespace RouteCompute::Truck
{
namespace
{
using EType = MapReader::LogisticAttribute::EType;
using Result = CLabelSetTruckProcesser::EResult;

// Keeps the stricter verdict, which relies on the EResult values rising with severity: 3 stays 3
// when Usable (1) is raised onto it and becomes 4 with Prohibited.
void Raise(int32_t& result, Result atLeast)
{
    result = std::max(result, static_cast<int32_t>(atLeast));
}

// The traffic event codes that announce a dimensional limit, by the dimension they replace.
uint32_t ReplacedLimit(const CRoadAvoid& avoid, EType type)
{
    EType replaced;
    switch (static_cast<int32_t>(avoid.HasRoadDimensionsChanged()))
    {
    case 1851:
        replaced = MapReader::LogisticAttribute::Width;
        break;
    case 1861:
        replaced = MapReader::LogisticAttribute::Height;
        break;
    case 1871:
        replaced = MapReader::LogisticAttribute::AxleWeight;
        break;
    case 1872:
        replaced = MapReader::LogisticAttribute::TotalWeight;
        break;
    case 1881:
        replaced = MapReader::LogisticAttribute::TotalLength;
        break;
    default:
        return 0;
    }
    // The event's limit travels as the avoid's penalty.
    return replaced == type ? static_cast<uint32_t>(avoid.GetPenalty()) : 0;
}

// Judges one dimension of the vehicle against the record's limit at time (or the one a traffic event gave): a
// camper is prohibited where the limit binds campers; a truck on a delivery leg may use, for delivery, a road
// whose limit binds its own kind but not trucks; otherwise a binding limit prohibits the road.
void JudgeDimension(const MapReader::ILogisticInfo& record, int32_t& result, EType type,
                    const MapReader::ILogisticOptions& options, AdvancedNodeSettings& node, bool camper,
                    bool wasDelivery, int32_t time, uint32_t replacedLimit)
{
    const auto [restricted, recordLimit] =
        record.GetDimensionalRestrictionAtTime(type, Rules::kAnyVehicleMask, true, time);
    if (!restricted)
        return;
    const uint32_t limit = replacedLimit != 0 ? replacedLimit : recordLimit;
    // A vehicle exactly at the limit passes. With a record limit of 400, an event limit of 350 and
    // a vehicle of 380, the event decides and the judging goes on; without the event, 380 is
    // within 400.
    if (options.GetDimensionalRestriction(type) <= limit)
        return;
    if (camper)
    {
        const auto [applies, timeDomain] =
            record.AttributeAppliesForVehicleAtTime(type, Rules::kCamperMask, true, time);
        if (!applies)
            return;
        if (timeDomain > 0)
            node.SetIsTimeRestricted(true);
        result = Result::Prohibited;
        return;
    }
    const bool trucks = record.AttributeAppliesForVehicleAtTime(type, Rules::kTruckMask, true, time).first;
    const auto [ownKind, ownKindTime] = record.AttributeAppliesForVehicleAtTime(type, Rules::kVehicleKind, true, time);
    if (!trucks && !ownKind)
        return;
    if (!wasDelivery)
    {
        if (ownKindTime > 0)
            node.SetIsTimeRestricted(true);
        Raise(result, Result::Prohibited);
        return;
    }
    if (trucks)
    {
        if (ownKindTime > 0)
            node.SetIsTimeRestricted(true);
        result = Result::Prohibited;
        return;
    }
    // Reached only on a delivery leg where the limit binds the own kind but not trucks. Raise
    // leaves a prohibition from an earlier dimension standing.
    if (ownKindTime > 0)
        node.SetIsTimeRestrictedDelivery(true);
    node.SetIsDelivery(true);
    Raise(result, Result::Usable);
}

// A null record is a regular outcome, not an error: CheckForChange then looks at the speed alone.
std::shared_ptr<MapReader::ILogisticInfo> AwaitLogisticInfo(const MapReader::IGraphElement& element)
{
    return AwaitMapRead(element.GetLogisticInfo(), "Could not get logistic information, maps are incomplete.");
}
}  // namespace

// Only a reference to the settings is held, so they must outlive this object.
CLabelSetTruckProcesser::CLabelSetTruckProcesser(const Routing::CTruckRouteComputingSettings& settings,
                                                 std::shared_ptr<const ITruckMapFacts> facts)
    : m_settings(settings), m_pFacts(std::move(facts))
{
}

// The options must not be null, and node must arrive with the delivery state of the leg so far.
// The caller sets both open flags beforehand, since several returns leave them as they were.
int32_t CLabelSetTruckProcesser::CheckForChange(const MapReader::IGraphElement& element, CGraphElement& changed,
                                                bool& openPositive, bool& openNegative, bool reverse,
                                                AdvancedNodeSettings& node, int32_t time, const CRoadAvoid& avoid,
                                                const std::shared_ptr<MapReader::ILogisticOptions>& optionsPtr)
{
    const MapReader::ILogisticOptions& options = *optionsPtr;
    const Rules::Profile vehicle = Rules::ProfileOf(options);
    if (!vehicle.Any())
        return NotATruck;
    const bool truckOrVan = vehicle.usesTruckAttributes || vehicle.van;
    // Read before the reset, which would lose it; the direction and dimension rules below depend
    // on it.
    const bool wasDelivery = node.IsDelivery();
    node.ResetTo(false);

    const CGraphElement& graphElement = element.GetGraphElement();
    const MapReader::CRoadFerryAttribute& attributes = graphElement.m_attributes;
    if (truckOrVan && options.ShouldAvoidParkways() && attributes.GetAttribute(Rules::kParkwayAttribute) != 0)
    {
        // Decided before the logistic record is requested, so an avoided parkway costs no wait.
        openPositive = openNegative = false;
        return Prohibited;
    }

    const std::shared_ptr<MapReader::ILogisticInfo> logisticInfo = AwaitLogisticInfo(element);
    const bool speedRules = vehicle.usesTruckAttributes || vehicle.camper;
    if (!logisticInfo)
    {
        if (!speedRules)
            return Unchanged;
        // Without a record only the speed can differ. A truck speed of 80 turns a road speed of
        // 100, or an unknown one (0), into 80; a road speed of 60 stays 60.
        const auto speed = static_cast<int32_t>(attributes.GetAttribute(MapReader::SpeedRestriction));
        const int32_t truckSpeed = GetDefaultSpeedLimit(graphElement, options, /*inKmh=*/true, *m_pFacts);
        if (truckSpeed == 0 || truckSpeed == speed)
            return Unchanged;
        changed = graphElement;
        changed.m_attributes.SetAttributeValue(MapReader::SpeedRestriction,
                                               speed > 0 ? std::min(speed, truckSpeed) : truckSpeed);
        return Usable;
    }

    MapReader::ILogisticInfo& record = *logisticInfo;
    changed = graphElement;
    const MapReader::LogisticAttribute::ELogisticElementDirection along =
        reverse ? MapReader::LogisticAttribute::Reversed : MapReader::LogisticAttribute::Along;
    // The direction values read below are relative to the record's orientation, so it has to be
    // turned before any of them is used.
    if (record.GetDirection() != along)
        record.ChangeOrientation();

    const MapReader::CSpeedLimitInfo* limits = m_pFacts->GetSpeedLimits(graphElement.GetIso());
    if (speedRules && limits != nullptr)
    {
        // A light truck takes the default speed even where the record names one: with a threshold
        // of 3.5 tonnes, 3000 kg gives 3.0 and counts as light.
        const bool light = options.IsTruck() && limits->fWeightThresholdTonnes > 0 &&
                           Rules::WeightTonnes(options) <= limits->fWeightThresholdTonnes;
        auto speed = static_cast<int32_t>(record.GetSpeedRestriction(Rules::kVehicleKind, true, time, 0, 0));
        if (light || speed <= 0)
            speed = GetDefaultSpeedLimit(graphElement, options, /*inKmh=*/true, *m_pFacts);
        if (speed > 0)
            changed.m_attributes.SetAttributeValue(MapReader::SpeedRestriction, speed);
        const uint32_t weight = options.GetDimensionalRestriction(MapReader::LogisticAttribute::TotalWeight);
        // A threshold of 0 tolls any weight. With 7500, a vehicle of 12000 kg gets the flag and
        // one of exactly 7500 kg does not.
        if (record.IsToll(true) &&
            (limits->nTruckTollWeightThreshold == 0 || limits->nTruckTollWeightThreshold < weight))
            changed.m_attributes.SetAttributeValue(MapReader::Toll, 1);
    }

    int32_t result = Unchanged;
    const bool onlyDimensions = options.IsOnlyDimensionallyRestricted();
    const uint32_t deliveryDirection = record.GetDeliveryDirection();
    if (!onlyDimensions)
    {
        const uint32_t truckDirection = record.GetTruckDirection();
        if (truckOrVan)
        {
            const Rules::OpenDirections open =
                Rules::OpenDirectionsOf(wasDelivery ? deliveryDirection : truckDirection);
            openPositive = open.positive;
            openNegative = open.negative;
            // Holds only on a delivery leg, because otherwise openPositive comes from
            // truckDirection, which is closed for these two values. The delivery state reset above
            // is then set again.
            if ((truckDirection == MapReader::LogisticAttribute::AgainstElement ||
                 truckDirection == MapReader::LogisticAttribute::NoDirection) &&
                openPositive)
                node.SetIsDelivery(true);
        }
        // A truck not on a delivery leg that meets truck direction 3 and delivery direction 1 has
        // both flags closed. The positive one is opened here, the node is marked and the result
        // rises to 3.
        if (deliveryDirection <= MapReader::LogisticAttribute::AlongElement && !openPositive)
        {
            if (truckOrVan)
            {
                // Closed to through traffic, open to deliveries.
                openPositive = true;
                node.SetIsDelivery(true);
                Raise(result, DeliveryOnly);
            }
        }
        else if (!openPositive && !openNegative)
        {
            // The tolerance covers this closure by direction only; a cargo, timed or dimensional
            // ban further down still gives Prohibited.
            if (m_settings.m_bClosedRoadTolerance)
                result = Usable;
            else
                Raise(result, Prohibited);
        }
    }

    if (vehicle.usesTruckAttributes)
    {
        const uint32_t adrCode = options.GetADRCode();
        const uint32_t roadAdrCode = record.GetADRCode(Rules::kVehicleKind, true, time);
        // A vehicle code is stopped by an equal or higher road code: 2 against 3 is prohibited, 3
        // against 2 passes. A dangerous load without a code is stopped by any road code.
        if ((options.IsLoadWater() && record.IsTruckWater(Rules::kVehicleKind, true, time)) ||
            ((options.IsLoadDangerous() || adrCode != 0) && record.IsTruckDange(Rules::kVehicleKind, true, time)) ||
            (options.IsLoadDangerous() && adrCode == 0 && roadAdrCode != 0) || (adrCode != 0 && adrCode <= roadAdrCode))
            Raise(result, Prohibited);
        if (record.HasAttribute(Rules::kPreferredLogisticType))
            changed.SetPrefferedFlag();
    }

    if (truckOrVan && !onlyDimensions)
    {
        // A direction valid at this time replaces the open flags set above, but a stricter result
        // from an earlier rule stays.
        const auto [timed, direction] = record.GetDirectionAtTime(time);
        if (timed)
        {
            switch (direction)
            {
            case MapReader::LogisticAttribute::BothDirections:
                openPositive = openNegative = true;
                break;
            case MapReader::LogisticAttribute::AlongElement:
                openPositive = true;
                openNegative = false;
                break;
            case MapReader::LogisticAttribute::AgainstElement:
            case MapReader::LogisticAttribute::NoDirection:
                openPositive = openNegative = false;
                Raise(result, Prohibited);
                break;
            }
        }
        else if (wasDelivery && record.HasAttribute(MapReader::LogisticAttribute::DirectionInTime) &&
                 deliveryDirection != MapReader::LogisticAttribute::AgainstElement &&
                 deliveryDirection != MapReader::LogisticAttribute::NoDirection)
            node.SetIsTimeRestrictedDelivery(true);
    }

    bool changedElement = false;
    // Vans skip the dimensions and can therefore end as Unchanged; for the others the filled copy
    // counts as at least Usable.
    if (!vehicle.van)
    {
        for (const EType type : Rules::kJudgedDimensions)
            JudgeDimension(record, result, type, options, node, vehicle.camper, wasDelivery, time,
                           ReplacedLimit(avoid, type));
        changedElement = true;
    }

    // An earlier rule may have marked the node before a later one closed the road; those marks
    // must not outlive the prohibition.
    if (result == Prohibited)
        node.ResetTo(false);
    if (result != Unchanged)
        return result;
    return changedElement ? Usable : Unchanged;
}
}  // namespace RouteCompute::Truck
