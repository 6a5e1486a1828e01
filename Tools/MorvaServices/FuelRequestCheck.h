#pragma once

#include "MorvaServices/ServicesServer.h"

#include <string>

namespace MorvaServices
{
// Why a fuel-prices request is not as the service takes it; empty when it is. A POST of "application/json" whose
// body is an object of exactly these members, each value a string, numbers as decimal integers (coordinates in
// 1e-5 degrees): around a position "DeviceId", "Latitude", "Limit", "Longitude", "Radius"; along a route
// "DeviceId", "Limit" and "Points", a non-empty array of objects of "Latitude" and "Longitude".
std::string NearbyRequestFault(const ServedRequest& request);
std::string RouteRequestFault(const ServedRequest& request);
}  // namespace MorvaServices
