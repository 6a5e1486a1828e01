/*
 * Gives one road a direction of travel and measures along it. The geometry stays in stored order;
 * the constructor picks the end nodes to suit the direction, and the methods that walk the line
 * turn the indexes round for AgainstRoad. Points are matched to the line in two stages:
 * NearestSegment picks a segment in plain coordinate units, then the foot on that segment is
 * turned into a position or into great-circle metres.
 */
#include "Traffic/Source/OpenLR/Map/OpenLRLine.h"

#include "Library/Source/Async/CFuture.h"
#include "Traffic/Source/OpenLR/Map/GeometryUtils.h"
#include "Traffic/Source/OpenLR/Map/MapDatabase.h"

#include <cfloat>
#include <cmath>

namespace OpenLR
{
namespace
{
using Library::LONGPOSITION;

// Where the point's foot falls on a to b: 0 at a, 1 at b; planar, in doubles.
double Parameter(const LONGPOSITION& p, const LONGPOSITION& a, const LONGPOSITION& b)
{
    // Callers rule out a == b first, which would divide by zero. Doubles hold the products: a
    // difference of one degree is 100000 units, and its square exceeds 32 bits.
    const double dx = double(b.lX) - a.lX;
    const double dy = double(b.lY) - a.lY;
    return ((double(p.lX) - a.lX) * dx + (double(p.lY) - a.lY) * dy) / (dx * dx + dy * dy);
}

double PlanarLength(const LONGPOSITION& a, const LONGPOSITION& b)
{
    return std::hypot(double(b.lX) - a.lX, double(b.lY) - a.lY);
}

double DistancePointLineInDegrees(const LONGPOSITION& p, const LONGPOSITION& a, const LONGPOSITION& b)
{
    if (a == b)
        return PlanarLength(p, a);
    const double t = Parameter(p, a, b);
    if (t <= 0)
        return PlanarLength(p, a);
    if (t >= 1)
        return PlanarLength(p, b);
    // Twice the triangle's area over its base gives the height: for a (0,0), b (10,0) and p (4,3)
    // that is 30 / 10 = 3.
    const double cross = (double(b.lX) - a.lX) * (double(p.lY) - a.lY) - (double(b.lY) - a.lY) * (double(p.lX) - a.lX);
    return std::fabs(cross) / PlanarLength(a, b);
}

LONGPOSITION Interpolate(const LONGPOSITION& a, const LONGPOSITION& b, double f)
{
    return {static_cast<int32_t>(a.lX * (1 - f) + b.lX * f + 0.5), static_cast<int32_t>(a.lY * (1 - f) + b.lY * f + 0.5)};
}
}  // namespace

// The road must not be null. Members are initialised in the order of their declaration, so m_id
// has to stay declared before m_pRoad, which empties the parameter, and m_pGeometry after it.
COpenLRLine::COpenLRLine(CFormOfWay fow, CFunctionalRoadClass frc, std::shared_ptr<MapReader::IRoadExtended> road,
                         EOrientation orientation, std::shared_ptr<const MapDatabase> database)
    : m_fow(fow),
      m_frc(frc),
      m_id(road->GetId()),
      m_pRoad(std::move(road)),
      m_pGeometry(m_pRoad->GetGeometry()),
      m_eOrientation(orientation),
      m_pDatabase(std::move(database))
{
    // Without geometry the nodes keep their default value and the length stays 0.
    if (!m_pGeometry || m_pGeometry->empty())
        return;
    const MapReader::RoadGeometry& points = *m_pGeometry;
    m_start = orientation == AlongRoad ? points.front() : points.back();
    m_end = orientation == AlongRoad ? points.back() : points.front();
    for (size_t i = 1; i < points.size(); ++i)
        m_dLength += CGeometryUtils::Distance(points[i - 1], points[i]);
}

LONGPOSITION COpenLRLine::GetGeoCoordinateAlongLine(double metres) const
{
    if (!m_pGeometry || m_pGeometry->empty())
        return LONGPOSITION();
    if (metres <= 0)
        return m_start;
    if (metres >= m_dLength)
        return m_end;
    const MapReader::RoadGeometry& points = *m_pGeometry;
    const size_t count = points.size();
    double sum = 0;
    for (size_t k = 1; k < count; ++k)
    {
        const LONGPOSITION& a = m_eOrientation == AlongRoad ? points[k - 1] : points[count - k];
        const LONGPOSITION& b = m_eOrientation == AlongRoad ? points[k] : points[count - k - 1];
        const double segment = CGeometryUtils::Distance(a, b);
        sum += segment;
        // With segments of 30 and 20 metres, 40 falls in the second, and (40 - 30) / 20 puts it
        // halfway.
        if (sum >= metres)
            return segment > 0 ? Interpolate(a, b, (metres - (sum - segment)) / segment) : a;
    }
    // Reached when rounding leaves the sum just under metres: against the road the segments are
    // added in another order than for m_dLength.
    return m_end;
}

Library::CFuture<std::vector<CAbstractOpenLRLine::Ptr>> COpenLRLine::GetNextLines(bool minorRoadFilter) const
{
    if (!m_pDatabase)
        return Library::MakeReadyFuture(std::vector<Ptr>());
    return m_pDatabase->GetNextLines(*this, minorRoadFilter);
}

int COpenLRLine::NearestSegment(const LONGPOSITION& point) const
{
    if (!m_pGeometry || m_pGeometry->size() < 2)
        return -1;
    const MapReader::RoadGeometry& points = *m_pGeometry;
    int best = 0;
    double bestDistance = DBL_MAX;
    for (size_t k = 0; k + 1 < points.size(); ++k)
    {
        const double distance = DistancePointLineInDegrees(point, points[k], points[k + 1]);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = static_cast<int>(k);
        }
    }
    return best;
}

LONGPOSITION COpenLRLine::ProjectionPoint(const LONGPOSITION& point) const
{
    const int k = NearestSegment(point);
    if (k < 0)
        return LONGPOSITION();
    const LONGPOSITION& a = (*m_pGeometry)[k];
    const LONGPOSITION& b = (*m_pGeometry)[k + 1];
    if (a == b)
        return a;
    const double t = Parameter(point, a, b);
    return t <= 0 ? a : t >= 1 ? b : Interpolate(a, b, t);
}

double COpenLRLine::DistanceToPoint(const LONGPOSITION& point) const
{
    const LONGPOSITION projection = ProjectionPoint(point);
    return projection.IsValid() ? CGeometryUtils::Distance(projection, point) : DBL_MAX;
}

double COpenLRLine::MeasureAlongLine(const LONGPOSITION& point) const
{
    const int k = NearestSegment(point);
    if (k < 0)
        return -1;
    const MapReader::RoadGeometry& points = *m_pGeometry;
    const int last = static_cast<int>(points.size()) - 2;
    double before = 0;
    // k counts in stored order, so against the road the segments already passed are those after k.
    // With three segments of 100 metres, k = 0 and a foot 25 metres from the road's first point,
    // before is 200, t is 0.75 and the result 275.
    if (m_eOrientation == AlongRoad)
        for (int i = 0; i < k; ++i)
            before += CGeometryUtils::Distance(points[i], points[i + 1]);
    else
        for (int i = k + 1; i <= last; ++i)
            before += CGeometryUtils::Distance(points[i], points[i + 1]);
    const LONGPOSITION& a = m_eOrientation == AlongRoad ? points[k] : points[k + 1];
    const LONGPOSITION& b = m_eOrientation == AlongRoad ? points[k + 1] : points[k];
    const double segment = CGeometryUtils::Distance(a, b);
    if (a == b)
        return before;
    const double t = Parameter(point, a, b);
    return t <= 0 ? before : t >= 1 ? before + segment : before + t * segment;
}
}  // namespace OpenLR
