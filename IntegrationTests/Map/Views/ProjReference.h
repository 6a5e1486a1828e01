#pragma once

#include <proj.h>

#include <cmath>
#include <stdexcept>

namespace MapTest
{
// PROJ as the reference of the map view's conversions: longitude and latitude in degrees to EPSG:3857 metres, and
// to the geocentric coordinates of a sphere of the radius EPSG:3857 takes.
//
//   MapTest::ProjReference proj;
//   const PJ_XY metres = proj.WebMercator(7.42, 43.73);
class ProjReference
{
public:
    static constexpr double kRadius = 6378137.0;

    ProjReference()
        : m_pContext(proj_context_create()),
          m_pWebMercator(Normalised(proj_create_crs_to_crs(m_pContext, "EPSG:4326", "EPSG:3857", nullptr))),
          m_pGeocentric(proj_create(m_pContext, "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
                                                "+step +proj=cart +R=6378137"))
    {
        if (m_pWebMercator == nullptr || m_pGeocentric == nullptr)
            throw std::runtime_error("PROJ has no EPSG:3857 or no geocentric sphere");
    }
    ~ProjReference()
    {
        proj_destroy(m_pGeocentric);
        proj_destroy(m_pWebMercator);
        proj_context_destroy(m_pContext);
    }
    ProjReference(const ProjReference&) = delete;
    ProjReference& operator=(const ProjReference&) = delete;

    PJ_XY WebMercator(double longitude, double latitude) const
    {
        return proj_trans(m_pWebMercator, PJ_FWD, proj_coord(longitude, latitude, 0, 0)).xy;
    }
    PJ_XYZ Geocentric(double longitude, double latitude) const
    {
        return proj_trans(m_pGeocentric, PJ_FWD, proj_coord(longitude, latitude, 0, 0)).xyz;
    }

private:
    PJ* Normalised(PJ* operation) const
    {
        PJ* normalised = operation != nullptr ? proj_normalize_for_visualization(m_pContext, operation) : nullptr;
        proj_destroy(operation);
        return normalised;
    }

    PJ_CONTEXT* m_pContext;
    PJ* m_pWebMercator;
    PJ* m_pGeocentric;
};
}  // namespace MapTest
