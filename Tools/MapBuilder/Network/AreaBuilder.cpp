#include "MapBuilder/Network/AreaBuilder.h"

#include <algorithm>
#include <string>

namespace MapBuilder
{
namespace
{
// Ear clipping takes time by the square of the points; bigger outlines are left out.
constexpr size_t kMaxOutlinePoints = 2000;

// Twice the signed area of the triangle a b c: positive when it turns left.
int64_t Cross(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c)
{
    return (static_cast<int64_t>(b.x) - a.x) * (static_cast<int64_t>(c.y) - a.y) -
           (static_cast<int64_t>(b.y) - a.y) * (static_cast<int64_t>(c.x) - a.x);
}

int Sign(int64_t value)
{
    return (value > 0) - (value < 0);
}

bool OnSegment(const GeoPoint& a, const GeoPoint& b, const GeoPoint& p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether the segments a-b and c-d meet, touching included.
bool Meet(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, const GeoPoint& d)
{
    const int d1 = Sign(Cross(c, d, a));
    const int d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c));
    const int d4 = Sign(Cross(a, b, d));
    if (d1 != d2 && d3 != d4 && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0)
        return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
           (d4 == 0 && OnSegment(a, b, d));
}

// No two edges but neighbours meet.
bool IsSimple(const std::vector<GeoPoint>& polygon)
{
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i)
    {
        for (size_t j = i + 2; j < n; ++j)
        {
            if (i == 0 && j == n - 1)
                continue;
            if (Meet(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

// Whether p lies inside or on the counter-clockwise triangle a b c.
bool InTriangle(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, const GeoPoint& p)
{
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// The points without repeats and without points on the line through their neighbours.
std::vector<GeoPoint> Corners(std::vector<GeoPoint> polygon)
{
    bool changed = true;
    while (changed && polygon.size() >= 3)
    {
        changed = false;
        for (size_t i = 0; i < polygon.size() && polygon.size() >= 3; ++i)
        {
            const GeoPoint& previous = polygon[(i + polygon.size() - 1) % polygon.size()];
            const GeoPoint& next = polygon[(i + 1) % polygon.size()];
            if (polygon[i] == next || Cross(previous, polygon[i], next) == 0)
            {
                polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return polygon;
}
// Cuts ears off a counter-clockwise polygon, a hole joined to it by a bridge there and back taken in; none when
// some step finds no ear.
std::vector<Triangle> ClipEars(const std::vector<GeoPoint>& polygon)
{
    std::vector<Triangle> triangles;
    std::vector<size_t> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    while (left.size() > 3)
    {
        bool cut = false;
        for (size_t i = 0; i < left.size() && !cut; ++i)
        {
            const GeoPoint& a = polygon[left[(i + left.size() - 1) % left.size()]];
            const GeoPoint& b = polygon[left[i]];
            const GeoPoint& c = polygon[left[(i + 1) % left.size()]];
            if (Cross(a, b, c) <= 0)
                continue;
            const bool empty = std::none_of(left.begin(), left.end(),
                                            [&](size_t other)
                                            {
                                                const GeoPoint& p = polygon[other];
                                                return p != a && p != b && p != c && InTriangle(a, b, c, p);
                                            });
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut)
            return {};
    }
    triangles.push_back({polygon[left[0]], polygon[left[1]], polygon[left[2]]});
    return triangles;
}

// Whether the segments a-b and c-d meet anywhere but at an end they share.
bool Blocks(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, const GeoPoint& d)
{
    if (a == c || a == d || b == c || b == d)
        return false;
    return Meet(a, b, c, d);
}

bool BlocksAny(const GeoPoint& from, const GeoPoint& to, const std::vector<GeoPoint>& ring)
{
    for (size_t i = 0; i < ring.size(); ++i)
    {
        if (Blocks(from, to, ring[i], ring[(i + 1) % ring.size()]))
            return true;
    }
    return false;
}

// The hole spliced into the polygon by a bridge from its easternmost point to the nearest point of the polygon
// that it sees past every edge of the polygon and of the holes not yet spliced (the hole among them); false when no
// point is seen.
bool Bridge(std::vector<GeoPoint>& polygon, const std::vector<GeoPoint>& hole,
            const std::vector<std::vector<GeoPoint>>& holes)
{
    const size_t from = static_cast<size_t>(
        std::max_element(hole.begin(), hole.end(), [](const GeoPoint& a, const GeoPoint& b) { return a.x < b.x; }) -
        hole.begin());
    const GeoPoint start = hole[from];
    std::vector<size_t> candidates(polygon.size());
    for (size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = i;
    const auto distance = [&start](const GeoPoint& p)
    {
        const int64_t dx = static_cast<int64_t>(p.x) - start.x;
        const int64_t dy = static_cast<int64_t>(p.y) - start.y;
        return dx * dx + dy * dy;
    };
    std::sort(candidates.begin(), candidates.end(),
              [&](size_t a, size_t b) { return distance(polygon[a]) < distance(polygon[b]); });
    for (const size_t to : candidates)
    {
        const GeoPoint& end = polygon[to];
        if (BlocksAny(start, end, polygon) ||
            std::any_of(holes.begin(), holes.end(),
                        [&](const std::vector<GeoPoint>& other) { return BlocksAny(start, end, other); }))
            continue;
        std::vector<GeoPoint> spliced(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(to) + 1);
        for (size_t i = 0; i <= hole.size(); ++i)
            spliced.push_back(hole[(from + i) % hole.size()]);
        spliced.insert(spliced.end(), polygon.begin() + static_cast<std::ptrdiff_t>(to), polygon.end());
        polygon = std::move(spliced);
        return true;
    }
    return false;
}
}  // namespace

int64_t TwiceSignedArea(const std::vector<GeoPoint>& polygon)
{
    int64_t area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const GeoPoint& a = polygon[i];
        const GeoPoint& b = polygon[(i + 1) % polygon.size()];
        area += static_cast<int64_t>(a.x) * b.y - static_cast<int64_t>(b.x) * a.y;
    }
    return area;
}

bool IsSimplePolygon(const std::vector<GeoPoint>& polygon)
{
    const std::vector<GeoPoint> corners = Corners(polygon);
    return corners.size() >= 3 && corners.size() <= kMaxOutlinePoints && IsSimple(corners);
}

std::vector<Triangle> Triangulate(std::vector<GeoPoint> polygon)
{
    return TriangulateWithHoles(std::move(polygon), {});
}

std::vector<Triangle> TriangulateWithHoles(std::vector<GeoPoint> outer, std::vector<std::vector<GeoPoint>> holes)
{
    if (!IsSimplePolygon(outer) ||
        !std::all_of(holes.begin(), holes.end(), [](const auto& hole) { return IsSimplePolygon(hole); }))
        return {};
    outer = Corners(std::move(outer));
    if (TwiceSignedArea(outer) < 0)
        std::reverse(outer.begin(), outer.end());
    size_t points = outer.size();
    for (std::vector<GeoPoint>& hole : holes)
    {
        hole = Corners(std::move(hole));
        if (TwiceSignedArea(hole) > 0)
            std::reverse(hole.begin(), hole.end());
        points += hole.size() + 2;
    }
    if (points > kMaxOutlinePoints)
        return {};
    for (size_t i = 0; i < holes.size(); ++i)
    {
        if (!Bridge(outer, holes[i], {holes.begin() + static_cast<std::ptrdiff_t>(i), holes.end()}))
            return {};
    }
    return ClipEars(outer);
}

std::vector<LandArea> BuildAreas(const std::vector<Outline>& outlines, Skipped& skipped)
{
    std::vector<LandArea> areas;
    for (const Outline& outline : outlines)
    {
        std::vector<Triangle> triangles =
            Triangulate(std::vector<GeoPoint>(outline.points.begin(), outline.points.end() - 1));
        if (triangles.empty())
        {
            ++skipped.areas;
            skipped.Note("area " + std::to_string(outline.way) +
                         ": no simple polygon, or too many points to cut into triangles; left out");
            continue;
        }
        areas.push_back({outline.way, outline.kind, std::move(triangles)});
    }
    return areas;
}
}  // namespace MapBuilder
