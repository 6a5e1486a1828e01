#pragma once

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <map>
#include <string>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace MorvaHost
{
// The street names of roads by id, read once each through the map reader; a road without one is "(unnamed)".
// Throws std::runtime_error when the map reader gives no answer in time.
class RoadNames
{
public:
    explicit RoadNames(MapReader::ISDKMapReader& reader) : m_reader(reader) {}

    const std::string& Of(const MapReader::CObjectId& road);

private:
    MapReader::ISDKMapReader& m_reader;
    std::map<MapReader::CObjectId, std::string> m_names;
};
}  // namespace MorvaHost
