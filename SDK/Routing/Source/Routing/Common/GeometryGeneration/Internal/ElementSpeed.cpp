/*
 * Works out the speed at which an element is timed, as a chain in which each step narrows or
 * replaces the one before. The time-dependent speed comes first, the speed level table stands in
 * when that gives 0, the truck limit may lower the result, and then either the general factor or
 * the configured cap applies. The floor comes last so that no earlier step can undo it. Callers
 * divide by the result and rely on that floor.
 */
#include "Routing/Source/Routing/Common/GeometryGeneration/Internal/ElementSpeed.h"

#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Truck/CCountriesInfoRepository.h"
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"
#include "MapReader/Source/MapReader/Logistic/LogisticReader.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RouteCompute
{
namespace
{
// The float 0.9 widened to double lies slightly below 0.9, so 100 km/h becomes 89.9999976, which
// the generator stores in the element as 89. Written as a plain double the stored speed would be
// 90.
constexpr double kUncappedFactor = double(0.9f);
constexpr uint16_t kTruckVehicleKind = 16;

uint32_t Attribute(const CGraphElement& element, MapReader::ERoadAttribute attribute)
{
    return element.m_attributes.GetAttribute(attribute);
}

double SpeedOfLevel(const Routing::CRouteComputeSettings& settings, const CGraphElement& element)
{
    // The category wraps around the table: with 8 levels, category 9 reads entry 1. The table
    // needs at least one entry.
    double speed = settings.SpeedLevels()[Attribute(element, MapReader::SpeedCategory) % settings.SpeedLevels().size()];
    // Ferries keep the bare level speed, as the slowdown by road class is for roads.
    if (Attribute(element, MapReader::Ferry) == 0)
    {
        // Classes past the table (a map may store them) slow as the last one.
        const size_t roadClass =
            std::min<size_t>(Attribute(element, MapReader::RoadClass), settings.m_arrSpeedChange.size() - 1);
        speed *= settings.m_arrSpeedChange[roadClass];
    }
    return speed;
}

double TimeDependentSpeed(const SpeedContext& context, const CGraphElement& element, uint32_t time)
{
    const Routing::CRoutingSettings& routing = context.settings.m_routingSettings;
    double speed = element.GetSpeedAtTime(context.provider.GetMapServices(), time, context.timeZoneMinutes, true).speed;
    if (context.configuration.heavyTruckInEurope && Attribute(element, MapReader::ControlledAccess) == 0)
    {
        // One factor for each 5 km/h: 63 km/h uses entry 12, and speeds past the table use its
        // last entry.
        const size_t band = std::min<size_t>(size_t(speed / 5), routing.m_lpTruckParams.size() - 1);
        speed *= float(routing.m_lpTruckParams[band]);
    }
    return speed;
}

// Four values mean that the element has no logistic record; TruckLimit then makes no map read and
// starts from the default limit.
bool IsUnsetReference(int32_t reference)
{
    return reference == 0 || reference == -1 || reference == std::numeric_limits<int32_t>::min() ||
           reference == std::numeric_limits<int32_t>::max();
}

// km/h; 0 or below when no limit is known.
int32_t TruckLimit(const SpeedContext& context, const CGraphElement& element, uint32_t time, bool& tollForTrucks)
{
    const Routing::CRoutingSettings& routing = context.settings.m_routingSettings;
    const auto options = routing.GetLogisticOptions(routing.m_eVehicle);
    const uint32_t weight = routing.GetDimensionalRestriction(Routing::TotalWeight);
    const Truck::CCountriesInfo country = context.countries->GetInfo(element.GetIso());
    // The weight is in kilograms and the country's threshold in tonnes: with a threshold of 12, a
    // vehicle of 12000 kg is light and one of 12500 kg is not. A threshold of 0 or below makes no
    // vehicle light.
    const bool light = country.m_truckSpeedLimitHeavyWeight > 0 &&
                       float(weight) / 1000.0f <= float(country.m_truckSpeedLimitHeavyWeight);
    const int32_t fallback =
        Truck::CLabelSetTruckProcesser::GetDefaultSpeedLimit(element, *options, true, *context.facts);

    int32_t limit = fallback;
    const auto reference = static_cast<int32_t>(element.m_nLogisticOffset);
    if (!IsUnsetReference(reference))
    {
        const MapReader::ILogisticInfo::Ptr logistic = AwaitMapRead(
            MapReader::LogisticReader::ReadLogistic(context.provider.GetMapServices(), element.GetIso(), reference, 0,
                                                    Library::LONGPOSITION(element.GetFromPosition())),
            "Could not get logistic information, maps are incomplete.");
        if (logistic)
        {
            // Has to come before the speed and toll queries, so that both read the record already
            // turned.
            if (reference >= 0)
                logistic->ChangeOrientation();
            limit = static_cast<int32_t>(logistic->GetSpeedRestriction(kTruckVehicleKind, true, int32_t(time),
                                                                       routing.GetLoadRestriction(), weight));
            // A country threshold of 0 makes the toll apply at every weight; otherwise only a
            // greater weight pays, so at 7500 a weight of 7500 is free and 7501 is not. The flag
            // is only ever set here, never cleared, so the caller can collect it over many
            // elements.
            if (logistic->IsToll(true) &&
                (country.m_truckNoTollRoads_Weight == 0 || uint32_t(country.m_truckNoTollRoads_Weight) < weight))
                tollForTrucks = true;
            // Light vehicles, and records without a usable limit, go back to the default. This
            // comes after the toll test, which holds for them too.
            if (light || limit <= 0)
                limit = fallback;
        }
    }
    // A maximum of 0 means the user set none. A maximum of 80 leaves a limit of 60 alone, and
    // stands in for a limit that is not known.
    if (const int32_t maximum = routing.GetMaxSpeed(); maximum != 0)
        limit = limit <= 0 ? maximum : std::min(limit, maximum);
    return limit;
}

// Requiring logisticRules also ensures that countries and facts are set, which TruckLimit
// dereferences. Vans are left out here, although IsElementClosed judges them by the truck rules.
bool TruckLimitApplies(const SpeedContext& context)
{
    const Routing::CRoutingSettings& routing = context.settings.m_routingSettings;
    const Routing::ERouteVehicle vehicle = routing.m_eVehicle;
    return context.configuration.logisticRules && routing.m_bTruckInMap &&
           (routing.IsUsingTruckAttrib(vehicle) || routing.IsCamper(vehicle)) && !routing.IsVan(vehicle);
}
}  // namespace

double ElementSpeed(const SpeedContext& context, const CGraphElement& element, uint32_t time, bool& tollForTrucks)
{
    double speed = context.configuration.timeDependentSpeeds ? TimeDependentSpeed(context, element, time) : 0.0;
    // A speed of 0 stands both for time-dependent speeds being switched off and for a map that
    // gave none; either way the level table decides.
    if (speed == 0.0)
        speed = SpeedOfLevel(context.settings, element);
    if (TruckLimitApplies(context))
    {
        // A limit of 0 means none is known, not a standstill.
        if (const int32_t limit = TruckLimit(context, element, time, tollForTrucks); limit > 0)
            speed = std::min(speed, double(limit));
    }
    // Factor and cap exclude each other: a pedestrian on a 50 km/h road is timed at the cap of 5,
    // not at 4.5.
    if (context.configuration.speedCap == GeometryConfiguration::kNoSpeedCap)
        speed *= kUncappedFactor;
    else
        speed = std::min(speed, double(context.configuration.speedCap));
    // Written as a negation so that a NaN is caught as well; speed < kSlowestSpeed would let it
    // through.
    if (!(speed >= kSlowestSpeed))
    {
        MORVA_LOG(Error) << "Routing: element of road " << element.m_nRoadOffset << " has no speed, timed at "
                         << kSlowestSpeed << " km/h";
        speed = kSlowestSpeed;
    }
    return speed;
}
}  // namespace RouteCompute
