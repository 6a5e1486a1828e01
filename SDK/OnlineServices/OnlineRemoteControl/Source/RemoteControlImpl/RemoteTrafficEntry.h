#pragma once

#include <memory>

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Search
{
class IReverseSearchResult;
}  // namespace Search

namespace Traffic
{
class CTrafficEntry;
}  // namespace Traffic

namespace Online
{
// The user traffic event the remote control's AddTraffic lays on the selected road: the whole road, delayed by the
// time it takes at 10 km/h, oriented by the side of the road the selection refers to and the driving side of the
// road's country (from the loaded maps). None when the selection carries no road.
//
//   auto entry = Online::TrafficEntryBySelection(*selection, maps);
//   traffic.AddUserEntry(entry);
std::shared_ptr<Traffic::CTrafficEntry> TrafficEntryBySelection(const Search::IReverseSearchResult& selection,
                                                                const MapReader::IMapManager& maps);
}  // namespace Online
