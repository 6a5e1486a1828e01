#pragma once

#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "Root/Source/String/CString.h"

#include <memory>

namespace MapReader
{
class IRoadExtended;
}  // namespace MapReader

namespace Routing
{
class CJunctionEntry;
}  // namespace Routing

namespace RouteCompute
{
inline constexpr const char* kRoadNameFailure = "Could not get road name, maps are incomplete.";

// The name of a road, waited for: empty for no road, and for a road without that name (logged as noName says); a
// name that cannot be read throws MapReadError(failure).
Root::CString RoadName(const std::shared_ptr<MapReader::IRoadExtended>& road, MapReader::IName::ENameType type,
                       const char* noName, const char* failure = kRoadNameFailure);

// The names a junction tells of its incoming road (street, road number) and of its outgoing road (street, numbers
// and their phonetic forms).
void NameIncomingRoad(Routing::CJunctionEntry& junction, const std::shared_ptr<MapReader::IRoadExtended>& road,
                      const char* noName);
void NameOutgoingRoad(Routing::CJunctionEntry& junction, const std::shared_ptr<MapReader::IRoadExtended>& road,
                      const char* noName);
// The names of other's outgoing road, for a junction that now leads onto it.
void TakeOutgoingNames(Routing::CJunctionEntry& junction, const Routing::CJunctionEntry& other);
}  // namespace RouteCompute
