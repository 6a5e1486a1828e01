/*
 * Marks which turns at a junction are penalised for traffic arriving by one of its roads. The
 * buffer's roads run away from the junction, so the arriving road's far end serves as the origin
 * of a flat local plane, and a turn is judged by an angle computed from that origin, the junction
 * and the other road's far end. Penalties are zeroed first and set road by road, so a call that
 * stops early leaves them at zero.
 */
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include "MapReader/Source/MapReader/Graph/OneWay.h"
#include "MapReader/Source/MapReader/Graph/TurnAngle.h"
#include "MapReader/Source/MapReader/Graph/MapDrivingSide.h"

#include <cmath>

namespace
{
bool PassesFreely(const CGraphElement& element)
{
    return element.m_attributes.GetAttribute(MapReader::ControlledAccess) != 0 ||
           element.m_attributes.GetAttribute(MapReader::Bifurcation) != 0;
}

// Positions in a plane around the far end of the incoming road, longitudes scaled to its latitude.
class CLocalPlane
{
public:
    // A latitude of 6000000 is 60 degrees, whose cosine is about 0.5, so 1000 longitude units
    // become 500 in the plane.
    explicit CLocalPlane(const Library::LONGPOSITION& origin)
        : m_origin(origin),
          m_fScale(std::cos(std::fabs(static_cast<float>(origin.lY) / 100000.0f) * 3.141592f / 180.0f))
    {
    }

    Library::CPoint Image(const Library::LONGPOSITION& position) const
    {
        const float x = static_cast<float>(position.lX - m_origin.lX) * m_fScale;
        return {static_cast<int32_t>(std::trunc(x)), position.lY - m_origin.lY};
    }

private:
    Library::LONGPOSITION m_origin;
    float m_fScale;
};
}  // namespace

bool CAdjacentBuffer::ClassifyJunctionTraversing(unsigned int incomingRoad, const MapReader::EMapDrivingSide& side,
                                                 unsigned int penalty)
{
    m_arrTraversePenalty.fill(0);
    if (m_nRoadsCount < 3)
        return true;
    int incoming = -1;
    for (int i = 0; i < m_nRoadsCount; ++i)
    {
        if (GetRawElements()[i].m_nRoadOffset == incomingRoad)
            incoming = i;
    }
    if (incoming < 0)
        return false;
    const CGraphElement& arrival = GetRawElements()[incoming];
    if (PassesFreely(arrival))
        return true;

    const CLocalPlane plane(arrival.GetToPosition());
    const Library::CPoint junction = plane.Image(arrival.GetFromPosition());
    // Turns inside the interval (bounds excluded) keep to the driving side and cost nothing.
    const bool left = side == MapReader::EMapDrivingSide::Left;
    const float freeFrom = left ? 160.0f : 70.0f;
    const float freeTo = left ? 315.0f : 200.0f;
    for (int i = 0; i < m_nRoadsCount; ++i)
    {
        const CGraphElement& road = GetRawElements()[i];
        // Skipped roads keep the zero from the fill; two one-way roads cost nothing whatever their
        // angle.
        if (i == incoming || PassesFreely(road) ||
            (MapReader::IsOneWay(arrival.m_attributes) && MapReader::IsOneWay(road.m_attributes)))
            continue;
        const float angle = GraphGeometry::ComputeAngle({0, 0}, junction, plane.Image(road.GetToPosition())).Get();
        // On the right, 90 lies between 70 and 200 and is free, while exactly 200 is penalised; on
        // the left, 90 is penalised.
        m_arrTraversePenalty[i] = angle > freeFrom && angle < freeTo ? 0 : penalty;
    }
    return true;
}
