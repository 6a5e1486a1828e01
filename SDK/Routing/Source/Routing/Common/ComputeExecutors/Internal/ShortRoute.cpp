#include "Routing/Source/Routing/Common/ComputeExecutors/Internal/ShortRoute.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>

namespace RouteCompute::ShortRoute
{
namespace
{
[[noreturn]] void Fail(const char* logged, const char* thrown)
{
    MORVA_LOG(Error) << logged;
    throw std::logic_error(thrown);
}

// From the waypoint's NAP along its NAP road towards the road end at edge index to.
std::vector<Library::LONGPOSITION> StartingGeometry(const Routing::CComputeRequest& request, uint64_t to)
{
    std::vector<Library::LONGPOSITION> points{request.GetNAPPosition()};
    const std::vector<Library::LONGPOSITION> road =
        GetGeometry(request.GetNAPGeometryEdgeIndex(), to, *request.GetNAPRoad());
    points.insert(points.end(), road.begin(), road.end());
    return points;
}

// From the road end at edge index from along the waypoint's NAP road to its NAP.
std::vector<Library::LONGPOSITION> EndingGeometry(const Routing::CComputeRequest& request, uint64_t from)
{
    std::vector<Library::LONGPOSITION> points =
        GetGeometry(from, request.GetNAPGeometryEdgeIndex(), *request.GetNAPRoad());
    points.push_back(request.GetNAPPosition());
    return points;
}

void InsertArtificialElement(const Routing::CComputeRequest& request, std::vector<Library::LONGPOSITION>&& points,
                             Routing::CTrackWPPartInterface& part)
{
    const MapReader::IRoadExtended& road = *request.GetNAPRoad();
    CGraphElement graph;
    graph.SetIso(road.GetIso());
    graph.m_dLength = 1.0;
    graph.m_nRoadOffset = road.GetOldId();
    graph.m_attributes = road.GetAttribute();
    graph.SetFromPosition(Library::LONGPOSITION_XYZ(points.front(), 0));
    graph.SetToPosition(Library::LONGPOSITION_XYZ(points.back(), 0));
    auto element = std::make_unique<Track::CWPPartElementCommon>(graph);
    element->SetGeometry(std::move(points));
    element->SetArtificial();
    part.AppendElement(std::move(element));
}

uint64_t PointCount(const MapReader::IRoadExtended& road)
{
    const auto geometry = road.GetGeometry();
    return geometry ? geometry->size() : 0;
}
}  // namespace

std::vector<Library::LONGPOSITION> GetGeometry(uint64_t from, uint64_t to, const MapReader::IRoadSimple& road)
{
    const std::shared_ptr<const MapReader::RoadGeometry> geometry = road.GetGeometry();
    const uint64_t count = geometry ? geometry->size() : 0;
    if (count < 2)
    {
        Fail("Short route calculation feature: geometry of element is incomplete!",
             "Short route calculation feature: geometry of element is incomplete!");
    }
    if (from > count || to > count)
    {
        Fail("Short route calculation feature: geometry index out of bounds!",
             "Short route calculation feature: geometry index out of bounds!");
    }
    const MapReader::RoadGeometry& g = *geometry;
    std::vector<Library::LONGPOSITION> points;
    if (from < to)
    {
        points.assign(g.begin() + static_cast<ptrdiff_t>(from), g.begin() + static_cast<ptrdiff_t>(to));
    }
    else if (from > to)
    {
        for (uint64_t i = from; i > to; --i)
        {
            points.push_back(g[i - 1]);
        }
    }
    else if (from == 0)
    {
        points.push_back(g.front());
    }
    else if (from == count)
    {
        points.push_back(g.back());
    }
    for (const Library::LONGPOSITION& point : points)
    {
        if (!point.IsValid())
        {
            Fail("Invalid geometry, bad data?", "Invalid geometry is passed by road to compute. Error within maps?");
        }
    }
    return points;
}

void HandleEmptyMinPath(const std::shared_ptr<Track::CWaypoint>& start, const std::shared_ptr<Track::CWaypoint>& target,
                        Routing::CTrackWPPartInterface& part)
{
    const Routing::CComputeRequest& from = start->GetCtrlPtProfile();
    const Routing::CComputeRequest& to = target->GetCtrlPtProfile();
    if (!from.GetNAPRoad() || !to.GetNAPRoad())
    {
        Fail("Faulty compute logic when calculation short route.",
             "Faulty compute logic when calculation short route.");
    }
    const MapReader::IRoadExtended& s = *from.GetNAPRoad();
    const MapReader::IRoadExtended& t = *to.GetNAPRoad();
    if (s.GetId() == t.GetId())
    {
        std::vector<Library::LONGPOSITION> points{from.GetNAPPosition()};
        const std::vector<Library::LONGPOSITION> road =
            GetGeometry(from.GetNAPGeometryEdgeIndex(), to.GetNAPGeometryEdgeIndex(), s);
        points.insert(points.end(), road.begin(), road.end());
        points.push_back(to.GetNAPPosition());
        InsertArtificialElement(to, std::move(points), part);
        return;
    }
    // The end of each road that both share, as the edge index of that end.
    const struct
    {
        Library::LONGPOSITION_XYZ startEnd;
        Library::LONGPOSITION_XYZ targetEnd;
        uint64_t startIndex;
        uint64_t targetIndex;
    } meetings[] = {
        {s.GetXYZFirstPosition(), t.GetXYZFirstPosition(), 0, 0},
        {s.GetXYZFirstPosition(), t.GetXYZLastPosition(), 0, PointCount(t)},
        {s.GetXYZLastPosition(), t.GetXYZFirstPosition(), PointCount(s), 0},
        {s.GetXYZLastPosition(), t.GetXYZLastPosition(), PointCount(s), PointCount(t)},
    };
    for (const auto& meeting : meetings)
    {
        if (meeting.startEnd == meeting.targetEnd)
        {
            InsertArtificialElement(from, StartingGeometry(from, meeting.startIndex), part);
            InsertArtificialElement(to, EndingGeometry(to, meeting.targetIndex), part);
            return;
        }
    }
    Fail("Faulty compute logic when calculation short route.", "Faulty compute logic when calculation short route.");
}
}  // namespace RouteCompute::ShortRoute
