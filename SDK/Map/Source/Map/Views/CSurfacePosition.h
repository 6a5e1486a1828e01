#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Point3.h"

#include <cfloat>

class C3DMapView;

// A map position a layer places an object at, with its height above the surface: its point on the view's current
// surface, the terrain height under it kept once the heightmap knows it.
//
//   const CSurfacePosition marker(position, 2.0f);
//   const Library::Point3 point = marker.GetSurfacePoint(view);
//   if (!(point == Library::Point3::Invalid)) Place(point);   // else the terrain is on its way
class CSurfacePosition
{
public:
    CSurfacePosition(const Library::LONGPOSITION& position, float height) : m_Position(position), m_fHeight(height) {}

    const Library::LONGPOSITION& GetPosition() const { return m_Position; }
    // On the globe the point on the sphere (the height is not applied); on the flat map the point at the terrain
    // height plus the height, Library::Point3::Invalid while the terrain cell is not loaded.
    Library::Point3 GetSurfacePoint(const C3DMapView& view) const;

private:
    Library::LONGPOSITION m_Position;
    float m_fHeight;
    // The terrain height under the position once known; -FLT_MAX before.
    mutable float m_fSurfaceHeight = -FLT_MAX;
};
