#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <string>

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

// The road a tap on the host's map view falls on, as the map command prints it before what else the tap picked:
//
//   road "Avenue John F. Kennedy"
//
// The road nearest to the tapped position, when it lies within reach metres of it (a few pixels of ground); empty
// without one, and for a road without a name "road (no name)". Not on the engine's thread: the selection is
// answered on the search module's workers.
namespace MorvaHost
{
std::string TappedRoad(Search::ISDKReverseGeocoder& reverse, const Library::LONGPOSITION& position, double reach);
}  // namespace MorvaHost
