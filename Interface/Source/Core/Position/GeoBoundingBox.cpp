#include "Core/Position/GeoBoundingBox.h"

#include "Core/Position/GeoCoordinatesFactory.h"

namespace Morva::Position
{
namespace
{
Library::LONGRECT EngineRect(const GeoBoundingBox& box)
{
    return TypeLinkerTempl<GeoBoundingBox, Library::LONGRECT>()(box);
}
}  // namespace

bool GeoBoundingBox::ContainsCoordinate(const GeoCoordinates& coordinates) const
{
    if (!IsValid() || !coordinates.IsValidGeo())
        return false;
    const Library::LONGPOSITION position = TypeLinkerTempl<GeoCoordinates, Library::LONGPOSITION>()(coordinates);
    return EngineRect(*this).IsPointInside(position.lX, position.lY);
}

bool GeoBoundingBox::IntersectsGeoBoundingBox(const GeoBoundingBox& other) const
{
    // The engine's empty rectangle of an invalid box would still meet some rectangles.
    return IsValid() && other.IsValid() && EngineRect(*this).Intersects(EngineRect(other));
}
}  // namespace Morva::Position
