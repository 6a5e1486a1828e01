/*
 * Decides whether the search may step from a candidate onto a neighbouring element. The cheap
 * tests come first: the direction flags, then the avoids, and last the prohibited manoeuvres,
 * which need a map read and a walk back through the candidate's parents. A turn is reported as
 * barred only once the element has passed the other tests, so the search can treat a barred
 * element as open in itself.
 */
#include "Routing/Source/Routing/Common/NearestReachablePoint/Internal/ElementAccess.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"
#include "Routing/Source/Routing/Track/Waypoints/ProhibitedManoeuvres.h"

#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <vector>

namespace RouteCompute::NearestReachablePoint
{
namespace
{
// An avoid of this penalty closes an element; lighter ones only make it dearer to the route search.
constexpr float kClosingPenalty = 254.0f;

bool Prohibited(MapReaderServiceProvider& provider, const CGraphElement& element, const PointCandidate& candidate,
                int prohibitedOffset, MapReader::ERoadDirection direction)
{
    const auto manoeuvres = provider.GetProhibitedManeuver(prohibitedOffset, candidate.GetIso(), element.GetRoadId(),
                                                           direction == MapReader::AgainstGeometry);
    if (!manoeuvres || manoeuvres->maxSequenceLength <= 0)
    {
        return false;
    }
    // With sequences of one road, the road the candidate stands for decides alone, so a plain
    // lookup replaces building the path.
    if (manoeuvres->maxSequenceLength == 1)
    {
        const MapReader::CObjectId from = Utils::ManoeuvreRoadOf(candidate);
        return std::find(manoeuvres->roadIds.begin(), manoeuvres->roadIds.end(), from) != manoeuvres->roadIds.end();
    }
    // Parents lead from the candidate back towards the snapped road, so the path is gathered
    // newest first and then turned round. With a limit of 3 and a walk A, B, C, D, it collects D,
    // C, B and becomes B, C, D. A shorter walk gives a shorter path.
    std::vector<MapReader::CObjectId> path;
    for (const PointCandidate* step = &candidate;
         step && path.size() < static_cast<size_t>(manoeuvres->maxSequenceLength); step = step->GetParent().get())
    {
        path.push_back(Utils::ManoeuvreRoadOf(*step));
    }
    std::reverse(path.begin(), path.end());
    if (direction != MapReader::AgainstGeometry)
    {
        return Utils::PathEndsInManoeuvre(manoeuvres->roadIds, path);
    }
    // Walked towards the point, the path runs against the drive, whose roads after the element's are each
    // sequence (read from its start): reversed, the sequences end the path.
    std::vector<MapReader::CObjectId> reversed(manoeuvres->roadIds.rbegin(), manoeuvres->roadIds.rend());
    return Utils::PathEndsInManoeuvre(reversed, path);
}
}  // namespace

EEntry EntryInto(MapReaderServiceProvider& provider, const CGraphElement& element, const PointCandidate::Ptr& candidate,
                 const SearchContext& context, int prohibitedOffset, bool leaving, bool arriving)
{
    // A search along the geometry drives away from the junction and needs leaving; one against it
    // runs opposite to the drive and needs arriving. A one-way element with leaving true and
    // arriving false is thus open to the first and closed to the second.
    if ((context.direction == MapReader::AlongGeometry && !leaving) ||
        (context.direction == MapReader::AgainstGeometry && !arriving))
    {
        return EEntry::Closed;
    }
    float penalty = 0.0f;
    bool soft = false;
    CRoadAvoid avoid;
    if (context.avoids.IsAvoided(element, penalty, soft, avoid) && penalty == kClosingPenalty)
    {
        return EEntry::Closed;
    }
    if (context.settings.IsUsingTruckAttrib(context.settings.m_eVehicle))
    {
        // Truck restrictions are not tested here: the route search applies them.
        MORVA_LOG(Error) << "NAP Calling unimplemented feature: logistic arrive in direction!";
    }
    // The snapped road comes here with no candidate and offset -1: nothing was driven before it,
    // so there is no turn to test.
    if (prohibitedOffset <= 0 || !candidate)
    {
        return EEntry::Open;
    }
    return Prohibited(provider, element, *candidate, prohibitedOffset, context.direction) ? EEntry::BarredTurn
                                                                                          : EEntry::Open;
}
}  // namespace RouteCompute::NearestReachablePoint
