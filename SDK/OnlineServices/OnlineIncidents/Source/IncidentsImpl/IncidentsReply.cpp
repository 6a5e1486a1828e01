#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/IncidentsReply.h"

#include "Library/Source/Geo/Heading.h"
#include "Root/Source/Json/JSONObject.h"

#include <cmath>
#include <limits>

namespace Online
{
namespace
{
// Missing members, and members that are no number, read as 0.
int32_t IntMember(const Root::JSONObject& element, const char* key)
{
    const Root::JSONObject* member = element.GetNode(key);
    return member ? member->GetValueAsInt() : 0;
}

// The invalid coordinate for a missing member or one that is no number: a camera of the reply has a place.
int32_t CoordinateMember(const Root::JSONObject& element, const char* key)
{
    const Root::JSONObject* member = element.GetNode(key);
    bool ok = false;
    const double degrees = member ? member->GetValueAsDouble(&ok) : 0.0;
    return ok ? ConvertFromPos(degrees) : std::numeric_limits<int32_t>::min();
}

// A list, empty or of elements; no object (a node with members) and no scalar but the empty one.
bool IsList(const Root::JSONObject& node)
{
    return node.GetMap().empty() && (!node.GetArray().empty() || node.GetValue().IsEmpty());
}
}  // namespace

double ConvertToDoublePos(int32_t units)
{
    return units / 100000.0;
}

int32_t ConvertFromPos(double degrees)
{
    const double units = std::trunc(degrees * 100000.0);
    // Checked before the conversion, which is undefined outside the range.
    if (!(units >= std::numeric_limits<int32_t>::min() && units <= std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(units);
}

Root::CString AreaBody(const Library::LONGRECT& area)
{
    Root::JSONObject body;
    body["latitudeFrom"] = ConvertToDoublePos(area.lBottom);
    body["longitudeFrom"] = ConvertToDoublePos(area.lLeft);
    body["latitudeTo"] = ConvertToDoublePos(area.lTop);
    body["longitudeTo"] = ConvertToDoublePos(area.lRight);
    return body.ToCString();
}

std::optional<std::vector<MapReader::CSpeedCamera>> ParseIncidents(const Root::CString& text)
{
    Root::JSONObject reply;
    if (!reply.Load(text.GetBuffer(), text.GetBufferSize()))
        return std::nullopt;
    const Root::JSONObject* list = reply.GetNode("speedcams");
    if (list == nullptr || !IsList(*list))
        return std::nullopt;
    std::vector<MapReader::CSpeedCamera> cameras;
    for (const auto& element : list->GetArray())
    {
        const Library::LONGPOSITION position(CoordinateMember(*element, "longitude"),
                                             CoordinateMember(*element, "latitude"));
        if (!position.IsValid())
            continue;
        cameras.emplace_back(position, IntMember(*element, "speedcamId"), IntMember(*element, "speedcamPairId"),
                             static_cast<MapReader::CSpeedCamera::ERadarType>(IntMember(*element, "type")),
                             IntMember(*element, "speedLimit"), /*bothWays=*/false,
                             Library::Heading(static_cast<float>(IntMember(*element, "angle"))), /*imperial=*/false);
    }
    return cameras;
}
}  // namespace Online
