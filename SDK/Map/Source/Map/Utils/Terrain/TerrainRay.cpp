/*
 * Finds where a camera ray meets the ground by walking its ground track across the height grid.
 * SplitLine cuts the track at grid lines and diagonals, and IntersectTerrain then replaces the
 * height of each cut with the terrain height and looks for the first pair of neighbours between
 * which the ray passes from above the ground to it or below. Cuts come back in ascending
 * coordinate order, not in ray order, so they have to be put near end first before the search.
 */
#include "Map/Source/Map/Utils/Terrain/TerrainRay.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

#include "Library/Source/Math/LineTemplate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Map
{
namespace
{
using Library::Point3d;

constexpr double kGrid = 277.77777777777777;  // map units: 10 arc-seconds
constexpr double kHalfTurn = 18000000.0;
constexpr double kQuarterTurn = 9000000.0;
constexpr double kEpsilon = DBL_EPSILON;

bool NearlyZero(double value)
{
    return std::fabs(value) <= std::max(std::fabs(value), 1.0) * kEpsilon;
}

bool NearlySame(double a, double b)
{
    // The tolerance grows with the values: at 18,000,000 units it is about 4e-9.
    return std::fabs(a - b) <= std::max({std::fabs(a), std::fabs(b), 1.0}) * kEpsilon;
}

double Horizontal(const Point3d& a, const Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The whole numbers from the grid index at a towards the one at b, rounded inward, in the direction of travel.
template <class Visit> void ForEachLine(double from, double to, double offset, Visit&& visit)
{
    // From 0 to 600 with no offset the indices run from 0 to 2.16, so 0, 1 and 2 are visited; from
    // 600 to 0 the same lines come as 2, 1, 0. A line exactly at an end is included, which is why
    // the callers filter out the ends.
    const double a = (from + offset) / kGrid;
    const double b = (to + offset) / kGrid;
    if (b > a)
        for (double i = std::ceil(a); i <= std::floor(b); i += 1.0)
            visit(i);
    else
        for (double i = std::floor(a); i >= std::ceil(b); i -= 1.0)
            visit(i);
}

// Into the list kept ordered by the major coordinate, after every point whose coordinate is smaller or equal, unless
// the point just after that place has the same coordinate in single precision.
void Insert(std::vector<Point3d>& points, const Point3d& point, bool majorX)
{
    const auto major = [majorX](const Point3d& p) { return majorX ? p.x : p.y; };
    const auto place = std::upper_bound(points.begin(), points.end(), major(point),
                                        [&major](double value, const Point3d& p) { return value < major(p); });
    if (place != points.end())
    {
        // The tolerance is far below the spacing of floats, so this tests whether the rounded
        // values are equal. Near 12,000,000 floats are 1 unit apart, so 12000000.2 is dropped when
        // the next point is 12000000.4.
        const float u = static_cast<float>(major(*place));
        const float w = static_cast<float>(major(point));
        if (std::fabs(u - w) <= std::max({std::fabs(u), std::fabs(w), 1.0f}) * 2.220446e-16f)
            return;
    }
    points.insert(place, point);
}
}  // namespace

namespace Triangulator
{
std::vector<Point3d> SplitLine(const Point3d& a, const Point3d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (NearlyZero(dx) && NearlyZero(dy))
        return {a, b};
    // Taking the longer axis as major keeps k within [-1, 1] and its divisor away from zero, also
    // for a track due north or due east.
    const bool majorX = std::fabs(dx) > std::fabs(dy);
    // minor = c + k × major
    const double k = majorX ? dy / dx : dx / dy;
    const double c = majorX ? a.y - k * a.x : a.x - k * a.y;
    std::vector<Point3d> points;
    if (!NearlyZero(dx))
    {
        ForEachLine(a.x, b.x, kHalfTurn,
                    [&](double i)
                    {
                        const double g = i * kGrid - kHalfTurn;
                        if (NearlySame(g, a.x) || NearlySame(g, b.x))
                            return;
                        // Dividing by k is possible here because dx is not near zero, so k = dx /
                        // dy is not zero either.
                        Insert(points, majorX ? Point3d(g, c + k * g, 0.0) : Point3d(g, (g - c) / k, 0.0), majorX);
                    });
    }
    if (!NearlyZero(dy))
    {
        ForEachLine(a.y, b.y, kQuarterTurn,
                    [&](double j)
                    {
                        const double g = j * kGrid - kQuarterTurn;
                        if (NearlySame(g, a.y) || NearlySame(g, b.y))
                            return;
                        Insert(points, majorX ? Point3d((g - c) / k, g, 0.0) : Point3d(c + k * g, g, 0.0), majorX);
                    });
    }
    // A track of slope 1 runs parallel to the diagonals, and 1 - k would be a divisor near zero.
    if (!(k >= 0.9999 && k <= 1.0001))
    {
        if (majorX)
            ForEachLine(a.y - a.x, b.y - b.x, 0.0,
                        [&](double m)
                        {
                            // Solves c + k * x - x = m * kGrid for x. A track along y = 100 has k
                            // = 0 and c = 100, so the diagonal m = -1 is met at x = 377.78.
                            const double x = (c - m * kGrid) / (1.0 - k);
                            if (x != a.x && x != b.x)
                                Insert(points, Point3d(x, c + k * x, 0.0), majorX);
                        });
        else
            ForEachLine(a.x - a.y, b.x - b.y, 0.0,
                        [&](double m)
                        {
                            const double y = (c - m * kGrid) / (1.0 - k);
                            if (y != a.y && y != b.y)
                                Insert(points, Point3d(c + k * y, y, 0.0), majorX);
                        });
    }
    // The ends go in after the cuts and keep their heights. When the track runs towards smaller
    // major coordinates, b comes first.
    const bool aFirst = (majorX ? a.x : a.y) <= (majorX ? b.x : b.y);
    points.insert(points.begin(), aFirst ? a : b);
    points.push_back(aFirst ? b : a);
    return points;
}
}  // namespace Triangulator

bool IntersectTerrain(const Renderer::CCamera& camera, C3DMapHeightmap& heightmap, const Library::Point2i& screen,
                      Point3d& result, float maxDistance)
{
    result = Point3d::Invalid;
    Library::CLineTemplate<Library::Point3> line;
    if (!camera.GetFOVLineFromScreenPoint(line, screen))
        return false;
    const auto toMap = [&camera](const Library::Point3& p)
    {
        // Undoes the world's longitude scaling and offset; world z grows southwards, hence the
        // minus, and world y becomes the height.
        return Point3d(static_cast<double>(p.x) / camera.m_fCorrectionX + camera.m_vWorldOffset.x,
                       -(static_cast<double>(p.z) + camera.m_vWorldOffset.z),
                       static_cast<double>(p.y) + camera.m_vWorldOffset.y);
    };
    const Point3d a = toMap(line.m_ptStart);
    Point3d b = toMap(line.m_ptEnd);
    const auto height = [&heightmap](double x, double y)
    { return heightmap.GetHeight(static_cast<int32_t>(x), static_cast<int32_t>(y)); };

    if (NearlyZero(b.x - a.x) && NearlyZero(b.y - a.y))
    {
        const float h = height(b.x, b.y);
        result.z = h;
        if (h == C3DMapHeightmap::kNotLoaded)
            return false;
        result.x = b.x;
        result.y = b.y;
        return true;
    }
    const Point3d ray = b - a;
    const double length = std::sqrt(ray.x * ray.x + ray.y * ray.y + ray.z * ray.z);
    if (length > maxDistance)
        b = a + ray * (maxDistance / length);

    std::vector<Point3d> points = Triangulator::SplitLine(a, b);
    const Point3d first = points.front() - a;
    // The front point is either a or b with its height untouched, so a distance above 1 unit means
    // the list starts at the far end. This has to be settled before the loop below overwrites the
    // heights.
    if (std::sqrt(first.x * first.x + first.y * first.y + first.z * first.z) > 1.0)
        std::reverse(points.begin(), points.end());
    for (Point3d& point : points)
    {
        // One missing height ends the call, even when nearer cuts have theirs, since all heights
        // are gathered before the search. Coordinates are truncated to whole map units for the
        // lookup.
        const float h = height(point.x, point.y);
        if (h == C3DMapHeightmap::kNotLoaded)
            return false;
        point.z = h;
    }
    if (points.size() < 2)
        return false;
    double run = Horizontal(a, b);
    // Keeps the slope finite when the shortened track has no horizontal length.
    if (run == 0.0)
        run = 0.01;
    const double slope = (b.z - a.z) / run;
    const auto rayAt = [&](const Point3d& p) { return a.z + slope * Horizontal(a, p); };
    for (size_t k = 0; k + 1 < points.size(); ++k)
    {
        const Point3d& p = points[k];
        const Point3d& q = points[k + 1];
        // Only a passage from above counts, so a ray that starts under the terrain gets no hit
        // until it has come out above it.
        if (rayAt(p) > p.z && q.z >= rayAt(q))
        {
            const double above = rayAt(p) - p.z;
            const double below = rayAt(q) - q.z;
            // The test above makes above positive and below zero or negative, so the divisor is
            // positive. With above = 30 and below = -10, t is 0.75, three quarters of the way from
            // p to q.
            const double t = above / (above - below);
            result = Point3d(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z));
            return true;
        }
    }
    return false;
}
}  // namespace Map
