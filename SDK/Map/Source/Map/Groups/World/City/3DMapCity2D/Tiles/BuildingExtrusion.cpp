/*
 * Turns a building's outline rings and roof indices into wall and roof triangles at the end of the
 * tile's shared vertex and index lists. Append makes every check before it writes, so a refused
 * building leaves the lists and the box as they were. It then walks the rings, emitting five
 * vertices and one wall quad per outline point, and afterwards fills in what is known only at the
 * end: the closing edge's shade, the building's centre and the roof triangles.
 */
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/BuildingExtrusion.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>

namespace Map
{
namespace
{
constexpr float kGroundLift = 0.75f;
constexpr float kDefaultTop = 20.75f;
constexpr float kBottomDarker = 0.3f;
constexpr float kRoofShade = 0.970703125f;  // 248.5 / 256: the first whitened column
constexpr int kColourRows = 22;
// Of unit length, so the dot product with a unit normal stays within -1 to 1 and the shade within
// one byte.
const Library::Point3 kLight(0.9205746f, 0.2761724f, 0.2761724f);

float ShadeOf(uint8_t byte)
{
    // Adding a half aims at the middle of one of 256 columns, so filtering does not mix in the
    // neighbour: byte 10 gives 10.5 / 256 = 0.041.
    return (static_cast<float>(byte) + 0.5f) * 0.00390625f;
}

float RowOf(E2DCityType type)
{
    // The middle of the type's row, as in ShadeOf; a type of 22 or more falls back to row 0.
    return (static_cast<float>(type < kColourRows ? type : 0) + 0.5f) / static_cast<float>(kColourRows);
}

void Extend(Library::CBBox& box, const Library::Point3& p)
{
    box.m_ptMin =
        Library::Point3(std::min(box.m_ptMin.x, p.x), std::min(box.m_ptMin.y, p.y), std::min(box.m_ptMin.z, p.z));
    box.m_ptMax =
        Library::Point3(std::max(box.m_ptMax.x, p.x), std::max(box.m_ptMax.y, p.y), std::max(box.m_ptMax.z, p.z));
    box.m_bHasPoints = true;
}

// The point of the building the roof index names: each ring after the first starts one number later.
size_t RoofPoint(uint32_t index, const std::vector<std::vector<Library::LONGPOSITION>>& rings)
{
    // With rings of 4 and 3 points, index 3 stays 3, while index 5 passes the first ring and
    // becomes 4, the second ring's first point. An index past the last ring comes out at or above
    // the point count (8 becomes 7), which Append uses to refuse it.
    size_t total = 0;
    for (const std::vector<Library::LONGPOSITION>& ring : rings)
    {
        total += ring.size();
        if (total >= index)
            break;
        --index;
    }
    return index;
}

// Offsets of a broken record can reach the whole int32 range; a real outline stays far closer to its tile.
bool WithinTheWorldOfItsTile(const Library::LONGPOSITION& offset)
{
    using namespace Library::GeoUnits;
    return offset.lX >= -kFullTurn && offset.lX <= kFullTurn && offset.lY >= -kHalfTurn && offset.lY <= kHalfTurn;
}
}  // namespace

uint8_t City2DShadeByte(const Library::Point3& normal)
{
    const float d = normal.x * kLight.x + normal.y * kLight.y + normal.z * kLight.z;
    // A zero normal gives 127. Append's walls have no vertical part, so they reach from 4 to 250
    // and not the whole byte.
    return static_cast<uint8_t>(static_cast<int>((d + 1.0f) * 255.0f * 0.5f) & 0xFF);
}

bool City2DBlocks::Append(const MapReader::I2DCity& building, uint8_t number, const Library::LONGRECT& tile,
                          const TerrainAt& terrainAt, float groundAtCorner)
{
    const int bottom = building.GetBottom();
    const int top = building.GetTop();
    // A -1 in either height means the building has none: both are then ignored, and so is the
    // range check.
    const bool hasHeights = bottom != -1 && top != -1;
    if (hasHeights && (bottom < 0 || top < 0 || bottom > kMaxBuildingHeight || top > kMaxBuildingHeight))
    {
        MORVA_LOG(Error) << "2D city building refused in " << tile << ": heights " << bottom << " and " << top
                         << " out of range";
        return false;
    }
    size_t points = 0;
    for (const auto& ring : building.GetPolygons())
    {
        points += ring.size();
        if (!std::all_of(ring.begin(), ring.end(), WithinTheWorldOfItsTile))
        {
            MORVA_LOG(Error) << "2D city building refused in " << tile << ": an outline point beyond the world";
            return false;
        }
    }
    // Five vertices per point let an empty tile take at most 13107 points, which keeps the 16-bit
    // index casts below lossless.
    if (vertices.size() + 5 * points > kMaxVertices)
    {
        MORVA_LOG(Error) << "2D city building refused in " << tile << ": " << points
                         << " outline points more than the tile's indices reach";
        return false;
    }
    std::vector<size_t> roofPoints;
    roofPoints.reserve(building.GetRoofInds().size());
    for (const uint16_t index : building.GetRoofInds())
    {
        roofPoints.push_back(RoofPoint(index, building.GetPolygons()));
        if (roofPoints.back() >= points)
        {
            MORVA_LOG(Error) << "2D city building refused in " << tile << ": roof index " << index
                             << " names no outline point";
            return false;
        }
    }
    const float base = hasHeights ? static_cast<float>(bottom) / 100.0f + kGroundLift : kGroundLift;
    // The top is a height above the base, not above the ground: bottom 200 and top 1500 give a
    // base of 2.75 and a roof at 17.75.
    const float roof = hasHeights ? static_cast<float>(top) / 100.0f + base : kDefaultTop;
    const float wall = roof - base;
    const float row = RowOf(building.GetType());
    const float numberU = static_cast<float>(number) / 255.0f;
    const size_t first = vertices.size();
    Library::Point3 sum(0.0f, 0.0f, 0.0f);
    for (const std::vector<Library::LONGPOSITION>& ring : building.GetPolygons())
    {
        const size_t n = ring.size();
        if (n == 0)
            continue;
        const size_t start = vertices.size();
        float previousShade = 0.0f;
        float previousRow = 0.0f;
        for (size_t i = 1; i <= n; ++i)
        {
            const Library::LONGPOSITION& p = ring[i - 1];
            const Library::LONGPOSITION& q = ring[i % n];
            const auto x = static_cast<float>(p.lX);
            const auto z = -static_cast<float>(p.lY);
            const float dx = static_cast<float>(q.lX) - x;
            const float dz = -static_cast<float>(q.lY) - z;
            // The edge's direction turned a quarter, with z as negated north: an edge running
            // north gives (-1, 0, 0), shade byte 10, and its bottom is clamped to 0. Repeated
            // points or a wall of no height give length 0; the normal then stays zero and is not
            // divided.
            Library::Point3 normal(wall * dz, 0.0f, -wall * dx);
            const float length = std::sqrt(normal.x * normal.x + normal.z * normal.z);
            if (length > 0.0f)
                normal = Library::Point3(normal.x / length, 0.0f, normal.z / length);
            const float shade = ShadeOf(City2DShadeByte(normal));
            Extend(box, Library::Point3(x, base, z));
            Extend(box, Library::Point3(x, roof, z));
            const float ground = terrainAt(p.lX + tile.lLeft, p.lY + tile.lBottom);
            // Heights are relative to the terrain at the tile's corner, where the object is
            // placed: with ground 104 here and 100 at the corner, a base of 0.75 ends up at 4.75.
            const Library::Point3 low(x, base + ground - groundAtCorner, z);
            const Library::Point3 high(x, roof + ground - groundAtCorner, z);
            const Library::Point2 lift(numberU, ground + kGroundLift);
            const Library::Point3 noCentre(0.0f, 0.0f, 0.0f);
            const size_t k = vertices.size();
            // The first two vertices end the previous wall, the next two begin this one and the
            // fifth is the roof's. Separate copies keep each wall evenly shaded up to its corner.
            vertices.push_back({low, lift, noCentre, {std::max(0.0f, previousShade - kBottomDarker), previousRow}});
            vertices.push_back({high, lift, noCentre, {previousShade, previousRow}});
            vertices.push_back({low, lift, noCentre, {std::max(0.0f, shade - kBottomDarker), row}});
            vertices.push_back({high, lift, noCentre, {shade, row}});
            vertices.push_back({high, lift, noCentre, {kRoofShade, row}});
            // The next point's first vertex, wrapping within the ring: with 4 points and start 0,
            // k = 15 leads back to 0. The quad joins this point's own-edge pair to the next
            // point's previous-edge pair.
            const size_t m = start + (k - start + 5) % (5 * n);
            for (const size_t index : {k + 3, m + 1, k + 2, m + 1, m, k + 2})
                indices.push_back(static_cast<uint16_t>(index));
            sum = Library::Point3(sum.x + x, sum.y + roof, sum.z + z);
            previousShade = shade;
            previousRow = row;
        }
        // The ring's first point takes the shade of the edge that closes the ring.
        vertices[start].colour = {std::max(0.0f, previousShade - kBottomDarker), previousRow};
        vertices[start + 1].colour = {previousShade, previousRow};
    }
    if (points > 0)
    {
        const auto count = static_cast<float>(points);
        const Library::Point3 centre(sum.x / count, sum.y / count, sum.z / count);
        // All rings share one centre, so every vertex of the building carries the same value.
        for (size_t v = first; v < vertices.size(); ++v)
            vertices[v].centre = centre;
    }
    for (const size_t point : roofPoints)
        indices.push_back(static_cast<uint16_t>(first + 4 + 5 * point));
    return true;
}
}  // namespace Map
