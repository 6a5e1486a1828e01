/*
 * Walks a polyline once and hands a TriStrip the cross-sections of a ribbon: one at the start, one
 * to three at each interior point, one at the end. Directions come from neighbouring points, so
 * the shape of a joint depends on three consecutive points. The order of the sections and of the
 * two points in each must hold, because the strip links each pair to the one before.
 */
#include "Map/Source/Map/Utils/ArrowGeometry/CLineGenerator.h"

#include "Map/Source/Map/Utils/ArrowGeometry/TriStrip.h"

#include <cmath>

namespace Map
{
namespace
{
// Below it (in absolute value) the joint is too sharp for a bevel.
constexpr double kSharpestBevel = 0.3;

Library::Point2 Normal(const Library::Point2& direction)
{
    return {-direction.y, direction.x};
}

Library::Point2 Unit(const Library::Point2& vector)
{
    return vector / vector.Length();
}

// One interior point p with its neighbours.
void AddJoint(const Library::Point2& previous, const Library::Point2& p, const Library::Point2& next, float h,
              float offset, TriStrip& strip)
{
    const Library::Point2 r1 = Normal(Unit(p - previous));
    const Library::Point2 r2 = Normal(Unit(next - p));
    const Library::Point2 sum = r1 * h + r2 * h;
    // In an exact U-turn the normals cancel and the sum has no direction, so the arriving normal
    // stands in.
    const Library::Point2 m = sum.Length() > 0.0f ? Unit(sum) : r1;
    const float cosine = m.Dot(r1);
    const Library::Point2 c = p + m * offset;
    if ((p - previous).Dot(next - p) > 0.0f)
    {
        // Dividing by the cosine puts the corner on both edges: a 60 degree turn gives h / 0.866,
        // about 1.15 h. Turns below 90 degrees keep the cosine above 0.7.
        const Library::Point2 mitre = m * h / cosine;
        strip.Add(c - mitre, c + mitre);
        return;
    }
    const Library::Point2 c1 = p + r1 * offset;
    const Library::Point2 c2 = p + r2 * offset;
    const Library::Point2 mitre = m * h / cosine;
    if (std::abs(static_cast<double>(cosine)) > kSharpestBevel && (previous - next).LengthSquared() > 4.0f * h * h)
    {
        // A negative product means a turn towards -normal, so the first points are the inner side
        // and share the mitre, while the second ones step round the corner.
        if ((next - p).Dot(r1) < 0.0f)
        {
            strip.Add(c1 - mitre, c1 + r1 * h);
            strip.Add(c - mitre, c + m * h);
            strip.Add(c2 - mitre, c2 + r2 * h);
        }
        else
        {
            strip.Add(c1 - r1 * h, c1 + mitre);
            strip.Add(c - m * h, c + mitre);
            strip.Add(c2 - r2 * h, c2 + mitre);
        }
        return;
    }
    // Both sections are centred on the same joint, one square to each piece.
    strip.Add(c1 - r1 * h, c1 + r1 * h);
    strip.Add(c2 - r2 * h, c2 + r2 * h);
}
}  // namespace

void CLineGenerator::GeneratePoints(const std::vector<Library::Point2>& points, float width, TriStrip& strip,
                                    float offset)
{
    if (points.size() < 2)
        return;
    const float h = width / 2.0f;
    const Library::Point2 startNormal = Normal(Unit(points[1] - points[0]));
    const Library::Point2 start = points[0] + startNormal * offset;
    strip.Add(start - startNormal * h, start + startNormal * h);
    for (size_t i = 1; i + 1 < points.size(); ++i)
        AddJoint(points[i - 1], points[i], points[i + 1], h, offset, strip);
    const Library::Point2 last = points.back() - points[points.size() - 2];
    // A last piece of no length has no normal to build an end section from.
    if (last.Length() == 0.0f)
        return;
    const Library::Point2 endNormal = Normal(Unit(last));
    const Library::Point2 end = points.back() + endNormal * offset;
    strip.Add(end - endNormal * h, end + endNormal * h);
}
}  // namespace Map
