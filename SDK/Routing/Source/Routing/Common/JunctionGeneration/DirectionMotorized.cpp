/*
 * Builds the list of junctions along a route part for motor vehicles and stores it in the part.
 * GenerateJunctionInfoList copies the signpost exit numbers first, sets aside the junctions
 * already there when they are to be kept, and lets MotorizedJunctionList::Build walk the part's
 * elements. The result then replaces the part's junctions, and a last pass over them fills in
 * missing road numbers. Build and its helpers share the position m_index, the growing m_list and
 * the status object, through which progress and cancellation pass.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/DirectionMotorized.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/MotorizedJunctionList.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadNames.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/SignpostExitNumbers.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

namespace RouteCompute
{
namespace
{
using Junction = Routing::CJunctionBaseData;

constexpr const char* kNoNumber = "Routing: Could no read name for direction car.";
constexpr const char* kNumberFailure = "We do not have requested data, maps are incomplete.";

// Where a junction has no road number, the number of the first road after it that is neither ramp nor internal.
void FillRoadNumbers(MapReaderServiceProvider& provider, RoadCache& roads, Routing::CTrackWPPartInterface& part)
{
    for (size_t j = 0; j < part.GetJunctionsCount(); ++j)
    {
        Routing::CJunctionEntry& junction = *part.GetJunctionAt(int(j));
        if (!junction.nextRoadNumber.IsEmpty() || junction.elementIndex < 0)
            continue;
        // The search begins at the junction's own element. If element 12 is a ramp, 13 is internal
        // and 14 is an ordinary road, the number comes from 14. An index equal to the part count
        // gives no pass at all.
        for (size_t i = size_t(junction.elementIndex); i < part.GetPartsCount(); ++i)
        {
            const Routing::CWPPartElementInterface* element = part.GetPart(i);
            if (element == nullptr || element->IsRamp() ||
                RoadKinds::IsInternal(element->GetElementInfo().m_attributes))
                continue;
            const std::shared_ptr<MapReader::IRoadSimple> simple =
                FindOrLoad(provider, roads, element->GetElementInfo().GetRoadId());
            const auto road = simple ? provider.GetExtendedRoad(simple) : nullptr;
            junction.nextRoadNumber = RoadName(road, MapReader::IName::FirstFurtherName, kNoNumber, kNumberFailure);
            // The phoneme entry is only a second choice, read when the first lookup gave nothing.
            if (junction.nextRoadNumber.IsEmpty())
                junction.nextRoadNumber =
                    RoadName(road, MapReader::IName::FirstFurtherNamePhoneme, kNoNumber, kNumberFailure);
            // Only the first suitable road is asked. If it has no number, the field stays empty
            // and does not take one from a road further on.
            break;
        }
    }
}

// True where the route leaves an internal road for one that is not internal, provided both
// attribute sets are valid, and for a junction of type JTEnd whatever its roads. Going from
// internal to internal, or from an ordinary road to an internal one, gives false.
bool MergesWithTheIntersection(const Routing::CJunctionEntry& junction)
{
    return (junction.fromAttributes.IsValid() && junction.toAttributes.IsValid() &&
            RoadKinds::IsInternal(junction.fromAttributes) && !RoadKinds::IsInternal(junction.toAttributes)) ||
           junction.type == Junction::JTEnd;
}
}  // namespace

MotorizedJunctionList::MotorizedJunctionList(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                             Routing::CTrackWPPartInterface& part, RoadCache& roads, uint64_t partIndex,
                                             Junctions oldJunctions, bool regenerating)
    : m_provider(provider), m_status(status), m_part(part), m_roads(roads), m_nPartIndex(partIndex),
      m_old(std::move(oldJunctions)), m_bRegenerating(regenerating)
{
}

MotorizedJunctionList::Junctions MotorizedJunctionList::Build()
{
    const auto count = static_cast<int32_t>(m_part.GetPartsCount());
    while (m_index < count)
    {
        // Cancelling ends the walk but not the call: the junctions found so far are still
        // returned, and the caller puts them into the part.
        if (m_status.IsComputeStoped())
        {
            m_status.SetError(Routing::CComputeStatus::csEUserCanceled);
            break;
        }
        // The position moves on before the search, so the helpers can see it equal to count: with
        // 5 elements, a pass entered at 4 works at 5.
        ++m_index;
        m_status.SetProgressPassed(uint64_t(m_index));
        std::unique_ptr<Routing::CJunctionEntry> junction = FindCandidate();
        if (!junction)
            continue;
        junction->partIndex = m_nPartIndex;
        junction->elementIndex = m_index;
        NameRoads(*junction);
        // The test reads the junction before either branch takes it over; afterwards the pointer
        // is empty. False from either branch ends the walk.
        const bool goesOn =
            MergesWithTheIntersection(*junction) ? MergeIntersection(std::move(junction)) : Append(std::move(junction));
        if (!goesOn)
            break;
    }
    // A member is not moved implicitly on return, and its unique_ptr elements cannot be copied.
    // The move gives the list away, so Build serves for one call per object.
    return std::move(m_list);
}

void DirectionMotorized::GenerateJunctionInfoList(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                                  Routing::CTrackWPPartInterface* part, RoadCache& roads,
                                                  unsigned long partIndex, bool keepExisting)
{
    if (part == nullptr)
        return;
    CopyExitNumbersFromSignposts(provider, status, *part, roads);
    const size_t count = part->GetPartsCount();
    status.SetPhase(Routing::CComputeStatus::Junctions);
    status.ResetProgress();
    status.SetProgessTotal(int64_t(count));

    // A request to keep junctions counts only if there are some; with none, the part is treated as
    // new.
    const bool regenerating = keepExisting && part->GetJunctionsCount() > 0;
    MotorizedJunctionList::Junctions old;
    if (regenerating)
    {
        // These are copies because the part keeps its own junctions until the new list is ready.
        // If the part proves invalid below, they are still in place.
        for (size_t i = 0; i < part->GetJunctionsCount(); ++i)
            old.push_back(std::make_unique<Routing::CJunctionEntry>(*part->GetJunctionAt(int(i))));
    }
    else
    {
        part->ResetJunctions();
    }
    if (!part->IsValid())
        return;

    MotorizedJunctionList list(provider, status, *part, roads, partIndex, std::move(old), regenerating);
    MotorizedJunctionList::Junctions junctions = list.Build();
    // When regenerating, the part still holds the old junctions here, and without this reset the
    // new ones would be appended after them.
    part->ResetJunctions();
    for (auto& junction : junctions)
        part->AppendJunction(std::move(junction));
    // Runs last because it reads the junctions from the part, not from the local list.
    FillRoadNumbers(provider, roads, *part);
    // Build may have stopped before the last element, so the progress is brought to its total
    // here.
    status.SetProgressPassed(count);
}
}  // namespace RouteCompute
