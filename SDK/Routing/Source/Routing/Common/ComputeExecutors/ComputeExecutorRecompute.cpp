/*
 * Recomputes a part from the vehicle's position and, where the search was partial, continues it
 * with what remains of the old part. ExecuteRecompute places the new start waypoint and leaves the
 * work to SetupRecompute, which searches on a copy of the new part. The old elements are then cut
 * at the point where the new path ends, the new path is put in front of them, and artificial
 * elements close both ends. Old junctions are carried over only after success.
 */
#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorBase.h"

#include "Routing/Source/Routing/Common/ComputeExecutors/Internal/ArtificialElements.h"
#include "Routing/Source/Routing/Common/ComputeExecutors/Internal/ShortRoute.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
namespace
{
// The old part's elements a partial recompute may join, by road offset: the first element of each road, except
// those an earlier partial recompute found. An element missing from the list makes none.
RecomputeRoute RecomputeDataOf(const Routing::CTrackWPPartInterface& current)
{
    const size_t count = current.GetPartsCount();
    const Routing::CWPPartElementInterface* last = count > 0 ? current.GetPart(count - 1) : nullptr;
    // Remaining times count up to the start of the last element, not to its end. With elements
    // starting at 0, 60 and 150 the entries get 150, 90 and 0.
    const double endTime = last ? last->GetFromStartTime() : 0.0;
    RecomputeRoute data;
    data.max_load_factor(1.0f);
    for (size_t i = 0; i < count; ++i)
    {
        const auto* element = dynamic_cast<const Track::CWPPartElementCommon*>(current.GetPart(i));
        // One null or foreign element discards the whole list. The car then finds no old road
        // nearby and refuses a partial recompute.
        if (!element)
        {
            return RecomputeRoute();
        }
        const CGraphElement& graph = element->GetElementInfo();
        // A road that occurs twice keeps its first entry, which carries the longer remaining time
        // as long as start times grow along the part.
        if (element->IsRecomputePart() || data.contains(graph.m_nRoadOffset))
        {
            continue;
        }
        RecomputeData entry;
        entry.m_position = Library::LONGPOSITION(graph.GetFromPosition().lX, graph.GetFromPosition().lY);
        entry.m_dRemainingTime = endTime - element->GetFromStartTime();
        entry.m_iso = element->GetMapIso();
        data.emplace(graph.m_nRoadOffset, entry);
    }
    return data;
}

// Copies of the old part's elements that are not artificial, after the new part's own.
void ReuseOldElements(const Routing::CTrackWPPartInterface& current, Routing::CTrackWPPartInterface& part)
{
    part.ReserveElements(current.GetPartsCount());
    for (size_t i = 0; i < current.GetPartsCount(); ++i)
    {
        const auto* element = dynamic_cast<const Track::CWPPartElementCommon*>(current.GetPart(i));
        // Artificial pieces are left behind because SetupRecompute supplies the ends itself. The
        // others are copied, so the old part stays intact.
        if (element && !element->IsArtificial())
        {
            part.AppendElement(std::make_unique<Track::CWPPartElementCommon>(*element));
        }
    }
}

// Drops the reused elements before the one that starts at the join point, all of them when none does.
void DropBeforeJoin(Routing::CTrackWPPartInterface& part, const Library::LONGPOSITION_XYZ& join)
{
    // Each turn either returns or removes the front element, a null one included, so the loop
    // ends. If the new path ends at P and the old elements start at A, B, P and Q, then A and B go
    // while P and Q stay. The match is exact, with no tolerance.
    while (!part.Empty())
    {
        const Routing::CWPPartElementInterface* element = part.GetPart(0);
        if (!element)
        {
            MORVA_LOG(Error) << "Nullptr WPPartElement!";
        }
        else if (element->GetElementInfo().GetFromPosition() == join)
        {
            return;
        }
        part.RemoveFirstElement();
    }
}

// Success exit of SetupRecompute: stamps the part and validates it.
bool Succeeds(Routing::CTrackWPPartInterface& part)
{
    part.UpdateLastModifyTime();
    part.Validate();
    return true;
}
}  // namespace

bool ComputeExecutorBase::ExecuteRecompute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                           const PartPtr& currentPart, PartPtr& newPart,
                                           const Routing::CComputeRequest& request)
{
    status.SetPhase(Routing::CComputeStatus::Preparation);
    newPart->Invalidate();
    newPart->UpdateLastModifyTime();
    newPart->GenerateNewID();
    std::shared_ptr<Track::CWaypoint> from =
        Track::CWaypoint::CreateExact(mapAccess, request, newPart->GetRCSettings());
    // Both a null waypoint and an invalid one count as not placed; the new part then keeps the
    // start waypoint it had.
    const bool placed = from && from->IsValid();
    if (placed)
    {
        newPart->SetFromWaypoint(std::move(from));
    }
    else
    {
        // A vehicle off every road: no search can start there.
        status.SetError(Routing::CComputeStatus::csEWrongFromPoint);
    }
    const bool recomputed = placed && SetupRecompute(mapAccess, status, currentPart, newPart);
    if (recomputed)
    {
        // Each junction is cloned, so the two parts share none, and GenerateDirections can keep
        // them when asked to keep existing ones.
        for (size_t i = 0; i < currentPart->GetJunctionsCount(); ++i)
        {
            newPart->AppendJunction(std::make_unique<Routing::CJunctionEntry>(*currentPart->GetJunctionAt(int(i))));
        }
    }
    // These steps run after a failure too, so a valid part does not prove that the recompute
    // worked; the caller has to go by the return value and the status.
    newPart->Validate();
    newPart->UpdateLastModifyTime();
    newPart->CountRecompute();
    return recomputed;
}

bool ComputeExecutorBase::SetupRecompute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                         const PartPtr& currentPart, PartPtr& newPart)
{
    newPart->Invalidate();
    newPart->UpdateLastModifyTime();
    const auto isArtificial = [](const Routing::CWPPartElementInterface* element)
    { return element && element->IsArtificial(); };
    // The old start piece leads from the previous start waypoint, which ExecuteRecompute has just
    // replaced, so a new one is made further down.
    if (!newPart->Empty() && isArtificial(newPart->GetPart(0)))
    {
        newPart->RemoveFirstElement();
    }
    std::unique_ptr<Routing::CWPPartElementInterface> keptEnd;
    if (!newPart->Empty() && isArtificial(newPart->GetPart(newPart->GetPartsCount() - 1)))
    {
        // The end piece is taken out with its ownership, so that it can go back behind the reused
        // elements; if it is not needed it is destroyed on return.
        keptEnd = newPart->RemoveLastElement();
    }
    // Execute clears and refills the elements of the part it is given, so it works on a copy and
    // newPart's list can be assembled separately.
    PartPtr search = std::make_shared<Routing::CTrackWPPartInterface>(*newPart);
    const RecomputeRoute recomputeData = RecomputeDataOf(*currentPart);

    bool partialRecompute = true;
    if (!Execute(mapAccess, status, newPart->GetFromWaypoint(), newPart->GetToWaypoint(), search, recomputeData,
                 partialRecompute))
    {
        // The artificial ends were stripped above, so a failed search puts fresh ones back; the
        // end is tried only if the start worked, and the result is false either way.
        if (ArtificialElements::AddStartArtificialElement(newPart->GetFromWaypoint(), newPart))
        {
            ArtificialElements::AddEndArtificialElement(newPart->GetToWaypoint(), newPart);
        }
        return false;
    }
    const bool shortRoute = search->Empty();
    if (shortRoute)
    {
        ShortRoute::HandleEmptyMinPath(newPart->GetFromWaypoint(), newPart->GetToWaypoint(), *search,
                                       mapAccess.Maps().facade);
    }
    bool joins = false;
    Library::LONGPOSITION_XYZ join;
    // Only an approved partial search may end on the old part. Its last element's end is then the
    // join point; a full search reaches the target by itself and needs no old elements.
    if (!search->Empty() && partialRecompute)
    {
        const Routing::CWPPartElementInterface* last = search->GetPart(search->GetPartsCount() - 1);
        if (!last)
        {
            return false;
        }
        join = last->GetElementInfo().GetToPosition();
        joins = true;
    }
    if (joins)
    {
        ReuseOldElements(*currentPart, *newPart);
    }
    DropBeforeJoin(*newPart, join);
    // This has to be read before the new path is prepended, since afterwards the list would no
    // longer tell whether old elements survived the cut.
    const bool reused = !newPart->Empty();
    newPart->PrependElementsOf(*search);
    // A short route is complete as ShortRoute built it and gets no artificial elements, just as in
    // ExecuteCompute.
    if (shortRoute)
    {
        return Succeeds(*newPart);
    }
    if (!ArtificialElements::AddStartArtificialElement(newPart->GetFromWaypoint(), newPart))
    {
        return false;
    }
    bool ended = false;
    // The kept end piece fits only behind reused old elements. When none survived, or there was no
    // such piece, a new one is made from the target waypoint.
    if (!reused || !keptEnd)
    {
        ended = ArtificialElements::AddEndArtificialElement(newPart->GetToWaypoint(), newPart);
    }
    else
    {
        newPart->AppendElement(std::move(keptEnd));
        ended = true;
    }
    return ended ? Succeeds(*newPart) : false;
}
}  // namespace RouteCompute
