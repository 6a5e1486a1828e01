/*
 * Answers the decoder's questions of distance and direction. Point-to-point work goes to the geo
 * library; what is added here is the choice of two points on a line whose bearing stands for the
 * line near an offset. Nothing is kept between calls, so they may come in any order.
 */
#include "Traffic/Source/OpenLR/Map/GeometryUtils.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Geometry.h"
#include "Traffic/Source/OpenLR/Map/OpenLRLine.h"

#include <cfloat>

namespace OpenLR
{
double CGeometryUtils::Distance(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

double CGeometryUtils::Bearing(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to)
{
    return from.GetHeading(to).Get();
}

double CGeometryUtils::CalculateLineBearing(const std::shared_ptr<CAbstractOpenLRLine>& line,
                                            CBearingDirection direction, double bearingDistance, double offset)
{
    if (!line)
        return DBL_MAX;
    const double length = line->GetLineLength();
    const auto at = [&line](double metres) { return line->GetGeoCoordinateAlongLine(metres); };
    if (direction == CBearingDirection::InDirection)
    {
        // Near the end the window slides back to keep its full length: with length 50, offset 40
        // and bearingDistance 20 the bearing runs from 30 to the end node. A line no longer than
        // bearingDistance is taken whole.
        const Library::LONGPOSITION from = offset <= 0 || bearingDistance >= length ? line->GetStartNode()
                                           : offset + bearingDistance >= length     ? at(length - bearingDistance)
                                                                                    : at(offset);
        const Library::LONGPOSITION to =
            offset + bearingDistance >= length ? line->GetEndNode() : at(offset + bearingDistance);
        return Bearing(from, to);
    }
    // The mirror case looks back from the offset: on the same line, offset 5 with bearingDistance
    // 20 runs from 20 to the start node.
    const Library::LONGPOSITION from =
        offset >= length || bearingDistance >= length ? line->GetEndNode() : at(std::max(bearingDistance, offset));
    const Library::LONGPOSITION to = bearingDistance > offset ? line->GetStartNode() : at(offset - bearingDistance);
    return Bearing(from, to);
}

Library::LONGPOSITION CGeometryUtils::CalculateDestinationPoint(const Library::LONGPOSITION& from,
                                                                const Library::Heading& heading, double metres)
{
    Library::DOUBLEPOSITION position = from.d();
    position.MoveByHeading(heading, metres);
    return position.l();
}
}  // namespace OpenLR
