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
std::optional<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> Ends(
    const std::shared_ptr<MapReader::IRoadSimple>& road)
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
    const auto a = Ends(road);
    const auto b = Ends(previous);
    const auto c = Ends(next);
    if (!a || !b || !c)
        return true;
    const bool links = (IsEndOf(a->first, *b) && IsEndOf(a->second, *c)) ||
                       (IsEndOf(a->first, *c) && IsEndOf(a->second, *b));
    return !links;
}
}  // namespace Position::Utils
