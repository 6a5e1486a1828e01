#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Position::Utils
{
namespace
{
// Calls visit(element) for every element of every part, in route order.
template <class Visit>
void ForEachElement(const Routing::IRoute& route, Visit&& visit)
{
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> part = route.At(p);
        if (!part)
            continue;
        for (size_t e = 0; e < part->GetPartsCount(); ++e)
        {
            if (const Routing::CWPPartElementInterface* element = part->GetPart(e))
                visit(*element);
        }
    }
}

// The first and last point of the road; none for a missing road or one without points.
std::optional<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> Ends(const MapReader::IRoadSimple* road)
{
    if (!road)
        return std::nullopt;
    const std::shared_ptr<const MapReader::RoadGeometry> points = road->GetGeometry();
    if (!points || points->empty())
        return std::nullopt;
    return std::make_pair(points->front(), points->back());
}

bool IsEndOf(const Library::LONGPOSITION& point, const std::pair<Library::LONGPOSITION, Library::LONGPOSITION>& ends)
{
    return point == ends.first || point == ends.second;
}

// Backward when the road's first (atFirst) or last point is an end of the other road.
Position::Orientation TouchingAt(const MapReader::IRoadSimple& road, bool atFirst, const MapReader::IRoadSimple& other)
{
    const auto ends = Ends(&road);
    const auto otherEnds = Ends(&other);
    if (ends && otherEnds && IsEndOf(atFirst ? ends->first : ends->second, *otherEnds))
        return Position::Orientation::Backward;
    return Position::Orientation::Forward;
}
}  // namespace

std::vector<Library::LONGPOSITION> GetGeometry(const std::shared_ptr<Routing::IRoute>& route)
{
    std::vector<Library::LONGPOSITION> points;
    if (!route)
        return points;
    ForEachElement(*route,
                   [&](const Routing::CWPPartElementInterface& element)
                   {
                       const Routing::IGeometryView& view =
                           element.Geometry().GetMatchingView(element.GetFromXYPosition());
                       for (size_t i = 0; i < view.Size(); ++i)
                           points.push_back(view[i]);
                   });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

std::vector<MapReader::CObjectId> GetRoadIds(const std::shared_ptr<Routing::IRoute>& route)
{
    std::vector<MapReader::CObjectId> ids;
    if (!route)
        return ids;
    ForEachElement(*route,
                   [&](const Routing::CWPPartElementInterface& element)
                   { ids.push_back(element.GetElementInfo().GetRoadId()); });
    return ids;
}

bool SideRoad(const std::shared_ptr<MapReader::IRoadSimple>& road,
              const std::shared_ptr<MapReader::IRoadSimple>& previous,
              const std::shared_ptr<MapReader::IRoadSimple>& next)
{
    const auto a = Ends(road.get());
    const auto b = Ends(previous.get());
    const auto c = Ends(next.get());
    if (!a || !b || !c)
        return true;
    const bool links = (IsEndOf(a->first, *b) && IsEndOf(a->second, *c)) ||
                       (IsEndOf(a->first, *c) && IsEndOf(a->second, *b));
    return !links;
}

void ResolveOrientation(std::vector<std::shared_ptr<Position::MatchedInfo>>& infos)
{
    const size_t n = infos.size();
    if (n < 2)
        return;
    const auto sameRoad = [&](size_t a, size_t b) { return infos[a]->road->GetId() == infos[b]->road->GetId(); };
    // The passages of the road at index before it, nearest first, while they are of that road.
    const auto giveRunBefore = [&](size_t index, Position::Orientation orientation)
    {
        for (size_t j = index; j-- > 0 && sameRoad(j, index);)
            infos[j]->orientation = orientation;
    };
    bool pending = false;  // a run of one road waits for the direction of its last passage
    for (size_t i = 0; i + 1 < n; ++i)
    {
        if (infos[i]->orientation != Position::Orientation::Undefined)
            continue;
        if (sameRoad(i, i + 1))
        {
            pending = true;
            continue;
        }
        infos[i]->orientation = TouchingAt(*infos[i]->road, /*atFirst=*/true, *infos[i + 1]->road);
        if (pending)
            giveRunBefore(i, infos[i]->orientation);
        pending = false;
    }
    // Measured against the last road of another id: a road's own ends would always make it Backward.
    size_t before = n - 2;
    while (before > 0 && sameRoad(before, n - 1))
        --before;
    if (sameRoad(before, n - 1))
        return;  // one road throughout: nothing to tell its direction by
    infos[n - 1]->orientation = TouchingAt(*infos[n - 1]->road, /*atFirst=*/false, *infos[before]->road);
    if (pending)
        giveRunBefore(n - 1, infos[n - 1]->orientation);
}
}  // namespace Position::Utils
