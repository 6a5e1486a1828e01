#pragma once

#include "Routing/Source/Routing/Common/MapAccess/PlaceOnRoad.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPositionXYZ.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
class IRoadExtended;
class IRoadSimple;
}  // namespace MapReader

namespace Routing
{
class CRouteComputeSettings;
class CRoutingSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
class PriorityFrontEntry;

namespace Track
{
// One end of a road where a search leaves or enters it.
struct MapPosition
{
    int32_t pointOffset = 0;             // junction offset of that end in its map
    Library::LONGPOSITION_XYZ position;  // that end
    uint32_t road = 0;                   // the road offset its graph elements carry

    bool operator==(const MapPosition&) const = default;
};

// A compute request turned into what a search works with: the road ends a search may leave it from, those it
// may arrive at, and the test of whether an expanded entry has reached it. Made once per request of a computation
// and snapped on the road network when made; waypoints of an online service keep their lists empty.
//
//   auto from = RouteCompute::Track::CWaypoint::Create(provider, requests[0], computeSettings);
//   std::vector<RouteCompute::Track::MapPosition> sources;
//   from->SourcePoints(sources);
class CWaypoint
{
public:
    enum EReachResult : int32_t
    {
        Arrived = 0,
        ArrivedThroughProhibitedManoeuvre = 1,
        NotArrived = 2,
        ArrivedOnTargetSide = 3,
    };

    // An exact waypoint for an exact request; a boundary waypoint for a TravelVia one, or null when its bounding
    // box is the invalid rectangle.
    static std::shared_ptr<CWaypoint> Create(MapReaderServiceProvider& provider,
                                             const Routing::CComputeRequest& request,
                                             const Routing::CRouteComputeSettings& settings);
    static std::shared_ptr<CWaypoint> CreateExact(MapReaderServiceProvider& provider,
                                                  const Routing::CComputeRequest& request,
                                                  const Routing::CRouteComputeSettings& settings);

    virtual ~CWaypoint() = default;

    virtual EReachResult Reached(MapReaderServiceProvider& provider, PriorityFrontEntry* entry,
                                 const Routing::CRoutingSettings& settings) = 0;
    // Always for an online service; offline only when the request is bound to a road.
    virtual bool IsValid() const;
    virtual bool Snap(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                      const Routing::CRouteComputeSettings& settings);
    // Binds the request to the end of road and replaces the source points only.
    virtual bool Snap(MapReaderServiceProvider& provider, const std::shared_ptr<MapReader::IRoadExtended>& road,
                      Library::Heading heading, const Routing::CRouteComputeSettings& settings);

    bool IsExact() const { return m_ctrlPtProfile.GetWayPointType() == Routing::Exact; }
    void SetPayload(const Root::CString& payload) { m_ctrlPtProfile.SetPayload(payload); }
    const Routing::CComputeRequest& GetCtrlPtProfile() const { return m_ctrlPtProfile; }
    Routing::CComputeRequest& GetCtrlPtProfile() { return m_ctrlPtProfile; }
    void SourcePoints(std::vector<MapPosition>& points) const { points = m_sourcePoints; }
    void TargetPoints(std::vector<MapPosition>& points) const { points = m_targetPoints; }
    bool IsTargetSideFixed() const { return m_bTargetSideFixed; }
    // Where the request lies along its nearest-accessible-point road.
    const RoadPlace& Place() const { return m_place; }

    bool GenerateSourcePoints(MapReaderServiceProvider& provider, const std::shared_ptr<MapReader::IRoadSimple>& road,
                              const Library::LONGPOSITION& position, Library::Heading heading,
                              const Routing::CRouteComputeSettings& settings);
    bool GenerateTargetPoints(MapReaderServiceProvider& provider, const Routing::CRouteComputeSettings& settings);

    // p lies near the straight line between a and b: the great-circle distances from p to the ends exceed the
    // ends' distance by less than 200 m.
    static bool CloseEnough(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                            const Library::LONGPOSITION& p);

protected:
    CWaypoint(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
              const Routing::CRouteComputeSettings& settings);

    std::vector<MapPosition> m_sourcePoints;
    std::vector<MapPosition> m_targetPoints;
    Routing::ERouteService m_eService;
    Routing::CComputeRequest m_ctrlPtProfile;
    bool m_bTargetSideFixed = false;
    RoadPlace m_place;
};

// Arrival at the request's place on its road: by the search's stretch into it from a road end, or at the junction
// where the place lies by any road. A coarse graph level's element arrives at a target end of the road.
class CExactWaypoint final : public CWaypoint
{
public:
    CExactWaypoint(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                   const Routing::CRouteComputeSettings& settings);

    EReachResult Reached(MapReaderServiceProvider& provider, PriorityFrontEntry* entry,
                         const Routing::CRoutingSettings& settings) override;
    // The index of the first target record at position, -1 for none.
    int _Reached(const Library::LONGPOSITION_XYZ& position) const;
};

// Arrival anywhere inside the request's bounding box, borders included.
class CBoundaryWaypoint final : public CWaypoint
{
public:
    CBoundaryWaypoint(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                      const Routing::CRouteComputeSettings& settings);

    EReachResult Reached(MapReaderServiceProvider& provider, PriorityFrontEntry* entry,
                         const Routing::CRoutingSettings& settings) override;
};
}  // namespace Track
}  // namespace RouteCompute
