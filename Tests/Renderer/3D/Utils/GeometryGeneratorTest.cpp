/*
 * Calls the static functions of CGeometryGenerator and compares the points, texture coordinates,
 * indices and colours they produce with values worked out by hand. The functions write into arrays
 * or vectors that the caller owns. Where an array version is given null arrays, the tests use it
 * to ask for the counts alone, so that a caller can allocate and call again. The small shapes keep
 * every expected number traceable, and the index lists also pin the order of the corners, which
 * decides the facing of the triangles.
 */
#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Library::CGeometryGenerator;
using Library::Point2;
using Library::Point3;

// Allows 1e-5 on each component, for points whose coordinates are rounded on the way and need not
// match to the last bit.
void ExpectNear(const Point3& actual, const Point3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST(CGeometryGenerator, CirclesComeFromTheTables)
{
    Point3 four[4];
    CGeometryGenerator::GenerateCircleXY(four, Point3(1, 2, 3), 2.0f, 4);
    // The points start at +x and turn towards +y in quarter steps, so centre (1, 2, 3) and radius
    // 2 give (1 + 2, 2, 3), then (1, 2 + 2, 3). The z of the centre is kept.
    EXPECT_EQ(four[0], Point3(3, 2, 3));
    EXPECT_EQ(four[1], Point3(1, 4, 3));
    EXPECT_EQ(four[2], Point3(-1, 2, 3));
    EXPECT_EQ(four[3], Point3(1, 0, 3));

    Point3 eight[8];
    CGeometryGenerator::GenerateCircleYZ(eight, Point3::Null, 1.0f, 8);
    // In the YZ plane the start is +y and the turn goes towards +z. Eight points are 45 degrees
    // apart, hence 0.707107 for both coordinates of the second.
    EXPECT_EQ(eight[0], Point3(0, 1, 0));
    EXPECT_EQ(eight[1], Point3(0, 0.707107f, 0.707107f));
    EXPECT_EQ(eight[2], Point3(0, 0, 1));

    // A count of 0 must write nothing, so one point with a recognisable value is enough as the
    // target.
    Point3 untouched(9, 9, 9);
    CGeometryGenerator::GenerateCircleXY(&untouched, Point3::Null, 1.0f, 0);
    EXPECT_EQ(untouched, Point3(9, 9, 9));
}

TEST(CGeometryGenerator, TexturedRing)
{
    // The vector starts with one element so that a call that leaves it alone can be told from one
    // that clears it.
    std::vector<Point3> vertices{Point3(1, 1, 1)};
    std::vector<Point2> texCoords;
    std::vector<uint16_t> indices;
    CGeometryGenerator::GenerateTexturedCircle(vertices, texCoords, indices, 2, 1.0f, 2.0f, 1.0f);
    EXPECT_EQ(vertices.size(), 1u);  // fewer than 3 segments: untouched
    EXPECT_TRUE(indices.empty());

    // Three segments need 3 + 1 pairs of an inner and an outer vertex, which makes 8, and 3 * 6 =
    // 18 indices. The size of 8 also shows that the element from before was replaced, not kept in
    // front.
    CGeometryGenerator::GenerateTexturedCircle(vertices, texCoords, indices, 3, 1.0f, 2.0f, 3.0f);
    ASSERT_EQ(vertices.size(), 8u);
    ASSERT_EQ(indices.size(), 18u);
    // Even numbers are inner vertices and odd ones outer, so the first segment is the quad 0, 1,
    // 3, 2 cut along 0-3.
    EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 6), (std::vector<uint16_t>{0, 1, 3, 0, 3, 2}));
    ExpectNear(vertices[0], Point3(1, 0, 0));
    ExpectNear(vertices[1], Point3(2, 0, 0));
    ExpectNear(vertices[7], Point3(2, 0, 0));  // the last pair closes the ring
    EXPECT_EQ(texCoords[3], Point2(1.0f, 0.99f));
}

TEST(CGeometryGenerator, PlaneReportsItsSizesAndWritesBothArrays)
{
    unsigned int vertexCount = 0;
    unsigned int indexCount = 0;
    // With null arrays the call reports the sizes: (1 + 1) * (1 + 1) = 4 vertices and 1 * 1 * 6 =
    // 6 indices. The 16 is the index width in bits and has to agree with the element type of the
    // index array passed later.
    CGeometryGenerator::GeneratePlane(1, 1, 2.0f, 2.0f, nullptr, vertexCount, nullptr, indexCount, 16, nullptr,
                                      nullptr);
    EXPECT_EQ(vertexCount, 4u);
    EXPECT_EQ(indexCount, 6u);

    Point3 vertices[4];
    uint16_t indices[6];
    Point3 bounds[2];
    CGeometryGenerator::GeneratePlane(1, 1, 2.0f, 2.0f, vertices, vertexCount, indices, indexCount, 16, nullptr,
                                      bounds);
    // The plane lies in XZ around the origin. Both x and z run from +1 down to -1, with z changing
    // fastest.
    EXPECT_EQ(vertices[0], Point3(1, 0, 1));
    EXPECT_EQ(vertices[1], Point3(1, 0, -1));
    EXPECT_EQ(vertices[2], Point3(-1, 0, 1));
    EXPECT_EQ(vertices[3], Point3(-1, 0, -1));
    EXPECT_EQ(std::vector<uint16_t>(indices, indices + 6), (std::vector<uint16_t>{0, 1, 2, 1, 3, 2}));
    // The bounds are the smallest corner, then the largest.
    EXPECT_EQ(bounds[0], Point3(-1, 0, -1));
    EXPECT_EQ(bounds[1], Point3(1, 0, 1));

    uint32_t wide[24];
    Point3 grid[9];
    const Point3 centre(10, 5, 0);
    // The sizes are those of one cell, not of the plane: two cells of 1.0 span 2, so the first
    // vertex is the centre plus (1, 0, 1). A 2 x 2 plane has 9 vertices and 4 * 6 = 24 indices,
    // here 32 bits wide.
    CGeometryGenerator::GeneratePlane(2, 2, 1.0f, 1.0f, grid, vertexCount, wide, indexCount, 32, &centre, nullptr);
    EXPECT_EQ(grid[0], Point3(11, 5, 1));
    // Three cells of 6 indices come before it, hence the offset 18. Its corners are 4, 5, 7 and 8,
    // in the same pattern as 0, 1, 2, 3 above.
    EXPECT_EQ(std::vector<uint32_t>(wide + 18, wide + 24), (std::vector<uint32_t>{4, 5, 7, 5, 8, 7}));  // last cell
}

TEST(CGeometryGenerator, Boxes)
{
    Point3 corners[8];
    uint8_t indices[36];
    unsigned int vertexCount = 0;
    unsigned int indexCount = 0;
    Point3 bounds[2];
    const Point3 centre(5, 0, 0);
    // This version takes full edge lengths, so 2, 4, 6 gives corners at 1, 2 and 3 from the
    // origin. Centre x 5 then puts the bounds at 5 - 1 = 4 and 5 + 1 = 6.
    CGeometryGenerator::GenerateBox(2, 4, 6, corners, vertexCount, indices, indexCount, 8, &centre, bounds);
    EXPECT_EQ(vertexCount, 8u);
    EXPECT_EQ(indexCount, 36u);
    EXPECT_EQ(corners[0], Point3(-1, -2, 3));  // about the origin: the centre moves only the bounds
    EXPECT_EQ(corners[6], Point3(1, 2, -3));
    EXPECT_EQ(bounds[0], Point3(4, -2, -3));
    EXPECT_EQ(bounds[1], Point3(6, 2, 3));
    EXPECT_EQ(std::vector<uint8_t>(indices + 33, indices + 36), (std::vector<uint8_t>{4, 5, 1}));

    std::vector<Point3> vertices;
    std::vector<Point2> texCoords;
    // This version takes half extents, as 1 in x gives a vertex at -1, and writes 6 faces * 6
    // unindexed vertices. A texture corner can mix the two given points: (0, 0.5) has the x of the
    // first and the y of the second.
    CGeometryGenerator::GenerateBox(&vertices, &texCoords, Point3(1, 2, 3), Point2(0, 0), Point2(1, 0.5f));
    ASSERT_EQ(vertices.size(), 36u);
    ASSERT_EQ(texCoords.size(), 36u);
    EXPECT_EQ(vertices[0], Point3(-1, 2, 3));  // face (1, 0, 2, ...): corner 1 first
    EXPECT_EQ(texCoords[0], Point2(0, 0.5f));  // t1
    EXPECT_EQ(texCoords[5], Point2(1, 0));     // t3
}

TEST(CGeometryGenerator, GridsOfVerticesTexturesAndTriangles)
{
    std::vector<Point3> vertices;
    CGeometryGenerator::GenerateGridVertices(vertices, Point3(0, 0, 7), Point3(4, 2, 0), 2, 0);  // rows = columns
    ASSERT_EQ(vertices.size(), 9u);
    // Two columns over a width of 4 make steps of 2, and x changes fastest.
    EXPECT_EQ(vertices[1], Point3(2, 0, 7));
    EXPECT_EQ(vertices[8], Point3(4, 2, 7));

    std::vector<Point2> texCoords;
    CGeometryGenerator::GenerateGridTexCoords(texCoords, Point2(0, 0), Point2(1, 1), 1, 1, /*flipRows=*/true, false);
    EXPECT_EQ(texCoords, (std::vector<Point2>{Point2(0, 1), Point2(1, 1), Point2(0, 0), Point2(1, 0)}));
    CGeometryGenerator::GenerateGridTexCoords(texCoords, Point2(-1, 0), Point2(2, 1), 1, 1, false, /*clamp=*/true);
    EXPECT_EQ(texCoords[0], Point2(0, 0));
    EXPECT_EQ(texCoords[1], Point2(1, 0));

    int count = 0;
    // With no output array the call gives the count alone, (3 + 1) * (2 + 1) = 12.
    CGeometryGenerator::GenerateGridTexCoords(&count, nullptr, 0, Point2(0, 0), Point2(1, 1), 3, 2, false, false);
    EXPECT_EQ(count, 12);
    // Into interleaved records of 16 bytes, the texture coordinate first.
    struct Record
    {
        Point2 texCoord;
        float pad[2];
    } records[4] = {};
    CGeometryGenerator::GenerateGridTexCoords(nullptr, &records[0].texCoord, sizeof(Record), Point2(0, 0),
                                              Point2(1, 1), 1, 1, false, false);
    // Coordinates packed without regard to the stride would fill the first two records and leave
    // this one zero.
    EXPECT_EQ(records[3].texCoord, Point2(1, 1));
    EXPECT_EQ(records[3].pad[0], 0.0f);

    std::vector<uint16_t> indices;
    CGeometryGenerator::GenerateGridIndicesTriangles(indices, 2, 1, false);
    // A row has 2 + 1 vertices, so the vertex below 0 is 3. In the second call the last flag swaps
    // two corners of each triangle: 0, 1, 2 becomes 0, 2, 1.
    EXPECT_EQ(indices, (std::vector<uint16_t>{0, 1, 3, 3, 1, 4, 1, 2, 4, 4, 2, 5}));
    CGeometryGenerator::GenerateGridIndicesTriangles(indices, 1, 1, true);
    EXPECT_EQ(indices, (std::vector<uint16_t>{0, 2, 1, 2, 3, 1}));
}

TEST(CGeometryGenerator, GridsWithoutCellsAreEmpty)
{
    std::vector<Point3> vertices{Point3(1, 1, 1)};
    CGeometryGenerator::GenerateGridVertices(vertices, Point3::Null, Point3::One, -3, 2);
    EXPECT_TRUE(vertices.empty());
    CGeometryGenerator::GenerateGridVertices(vertices, Point3::Null, Point3::One, 0, 0);
    EXPECT_TRUE(vertices.empty());
    std::vector<uint16_t> indices{1};
    CGeometryGenerator::GenerateGridIndicesTriangles(indices, -2, -2, false);  // -2 x -2 would multiply to 24
    EXPECT_TRUE(indices.empty());
    std::vector<Point2> texCoords{Point2(1, 1)};
    // Zero rows mean no cells here, whereas GenerateGridVertices takes 0 rows as the number of
    // columns.
    CGeometryGenerator::GenerateGridTexCoords(texCoords, Point2::Null, Point2::One, 4, 0, false, false);
    EXPECT_TRUE(texCoords.empty());
}

TEST(CGeometryGenerator, VertexTransforms)
{
    std::vector<Point3> vertices{Point3(1, 2, 3)};
    CGeometryGenerator::VerticesXYtoXnZ(vertices);
    // The mapping is (x, y, z) to (x, z, -y), so the old y of 2 ends up as z = -2.
    EXPECT_EQ(vertices[0], Point3(1, 3, -2));

    // Here x is a longitude and y a latitude in degrees. The z of 5 does not add to the radius:
    // the first point lands at 10, not 15.
    std::vector<Point3> globe{Point3(0, 0, 5), Point3(0.5f, 45, 0)};
    CGeometryGenerator::VerticesToGlobe(globe, 10.0f, 2.0f);  // the scale makes (1, 90) degrees: the north pole
    ExpectNear(globe[0], Point3(0, 0, 10));
    EXPECT_NEAR(globe[1].y, 10.0f, 1e-4);
}

TEST(CGeometryGenerator, GreyLevelsFromTheLight)
{
    std::vector<uint32_t> colours;
    const std::vector<Point3> normals{Point3(0, 1, 0), Point3(0, -1, 0), Point3(1, 0, 0)};
    CGeometryGenerator::GenerateColorsByLight(colours, normals, Point3(0, -3, 0), 0.0f, 1.0f, 1.0f);
    // The light points down, so the normal facing up is fully lit. The one facing away and the one
    // at a right angle both end at the lower bound 0, black with opaque alpha.
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xFFFFFFFFu, 0xFF000000u, 0xFF000000u}));

    CGeometryGenerator::GenerateColorsByLight(colours, {Point3(0, 1, 0)}, Point3(0, -1, 0), 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xFF7F7F7Fu}));  // bounded at half
}

TEST(CGeometryGenerator, TexturedSphere)
{
    std::vector<Point3> vertices;
    std::vector<Point2> texCoords;
    std::vector<uint16_t> indices;
    CGeometryGenerator::GenerateTexturedSphere(vertices, texCoords, indices, 2, 1, 3.0f, false, 1.0f);
    // One stack and two slices make 2 rows of 3 vertices. The pole is repeated in every column,
    // which lets each copy have its own texture coordinate.
    ASSERT_EQ(vertices.size(), 6u);
    ASSERT_EQ(indices.size(), 12u);
    for (int j = 0; j < 3; ++j)
        ExpectNear(vertices[j], Point3(0, 3, 0));  // row 0 is the top pole
    EXPECT_NEAR(vertices[3].y, -3.0f, 1e-5);
    EXPECT_EQ(texCoords[4], Point2(0.5f, 0.0f));
    EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 6), (std::vector<uint16_t>{0, 1, 3, 1, 4, 3}));

    // Half a sphere of 4 slices: the equator row has its ring radius, column 0 starts at -z.
    CGeometryGenerator::GenerateTexturedSphere(vertices, texCoords, indices, 4, 1, 1.0f, true, 0.5f);
    ExpectNear(vertices[5], Point3(0, 0, -1));
    ExpectNear(vertices[9], Point3(0, 0, -1));  // the seam repeats column 0
    // The flag set in this call reverses the triangles: without it the first cell would read 0, 1,
    // 5, 1, 6, 5.
    EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 6), (std::vector<uint16_t>{0, 5, 1, 1, 5, 6}));

    // Starting at -1 shows that both counts are really written.
    int vertexCount = -1;
    int indexCount = -1;
    CGeometryGenerator::GenerateTexturedSphere(&vertexCount, &indexCount, nullptr, nullptr, nullptr, 36, 18, 1.0f,
                                               true, 1.0f);
    EXPECT_EQ(vertexCount, 19 * 37);
    EXPECT_EQ(indexCount, 6 * 36 * 18);
    vertices.clear();
    CGeometryGenerator::GenerateTexturedSphere(vertices, texCoords, indices, 1, 1, 1.0f, false, 1.0f);
    EXPECT_TRUE(vertices.empty());  // fewer than 2 slices: nothing
}
}  // namespace
