#include "Core/Position/GeoCoordinates.h"

#include "Core/Position/GeoCoordinatesFactory.h"

#include "Library/Source/Geo/Geometry.h"

namespace Morva::Position
{
double GeoCoordinates::DistanceTo(const GeoCoordinates& other) const
{
    Library::DOUBLEPOSITION from;
    Library::DOUBLEPOSITION to;
    GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(from, *this);
    GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(to, other);
    // The engine logs an invalid point; its distance would be what the invalid marker's arithmetic gives.
    const double metres = Library::Geometry::HaversineDistance(from, to);
    return from == Library::DOUBLEPOSITION::Invalid || to == Library::DOUBLEPOSITION::Invalid ? 0.0 : metres;
}
}  // namespace Morva::Position
