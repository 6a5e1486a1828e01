// Grids, spheres, the vertex transforms and the grey levels.
#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"

#include "Library/Source/Math/CMath.h"
#include "Library/Source/Math/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace Library
{
namespace
{
// Rows below 1 mean a square grid.
int RowsOf(int columns, int rows)
{
    // Columns is not checked here, so callers test both counts after this call: columns 0 with
    // rows 0 comes back as 0 and is then rejected.
    return rows < 1 ? columns : rows;
}

size_t GridPoints(int columns, int rows)
{
    // A run of n cells has n + 1 grid lines: 4 columns by 2 rows give 5 * 3 = 15 points.
    return static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1);
}

// The six indices of cell a of a grid W vertices wide.
void CellIndices(uint16_t* out, int a, int w, bool reverse)
{
    // Both orders cut the cell along the diagonal from a + 1 to a + w; backward swaps the last two
    // corners of each triangle, which turns its facing. For a = 0 and w = 3, forward is 0 1 3, 3 1
    // 4 and backward is 0 3 1, 3 4 1.
    const int forward[6] = {a, a + 1, a + w, a + w, a + 1, a + w + 1};
    const int backward[6] = {a, a + w, a + 1, a + w, a + w + 1, a + 1};
    const int* cell = reverse ? backward : forward;
    for (int k = 0; k < 6; ++k)
        out[k] = static_cast<uint16_t>(cell[k]);
}
}  // namespace

// Points are stored row by row, columns + 1 to a row, the layout the texture coordinates and
// indices below also use. The whole grid lies at first.z; second.z is not read.
void CGeometryGenerator::GenerateGridVertices(std::vector<Point3>& vertices, const Point3 first, const Point3 second,
                                              int columns, int rows)
{
    rows = RowsOf(columns, rows);
    // Cleared before the size check, so a rejected size gives an empty array and not the previous
    // grid.
    vertices.clear();
    if (columns < 1 || rows < 1)
        return;
    vertices.resize(GridPoints(columns, rows));
    for (int r = 0; r <= rows; ++r)
    {
        // The fraction is formed before it is scaled: row 1 of 4 between y = 0 and y = 10 gives
        // 0.25 * 10 = 2.5, and the last row has a fraction of exactly 1.
        const float y = first.y + static_cast<float>(r) / static_cast<float>(rows) * (second.y - first.y);
        for (int c = 0; c <= columns; ++c)
            vertices[static_cast<size_t>(r * (columns + 1) + c)] =
                Point3(first.x + static_cast<float>(c) / static_cast<float>(columns) * (second.x - first.x), y, first.z);
    }
}

// A row count below 1 gives an empty array here, so a square grid needs its row count spelled out.
void CGeometryGenerator::GenerateGridTexCoords(std::vector<Point2>& texCoords, const Point2 first,
                                               const Point2 second, int columns, int rows, bool flipRows, bool clamp)
{
    texCoords.clear();
    if (columns < 1 || rows < 1)
        return;
    texCoords.resize(GridPoints(columns, rows));
    GenerateGridTexCoords(nullptr, texCoords.data(), sizeof(Point2), first, second, columns, rows, flipRows, clamp);
}

// Works in one of two modes. With count given, it only stores the number of points and out is not
// touched; with count null, it writes that many entries, so out must have room for them.
void CGeometryGenerator::GenerateGridTexCoords(int* count, Point2* out, unsigned int stride, const Point2 first,
                                               const Point2 second, int columns, int rows, bool flipRows, bool clamp)
{
    if (count != nullptr)
    {
        *count = columns < 1 || rows < 1 ? 0 : static_cast<int>(GridPoints(columns, rows));
        return;
    }
    if (columns < 1 || rows < 1)
        return;
    // The stride is in bytes, which lets the coordinates be written into interleaved vertices; 0
    // means tightly packed.
    const size_t step = stride != 0 ? stride : sizeof(Point2);
    auto* entry = reinterpret_cast<uint8_t*>(out);
    const float du = second.x - first.x;
    const float dv = second.y - first.y;
    // Without clamp, values outside 0 to 1 are kept, as a repeating texture needs.
    const auto fit = [clamp](float value) { return clamp ? std::clamp(value, 0.0f, 1.0f) : value; };
    for (int r = 0; r <= rows; ++r)
    {
        float t = static_cast<float>(r) / static_cast<float>(rows);
        // Flipping gives row 0 second.y and the last row first.y: with 4 rows from 0 to 1, row 1
        // gets 0.75 instead of 0.25.
        if (flipRows)
            t = 1.0f - t;
        // The entry pointer is not reset for a new row, so the rows follow each other without a
        // gap.
        for (int c = 0; c <= columns; ++c, entry += step)
        {
            const float u = first.x + static_cast<float>(c) / static_cast<float>(columns) * du;
            *reinterpret_cast<Point2*>(entry) = Point2(fit(u), fit(first.y + t * dv));
        }
    }
}

// Writes six indices a cell for vertices laid out by GenerateGridVertices with the same counts.
// The indices are 16 bits wide, so the grid may have at most 65536 points, for example 255 by 255
// cells.
void CGeometryGenerator::GenerateGridIndicesTriangles(std::vector<uint16_t>& indices, int columns, int rows,
                                                      bool reverseWinding)
{
    rows = RowsOf(columns, rows);
    indices.clear();
    if (columns < 1 || rows < 1)
        return;
    indices.resize(6 * static_cast<size_t>(columns) * static_cast<size_t>(rows));
    const int w = columns + 1;
    uint16_t* out = indices.data();
    // The loops run over cells, not points, and so stop one short of the last row and column. A 2
    // by 1 grid has w = 3 and cells 0 and 1; the second gives 1 2 4, 4 2 5.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c, out += 6)
            CellIndices(out, r * w + c, w, reverseWinding);
}

// This is a quarter turn about the x axis, not a mirroring, so triangle winding stays valid: (1,
// 2, 3) becomes (1, 3, -2), and a normal along +z ends up along +y.
void CGeometryGenerator::VerticesXYtoXnZ(std::vector<Point3>& vertices)
{
    for (Point3& v : vertices)
        v = Point3(v.x, v.z, -v.y);
}

void CGeometryGenerator::VerticesToGlobe(std::vector<Point3>& vertices, float radius, float scale)
{
    // Only x and y are used, scaled to the units GeoTo3d takes; the z of the input is lost.
    for (Point3& v : vertices)
        v = CMath::GeoTo3d(Point2(v.x * scale, v.y * scale)) * radius;
}

void CGeometryGenerator::GenerateColorsByLight(std::vector<uint32_t>& colours, const std::vector<Point3>& normals,
                                               const Point3 light, float lowerBound, float upperBound, float factor)
{
    float length = light.Length();
    // A zero light vector would divide by zero. With length 1 it stays zero, and each dot product
    // is 0 before clamping.
    if (length == 0.0f)
        length = 1.0f;
    const Point3 l = light / length;
    colours.resize(normals.size());
    for (size_t i = 0; i < normals.size(); ++i)
    {
        // The light vector points the way the light travels, so a unit normal facing against it
        // gives 1. The lower bound must not exceed the upper one, as std::clamp requires.
        float d = std::clamp(-normals[i].Dot(l), lowerBound, upperBound);
        CMath::MultiplyInsideRange(d, 0.0f, 1.0f, factor);
        const uint32_t grey = static_cast<uint32_t>(static_cast<int32_t>(d * 255.0f)) & 0xFFu;
        // The multiplication copies the grey into all three colour bytes under full alpha: a final
        // d of 0.5 truncates to 127, or 0x7F, and gives 0xFF7F7F7F.
        colours[i] = 0xFF000000u + grey * 0x10101u;
    }
}

// Calls the pointer overload twice, first for the counts and then to fill arrays of that size, so
// both calls must get the same parameters.
void CGeometryGenerator::GenerateTexturedSphere(std::vector<Point3>& vertices, std::vector<Point2>& texCoords,
                                                std::vector<uint16_t>& indices, int slices, int stacks, float radius,
                                                bool reverseWinding, float arc)
{
    int vertexCount = 0;
    int indexCount = 0;
    GenerateTexturedSphere(&vertexCount, &indexCount, nullptr, nullptr, nullptr, slices, stacks, radius,
                           reverseWinding, arc);
    // The counting call stores nothing when it rejects its parameters, so a count still at 0 means
    // failure; the caller's arrays then keep their contents.
    if (vertexCount == 0)
        return;
    vertices.resize(static_cast<size_t>(vertexCount));
    texCoords.resize(static_cast<size_t>(vertexCount));
    indices.resize(static_cast<size_t>(indexCount));
    GenerateTexturedSphere(nullptr, nullptr, vertices.data(), texCoords.data(), indices.data(), slices, stacks, radius,
                           reverseWinding, arc);
}

void CGeometryGenerator::GenerateTexturedSphere(int* vertexCount, int* indexCount, Point3* vertices,
                                                Point2* texCoords, uint16_t* indices, int slices, int stacks,
                                                float radius, bool reverseWinding, float arc)
{
    if (slices < 2 || stacks < 1 || radius < 0.0f || arc <= 0.0f)
        return;
    const int w = slices + 1;
    // Counting needs both pointers. Otherwise the call writes, and vertices and indices must be
    // valid; texCoords alone may be null.
    if (vertexCount != nullptr && indexCount != nullptr)
    {
        *vertexCount = (stacks + 1) * w;
        *indexCount = 6 * slices * stacks;
        return;
    }
    // One sine and cosine a column and a row: 2 (slices + stacks + 2) calls for the whole sphere.
    std::vector<float> sinTheta(static_cast<size_t>(w));
    std::vector<float> cosTheta(static_cast<size_t>(w));
    for (int j = 0; j <= slices; ++j)
    {
        const float theta = 2.0f * static_cast<float>(j) * MathConstants::kPiF / static_cast<float>(slices);
        sinTheta[static_cast<size_t>(j)] = std::sin(theta);
        cosTheta[static_cast<size_t>(j)] = std::cos(theta);
    }
    for (int i = 0; i <= stacks; ++i)
    {
        // phi starts at the +y pole. An arc of 1 reaches the opposite pole, 0.5 stops at the
        // equator.
        const float phi = static_cast<float>(i) * MathConstants::kPiF / static_cast<float>(stacks) * arc;
        const float ring = radius * std::sin(phi);
        const float height = radius * std::cos(phi);
        for (int j = 0; j <= slices; ++j)
        {
            // Column 0 starts half a turn away from +z; column slices repeats it for the texture seam.
            const auto k = static_cast<size_t>((j + slices / 2) % slices);
            // With 8 slices, columns 0 and 8 both read entry 4, where theta is pi, so the two ends
            // of a ring match exactly.
            vertices[i * w + j] = Point3(ring * sinTheta[k], height, ring * cosTheta[k]);
            // v falls from 1 on the first ring to 0 on the last, whatever the arc.
            if (texCoords != nullptr)
                texCoords[i * w + j] = Point2(static_cast<float>(j) / static_cast<float>(slices),
                                              1.0f - static_cast<float>(i) / static_cast<float>(stacks));
        }
    }
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j, indices += 6)
        {
            const int a = i * w + j;
            // These are the triangles and winding of CellIndices; only the corner that starts the
            // second triangle differs. On the first ring a and a + 1 coincide at the pole, so the
            // first triangle there has no area.
            const int forward[6] = {a, a + 1, a + w, a + 1, a + w + 1, a + w};
            const int backward[6] = {a, a + w, a + 1, a + 1, a + w, a + w + 1};
            const int* cell = reverseWinding ? backward : forward;
            for (int k = 0; k < 6; ++k)
                indices[k] = static_cast<uint16_t>(cell[k]);
        }
}
}  // namespace Library
