/*
 * Builds road ribbons by appending to the caller's vertex, index, texture coordinate and offset
 * arrays. AddVTI first grows the arrays to their final size, lets SetQuadsI write the indices,
 * then derives segment directions and has RibbonWriter fill the vertices pair by pair, with the
 * vertex generator turning each pair into positions. Directions and widths are reckoned in a
 * metric frame where longitude is scaled; offsets are converted back to longitude units before
 * they are placed. The vertex order (start cap, strip, end cap) is fixed independently in AddVTI
 * and SetQuadsI, so a change to one needs the same change in the other.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadGeometry.h"

#include "Library/Source/Math/CMath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

namespace Map
{
namespace
{
using Library::LONGPOSITION;
using Library::Point2;
using Library::Point3;

// Ends that meet end to end overlap by this much (1e-5 degree) on the flat map, so that no crack shows between them.
constexpr float kFlatExtension = 0.15f;
// Also the clearance added on top of the terrain height when the settings are not flat.
constexpr float kFlatHeight = 0.75f;

// A vector of the metric frame: x east in latitude units (longitude scaled), z south.
struct Metric
{
    float x = 0.0f;
    float z = 0.0f;

    // Heading east, (1, 0), gives (0, -1), which is north because z grows to the south.
    Metric LeftNormal() const { return {z, -x}; }
    float Dot(const Metric& o) const { return x * o.x + z * o.z; }
};

bool Negligible(float value)
{
    // For magnitudes above 1 the bound grows with the value and cannot be met, so in effect this
    // tests for at most FLT_EPSILON.
    return std::fabs(value) <= FLT_EPSILON * std::max(1.0f, std::fabs(value));
}

Metric MetricDifference(const LONGPOSITION& from, const LONGPOSITION& to, float scale)
{
    // The subtraction runs in double: 32-bit integers could overflow, and a float cannot hold
    // every longitude in 1e-5 degree exactly. The operands of z are swapped because latitude grows
    // north and z south.
    return {static_cast<float>(static_cast<double>(to.lX) - from.lX) * scale,
            static_cast<float>(static_cast<double>(from.lY) - to.lY)};
}

// Unit length, or (0, 0) for a difference too small to have a direction.
Metric Direction(const LONGPOSITION& from, const LONGPOSITION& to, float scale)
{
    const Metric d = MetricDifference(from, to, scale);
    if (Negligible(d.x) && Negligible(d.z))
        return {};
    const float length = std::sqrt(d.Dot(d));
    return {d.x / length, d.z / length};
}

// Normalised only when its squared length exceeds 0.001.
Metric JoinDirection(const LONGPOSITION& from, const LONGPOSITION& to, float scale)
{
    const Metric d = MetricDifference(from, to, scale);
    const float squared = d.Dot(d);
    if (squared <= 0.001f)
        return d;
    const float length = std::sqrt(squared);
    return {d.x / length, d.z / length};
}

// The offset of the frame (X by the longitude half width, Z by the half width) of a unit metric vector.
Metric FrameOffset(const Metric& unit, const CRoadGeometry::CSettings& settings)
{
    // Frame X counts longitude units, which are shorter on the ground than latitude units, so its
    // half width is the larger: half width 2 at scale 0.5 gives 4 along X.
    return {unit.x * settings.m_fHalfWidthLongitude, unit.z * settings.m_fHalfWidth};
}

// The corner where the left offset lines of two directions meet, as a frame offset from the point between them.
// Where the lines are parallel, or the corner lies more than kMaxJoinMitre half widths away (a road doubling back),
// the plain left normal of the ribbon's own end direction: the ribbon keeps its width and never turns inside out.
// Positions are metric, relative to the point.
Metric JoinOffset(const Metric& dirA, const Metric& pointA, const Metric& dirB, const Metric& pointB, const Metric& own,
                  const CRoadGeometry::CSettings& settings)
{
    // A join of roads that deviate by less than 120 degrees needs at most 2 half widths.
    constexpr float kMaxJoinMitre = 2.5f;
    const float hw = settings.m_fHalfWidth;
    const Metric na = dirA.LeftNormal();
    const Metric nb = dirB.LeftNormal();
    // Each line is stored as normal and distance, taken from a point moved half a width to the
    // left. With half width 1, a road arriving eastward gives z = -1 and one leaving northward
    // gives x = -1, so the corner is (-1, -1), about 1.41 half widths away.
    const Point3 lineA(na.x, na.z, na.Dot({pointA.x + hw * na.x, pointA.z + hw * na.z}));
    const Point3 lineB(nb.x, nb.z, nb.Dot({pointB.x + hw * nb.x, pointB.z + hw * nb.z}));
    Point2 corner;
    const float limit = kMaxJoinMitre * hw;
    // The comparison is negated so that a corner that is not a number also falls back to the plain
    // normal.
    if (!CRoadGeometry::getLinesIntersection(corner, lineA, lineB) ||
        !(corner.x * corner.x + corner.y * corner.y <= limit * limit))
        return FrameOffset(own.LeftNormal(), settings);
    // The corner is metric; only X has to be turned back into longitude units.
    return {corner.x / settings.m_fScale, corner.y};
}

// One pair of a ribbon: the point, a shift of its centre and the offset to its left vertex, all in frame units.
struct PairPlacement
{
    LONGPOSITION point;
    Metric shift;
    Metric offset;
};
}  // namespace

struct CVertexGenerator0
{
    static constexpr bool kExtendsEnds = true;

    static void Place(const CRoadGeometry::CSettings& settings, const PairPlacement& pair, Point3& left, Point3& right)
    {
        // Subtracting the origin in double before narrowing keeps the digits that a large absolute
        // coordinate would lose in a float.
        const float x = static_cast<float>(static_cast<double>(pair.point.lX) - settings.m_origin.lX) + pair.shift.x;
        const float z = static_cast<float>(static_cast<double>(settings.m_origin.lY) - pair.point.lY) + pair.shift.z;
        left = Point3(x + pair.offset.x, 0.0f, z + pair.offset.z);
        right = Point3(x - pair.offset.x, 0.0f, z - pair.offset.z);
        // Each side asks for its own height, so on terrain the ribbon tilts with the slope across
        // the road.
        left.y = Height(settings, left);
        right.y = Height(settings, right);
    }

    static float Height(const CRoadGeometry::CSettings& settings, const Point3& vertex)
    {
        if (settings.m_bFlat || !settings.m_terrainHeight)
            return kFlatHeight;
        // The lookup undoes the frame of Place: X is added to the origin and Z subtracted, with
        // fractions of a unit dropped.
        const auto x = static_cast<int32_t>(settings.m_origin.lX + static_cast<int64_t>(vertex.x));
        const auto y = static_cast<int32_t>(settings.m_origin.lY - static_cast<int64_t>(vertex.z));
        return settings.m_terrainHeight(x, y) + kFlatHeight;
    }
};

struct CVertexGenerator123
{
    // Free ends on the globe stop exactly at their point; AddVTI applies kFlatExtension only where
    // this is true.
    static constexpr bool kExtendsEnds = false;
    static constexpr double kGlobeRadius = 5000.0;

    // The result is absolute, not relative to the origin, and no terrain height enters it.
    static void Place(const CRoadGeometry::CSettings& /*settings*/, const PairPlacement& pair, Point3& left,
                      Point3& right)
    {
        const double x = static_cast<double>(pair.point.lX) + pair.shift.x;
        // Latitude grows north while shift and offset in z grow south, hence the opposite signs
        // for y here and in the two lines below.
        const double y = static_cast<double>(pair.point.lY) - pair.shift.z;
        left = OnGlobe(x + pair.offset.x, y - pair.offset.z);
        right = OnGlobe(x - pair.offset.x, y + pair.offset.z);
    }

    static Point3 OnGlobe(double x, double y)
    {
        // Positions become degrees here, and everything stays in double until the point on the
        // sphere is narrowed to float.
        const Library::Point3d unit = Library::CMath::GeoTo3d(Library::Point2d(x * 1e-5, y * 1e-5));
        return Point3(unit * kGlobeRadius);
    }
};

struct CUVGeneratorConstV
{
    // Read by AddVTI to decide both whether lengths are summed and which value is returned.
    static constexpr bool kFloating = false;
};

struct CUVGeneratorFloatingV
{
    static constexpr bool kFloating = true;
};

namespace
{
// Writes the pairs of one ribbon into the arrays grown for it: vertices, and where given texture coordinates and
// offsets from the centre line.
class RibbonWriter
{
public:
    // Only references and pointers are kept, and the methods write by index without growing
    // anything, so the arrays must have their final size beforehand.
    RibbonWriter(std::vector<Point3>& vertices, std::vector<Point2>* uvs, std::vector<Point3>* offsets)
        : m_vertices(vertices), m_uvs(uvs), m_offsets(offsets)
    {
    }

    template <class VertexGenerator>
    void StripPair(size_t at, const CRoadGeometry::CSettings& settings, const PairPlacement& pair, float v)
    {
        // The left vertex takes the first slot and the right one the second, the order SetQuadsI
        // relies on for its winding.
        VertexGenerator::Place(settings, pair, m_vertices[at], m_vertices[at + 1]);
        if (m_uvs != nullptr)
        {
            (*m_uvs)[at] = Point2(0.0f, v);
            (*m_uvs)[at + 1] = Point2(1.0f, v);
        }
        if (m_offsets != nullptr)
        {
            // Half the way from right to left, so subtracting its offset from either vertex gives
            // the middle of the pair, even where a mitre makes the pair wider than the road.
            const Point3 half = (m_vertices[at] - m_vertices[at + 1]) * 0.5f;
            (*m_offsets)[at] = half;
            (*m_offsets)[at + 1] = -half;
        }
    }

    // A cap's repeat of a strip pair, with the local texture coordinates of a cap.
    void CapRepeat(size_t at, size_t of)
    {
        // Position and offsets stay those of the strip pair; only the texture coordinates differ,
        // which is why a cap cannot share the strip's vertices.
        Copy(at, of);
        if (m_uvs != nullptr)
        {
            (*m_uvs)[at] = Point2(0.0f, 0.0f);
            (*m_uvs)[at + 1] = Point2(1.0f, 0.0f);
        }
    }

    // A cap's tip pair; its offsets point from the middle of the repeated pair beside it to the cap corners.
    template <class VertexGenerator>
    void CapTip(size_t at, size_t repeat, const CRoadGeometry::CSettings& settings, const PairPlacement& pair)
    {
        VertexGenerator::Place(settings, pair, m_vertices[at], m_vertices[at + 1]);
        if (m_uvs != nullptr)
        {
            (*m_uvs)[at] = Point2(0.0f, -1.0f);
            (*m_uvs)[at + 1] = Point2(1.0f, -1.0f);
        }
        if (m_offsets != nullptr)
        {
            // Reads the repeated pair, so CapRepeat has to run before this.
            const Point3 middle = (m_vertices[repeat] + m_vertices[repeat + 1]) * 0.5f;
            (*m_offsets)[at] = m_vertices[at] - middle;
            (*m_offsets)[at + 1] = m_vertices[at + 1] - middle;
        }
    }

    void Copy(size_t at, size_t of)
    {
        for (size_t k = 0; k < 2; ++k)
        {
            m_vertices[at + k] = m_vertices[of + k];
            if (m_uvs != nullptr)
                (*m_uvs)[at + k] = (*m_uvs)[of + k];
            if (m_offsets != nullptr)
                (*m_offsets)[at + k] = (*m_offsets)[of + k];
        }
    }

private:
    std::vector<Point3>& m_vertices;
    std::vector<Point2>* m_uvs;
    std::vector<Point3>* m_offsets;
};

// Of the turn at b from a to c: negative for a left turn (x east, y north), positive for a right one, 0 collinear.
int TurnSign(const LONGPOSITION& a, const LONGPOSITION& b, const LONGPOSITION& c)
{
    // Each factor can exceed 32 bits, hence the wide product. From (0, 0) over (1, 0) to (1, 1)
    // the result is -1, a left turn.
    const __int128 turn = static_cast<__int128>(int64_t{c.lX} - a.lX) * (int64_t{b.lY} - a.lY) -
                          static_cast<__int128>(int64_t{c.lY} - a.lY) * (int64_t{b.lX} - a.lX);
    return turn < 0 ? -1 : (turn > 0 ? 1 : 0);
}

// The shortened mitre at an inner point: exact at a right angle, shorter at any other.
Metric InnerOffset(const Metric& a, const Metric& b, int turn, const CRoadGeometry::CSettings& settings)
{
    // The offset is the left normal of b plus t times b, with t equal to 1 - cos of the turn for a
    // left turn and its negative for a right one. At 60 degrees t is 0.5, where the exact mitre
    // would need tan 30, about 0.577. As t stays within -2 to 2, even a sharp hairpin gives a
    // bounded corner.
    const float t = turn < 0 ? 1.0f - a.Dot(b) : a.Dot(b) - 1.0f;
    return {settings.m_fHalfWidthLongitude * (b.z + t * b.x), settings.m_fHalfWidth * (t * b.z - b.x)};
}

Metric Along(const Metric& direction, float distance, const CRoadGeometry::CSettings& settings)
{
    // The distance is metric, so X is divided by the scale to become longitude units.
    return {distance * direction.x / settings.m_fScale, distance * direction.z};
}

// The count of distinct 16-bit values, so the highest usable vertex index is 65535.
constexpr size_t kMaxVertices = 65536;
}  // namespace

CRoadGeometry::CSettings::CSettings(float scale, const Library::LONGPOSITION& origin, bool flat, float width,
                                    unsigned int details, const Library::LONGPOSITION& previous,
                                    const Library::LONGPOSITION& next)
    : m_fScale(scale), m_origin(origin), m_fHalfWidthLongitude(width * 0.5f / scale), m_fHalfWidth(width * 0.5f),
      m_nDetails(details), m_previous(previous), m_next(next), m_bFlat(flat)
{
}

// Uses the scale as it is now, so a later change of m_fScale needs another call to bring the
// longitude half width into line.
void CRoadGeometry::CSettings::SetWidth(float width)
{
    m_fWidth = width;
    m_fHalfWidthLongitude = width * 0.5f / m_fScale;
    m_fHalfWidth = width * 0.5f;
}

void CRoadGeometry::CSettings::SetPrevAndNext(const Library::LONGPOSITION& previous, const Library::LONGPOSITION& next)
{
    m_previous = previous;
    m_next = next;
}

template <class VertexGenerator, class UVGenerator>
float CRoadGeometry::AddVTI(const CSettings& settings, std::vector<Point3>& vertices, std::vector<Point2>* uvs,
                            std::vector<uint16_t>& indices, std::vector<Point3>* offsets, const LONGPOSITION* points,
                            int count, bool split)
{
    // With constant V a successful call returns -1 as well, so only the array sizes tell whether
    // anything was added.
    const float emptyResult = UVGenerator::kFloating ? 0.0f : -1.0f;
    if (count < 2)
        return emptyResult;
    const auto n = static_cast<size_t>(count);
    const LONGPOSITION& first = points[0];
    const LONGPOSITION& last = points[n - 1];
    const bool startCap = (settings.m_nDetails & kCapStart) != 0;
    const bool endCap = (settings.m_nDetails & kCapEnd) != 0;
    // A cap takes precedence over a join, and a neighbour equal to the end point is ignored
    // because it gives no direction.
    const bool startJoin = !startCap && settings.m_previous.IsValid() && settings.m_previous != first;
    const bool endJoin = !endCap && settings.m_next.IsValid() && settings.m_next != last;
    const size_t caps = (startCap ? 1 : 0) + (endCap ? 1 : 0);

    const size_t base = vertices.size();
    // Three points with both caps and split need 6 + 8 + 2 = 16 vertices, four for each of the 4
    // quads.
    const size_t added = 2 * n + 4 * caps + (split ? 2 * n - 4 : 0);
    // 16-bit indices: a ribbon that would not fit adds nothing, and the caller sees the arrays unchanged.
    if (base + added > kMaxVertices)
        return emptyResult;
    const size_t firstIndex = indices.size();
    indices.resize(firstIndex + 6 * (n - 1 + caps));
    vertices.resize(base + added);
    // Grown to the full vertex count rather than by the number added, so that a slot has the same
    // meaning in all the arrays.
    if (uvs != nullptr)
        uvs->resize(vertices.size());
    if (offsets != nullptr)
        offsets->resize(vertices.size());
    SetQuadsI(indices, count - 1, static_cast<int>(firstIndex), static_cast<int>(base), settings.m_nDetails, split);

    std::vector<Metric> directions(n - 1);
    for (size_t i = 0; i + 1 < n; ++i)
        directions[i] = Direction(points[i], points[i + 1], settings.m_fScale);
    std::vector<float> travelled;
    const bool floating = UVGenerator::kFloating && uvs != nullptr;
    if (floating)
    {
        travelled.assign(n, 0.0f);
        // Lengths run between the given points only; the flat extension and the caps do not count.
        for (size_t i = 0; i + 1 < n; ++i)
            travelled[i + 1] = travelled[i] + MetricLength(points[i], points[i + 1], settings.m_fScale);
    }
    const auto vAt = [&](size_t i) { return floating ? travelled[i] : 0.0f; };

    RibbonWriter writer(vertices, uvs, offsets);
    const Metric& d0 = directions.front();
    const Metric& dLast = directions.back();

    // The plain normal serves capped and free ends; only a join replaces it.
    Metric startOffset = FrameOffset(d0.LeftNormal(), settings);
    if (startJoin)
    {
        const Metric dp = JoinDirection(settings.m_previous, first, settings.m_fScale);
        startOffset =
            JoinOffset(dp, MetricDifference(first, settings.m_previous, settings.m_fScale), d0, {}, d0, settings);
    }
    Metric startShift;
    // A negative distance moves the free start backward, away from the road. Joined ends are not
    // moved, as they have to meet the neighbour's corner.
    if (!startCap && !startJoin && VertexGenerator::kExtendsEnds)
        startShift = Along(d0, -kFlatExtension, settings);

    // The first four slots are reserved for the start cap, which is filled last because it copies
    // the first strip pair.
    const size_t stripStart = base + (startCap ? 4 : 0);
    size_t at = stripStart;
    writer.StripPair<VertexGenerator>(at, settings, {first, startShift, startOffset}, vAt(0));
    at += 2;
    Metric offset = startOffset;
    for (size_t i = 1; i + 1 < n; ++i)
    {
        // A collinear point counts as no turn, and so does a repeated one, which has no direction
        // for a mitre. Both reuse the offset of the pair before.
        const int turn = TurnSign(points[i - 1], points[i], points[i + 1]);
        if (turn != 0)
            offset = InnerOffset(directions[i - 1], directions[i], turn, settings);
        writer.StripPair<VertexGenerator>(at, settings, {points[i], {}, offset}, vAt(i));
        at += 2;
        if (split)
        {
            // The first copy closes the quad behind the point and the second opens the quad ahead.
            // The strip's first and last pairs border one quad each and are not doubled.
            writer.Copy(at, at - 2);
            at += 2;
        }
    }

    Metric endOffset = FrameOffset(dLast.LeftNormal(), settings);
    Metric endShift;
    if (endJoin)
    {
        const Metric dn = JoinDirection(last, settings.m_next, settings.m_fScale);
        // Here the ribbon's own direction is the arriving one and the neighbour's the leaving one,
        // the reverse of the join at the start.
        endOffset =
            JoinOffset(dLast, {}, dn, MetricDifference(last, settings.m_next, settings.m_fScale), dLast, settings);
    }
    else if (!endCap && VertexGenerator::kExtendsEnds)
    {
        endShift = Along(dLast, kFlatExtension, settings);
    }
    writer.StripPair<VertexGenerator>(at, settings, {last, endShift, endOffset}, vAt(n - 1));
    at += 2;

    if (endCap)
    {
        // The pair before is the strip's last one. The tip lies half a width beyond the last point
        // and keeps the end offset, so the cap is as wide as the strip there.
        writer.CapRepeat(at, at - 2);
        writer.CapTip<VertexGenerator>(at + 2, at, settings,
                                       {last, Along(dLast, settings.m_fHalfWidth, settings), endOffset});
    }
    if (startCap)
    {
        // The tip comes before the repeat, unlike in the end cap. Both caps thus run in the
        // direction of the road, and their triangles wind like those of the strip.
        writer.CapRepeat(base + 2, stripStart);
        writer.CapTip<VertexGenerator>(base, base + 2, settings,
                                       {first, Along(d0, -settings.m_fHalfWidth, settings), startOffset});
    }
    if (!UVGenerator::kFloating)
        return -1.0f;
    return floating ? travelled.back() : 0.0f;
}

void CRoadGeometry::SetQuadsI(std::vector<uint16_t>& indices, int quads, int firstIndex, int firstVertex,
                              unsigned int details, bool split)
{
    size_t at = static_cast<size_t>(firstIndex);
    const auto quad = [&](int v)
    {
        // Corners 0 and 1 are the left and right of the near pair, 2 and 3 those of the far pair;
        // both triangles share the diagonal 0 to 3.
        for (const int corner : {0, 1, 3, 0, 3, 2})
            indices[at++] = static_cast<uint16_t>(v + corner);
    };
    int vertex = firstVertex;
    if ((details & kCapStart) != 0)
    {
        quad(vertex);
        vertex += 4;
    }
    const int step = split ? 4 : 2;
    for (int i = 0; i < quads; ++i, vertex += step)
        quad(vertex);
    // Without split the loop stops on the last strip pair, which still has to be skipped. With two
    // quads from vertex 0 the cap starts at 4 + 2 = 6; with split the loop already ends at 8.
    if ((details & kCapEnd) != 0)
        quad(split ? vertex : vertex + 2);
}

bool CRoadGeometry::getLinesIntersection(Point2& out, const Point3& a, const Point3& b)
{
    // Cramer's rule. For unit normals the determinant is the sine of the angle between the lines,
    // so anything under about 0.006 degrees counts as parallel.
    const float det = a.x * b.y - b.x * a.y;
    if (std::fabs(det) <= 0.0001f * std::max(1.0f, std::fabs(det)))
        return false;
    out = Point2((a.z * b.y - a.y * b.z) / det, (a.x * b.z - b.x * a.z) / det);
    return true;
}

float CRoadGeometry::MetricLength(const LONGPOSITION& from, const LONGPOSITION& to, float scale)
{
    const Metric d = MetricDifference(from, to, scale);
    return std::sqrt(d.Dot(d));
}

// The template body lives in this source file, so other sources can link only against the four
// combinations instantiated here; a new generator needs its own instantiation.
template float CRoadGeometry::AddVTI<CVertexGenerator0, CUVGeneratorConstV>(const CSettings&, std::vector<Point3>&,
                                                                            std::vector<Point2>*,
                                                                            std::vector<uint16_t>&,
                                                                            std::vector<Point3>*, const LONGPOSITION*,
                                                                            int, bool);
template float CRoadGeometry::AddVTI<CVertexGenerator0, CUVGeneratorFloatingV>(const CSettings&, std::vector<Point3>&,
                                                                               std::vector<Point2>*,
                                                                               std::vector<uint16_t>&,
                                                                               std::vector<Point3>*,
                                                                               const LONGPOSITION*, int, bool);
template float CRoadGeometry::AddVTI<CVertexGenerator123, CUVGeneratorConstV>(const CSettings&, std::vector<Point3>&,
                                                                              std::vector<Point2>*,
                                                                              std::vector<uint16_t>&,
                                                                              std::vector<Point3>*, const LONGPOSITION*,
                                                                              int, bool);
template float CRoadGeometry::AddVTI<CVertexGenerator123, CUVGeneratorFloatingV>(const CSettings&, std::vector<Point3>&,
                                                                                 std::vector<Point2>*,
                                                                                 std::vector<uint16_t>&,
                                                                                 std::vector<Point3>*,
                                                                                 const LONGPOSITION*, int, bool);
}  // namespace Map
