/*
 * Builds the junction list of a walking route by testing the element boundaries in travel order
 * and closing with an end entry. For a boundary it first settles which elements the walk leaves
 * and enters, then asks the map graph whether the node there matters, then measures the bend and
 * reads the street names, which together decide the type. These steps share one junction entry,
 * and later ones read what earlier ones wrote, so their order matters. A junction that is kept is
 * also linked from the element that ends at it.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/DirectionPedestrian.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadNames.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace RouteCompute
{
namespace
{
using Junction = Routing::CJunctionBaseData;

constexpr const char* kNoName = "Routing: Could not get road name.";
constexpr int32_t kSmallBend = 19;  // degrees

// Intersection-internal and roundabout pieces, which a walker passes without a turn of their own.
bool IsConnector(const Routing::CWPPartElementInterface& element)
{
    const MapReader::CRoadFerryAttribute& road = element.GetElementInfo().m_attributes;
    return RoadKinds::IsInternal(road) || RoadKinds::IsRoundabout(road);
}

// Compares countries, not map isos, so passing between two maps of one country is no border.
bool CrossesCountryBorder(const MapReader::IMapManager& maps, const Routing::CWPPartElementInterface& before,
                          const Routing::CWPPartElementInterface& at)
{
    return maps.GetRegionCountryIso(before.GetMapIso()) != maps.GetRegionCountryIso(at.GetMapIso());
}

// The elements the walk leaves and enters at a boundary, past the connectors on either side.
struct Sides
{
    const Routing::CWPPartElementInterface* incoming = nullptr;
    const Routing::CWPPartElementInterface* outgoing = nullptr;
};

// For A, c, B with one connector c, boundary 1 gives A to c and boundary 2 gives c to B, so both
// ends of c are candidates. For A, c1, c2, B, boundary 1 gives A to B and the other two give none,
// so a longer run yields one candidate at most. Index 0 has nothing before it and gives none.
std::optional<Sides> SidesOf(const Routing::CTrackWPPartInterface& part, int index)
{
    Sides sides;
    std::vector<const Routing::CWPPartElementInterface*> back;
    for (int i = index - 1; i >= 0; --i)
    {
        const Routing::CWPPartElementInterface* element = part.GetPart(size_t(i));
        // A null element ends the search backwards and leaves no incoming side, whereas the search
        // forwards steps over it.
        if (element == nullptr)
            break;
        if (!IsConnector(*element))
        {
            sides.incoming = element;
            break;
        }
        back.push_back(element);
    }
    std::vector<const Routing::CWPPartElementInterface*> forward;
    for (size_t i = size_t(index); i < part.GetPartsCount() && sides.outgoing == nullptr; ++i)
    {
        const Routing::CWPPartElementInterface* element = part.GetPart(i);
        if (element != nullptr && !IsConnector(*element))
            sides.outgoing = element;
        else if (element != nullptr)
            forward.push_back(element);
    }
    // Connectors on both sides mean the boundary lies inside a run of them, which the boundary at
    // the start of the run already stands for.
    if (sides.outgoing == nullptr || sides.incoming == nullptr || (!back.empty() && !forward.empty()))
        return std::nullopt;
    if (!back.empty())
    {
        if (back.size() != 1)
            return std::nullopt;
        sides.incoming = back.front();
    }
    // With two or more connectors ahead, outgoing stays the ordinary element beyond them, and the
    // junction is later placed where that one starts.
    if (forward.size() == 1)
        sides.outgoing = forward.front();
    return sides;
}

// Whether the node where the walk enters outgoing is a junction of more than one road change; none without a node.
std::optional<bool> IsPlainNode(MapReaderServiceProvider& provider, const Routing::CJunctionEntry& junction,
                                const Routing::CWPPartElementInterface& outgoing)
{
    // The node is taken from the outgoing element, so after a skipped run it is the one at the far
    // end of the run.
    const CGraphElement& element = outgoing.GetElementInfo();
    const auto node = static_cast<int32_t>(element.m_nFromPointOffset);
    if (node < 1)
        return std::nullopt;
    MapReader::CAdjacentBufferStart start;
    start.m_iso = element.GetIso();
    start.m_nOffset = node;
    start.m_roadId = element.GetRoadId();
    start.m_bIgnoreProhibited = true;
    start.m_bExcludeWalkways = false;
    start.m_nDirectionFilter = 0;
    const std::shared_ptr<CAdjacentBuffer> adjacency = provider.GetAdjacentElements(start);
    if (!adjacency)
        return std::nullopt;
    // The road ids must already be in the junction. Two roads with different ids are plain, since
    // the walk just passes from one to the other; three roads are not, and neither is a node where
    // the id stays the same.
    return adjacency->GetRoadsCount() <= 2 && junction.fromRoadId != junction.toRoadId;
}

// Degrees from straight on, positive to the left; 0 where a shape gives no direction.
float Bend(const Routing::CWPPartElementInterface& incoming, const Routing::CWPPartElementInterface& outgoing)
{
    const Routing::IGeometryView& in = incoming.Geometry().GetMatchingView(incoming.GetToXYPosition());
    const Routing::IGeometryView& out = outgoing.Geometry().GetMatchingView(outgoing.GetFromXYPosition());
    if (in.Size() < 2 || out.Size() < 2)
        return 0.0f;
    // Both views are asked for from the junction outwards, so index 1 of the incoming one is the
    // point the walk comes from.
    const Library::LONGPOSITION& before = in[1];
    const Library::LONGPOSITION& at = out[0];
    for (size_t i = 1; i < out.Size(); ++i)
    {
        // Points that coincide with the junction give no direction, so the first one that differs
        // is used.
        if (out[i] != at)
            return Library::LONGPOSITION::GetAngle(before, at, out[i]).Opposite().Get();
    }
    return 0.0f;
}

// Needs turnAngle, the left or right type and the names set beforehand. A larger bend keeps its
// left or right whatever the names say.
void Classify(Routing::CJunctionEntry& junction)
{
    // turnAngle has lost its fraction by now, so 19.9 degrees counts as 19 and is small, while
    // 20.0 is not.
    const bool small = std::abs(junction.turnAngle) <= kSmallBend;
    if (junction.fromRoad.IsEmpty() && junction.nextRoad.IsEmpty() && junction.fromRoadNumber.IsEmpty() &&
        junction.nextRoadNumber.IsEmpty())
    {
        if (small)
            junction.type = Junction::JTNone;
        return;
    }
    // Names decide as soon as one side has one, and numbers only when neither does. A named street
    // running into an unnamed one therefore counts as a change, even if both carry the same
    // number.
    const bool same = !junction.fromRoad.IsEmpty() || !junction.nextRoad.IsEmpty()
                          ? junction.fromRoad == junction.nextRoad
                          : junction.fromRoadNumber == junction.nextRoadNumber;
    if (small)
        junction.type = same ? Junction::JTNone : Junction::JTStraight;
}
}  // namespace

bool DirectionPedestrian::GetJunctionInfo(MapReaderServiceProvider& provider, int index,
                                          Routing::CTrackWPPartInterface& part, Routing::CJunctionEntry& junction)
{
    const Routing::CWPPartElementInterface* at = index >= 0 ? part.GetPart(size_t(index)) : nullptr;
    if (at == nullptr)
        return false;
    // The border type set here only exempts the boundary from the node test below; the bend then
    // replaces it.
    if (const Routing::CWPPartElementInterface* before = index >= 1 ? part.GetPart(size_t(index - 1)) : nullptr;
        before != nullptr && CrossesCountryBorder(provider.Maps().manager, *before, *at))
        junction.type = Junction::JTStateboundary;
    const std::optional<Sides> sides = SidesOf(part, index);
    if (!sides)
        return false;
    const Routing::CWPPartElementInterface& incoming = *sides->incoming;
    const Routing::CWPPartElementInterface& outgoing = *sides->outgoing;
    junction.position = outgoing.GetFromXYPosition();
    junction.toRoadId = outgoing.GetElementInfo().GetRoadId();
    junction.fromRoadId = incoming.GetElementInfo().GetRoadId();
    // The heading spans the whole incoming element, from its start to the junction, and not just
    // its last segment.
    junction.fromHeading = incoming.GetFromXYPosition().GetHeading(outgoing.GetFromXYPosition());
    junction.fromMapIso = incoming.GetMapIso();
    junction.toMapIso = outgoing.GetMapIso();
    junction.iso = incoming.GetMapIso();

    const std::optional<bool> plain = IsPlainNode(provider, junction, outgoing);
    // A node that could not be looked up is treated like a plain one. By returning here, such
    // boundaries also skip the road reads for the names.
    if (junction.type != Junction::JTStateboundary && (!plain || *plain))
        return false;
    const float bend = Bend(incoming, outgoing);
    junction.turnAngle = static_cast<int32_t>(std::trunc(bend));
    // A bend of exactly 0 becomes a right turn here, but it is small, so Classify replaces it with
    // none or straight.
    junction.type = bend > 0.0f ? Junction::JTLeft : Junction::JTRight;
    NameIncomingRoad(junction, provider.GetExtendedRoad(junction.fromRoadId), kNoName);
    NameOutgoingRoad(junction, provider.GetExtendedRoad(junction.toRoadId), kNoName);
    Classify(junction);
    return true;
}

void DirectionPedestrian::GenerateJunctionInfoList(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                                   Routing::CTrackWPPartInterface* part, RoadCache& /*roads*/,
                                                   unsigned long partIndex, bool keepExisting)
{
    if (part == nullptr)
        return;
    const size_t count = part->GetPartsCount();
    status.SetPhase(Routing::CComputeStatus::Junctions);
    status.ResetProgress();
    status.SetProgessTotal(int64_t(count));
    // keepExisting matters only for an invalid part, because a valid one is cleared below in
    // either case.
    if (!keepExisting)
        part->ResetJunctions();
    if (!part->IsValid())
        return;
    part->ResetJunctions();

    // Runs one step past the last element: j equal to count is the end of the route. An empty part
    // gets no end entry.
    for (size_t j = 0; count > 0 && j <= count; ++j)
    {
        // Checked before each boundary, so a stop never leaves a half-filled junction in the part.
        if (status.IsComputeStoped())
        {
            status.SetError(Routing::CComputeStatus::csEUserCanceled);
            status.SetProgressPassed(count);
            return;
        }
        auto junction = std::make_unique<Routing::CJunctionEntry>();
        junction->partIndex = partIndex;
        status.SetProgressPassed(j);
        // The element that ends at the junction.
        Routing::CWPPartElementInterface* incoming = j > 0 ? part->GetPart(j - 1) : nullptr;
        if (j == count)
        {
            junction->type = Junction::JTEnd;
            junction->info = Junction::JIWaypoint;
            junction->position = incoming->GetToXYPosition();
        }
        else if (!GetJunctionInfo(provider, int(j), *part, *junction) || junction->type == Junction::JTNone)
        {
            // The entry is dropped here, so whatever a failed candidate had already written into
            // it goes nowhere.
            continue;
        }
        if (!junction->fromRoadId.IsEmpty())
            junction->fromRoadObject = provider.GetExtendedRoad(junction->fromRoadId);
        if (!junction->toRoadId.IsEmpty())
            junction->toRoadObject = provider.GetExtendedRoad(junction->toRoadId);
        // incoming is set here: boundary 0 has no incoming side and was skipped above. An element
        // that starts at 120 and is 30 long puts the junction at 150.
        junction->fromStartDistance = incoming->GetFromStartDistance() + incoming->GetElementInfo().GetLength();
        junction->incomingElementIndex = j - 1;
        // Must come before the append, while the count still equals the index the new junction
        // will get: with three stored, it is 3.
        incoming->SetJunctionIndex(uint32_t(part->GetJunctionsCount()));
        part->AppendJunction(std::move(junction));
    }
    status.SetProgressPassed(count);
}
}  // namespace RouteCompute
