#pragma once

// The JSON bodies of the fuel-prices queries, every value a string, members in key order: around a position
//   {"DeviceId" : "I0042","Latitude" : "4814816","Limit" : "10","Longitude" : "1710674","Radius" : "5000"}
// and along a route
//   {"DeviceId" : "I0042","Limit" : "1","Points" : [{"Latitude" : "4814816","Longitude" : "1710674"}, ...]}
// with positions in 1e-5 degree units. The device identifier tells the service who asks.

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace Online
{
Root::CString NearbyQueryBody(const Root::CString& deviceId, Library::LONGPOSITION position, unsigned int radius,
                              unsigned int limit);
Root::CString OnRouteQueryBody(const Root::CString& deviceId, const std::vector<Library::LONGPOSITION>& points,
                               unsigned int limit);
}  // namespace Online
