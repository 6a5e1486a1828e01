#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The host's online commands, each against a server given by its origin (scheme, host and port):
//
//   MorvaHost online search "Monte" --server http://127.0.0.1:8080
//   MorvaHost online parking "48.14816, 17.10674" --server http://127.0.0.1:8080
//   MorvaHost online fuel "48.14816, 17.10674" --server http://127.0.0.1:8080
//   MorvaHost online fuel "48.14500, 17.12900; 48.22000, 17.39800" --server http://127.0.0.1:8080
//   MorvaHost online cameras --server http://127.0.0.1:8080
//   MorvaHost online incidents "48.20849, 16.37208" --server http://127.0.0.1:8080
//
// search asks the online search service at the server for suggestions of the text and prints per result its label,
// kind and position in degrees; a failed search prints why (no network, the server's error, a reply that is no
// JSON, a time-out). The key it sends is the settings' (section "Online" / "OnlineSearch"), never one of its own.
// parking asks the parking service at the server for the places within 500 of the position and prints per place its
// name, kind, free spaces and price; its request is signed with the settings' secret (section "Online" / "Parking").
// fuel asks the fuel-prices service at the server for at most 10 stations within 5000 of the position, or along a
// route of positions separated by ";" for the station nearest to each, and prints per station its name, brand,
// position in degrees and prices (kind, the service's product name, price, currency).
// cameras asks the incidents service at the server for the mobile speed cameras of the first map's rectangle and
// prints per camera its id, position in degrees, type, speed limit, heading and pair; a failed request prints its
// HTTP code and the platform's status. It signs with the settings' key (section "Online" / "Incidents").
// incidents asks the same service, and prints the same, for the area 0.3 degree around the position on each side,
// the area the engine fetches around a vehicle; it needs no map.
namespace MorvaHost
{
// The words "search" "TEXT" "--server" URL, "parking" "LAT, LON" "--server" URL, "fuel" "LAT, LON" (or a route
// "LAT, LON; LAT, LON") "--server" URL, "cameras" "--server" URL, or "incidents" "LAT, LON" "--server" URL; "" when
// they are, else why not.
std::string OnlineWordsError(const std::vector<std::string>& words);
// How many words the online command takes, once OnlineWordsError found none wrong.
size_t OnlineWordCount(const std::vector<std::string>& words);
// True when the service answered; false, with the reason printed, when the search failed.
bool OnlineSearch(const std::string& text, const std::string& server);
// True when the service answered; false, with the reason printed, when the query failed.
bool OnlineParking(const std::string& position, const std::string& server);
// True when the service answered; false, with the reason printed, when the query failed.
bool OnlineFuel(const std::string& position, const std::string& server);
// True when the service answered; false, with the reason printed, when there is no map or the request failed.
bool OnlineCameras(const std::string& server);
// True when the service answered; false, with the reason printed, when the request failed.
bool OnlineIncidents(const std::string& position, const std::string& server);
}  // namespace MorvaHost
