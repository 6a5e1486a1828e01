#include "Routing/Source/Routing/Common/NearestReachablePoint/Internal/ElementAccess.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"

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

MapReader::CObjectId Identity(const CGraphElement& element)
{
    return element.GetGraphLevel() != 0 ? element.GetEndRoadId() : element.GetRoadId();
}

// Whether a manoeuvre of roads (each closed by an empty id) matches path, oldest first, to its end or as far as
// path reaches.
bool PathEndsInManoeuvre(const std::vector<MapReader::CObjectId>& roads, const std::vector<MapReader::CObjectId>& path)
{
    size_t k = 0;
    bool mismatch = false;
    bool lastMatched = false;
    for (const MapReader::CObjectId& id : roads)
    {
        const bool closes = !id.IsValid() || id.IsEmpty();
        if (mismatch && !closes)
        {
            continue;
        }
        if (closes)
        {
            if (lastMatched)
            {
                return true;
            }
            k = 0;
            mismatch = false;
            continue;
        }
        if (k >= path.size())
        {
            mismatch = true;
            continue;
        }
        lastMatched = path[k] == id;
        if (lastMatched)
        {
            ++k;
        }
        else
        {
            mismatch = true;
        }
    }
    return lastMatched;
}

bool Prohibited(MapReaderServiceProvider& provider, const CGraphElement& element, const PointCandidate& candidate,
                int prohibitedOffset, MapReader::ERoadDirection direction)
{
    const auto manoeuvres = provider.GetProhibitedManeuver(prohibitedOffset, candidate.GetIso(), element.GetRoadId(),
                                                           direction == MapReader::AgainstGeometry);
    if (!manoeuvres || manoeuvres->maxSequenceLength <= 0)
    {
        return false;
    }
    if (manoeuvres->maxSequenceLength == 1)
    {
        const MapReader::CObjectId from = Identity(candidate);
        return std::find(manoeuvres->roadIds.begin(), manoeuvres->roadIds.end(), from) != manoeuvres->roadIds.end();
    }
    std::vector<MapReader::CObjectId> path;
    for (const PointCandidate* step = &candidate;
         step && path.size() < static_cast<size_t>(manoeuvres->maxSequenceLength); step = step->GetParent().get())
    {
        path.push_back(Identity(*step));
    }
    std::reverse(path.begin(), path.end());
    return PathEndsInManoeuvre(manoeuvres->roadIds, path);
}
}  // namespace

bool ElementIsOpenInDirection(MapReaderServiceProvider& provider, const CGraphElement& element,
                              const PointCandidate::Ptr& candidate, const SearchContext& context, int prohibitedOffset,
                              bool leaving, bool arriving)
{
    if ((context.direction == MapReader::AlongGeometry && !leaving) ||
        (context.direction == MapReader::AgainstGeometry && !arriving))
    {
        return false;
    }
    float penalty = 0.0f;
    bool soft = false;
    CRoadAvoid avoid;
    if (context.avoids.IsAvoided(element, penalty, soft, avoid) && penalty == kClosingPenalty)
    {
        return false;
    }
    if (context.settings.IsUsingTruckAttrib(context.settings.m_eVehicle))
    {
        // Truck restrictions are not tested here: the route search applies them.
        MORVA_LOG(Error) << "NAP Calling unimplemented feature: logistic arrive in direction!";
    }
    if (prohibitedOffset <= 0 || !candidate)
    {
        return true;
    }
    return !Prohibited(provider, element, *candidate, prohibitedOffset, context.direction);
}
}  // namespace RouteCompute::NearestReachablePoint
