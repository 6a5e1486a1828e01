/*
 * Turns letters of a drawn map into the location reference points an encoder would produce.
 * PointsAlong reads the picture once, then walks the path and takes position, bearing, class and
 * form from the small lookups above it. Unknown junctions and roads throw, so a typing error in a
 * test ends it instead of giving a wrong reference.
 */
#include "Traffic/Support/PictureReferences.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <stdexcept>

namespace MorvaTest
{
namespace
{
Library::LONGPOSITION PositionOf(const BuiltMaps::Drawing& drawing, char letter)
{
    for (const BuiltMaps::DrawnJunction& junction : drawing.junctions)
    {
        if (junction.letter == letter)
            return {junction.position.x, junction.position.y};
    }
    throw std::invalid_argument(std::string("no junction ") + letter);
}

// The road is found whichever way it was drawn, so a path may run against it.
const BuiltMaps::DrawnRoad& RoadOf(const BuiltMaps::Drawing& drawing, char a, char b)
{
    for (const BuiltMaps::DrawnRoad& road : drawing.roads)
    {
        if ((road.from == a && road.to == b) || (road.from == b && road.to == a))
            return road;
    }
    throw std::invalid_argument(std::string("no road ") + a + b);
}

// A class may be listed under either order of the letters; a road without one counts as class 4.
uint8_t ClassOf(const BuiltMaps::MapPicture& picture, char a, char b)
{
    for (const std::string& letters : {std::string{a, b}, std::string{b, a}})
    {
        if (const auto found = picture.classes.find(letters); found != picture.classes.end())
            return found->second;
    }
    return 4;
}

// Single carriageway for a two-way road, multiple carriageway for a one-way one, as the decoder reads the map.
uint8_t FormOf(const BuiltMaps::Drawing& drawing, char a, char b)
{
    return RoadOf(drawing, a, b).direction == MapBuilder::EDirection::Both ? 3 : 2;
}
}  // namespace

// Only the position is filled in; bearing, class and form keep the defaults of the point.
MapWriter::OpenLRPoint At(const BuiltMaps::MapPicture& picture, char junction)
{
    const Library::LONGPOSITION position = PositionOf(BuiltMaps::ReadPicture(picture), junction);
    MapWriter::OpenLRPoint point;
    point.longitude = position.lX;
    point.latitude = position.lY;
    return point;
}

// For path "ABCD" and points "AD", A looks towards B and carries the distance AB + BC + CD, while
// D looks back to C and has no next point. The path needs at least two letters, since each point
// takes its bearing and class from a neighbour.
std::vector<MapWriter::OpenLRPoint> PointsAlong(const BuiltMaps::MapPicture& picture, const std::string& path,
                                                const std::string& points)
{
    const BuiltMaps::Drawing drawing = BuiltMaps::ReadPicture(picture);
    std::vector<MapWriter::OpenLRPoint> out;
    size_t previous = 0;
    for (size_t i = 0; i < path.size(); ++i)
    {
        if (points.find(path[i]) == std::string::npos)
            continue;
        const Library::LONGPOSITION here = PositionOf(drawing, path[i]);
        MapWriter::OpenLRPoint point;
        point.longitude = here.lX;
        point.latitude = here.lY;
        const bool last = i + 1 == path.size();
        const char neighbour = last ? path[i - 1] : path[i + 1];
        point.bearing = here.GetHeading(PositionOf(drawing, neighbour)).Get();
        point.frc = last ? ClassOf(picture, path[i - 1], path[i]) : ClassOf(picture, path[i], path[i + 1]);
        point.fow = last ? FormOf(drawing, path[i - 1], path[i]) : FormOf(drawing, path[i], path[i + 1]);
        // The stretch to the next point is known only once that point is reached, so it is written
        // into the point before.
        if (!out.empty())
        {
            double distance = 0;
            uint8_t lowest = 0;
            for (size_t k = previous; k < i; ++k)
            {
                distance += Library::Geometry::HaversineDistance(PositionOf(drawing, path[k]),
                                                                 PositionOf(drawing, path[k + 1]));
                // A higher number is a less important road, so the lowest class on the stretch is
                // the maximum: classes 2, 4 and 3 give 4.
                lowest = std::max(lowest, ClassOf(picture, path[k], path[k + 1]));
            }
            out.back().distanceToNext = distance;
            out.back().lowestFrcToNext = lowest;
        }
        out.push_back(point);
        previous = i;
    }
    return out;
}

// A null road becomes "<null>" instead of being skipped, so names and roads keep the same
// positions.
std::vector<std::string> NamesOf(const BuiltMaps::PictureMap& map,
                                 const std::vector<std::shared_ptr<MapReader::IRoadExtended>>& roads)
{
    std::vector<std::string> names;
    for (const std::shared_ptr<MapReader::IRoadExtended>& road : roads)
        names.push_back(road ? map.RoadName(road->GetOldId()) : "<null>");
    return names;
}
}  // namespace MorvaTest
