#pragma once

#include "MorvaServices/ServicesServer.h"

#include <string>

namespace MorvaServices
{
// Why a request is not as its service takes it; empty when it is.
//
// Fuel prices: a POST of "application/json" whose body is an object of exactly these members, each value a string,
// numbers as decimal integers (coordinates in 1e-5 degrees): around a position "DeviceId", "Latitude", "Limit",
// "Longitude", "Radius"; along a route "DeviceId", "Limit" and "Points", a non-empty array of objects of "Latitude"
// and "Longitude".
std::string NearbyRequestFault(const ServedRequest& request);
std::string RouteRequestFault(const ServedRequest& request);
// Incidents: a POST of "application/json" to the query "version=2" whose body holds exactly "latitudeFrom",
// "latitudeTo", "longitudeFrom" and "longitudeTo", each the text of a number of degrees, signed in
// "X-Morva-Authorization" ("MorvaHMAC T:" and 40 lower-case hexadecimal digits; the key is the client's, so the digest
// is not recomputed here) and carrying "Authorization: Bearer TOKEN".
std::string IncidentsRequestFault(const ServedRequest& request);
// Floating car data: a POST of "application/octet-stream" to the query "timeout=60&api-version=2015-01" of whole
// 40-byte records, with a shared-access signature in "Authorization" and "BrokerProperties" naming a "PartitionKey".
std::string FcdRequestFault(const ServedRequest& request);
// The online session's token request: a POST of "application/json" whose body is an object with the texts
// "grant_type" (one the session sends: "client_credentials", "refresh_token", "password", "facebook" or "google"),
// a non-empty "client_id" and "client_secret", "device_code" and "device_platform".
std::string TokenRequestFault(const ServedRequest& request);
}  // namespace MorvaServices
