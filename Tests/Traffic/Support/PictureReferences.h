#pragma once

#include "MapWriter/Traffic/OpenLRReference.h"
#include "Support/BuiltMaps/MapPicture.h"
#include "Support/BuiltMaps/PictureMap.h"

#include <memory>
#include <string>
#include <vector>

namespace MapReader
{
class IRoadExtended;
}

namespace MorvaTest
{
// Location reference points along a path of a map picture, as an encoder takes them from the map: at the path's
// junctions named by points (the first and last junction at least), each with the bearing of the path leaving it
// (the last one looking back), the distance along the path to the next point, and the road class and form of way
// of the roads. path: the junction letters, "ABCD".
std::vector<MapWriter::OpenLRPoint> PointsAlong(const BuiltMaps::MapPicture& picture, const std::string& path,
                                                const std::string& points);
// The junction's position in 1e-5 degree.
MapWriter::OpenLRPoint At(const BuiltMaps::MapPicture& picture, char junction);

// The picture's road names of roads.
std::vector<std::string> NamesOf(const BuiltMaps::PictureMap& map,
                                 const std::vector<std::shared_ptr<MapReader::IRoadExtended>>& roads);
}  // namespace MorvaTest
