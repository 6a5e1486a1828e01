#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstddef>
#include <vector>

namespace Routing
{
// Indexed read access to the points of a geometry in one direction of travel; never copies the points.
class IGeometryView
{
public:
    virtual ~IGeometryView() = default;

    // Equal sizes and equal points at every index, whatever the direction of either view.
    virtual bool operator==(const IGeometryView& other) const = 0;
    virtual bool operator!=(const IGeometryView& other) const = 0;
    // The caller keeps index below Size().
    virtual const Library::LONGPOSITION& operator[](size_t index) const = 0;
    virtual size_t Size() const = 0;
    // Metres from view index from to view index to: 0 when they are equal, otherwise never exactly 0 (1e-10 is
    // added, so repeated points still count), negative when to comes first.
    virtual double LengthBetween(size_t from, size_t to) const = 0;
};

// The points of a piece of road with their running length and bounding rectangle.
//
//   const Routing::IGeometryView& inTravelOrder = element.Geometry().GetMatchingView(elementStart);
//   for (size_t i = 0; i < inTravelOrder.Size(); ++i) Draw(inTravelOrder[i]);
class IGeometry
{
public:
    virtual ~IGeometry() = default;

    // The view whose first point is position: forward when the first point is it, backward when the last point
    // is it, else (and for fewer than two points) a view of no points.
    virtual const IGeometryView& GetMatchingView(const Library::LONGPOSITION& position) const = 0;
    // Takes the points over; points is left empty. Copies and views handed out before keep the old points.
    virtual void SetPoints(std::vector<Library::LONGPOSITION>&& points) = 0;
    virtual const std::vector<Library::LONGPOSITION>& Raw() const = 0;
    // Metres along all points; 0 without points.
    virtual double Length() const = 0;
    virtual const Library::LONGRECT& Boundary() const = 0;
};
}  // namespace Routing
