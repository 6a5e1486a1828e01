#pragma once

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstdint>
#include <vector>

namespace Library
{
// Simple meshes for debug drawing, the globe, the space background, the atmosphere, the sky and the terrain:
// circles, a textured ring, a plane, boxes, regular grids, textured spheres, grey levels from a light direction,
// and two vertex transforms. Keeps no state and draws nothing: callers copy the results into vertex streams.
//
//   std::vector<Library::Point3> vertices;
//   std::vector<Library::Point2> texCoords;
//   std::vector<uint16_t> indices;
//   Library::CGeometryGenerator::GenerateTexturedSphere(vertices, texCoords, indices, 36, 18, radius,
//                                                        /*reverseWinding=*/true, 1.0f);
//
// The vector forms size their vectors exactly; the raw forms write into memory the caller sized (some answer a
// size query first). Indices are 16 bits unless a width is given: meshes stay below 65536 vertices. A grid with
// fewer than one column or row is empty.
class CGeometryGenerator
{
public:
    CGeometryGenerator() = delete;

    // count points of the 4-point table when count is 4, else of the 8-point table (at most 8): XY circles start
    // on +x towards +y, YZ circles on +y towards +z.
    static void GenerateCircleXY(Point3* out, const Point3 centre, float radius, int count);
    static void GenerateCircleYZ(Point3* out, const Point3 centre, float radius, int count);
    // A flat ring of segments (at least 3) between the radii; texture u runs along it, v is 0 inside and 0.99
    // outside.
    static void GenerateTexturedCircle(std::vector<Point3>& vertices, std::vector<Point2>& texCoords,
                                       std::vector<uint16_t>& indices, int segments, float innerRadius,
                                       float outerRadius, float textureLength);
    // A horizontal plane of cellsX x cellsZ cells; the counts are always stored, the arrays written only when both
    // are given, in indices of indexBits (8, 16 or 32) bits. bounds receives the minimum and maximum corner.
    static void GeneratePlane(unsigned int cellsX, unsigned int cellsZ, float cellSizeX, float cellSizeZ,
                              Point3* vertices, unsigned int& vertexCount, void* indices, unsigned int& indexCount,
                              unsigned int indexBits, const Point3* centre, Point3* bounds);
    // 8 corners about the origin and 36 indices; the centre only moves the bounds. Reports 8 and 36.
    static void GenerateBox(float width, float height, float depth, Point3* vertices, unsigned int& vertexCount,
                            void* indices, unsigned int& indexCount, unsigned int indexBits, const Point3* centre,
                            Point3* bounds);
    // An unindexed list of 36 vertices with half extents as given, texture coordinates between the two corners.
    static void GenerateBox(std::vector<Point3>* vertices, std::vector<Point2>* texCoords, const Point3 halfExtents,
                            const Point2 textureFirst, const Point2 textureSecond);
    // (rows + 1)(columns + 1) vertices from the first to the second corner, x along the columns, y along the rows,
    // z the first corner's; rows below 1 mean rows = columns.
    static void GenerateGridVertices(std::vector<Point3>& vertices, const Point3 first, const Point3 second,
                                     int columns, int rows);
    static void GenerateGridTexCoords(std::vector<Point2>& texCoords, const Point2 first, const Point2 second,
                                      int columns, int rows, bool flipRows, bool clamp);
    // With a count pointer only the count is stored; stride in bytes between entries, 0 for 8.
    static void GenerateGridTexCoords(int* count, Point2* out, unsigned int stride, const Point2 first,
                                      const Point2 second, int columns, int rows, bool flipRows, bool clamp);
    // Two triangles a cell, cells in row order; rows below 1 mean rows = columns.
    static void GenerateGridIndicesTriangles(std::vector<uint16_t>& indices, int columns, int rows,
                                             bool reverseWinding);
    // (x, y, z) becomes (x, z, -y): a mesh in the XY plane turned into the XZ plane.
    static void VerticesXYtoXnZ(std::vector<Point3>& vertices);
    // x and y, times scale, are longitude and latitude in degrees; the vertex goes onto a sphere of the radius.
    static void VerticesToGlobe(std::vector<Point3>& vertices, float radius, float scale);
    // One opaque grey a normal: the light's brightness on it, bounded and scaled.
    static void GenerateColorsByLight(std::vector<uint32_t>& colours, const std::vector<Point3>& normals,
                                      const Point3 light, float lowerBound, float upperBound, float factor);
    // slices (at least 2) around +y and stacks (at least 1) from the top pole down through the arc (1 to the other
    // pole, 0.5 the upper half); column slices repeats column 0 for the texture seam.
    static void GenerateTexturedSphere(std::vector<Point3>& vertices, std::vector<Point2>& texCoords,
                                       std::vector<uint16_t>& indices, int slices, int stacks, float radius,
                                       bool reverseWinding, float arc);
    // With both count pointers only the counts are stored; texCoords may be null.
    static void GenerateTexturedSphere(int* vertexCount, int* indexCount, Point3* vertices, Point2* texCoords,
                                       uint16_t* indices, int slices, int stacks, float radius, bool reverseWinding,
                                       float arc);
};
}  // namespace Library
