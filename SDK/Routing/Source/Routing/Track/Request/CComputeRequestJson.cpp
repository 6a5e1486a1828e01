/*
 * Stores a compute request as JSON and rebuilds it. SerializeToJson writes positions as integer
 * pairs, enums by their registered names, and optional fields only when they carry a value, so
 * DeserializeFromJson reads an absent node as that field's default. Road objects are not stored: a
 * road is reduced to an ISO code, a position and an edge index, and ReadRoad looks it up again
 * from the position. Missing mandatory nodes and unknown enum names end in std::logic_error, a map
 * that is not loaded in std::runtime_error.
 */
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>

namespace Routing
{
namespace
{
constexpr const char* kMissing = "Compute Request: De serialization from JSON failed! Type is missing!";
constexpr const char* kBadVehicle = "Compute Request: De serialization from JSON failed! Type is invalid!";
constexpr const char* kBadWaypointType =
    "Compute Request: De serialization from JSON failed! Waypoint type is invalid!";
constexpr const char* kBadIso = "Compute Request: De serialization from JSON failed! ISO is invalid!";

template <class Error> [[noreturn]] void Fail(const char* message)
{
    MORVA_LOG(Error) << message;
    throw Error(message);
}

template <class E> const char* ConstantName(E value)
{
    const char* name = Root::CEnumRegistration<E>::m_enumInfo.GetEnumConst(static_cast<int64_t>(value));
    // A value without a registered name becomes an empty string, so no null pointer reaches the
    // JSON node.
    return name != nullptr ? name : "";
}

// Names rather than numbers are stored, so renumbering an enum leaves stored requests readable,
// while renaming a constant makes them fail here. Only the found flag decides; the number is not
// used for an unknown name.
template <class E> E Constant(const Root::JSONObject& json, const char* failure)
{
    bool found = false;
    const int64_t value =
        Root::CEnumRegistration<E>::m_enumInfo.GetEnumConst(json.GetValueAsString().GetBuffer(), &found);
    if (!found)
    {
        Fail<std::logic_error>(failure);
    }
    return static_cast<E>(value);
}

void WritePosition(Root::JSONObject& json, const Library::LONGPOSITION& position)
{
    json["lX"] = position.lX;
    json["lY"] = position.lY;
}

Library::LONGPOSITION ReadPosition(Root::JSONObject& json)
{
    return {json["lX"].GetValueAsInt(), json["lY"].GetValueAsInt()};
}

void WriteRoad(Root::JSONObject& json, const CComputeRequest::RoadPtr& road, const Library::LONGPOSITION& position,
               uint64_t edgeIndex)
{
    if (road)
    {
        json["iso"] = road->GetIso().GetText();
    }
    WritePosition(json["snappedPosition"], position);
    json["geometryIndex"] = static_cast<unsigned int>(edgeIndex);
}

struct StoredRoad
{
    CComputeRequest::RoadPtr road;
    Library::LONGPOSITION position;
    uint64_t edgeIndex = UINT64_MAX;
};

StoredRoad ReadRoad(Root::JSONObject& request, const char* key, ERouteVehicle vehicle,
                    const MapReader::IMapManager& maps)
{
    Root::JSONObject* json = request.GetNode(key);
    StoredRoad stored;
    // An absent node is a normal case, as SerializeToJson may leave roads out: the result then has
    // a null road and UINT64_MAX as edge index.
    if (json == nullptr || !json->Exists())
    {
        return stored;
    }
    if (Root::JSONObject* iso = json->GetNode("iso"); iso != nullptr && iso->Exists())
    {
        const Library::CIso code(iso->GetValueAsString().GetBuffer());
        // Checked ahead of the lookup, so a request from a country whose map is not loaded fails
        // instead of being matched to some other road. A node without an ISO code, as written for
        // a null road, skips the check.
        if (!maps.IsLoaded(code))
        {
            Fail<std::runtime_error>(kBadIso);
        }
    }
    stored.position = ReadPosition((*json)["snappedPosition"]);
    stored.edgeIndex = (*json)["geometryIndex"].GetValueAsUInt();
    // Only the road is taken from the lookup; position and edge index stay as stored. The lookup
    // depends on the vehicle, which is why DeserializeFromJson reads the type first.
    stored.road = CComputeRequest::LookUpRoad(stored.position, vehicle).road;
    return stored;
}
}  // namespace

void CComputeRequest::SerializeToJson(Root::JSONObject& json, const Root::CString& key) const
{
    Root::JSONObject& request = json[key];
    WritePosition(request["referencePosition"], m_referencePosition);
    request["type"] = ConstantName(m_eVehicle);
    request["waypointType"] = ConstantName(m_eWayPointType);
    request["payload"] = m_strPayload.GetBuffer();
    if (m_snappedPosition.IsValid())
    {
        WriteRoad(request["snappedRoad"], m_pSnappedRoad, m_snappedPosition, m_nSnappedEdgeIndex);
        // A missing NAPRoad node can thus mean that its position was invalid or equal to the
        // snapped one; without a valid snapped position neither road is written.
        if (m_napPosition.IsValid() && m_napPosition != m_snappedPosition)
        {
            WriteRoad(request["NAPRoad"], m_pNAPRoad, m_napPosition, m_nNAPEdgeIndex);
        }
    }
    if (m_dInitialSpeed != 0.0)
    {
        request["speed"] = m_dInitialSpeed;
    }
    if (m_heading != Library::Heading::Invalid)
    {
        request["angle"] = static_cast<double>(m_heading.Get());
    }
}

CComputeRequest CComputeRequest::DeserializeFromJson(Root::JSONObject& json, const Root::CString& key,
                                                     const MapReader::IMapManager& maps)
{
    Root::JSONObject& request = json[key];
    // All four are checked before the first is read, so an incomplete request fails with one
    // message and no half-read state.
    for (const char* mandatory : {"referencePosition", "type", "waypointType", "payload"})
    {
        const Root::JSONObject* node = request.GetNode(mandatory);
        if (node == nullptr || !node->Exists())
        {
            Fail<std::logic_error>(kMissing);
        }
    }
    const Library::LONGPOSITION reference = ReadPosition(request["referencePosition"]);
    const auto vehicle = Constant<ERouteVehicle>(request["type"], kBadVehicle);
    const auto type = Constant<EComputeWayPointType>(request["waypointType"], kBadWaypointType);
    const Root::CString payload = request["payload"].GetValueAsString();
    const StoredRoad snapped = ReadRoad(request, "snappedRoad", vehicle, maps);
    const StoredRoad nap = ReadRoad(request, "NAPRoad", vehicle, maps);
    const Root::JSONObject* speed = request.GetNode("speed");
    const Root::JSONObject* angle = request.GetNode("angle");
    CComputeRequest read(snapped.road, reference, snapped.position, snapped.edgeIndex, type, vehicle,
                         angle != nullptr && angle->Exists() ? Library::Heading(float(angle->GetValueAsDouble()))
                                                             : Library::Heading::Invalid,
                         payload, speed != nullptr ? speed->GetValueAsDouble() : 0.0, Library::LONGRECT::Invalid);
    // Null when the node was absent or the lookup found no road; the request then keeps the state
    // its constructor gave it.
    if (nap.road)
    {
        read.SetNAPRoadInfo(nap.road, nap.position, nap.edgeIndex);
    }
    return read;
}
}  // namespace Routing
