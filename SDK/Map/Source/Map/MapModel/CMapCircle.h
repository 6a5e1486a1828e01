#pragma once

#include "Map/Source/Map/MapModel/CMapObject.h"

#include <cstdint>

namespace Map
{
// A circle of a radius in metres around the position: a ring of a width and a fill, colours packed 0xAABBGGRR.
// A default-constructed circle (what the model answers for an unknown id) keeps no particular kind.
struct CMapCircle : CMapObject
{
    struct Tag
    {
    };

    CMapCircle() = default;
    explicit CMapCircle(const CMapObject& base) : CMapObject(EMapObjectType::Circle, base) {}
    CMapCircle(const CMapObject& base, double radius, double lineWidth, uint32_t lineColor, uint32_t fillColor)
        : CMapObject(EMapObjectType::Circle, base), m_radius(radius), m_lineWidth(lineWidth), m_lineColor(lineColor),
          m_fillColor(fillColor)
    {
    }

    double m_radius = 100.0;
    double m_lineWidth = 1.0;
    uint32_t m_lineColor = 0x789B8282u;
    uint32_t m_fillColor = 0x78FFE6E6u;
};
}  // namespace Map
