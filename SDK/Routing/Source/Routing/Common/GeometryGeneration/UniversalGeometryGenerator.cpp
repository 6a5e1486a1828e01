/*
 * Completes a route part in two passes over its elements. The first attaches road data and the
 * closed flag, reading roads through the shared cache; the second walks the elements in travel
 * order and adds up distance and time, since the speed of an element can depend on when it is
 * reached. The second pass needs the geometry, boundary and closed flag of the first. Totals,
 * flags and the arrival time are written to the part only after the last element, just before it
 * is declared valid.
 */
#include "Routing/Source/Routing/Common/GeometryGeneration/UniversalGeometryGenerator.h"

#include "Routing/Source/Routing/Common/GeometryGeneration/Internal/ElementClosure.h"
#include "Routing/Source/Routing/Common/GeometryGeneration/Internal/ElementSpeed.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReadError.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"
#include "Routing/Source/Routing/Truck/CCountriesInfoRepository.h"
#include "Routing/Source/Routing/Truck/TruckMapFacts.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace RouteCompute
{
namespace
{
// Inclusive: a total weight of exactly 22000 already counts as heavy.
constexpr uint32_t kHeavyTruckKilograms = 22000;
constexpr float kUserAvoidPenalty = 200.0f;

// The reference outlives the local pointer because the cache holds the road as well, so the entry
// must stay in the cache while the reference is used.
const MapReader::IRoadSimple& FindOrReadRoad(MapReaderServiceProvider& provider, RoadCache& roads,
                                             const MapReader::CObjectId& id)
{
    const std::shared_ptr<MapReader::IRoadSimple> road = FindOrLoad(provider, roads, id);
    if (!road)
        throw MapReadError("Road of a route element could not be read, maps are incomplete.");
    return *road;
}

// Phase 1: each element gets its road's points, boundary, direction and closed flag. False when it stopped.
bool AttachRoads(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                 Routing::CTrackWPPartInterface& part, RoadCache& roads, const GeometryConfiguration& configuration)
{
    const size_t count = part.GetPartsCount();
    // Reports progress about five times: 23 elements give a step of 4, with reports at 0, 4, 8,
    // 12, 16 and 20. The minimum of 1 keeps the modulo below from dividing by zero for parts of
    // fewer than five elements.
    const size_t step = std::max<size_t>(1, size_t(double(count) / 5.0));
    std::optional<Library::CIso> checkedMap;
    for (size_t index = 0; index < count; ++index)
    {
        if ((index % step) == 0)
            status.SetProgressPassed(index + 1);
        if (status.IsComputeStoped())
        {
            status.SetError(Routing::CComputeStatus::csEUserCanceled);
            return false;
        }
        Routing::CWPPartElementInterface* element = part.GetPart(index);
        if (element == nullptr || element->IsArtificial())
            continue;
        // The map is checked only when it differs from that of the element checked before, so a
        // run of elements in one country costs one check, and returning to a country costs
        // another.
        if (!checkedMap || *checkedMap != element->GetMapIso())
        {
            checkedMap = element->GetMapIso();
            if (!provider.Maps().manager.IsLoaded(*checkedMap))
            {
                status.StopCompute(Routing::CComputeStatus::csEMapNotLoaded);
                return false;
            }
        }
        const CGraphElement& graph = element->GetElementInfo();
        // Read as signed, an offset with the top bit set is negative, as 0xFFFFFFFF is -1. Such an
        // element has no road to load.
        if (static_cast<int32_t>(graph.m_nRoadOffset) < 0)
            continue;
        const MapReader::IRoadSimple& road = FindOrReadRoad(provider, roads, graph.GetRoadId());
        const std::shared_ptr<const MapReader::RoadGeometry> points = road.GetGeometry();
        element->SetBoundary(road.GetArea());
        // The element gets its own copy of the points, since the road is shared through the cache
        // and the element's points may be reversed next. A road without geometry leaves an empty
        // one, for which the second pass uses the graph length.
        element->SetGeometry(points ? MapReader::RoadGeometry(*points) : MapReader::RoadGeometry());
        // When the road does not begin where the element begins, the element runs against it. The
        // points must be set before they are turned.
        if (road.GetXYZFirstPosition() != element->GetFromXYZPosition())
            element->SetInverseGeometry();
        // The flag is tested first, so pedestrian parts never start the closure check and its
        // possible map reads.
        if (configuration.closures &&
            IsElementClosed(provider, configuration, part.GetRCSettings().m_routingSettings, road))
            element->SetClosed(1);
    }
    status.SetProgressPassed(count);
    return true;
}

// Europe is judged by the map of the first element alone, and the answer holds for the whole part,
// also where it crosses into other maps.
bool IsHeavyTruckInEurope(const MapReader::IMapManager& maps, const Routing::CTrackWPPartInterface& part)
{
    const Routing::CRoutingSettings& settings = part.GetRCSettings().m_routingSettings;
    if (part.Empty() || part.GetPart(0) == nullptr || !settings.m_bTruckInMap ||
        !settings.IsUsingTruckAttrib(settings.m_eVehicle) ||
        settings.GetDimensionalRestriction(Routing::TotalWeight) < kHeavyTruckKilograms)
        return false;
    const std::shared_ptr<const MapReader::IMap> map = maps.GetMap(part.GetPart(0)->GetMapIso());
    return map && map->IsEurope();
}

// Flags only accumulate, so one matching element marks the whole part. Unpaved is the inverse of
// its attribute, and restricted relies on the closed flag of the first pass.
void AddRestrictionFlags(const Routing::CTrackWPPartInterface& part, const Routing::CWPPartElementInterface& element,
                         Routing::CTrackWPPartInterface::RestrictionFlags& flags)
{
    const CGraphElement& graph = element.GetElementInfo();
    const MapReader::CRoadFerryAttribute& attributes = graph.m_attributes;
    flags.tollRoad |= attributes.GetAttribute(MapReader::TollRoad) != 0;
    flags.ferry |= attributes.GetAttribute(MapReader::Ferry) != 0;
    flags.specialArea |= attributes.GetAttribute(MapReader::SpecialArea) != 0;
    flags.motorway |= attributes.GetAttribute(MapReader::ControlledAccess) != 0;
    flags.unpaved |= attributes.GetAttribute(MapReader::PavedRoad) == 0;
    flags.restricted |= element.IsClosed();
    float penalty = 0.0f;
    bool soft = false;
    CRoadAvoid avoid;
    // Only a penalty of 200 or more counts as the user's avoid; soft and avoid are filled by the
    // call but not used.
    if (part.GetAvoids().IsAvoided(graph, penalty, soft, avoid) && penalty >= kUserAvoidPenalty)
        flags.userAvoid = true;
}

uint32_t StartTimeOf(const Routing::CTrackWPPartInterface& part)
{
    return part.GetFromWaypoint() ? part.GetFromWaypoint()->GetCtrlPtProfile().GetStartTime() : 0;
}
}  // namespace

void UniversalGeometryGenerator::ComputeGeometry(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                                 Routing::CTrackWPPartInterface* part, RoadCache& roads,
                                                 GeometryConfiguration configuration)
{
    if (part == nullptr)
        return;
    // Done before any work, so that each early return below, and an exception from a map read,
    // leaves the part invalid.
    part->Invalidate();
    status.SetPhase(Routing::CComputeStatus::Geometry);
    status.ResetProgress();
    status.SetProgessTotal(int64_t(part->GetPartsCount()));

    // A stop in phase 1 is seen again by phase 2, which then ends at once.
    AttachRoads(provider, status, *part, roads, configuration);

    // The configuration was passed by value, so this part's result can be stored in it without
    // touching the shared constants. ElementSpeed reads it through the context.
    configuration.heavyTruckInEurope = IsHeavyTruckInEurope(provider.Maps().manager, *part);
    Routing::CTrackWPPartInterface::RestrictionFlags flags;
    const uint32_t startTime = StartTimeOf(*part);
    // Declared outside the branch because the context keeps bare pointers to both objects, which
    // have to live until the loop ends.
    std::optional<Truck::CCountriesInfoRepository> countries;
    std::shared_ptr<const Truck::ITruckMapFacts> facts;
    if (configuration.logisticRules)
    {
        countries.emplace(/*withDefaults=*/true);
        facts = Truck::MakeLoadedMapFacts(provider.Maps().facade, provider.Maps().manager);
    }
    const SpeedContext context{provider,
                               configuration,
                               part->GetRCSettings(),
                               countries ? &*countries : nullptr,
                               facts.get(),
                               CLowTime::TimeGetTimeZone()};

    double distance = 0.0;
    double time = 0.0;
    for (size_t index = 0; index < part->GetPartsCount(); ++index)
    {
        if (status.IsComputeStoped())
        {
            status.SetError(Routing::CComputeStatus::csEUserCanceled);
            return;
        }
        Routing::CWPPartElementInterface* element = part->GetPart(index);
        if (element == nullptr)
            continue;
        // Runs before the boundary test, so an element that is skipped below still counts for the
        // flags.
        AddRestrictionFlags(*part, *element, flags);
        Library::LONGRECT boundary;
        // An element without a boundary gets no start values or duration and adds nothing to the
        // totals.
        if (!element->GetBoundary(boundary))
            continue;
        // Set before this element is added, so both values describe its beginning; the first timed
        // element gets 0 and 0.
        element->SetFromStartDistance(distance);
        element->SetFromStartTime(time);

        CGraphElement& graph = element->GetElementInfo();
        double length = element->Geometry().Length();
        if (element->Geometry().Raw().size() < 2)
        {
            MORVA_LOG(Error) << "Using inaccurate road WP part element length";
            length = graph.GetLength();
        }
        // The speed is asked for the moment of arrival: a start at 1000 with 12.7 seconds elapsed
        // gives 1012. The toll flag goes in by reference, so a toll that applies to trucks joins
        // the one from the road attributes.
        const double speed = ElementSpeed(context, graph, startTime + uint32_t(std::trunc(time)), flags.tollRoad);
        distance += length;
        // The stored speed is a whole number of at most 255, the most a byte holds; the duration
        // below uses the exact value.
        graph.SetSpeed(static_cast<uint8_t>(std::min(speed, 255.0)));
        // Dividing by 3.6 turns km/h into m/s: 100 m at 36 km/h takes 10 s, and an entry delay of
        // 2 s makes it 12. ElementSpeed never returns less than 1, so the division is defined.
        const double duration = graph.GetLength() / (speed / 3.6) + graph.m_fEntryDelaySeconds;
        element->SetDuration(duration);
        time += duration;
    }

    part->SetRestrictionFlags(flags);
    part->SetDuration(time);
    part->SetLength(distance);
    // The arrival becomes the start time of the end waypoint. A following part that begins at this
    // waypoint reads it through StartTimeOf, so parts must be completed in travel order.
    if (part->GetToWaypoint())
        part->GetToWaypoint()->GetCtrlPtProfile().SetStartTime(int(startTime + uint32_t(std::trunc(time))));
    part->Validate();
    part->UpdateLastModifyTime();
}
}  // namespace RouteCompute
