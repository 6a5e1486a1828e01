#pragma once

#include "Map/Source/Map/MapModel/CMapObject.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Map
{
// A line through its points (the base position is not used). Dash lengths are in units of the width. A scalable
// width grows and shrinks with the map; otherwise the layer keeps the width's size on screen. The secondary colour
// draws the border and the gaps between dashes. A default-constructed polyline keeps no particular kind.
struct CMapPolyline : CMapObject
{
    struct Tag
    {
    };

    CMapPolyline() = default;
    explicit CMapPolyline(const CMapObject& base) : CMapObject(EMapObjectType::Polyline, base) {}
    CMapPolyline(const CMapObject& base, std::vector<Library::LONGPOSITION> points, float width, uint32_t color)
        : CMapObject(EMapObjectType::Polyline, base), m_points(std::move(points)), m_width(width),
          m_primaryColor(color), m_secondaryColor(color)
    {
    }

    void SetDashParams(float length, float gap, float cornerRadius)
    {
        m_dashLength = length;
        m_dashGapLength = gap;
        m_dashCornerRadius = cornerRadius;
    }
    void SetProperties(bool dashed, bool scalableWidth, bool borders)
    {
        m_dashed = dashed;
        m_scalableWidth = scalableWidth;
        m_borders = borders;
    }
    void SetSecondaryColor(uint32_t color) { m_secondaryColor = color; }

    std::vector<Library::LONGPOSITION> m_points;
    float m_width = 3.0f;
    float m_dashLength = 1.0f;
    float m_dashGapLength = 1.0f;
    float m_dashCornerRadius = 1.0f;
    uint32_t m_primaryColor = 0xC8000000u;
    uint32_t m_secondaryColor = 0u;
    bool m_scalableWidth = true;
    bool m_dashed = false;
    bool m_borders = true;
};
}  // namespace Map
