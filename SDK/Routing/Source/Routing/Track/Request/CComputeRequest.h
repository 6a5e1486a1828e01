#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
class IMapManager;
class IRoadExtended;
}  // namespace MapReader

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Routing
{
struct RoadAtPosition;

// One waypoint of a route computation: the point the caller asked for, the road it is bound to with the point on
// that road, and the nearest accessible point (NAP) where the vehicle can really leave or reach it. A plain
// copyable value; every consecutive pair of a computation's requests becomes one route part.
//
//   auto request = Routing::CComputeRequest::CreateFromPosition(position, Routing::CarBasic, Routing::Exact);
//   if (!request.IsBoundToRoadNetwork()) ...   // no road within reach
class CComputeRequest
{
public:
    using RoadPtr = std::shared_ptr<MapReader::IRoadExtended>;

    // How finding the road of a position ended.
    enum class ERoadLookup : uint8_t
    {
        Found,      // bound to the road found, or made with its road
        NoRoad,     // no road the vehicle may use within reach, or no road locator
        OutOfTime,  // the locator did not answer within its time (at once on the engine's dispatcher thread)
        Failed,     // the locator failed: the maps could not be read
    };
    struct LookedUpRoad
    {
        RoadPtr road;            // null unless found
        uint64_t edgeIndex = 0;  // the index of the road's point that ends the segment nearest to the position
        ERoadLookup outcome = ERoadLookup::NoRoad;
        Root::CString failure;  // the locator's error, for Failed
    };

    // Both roads are the given one and the NAP equals the snapped point; the start time is now.
    CComputeRequest(const RoadPtr& road, const Library::LONGPOSITION& reference, const Library::LONGPOSITION& snapped,
                    uint64_t edgeIndex, EComputeWayPointType type, ERouteVehicle vehicle, Library::Heading heading,
                    const Root::CString& payload, double speed, const Library::LONGRECT& boundingBox);
    // From a road locator's answer for reference.
    CComputeRequest(const RoadAtPosition& found, const Library::LONGPOSITION& reference, EComputeWayPointType type,
                    ERouteVehicle vehicle, Library::Heading heading, const Root::CString& payload, double speed,
                    const Library::LONGRECT& boundingBox);
    // Everything of other with another vehicle; the start time is now.
    CComputeRequest(const CComputeRequest& other, ERouteVehicle vehicle);
    CComputeRequest(const CComputeRequest&) = default;
    CComputeRequest& operator=(const CComputeRequest&) = default;

    // At position, bound to the segment of the road that the provided road locator finds there for the vehicle,
    // or unbound (see LookUpRoad and GetRoadLookup).
    static CComputeRequest CreateFromPosition(const Library::LONGPOSITION& position, ERouteVehicle vehicle,
                                              EComputeWayPointType type);
    // The road at position that the vehicle may use, from RoadLocatorService: waits at most 1500 ms for it, and not
    // at all on the engine's dispatcher thread, which must never block on a search.
    static LookedUpRoad LookUpRoad(const Library::LONGPOSITION& position, ERouteVehicle vehicle);

    const RoadPtr& GetSnappedRoad() const { return m_pSnappedRoad; }
    const RoadPtr& GetNAPRoad() const { return m_pNAPRoad; }
    const Library::LONGPOSITION& GetReferencePosition() const { return m_referencePosition; }
    const Library::LONGPOSITION& GetSnappedPosition() const { return m_snappedPosition; }
    const Library::LONGPOSITION& GetNAPPosition() const { return m_napPosition; }
    const Library::LONGRECT& GetBoundingBox() const { return m_boundingBox; }
    uint64_t GetSnappedGeometryEdgeIndex() const { return m_nSnappedEdgeIndex; }
    uint64_t GetNAPGeometryEdgeIndex() const { return m_nNAPEdgeIndex; }
    double GetInitialSpeed() const { return m_dInitialSpeed; }
    Library::Heading GetAngleOnSnappedRoad() const { return m_heading; }
    EComputeWayPointType GetWayPointType() const { return m_eWayPointType; }
    ERouteVehicle GetRoutePartType() const { return m_eVehicle; }
    uint32_t GetStartTime() const { return m_nStartTime; }
    const Root::CString& GetPayload() const { return m_strPayload; }

    bool IsBoundToRoadNetwork() const { return m_pSnappedRoad != nullptr; }
    // Why a request made from a position is not bound; Found for every other.
    ERoadLookup GetRoadLookup() const { return m_eRoadLookup; }
    // The locator's error when the lookup Failed.
    const Root::CString& GetRoadLookupFailure() const { return m_strRoadLookupFailure; }
    // Both roads are there and are different roads.
    bool IsNAPSet() const;

    void SetSnappedInfo(const RoadPtr& road, const Library::LONGPOSITION& position, uint64_t edgeIndex);
    void SetNAPRoadInfo(const RoadPtr& road, const Library::LONGPOSITION& position, uint64_t edgeIndex);
    // Bound to the end of road: its last point, edge index = its point count; NAP the same.
    void Snap(const RoadPtr& road, Library::Heading heading);
    void SetStartTime(int startTime) { m_nStartTime = static_cast<uint32_t>(startTime); }
    void SetPayload(const Root::CString& payload) { m_strPayload = payload; }

    bool operator==(const CComputeRequest& other) const;
    bool operator!=(const CComputeRequest& other) const { return !(*this == other); }

    // The request as the member key of json.
    void SerializeToJson(Root::JSONObject& json, const Root::CString& key) const;
    // Throws std::logic_error for a missing mandatory key or a vehicle or waypoint type that is no qualified
    // constant, std::runtime_error for a road whose map is not loaded in maps, std::invalid_argument for a bad
    // country code. The roads are looked up again at their stored points.
    static CComputeRequest DeserializeFromJson(Root::JSONObject& json, const Root::CString& key,
                                               const MapReader::IMapManager& maps);

private:
    RoadPtr m_pSnappedRoad;
    RoadPtr m_pNAPRoad;
    Library::LONGPOSITION m_referencePosition;
    Library::LONGPOSITION m_snappedPosition;
    Library::LONGPOSITION m_napPosition;
    Library::LONGRECT m_boundingBox = Library::LONGRECT::Invalid;
    uint64_t m_nSnappedEdgeIndex = 0;
    uint64_t m_nNAPEdgeIndex = 0;
    double m_dInitialSpeed = 0.0;
    Library::Heading m_heading = Library::Heading::Invalid;
    EComputeWayPointType m_eWayPointType = Exact;
    ERouteVehicle m_eVehicle = CarBasic;
    uint32_t m_nStartTime = 0;  // seconds since 2001-01-01 UTC
    Root::CString m_strPayload;
    // How the road of CreateFromPosition was found; not compared.
    ERoadLookup m_eRoadLookup = ERoadLookup::Found;
    Root::CString m_strRoadLookupFailure;
};
}  // namespace Routing
