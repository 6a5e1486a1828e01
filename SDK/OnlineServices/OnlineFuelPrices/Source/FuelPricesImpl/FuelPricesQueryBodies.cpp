#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesQueryBodies.h"

#include "Root/Source/Json/JSONObject.h"

namespace Online
{
namespace
{
void SetPosition(Root::JSONObject& object, Library::LONGPOSITION position)
{
    object["Longitude"] = position.lX;
    object["Latitude"] = position.lY;
}
}  // namespace

Root::CString NearbyQueryBody(const Root::CString& deviceId, Library::LONGPOSITION position, unsigned int radius,
                              unsigned int limit)
{
    Root::JSONObject body;
    SetPosition(body, position);
    body["Radius"] = radius;
    body["Limit"] = limit;
    body["DeviceId"] = deviceId.GetBuffer();
    return body.ToCString();
}

Root::CString OnRouteQueryBody(const Root::CString& deviceId, const std::vector<Library::LONGPOSITION>& points,
                               unsigned int limit)
{
    Root::JSONObject body;
    body["DeviceId"] = deviceId.GetBuffer();
    body["Limit"] = limit;
    Root::JSONObject& list = body["Points"];
    for (const Library::LONGPOSITION& point : points)
    {
        Root::JSONObject entry;
        SetPosition(entry, point);
        list.AddToArray(entry);
    }
    return body.ToCString();
}
}  // namespace Online
