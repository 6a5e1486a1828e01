#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/IncidentsReply.h"

#include "Library/Source/Geo/Heading.h"
#include "Root/Source/Json/JSONObject.h"

#include <cmath>
#include <limits>

namespace Online
{
namespace
{
// Missing members, and members of an element that is no object, read as 0.
int32_t IntMember(const Root::JSONObject& element, const char* key)
{
    const Root::JSONObject* member = element.GetNode(key);
    return member ? member->GetValueAsInt() : 0;
}

int32_t CoordinateMember(const Root::JSONObject& element, const char* key)
{
    const Root::JSONObject* member = element.GetNode(key);
    return ConvertFromPos(member ? member->GetValueAsDouble() : 0.0);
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

std::vector<MapReader::CSpeedCamera> ParseIncidents(const Root::CString& text)
{
    std::vector<MapReader::CSpeedCamera> cameras;
    Root::JSONObject reply;
    if (!reply.Load(text.GetBuffer(), text.GetBufferSize()))
        return cameras;
    const Root::JSONObject* list = reply.GetNode("speedcams");
    if (list == nullptr)
        return cameras;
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
