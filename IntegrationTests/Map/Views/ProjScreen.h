#pragma once

#include "Map/Views/ProjReference.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"

#include <cmath>

namespace MapTest
{
// A straight-down, north-up camera over a ground point at a distance in map units, as PROJ's Web Mercator gives
// the screen: the offsets in metres from the point below, scaled by the cosine of the mean latitude, over the
// ground the 60 degree field of view spans at that distance.
//
//   const MapTest::ProjScreen screen(proj, Library::CSize{512, 384}, 7.42, 43.73, 2000.0);
//   const Library::Point2 drawnAt = screen(position);
class ProjScreen
{
public:
    ProjScreen(const ProjReference& proj, Library::CSize size, double longitude, double latitude, double distance)
        : m_proj(proj), m_Size(size), m_dLatitude(latitude), m_Foot(proj.WebMercator(longitude, latitude)),
          m_dPixelsPerUnit(size.cy / 2.0 / (std::tan(30.0 * kDegree) * distance))
    {
    }

    Library::Point2 operator()(const Library::LONGPOSITION& position) const
    {
        const double latitude = position.lY * 1e-5;
        const PJ_XY seen = m_proj.WebMercator(position.lX * 1e-5, latitude);
        const double scale = std::cos((m_dLatitude + latitude) / 2.0 * kDegree) / kUnitMetres * m_dPixelsPerUnit;
        return Library::Point2(static_cast<float>(m_Size.cx / 2.0 + (seen.x - m_Foot.x) * scale),
                               static_cast<float>(m_Size.cy / 2.0 - (seen.y - m_Foot.y) * scale));
    }

private:
    static constexpr double kDegree = 3.14159265358979323846 / 180.0;
    // Metres of a map unit, 1e-5 degree of latitude on the sphere of EPSG:3857.
    static constexpr double kUnitMetres = ProjReference::kRadius * kDegree * 1e-5;

    const ProjReference& m_proj;
    Library::CSize m_Size;
    double m_dLatitude;
    PJ_XY m_Foot;
    double m_dPixelsPerUnit;
};
}  // namespace MapTest
