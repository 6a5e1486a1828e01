#include "Core/Position/GeoBoundingBox.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Position/SinglePrecision.h"

namespace Morva::Position
{
namespace
{
Library::LONGRECT RectOf(const GeoBoundingBox& box)
{
    return TypeLinkerTempl<GeoBoundingBox, Library::LONGRECT>()(box);
}

GeoBoundingBox BoxOf(const Library::LONGRECT& rect)
{
    return TypeLinkerTempl<Library::LONGRECT, GeoBoundingBox>()(rect);
}

Library::LONGPOSITION UnitsOf(const GeoCoordinates& coordinates)
{
    return TypeLinkerTempl<GeoCoordinates, Library::LONGPOSITION>()(coordinates);
}
}  // namespace

// The engine's invalid rectangle spans all but two units of the turn: it would meet a box on the equator. So a box
// that is not valid, or whose north edge lies south of its south edge, meets nothing.
GeoBoundingBox GeoBoundingBox::Intersection(const GeoBoundingBox& other) const
{
    const Library::LONGRECT rect = RectOf(*this);
    const Library::LONGRECT otherRect = RectOf(other);
    if (!rect.IsValid() || !otherRect.IsValid())
        return {};
    return BoxOf(rect.GetIntersectionRect(otherRect));
}

GeoBoundingBox GeoBoundingBox::Union(const GeoBoundingBox& other) const
{
    Library::LONGRECT rect = RectOf(*this);
    rect.Grow(RectOf(other));
    return BoxOf(rect);
}

GeoBoundingBox GeoBoundingBox::Scale(double factor) const
{
    // An invalid rectangle, or one scaled inside out, would scale into one that is valid.
    Library::LONGRECT rect = RectOf(*this);
    if (!rect.IsValid() || !(factor >= 0.0))
        return {};
    rect.Scale(SinglePrecision(factor));
    return BoxOf(rect);
}

GeoBoundingBox GeoBoundingBox::Offset(const GeoCoordinates& delta) const
{
    Library::LONGRECT rect = RectOf(*this);
    if (!rect.IsValid() || !delta.IsValidGeo())
        return {};
    rect.Offset(UnitsOf(delta));
    return BoxOf(rect);
}

bool GeoBoundingBox::IntersectsGeoBoundingBox(const GeoBoundingBox& other) const
{
    const Library::LONGRECT rect = RectOf(*this);
    const Library::LONGRECT otherRect = RectOf(other);
    return rect.IsValid() && otherRect.IsValid() && rect.Intersects(otherRect);
}

bool GeoBoundingBox::ContainsCoordinate(const GeoCoordinates& coordinates) const
{
    const Library::LONGRECT rect = RectOf(*this);
    if (!rect.IsValid() || !coordinates.IsValidGeo())
        return false;
    const Library::LONGPOSITION point = UnitsOf(coordinates);
    return rect.IsPointInside(point.lX, point.lY);
}

bool GeoBoundingBox::ContainsBoundingBox(const GeoBoundingBox& other) const
{
    // The invalid rectangle would contain itself, and a box over (0, 0) would contain it.
    const Library::LONGRECT outer = RectOf(*this);
    const Library::LONGRECT inner = RectOf(other);
    if (!outer.IsValid() || !inner.IsValid())
        return false;
    return outer.lLeft <= inner.lLeft && outer.lRight >= inner.lRight && outer.lTop >= inner.lTop &&
           outer.lBottom <= inner.lBottom;
}
}  // namespace Morva::Position
