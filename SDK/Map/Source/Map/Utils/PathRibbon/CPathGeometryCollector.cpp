/*
 * Writes strip vertices and their indices in step, so that successive pairs join into one
 * continuous ribbon. Joins arrive through AddPointsPair; the round caps compute a rim and feed it
 * through the same call.
 */
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometryCollector.h"

#include "Map/Source/Map/Utils/PathRibbon/PlaneVectors.h"

using Library::Point2;
using PlaneVectors::Scaled;
using PlaneVectors::Unit;

uint16_t CPathGeometryCollector::Append(const Point2& point, float u, float v)
{
    // The index is the size before the append. The cast wraps past 65535, so the caller must check
    // the vertex count afterwards.
    const auto index = static_cast<uint16_t>(m_pVertices->size());
    m_pVertices->emplace_back(Library::Point3(point.x, 0.0f, point.y), Point2(u, v));
    return index;
}

void CPathGeometryCollector::AddPointsPair(const Point2& a, const Point2& b, float v, float ua, float ub,
                                           EPathGeometryCollectorType type)
{
    const uint16_t first = Append(a, ua, v);
    const uint16_t second = Append(b, ub, v);
    // Pairs 0,1 repeating the second and 2,3 repeating the first give 0 1 1 2 2 3, whose triangles
    // are all degenerate; two extra indices keep the winding.
    m_pIndices->push_back(first);
    if (type == PgRepeatFirst)
        m_pIndices->push_back(first);
    m_pIndices->push_back(second);
    if (type == PgRepeatSecond)
        m_pIndices->push_back(second);
}

std::array<Point2, 10> CPathGeometryCollector::Rim(const Point2& centre, const Point2& towards, const Point2& normal,
                                                   const Point2& halfWidth)
{
    // Adding two vectors of equal length halves their angle, so no trigonometry is needed. With
    // half width 2, normal (2, 0) and a (0, 2), e45 is (1.41, 1.41) and e22 is (1.85, 0.77).
    const Point2 a = Scaled(Unit(towards - centre), halfWidth);
    const Point2 e45 = Scaled(Unit(normal + a), halfWidth);
    const Point2 e135 = Scaled(Unit(a - normal), halfWidth);
    const Point2 e22 = Scaled(Unit(normal + e45), halfWidth);
    const Point2 e67 = Scaled(Unit(a + e45), halfWidth);
    const Point2 e112 = Scaled(Unit(a + e135), halfWidth);
    const Point2 e157 = Scaled(Unit(e135 - normal), halfWidth);
    return {centre + normal, centre + e22,  centre + e45,  centre + e67,  centre + a,
            centre + a,      centre + e112, centre + e135, centre + e157, centre - normal};
}

void CPathGeometryCollector::AddRoundBegin(const Point2& centre, const Point2& towards, const Point2& normal,
                                           const Point2& halfWidth, float v)
{
    const std::array<Point2, 10> rim = Rim(centre, towards, normal, halfWidth);
    for (size_t i = 0; i < rim.size(); ++i)
        AddPointsPair(rim[i], centre, v, RimU(i), 0.5f, PgPlain);
}

// The centre comes first here, so the pairs keep the left-to-right order of the ribbon's last pair
// and the strip continues without a break.
void CPathGeometryCollector::AddRoundEnd(const Point2& centre, const Point2& towards, const Point2& normal,
                                         const Point2& halfWidth, float v)
{
    const std::array<Point2, 10> rim = Rim(centre, towards, normal, halfWidth);
    for (size_t i = 0; i < rim.size(); ++i)
        AddPointsPair(centre, rim[i], v, 0.5f, RimU(i), PgPlain);
}
