/*
 * Holds one decoded building, filled once by the constructor and then only read through I2DCity.
 */
#pragma once

#include "MapReader/Source/MapReader/City2D/I2DCity.h"

namespace MapReader
{
class C2DCity : public I2DCity
{
public:
    using Rings = std::vector<std::vector<Library::LONGPOSITION>>;

    // Takes over both lists without copying and checks nothing: the caller must already have made
    // sure that every roof index names a point.
    C2DCity(E2DCityType type, Rings&& polygons, std::vector<uint16_t>&& roof, int bottom, int top)
        : m_type(type), m_polygons(std::move(polygons)), m_roof(std::move(roof)), m_nBottom(bottom), m_nTop(top)
    {
    }

    // The reference is valid only while the building lives.
    const Rings& GetPolygons() const override { return m_polygons; }
    const std::vector<uint16_t>& GetRoofInds() const override { return m_roof; }
    E2DCityType GetType() const override { return m_type; }
    int GetBottom() const override { return m_nBottom; }
    int GetTop() const override { return m_nTop; }

private:
    E2DCityType m_type;
    Rings m_polygons;
    std::vector<uint16_t> m_roof;
    int m_nBottom;
    int m_nTop;
};
}  // namespace MapReader
