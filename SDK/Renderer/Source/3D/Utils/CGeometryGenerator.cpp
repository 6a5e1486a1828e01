// Circles, the textured ring, the plane and the boxes.
#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"

#include "Library/Source/Math/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace Library
{
namespace
{
// Points of the unit circle, 90 degrees apart here and 45 in the next table, so that scaling by
// the radius and adding the centre is enough.
const Point3 kCircleXY4[4] = {Point3(1, 0, 0), Point3(0, 1, 0), Point3(-1, 0, 0), Point3(0, -1, 0)};
const Point3 kCircleXY8[8] = {Point3(1, 0, 0),           Point3(0.707107f, 0.707107f, 0),
                              Point3(0, 1, 0),           Point3(-0.707106f, 0.707107f, 0),
                              Point3(-1, 0.000001f, 0),  Point3(-0.707107f, -0.707106f, 0),
                              Point3(-0.000001f, -1, 0), Point3(0.707106f, -0.707108f, 0)};
// Six corner numbers a face, counter-clockwise seen from outside. They index the corner order of
// the GenerateBox that writes indices. The next table belongs to the corner order of the vector
// form, where corner 1 is (-x, y, z) instead of (x, -y, z), so the two cannot be exchanged.
const uint8_t kBoxTriangles[36] = {0, 1, 2, 2, 3, 0, 1, 5, 6, 6, 2, 1, 5, 4, 7, 7, 6, 5,
                                   4, 0, 3, 3, 7, 4, 3, 2, 6, 6, 7, 3, 1, 0, 4, 4, 5, 1};
const uint8_t kBoxFaces[36] = {1, 0, 2, 2, 0, 3, 6, 7, 5, 5, 7, 4, 2, 3, 6, 6, 3, 7,
                               5, 4, 1, 1, 4, 0, 0, 4, 3, 3, 4, 7, 5, 1, 6, 6, 1, 2};

// The circle of the table, in the plane the mapping picks.
template <class MAP> void GenerateCircle(Point3* out, const Point3& centre, float radius, int count, MAP&& map)
{
    // A count other than 4 takes the first points of the 8-point table, so 6 gives an open arc in
    // 45 degree steps rather than a hexagon. A count of 0 or less writes nothing.
    const Point3* table = count == 4 ? kCircleXY4 : kCircleXY8;
    for (int k = 0; k < std::min(count, 8); ++k)
        out[k] = centre + map(table[k]) * radius;
}

// Writes the values as indices of the width: 8, 16 or 32 bits; any other width writes none.
template <class VALUES> void WriteIndices(void* out, unsigned int bits, size_t count, VALUES&& value)
{
    for (size_t i = 0; i < count; ++i)
    {
        // The value is computed only for entries that exist, so callers may divide by sizes that
        // are zero when count is zero. Narrow widths cut the index (300 in 8 bits becomes 44), so
        // the vertex count must fit the width.
        const uint32_t index = value(i);
        switch (bits)
        {
        case 8:
            static_cast<uint8_t*>(out)[i] = static_cast<uint8_t>(index);
            break;
        case 16:
            static_cast<uint16_t*>(out)[i] = static_cast<uint16_t>(index);
            break;
        case 32:
            static_cast<uint32_t*>(out)[i] = index;
            break;
        default:
            return;
        }
    }
}
}  // namespace

void CGeometryGenerator::GenerateCircleXY(Point3* out, const Point3 centre, float radius, int count)
{
    GenerateCircle(out, centre, radius, count, [](const Point3& p) { return p; });
}

void CGeometryGenerator::GenerateCircleYZ(Point3* out, const Point3 centre, float radius, int count)
{
    // Turns the table's x into y and its y into z, which keeps the order of the points.
    GenerateCircle(out, centre, radius, count, [](const Point3& p) { return Point3(0.0f, p.x, p.y); });
}

void CGeometryGenerator::GenerateTexturedCircle(std::vector<Point3>& vertices, std::vector<Point2>& texCoords,
                                                std::vector<uint16_t>& indices, int segments, float innerRadius,
                                                float outerRadius, float textureLength)
{
    // Too few segments leave the three vectors as they were; they are not emptied.
    if (segments < 3)
        return;
    const auto n = static_cast<size_t>(segments);
    // One pair more than there are segments: the last pair lies on the first, up to rounding, but
    // carries u = textureLength instead of 0, so the texture does not run backwards across the
    // seam.
    vertices.resize(2 * n + 2);
    texCoords.resize(2 * n + 2);
    const float step = MathConstants::kTwoPiF / static_cast<float>(segments);
    const float textureStep = textureLength / static_cast<float>(segments);
    for (size_t k = 0; k <= n; ++k)
    {
        const float angle = step * static_cast<float>(k);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        vertices[2 * k] = Point3(c * innerRadius, s * innerRadius, 0.0f);
        vertices[2 * k + 1] = Point3(c * outerRadius, s * outerRadius, 0.0f);
        const float u = static_cast<float>(k) * textureStep;
        texCoords[2 * k] = Point2(u, 0.0f);
        texCoords[2 * k + 1] = Point2(u, 0.99f);  // the outer ring stays off the texture's last row
    }
    indices.resize(6 * n);
    for (size_t k = 0; k < n; ++k)
    {
        // Even numbers are inner vertices and odd ones outer. Segment 1 gives 2, 3, 5 and 2, 5, 4.
        // The highest index is 2n + 1, so 16 bits hold at most 32767 segments.
        const auto a = static_cast<uint16_t>(2 * k);
        const uint16_t cell[6] = {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 3),
                                  a, static_cast<uint16_t>(a + 3), static_cast<uint16_t>(a + 2)};
        std::copy(std::begin(cell), std::end(cell), indices.begin() + static_cast<std::ptrdiff_t>(6 * k));
    }
}

void CGeometryGenerator::GeneratePlane(unsigned int cellsX, unsigned int cellsZ, float cellSizeX, float cellSizeZ,
                                       Point3* vertices, unsigned int& vertexCount, void* indices,
                                       unsigned int& indexCount, unsigned int indexBits, const Point3* centre,
                                       Point3* bounds)
{
    // Set before any early return, so a first call without arrays can be used to size them. 2 x 3
    // cells need 3 x 4 = 12 vertices and 36 indices.
    vertexCount = (cellsX + 1) * (cellsZ + 1);
    indexCount = 6 * cellsX * cellsZ;
    float hx = static_cast<float>(cellsX) * cellSizeX / 2.0f;
    float hz = static_cast<float>(cellsZ) * cellSizeZ / 2.0f;
    float y = 0.0f;
    if (centre != nullptr)
    {
        // From here on hx and hz are the maximum corner, no longer half extents; the bounds and
        // the vertices are both measured back from it.
        hx += centre->x;
        y = centre->y;
        hz += centre->z;
    }
    if (bounds != nullptr)
    {
        bounds[0] = Point3(hx - static_cast<float>(cellsX) * cellSizeX, y, hz - static_cast<float>(cellsZ) * cellSizeZ);
        bounds[1] = Point3(hx, y, hz);
    }
    if (vertices == nullptr || indices == nullptr)
        return;
    const unsigned int row = cellsZ + 1;
    // Vertices run from the maximum corner downwards, with z changing fastest; vertex (i, j) is
    // number i * row + j, which the index formula below relies on.
    for (unsigned int i = 0; i <= cellsX; ++i)
        for (unsigned int j = 0; j <= cellsZ; ++j)
            vertices[i * row + j] = Point3(hx - static_cast<float>(i) * cellSizeX, y, hz - static_cast<float>(j) * cellSizeZ);
    // Each cell takes six indices. In a plane of 2 x 3 cells a row has 4 vertices, so cell 4 is
    // column 1, step 1, its first corner is 5, and it gives 5, 6, 9 and 6, 10, 9. With cellsZ = 0
    // there are no indices, so the division is not reached.
    WriteIndices(indices, indexBits, indexCount, [cellsZ, row](size_t n) {
        const auto cell = static_cast<unsigned int>(n / 6);
        const unsigned int a = (cell / cellsZ) * row + cell % cellsZ;
        const unsigned int corner[6] = {a, a + 1, a + row, a + 1, a + row + 1, a + row};
        return corner[n % 6];
    });
}

void CGeometryGenerator::GenerateBox(float width, float height, float depth, Point3* vertices,
                                     unsigned int& vertexCount, void* indices, unsigned int& indexCount,
                                     unsigned int indexBits, const Point3* centre, Point3* bounds)
{
    vertexCount = 8;
    indexCount = 36;
    const Point3 half(width / 2.0f, height / 2.0f, depth / 2.0f);
    // Counts and bounds are filled in even when no arrays are passed. The centre may be null,
    // which means the origin.
    if (bounds != nullptr)
    {
        const Point3 c = centre != nullptr ? *centre : Point3::Null;
        bounds[0] = c - half;
        bounds[1] = c + half;
    }
    if (vertices == nullptr || indices == nullptr)
        return;
    const float x = half.x;
    const float y = half.y;
    const float z = half.z;
    // This order is what kBoxTriangles refers to: 0 to 3 go around the +z face and 4 to 7 lie
    // behind them.
    const Point3 corners[8] = {Point3(-x, -y, z),  Point3(x, -y, z),  Point3(x, y, z),  Point3(-x, y, z),
                               Point3(-x, -y, -z), Point3(x, -y, -z), Point3(x, y, -z), Point3(-x, y, -z)};
    std::copy(std::begin(corners), std::end(corners), vertices);
    // Corner numbers end at 7, so each supported width holds them.
    WriteIndices(indices, indexBits, 36, [](size_t n) { return kBoxTriangles[n]; });
}

// Either vector may be null and is then skipped; a given one loses its old contents. Corners are
// repeated for each triangle, since one corner needs different texture coordinates on different
// faces.
void CGeometryGenerator::GenerateBox(std::vector<Point3>* vertices, std::vector<Point2>* texCoords,
                                     const Point3 halfExtents, const Point2 textureFirst, const Point2 textureSecond)
{
    if (texCoords != nullptr)
    {
        const Point2 t0(textureFirst.x, textureFirst.y);
        const Point2 t1(textureFirst.x, textureSecond.y);
        const Point2 t2(textureSecond.x, textureSecond.y);
        const Point2 t3(textureSecond.x, textureFirst.y);
        texCoords->clear();
        // The order must match kBoxFaces, where each face is listed as a, b, c, c, b, d. The first
        // face, 1, 0, 2, 2, 0, 3, thus gives corner 1 the coordinate t1, corner 0 t0, corner 2 t2
        // and corner 3 t3.
        for (int face = 0; face < 6; ++face)
            texCoords->insert(texCoords->end(), {t1, t0, t2, t2, t0, t3});
    }
    if (vertices != nullptr)
    {
        const float x = halfExtents.x;
        const float y = halfExtents.y;
        const float z = halfExtents.z;
        const Point3 corners[8] = {Point3(-x, -y, z),  Point3(-x, y, z),  Point3(x, y, z),  Point3(x, -y, z),
                                   Point3(-x, -y, -z), Point3(-x, y, -z), Point3(x, y, -z), Point3(x, -y, -z)};
        vertices->clear();
        for (uint8_t corner : kBoxFaces)
            vertices->push_back(corners[corner]);
    }
}
}  // namespace Library
