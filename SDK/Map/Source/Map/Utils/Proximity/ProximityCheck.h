#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"

namespace Map
{
// Whether a position or a rectangle lies within a distance of a centre, by a local test instead of a great-circle
// distance: the ellipse that is a circle of the radius (metres) on the east-north plane at the centre. The map
// layers make one per update around the camera's target and skip what lies outside it.
//
//   const Map::ProximityCheck near(camera.GetPosition().l(), 1500.0f);
//   if (near.IsVisible(tile.GetRect())) Draw(tile);
//
// A plain value; its const operations may be used from any thread.
class ProximityCheck
{
public:
    // One map unit of latitude is about 1.1122697 m: map units per metre.
    static constexpr double kUnitsPerMetre = 0.8990625512599945;

    ProximityCheck() = default;
    ProximityCheck(const Library::LONGPOSITION& centre, float radius) { SetParams(centre, radius); }

    void SetParams(const Library::LONGPOSITION& centre, float radius);
    bool IsValid() const;

    // Ellipse units, x east and y north; the difference is taken the short way across the 180th meridian.
    Library::Point2 LongposToLocalPoint(const Library::LONGPOSITION& position) const;
    // Strictly inside the unit circle.
    static bool IsPointVisible(const Library::Point2& local) { return local.x * local.x + local.y * local.y < 1.0f; }
    bool IsVisible(const Library::LONGPOSITION& position) const
    {
        return IsPointVisible(LongposToLocalPoint(position));
    }
    // The rectangle holds the centre or reaches into the ellipse; also true for corners out of order or an edge
    // exactly on the centre's longitude or latitude.
    bool IsVisible(const Library::LONGRECT& rect) const;

private:
    Library::LONGPOSITION m_Centre = Library::LONGPOSITION::Invalid;
    Library::Point2d m_Scales = Library::Point2d::Null;
};
}  // namespace Map
