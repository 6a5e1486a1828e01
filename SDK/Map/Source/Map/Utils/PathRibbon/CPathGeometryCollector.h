#pragma once

#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include "Library/Source/Math/Point2.h"

#include <array>
#include <cstdint>
#include <vector>

// The writer of a path ribbon's triangle strip: it appends pairs of vertices (across the path, x and y of the
// builder's plane into scene x and z) and their 16-bit strip indices to the vectors of a vertex buffer's streams,
// and the half discs of round caps.
//
//   CPathGeometryCollector strip(vertices, indices);
//   strip.AddPointsPair(left, right, v, 0.0f, 1.0f, CPathGeometryCollector::PgPlain);
class CPathGeometryCollector
{
public:
    using TVertex = Renderer::CVB_P3T2::TData0;

    // Strip breaks: an index repeated makes degenerate triangles, so a pair repeating its second index followed by
    // one repeating its first starts a separate piece of strip.
    enum EPathGeometryCollectorType : int32_t
    {
        PgPlain = 0,
        PgRepeatFirst = 1,
        PgRepeatSecond = 2,
    };

    CPathGeometryCollector(std::vector<TVertex>& vertices, std::vector<uint16_t>& indices)
        : m_pVertices(&vertices), m_pIndices(&indices)
    {
    }

    // a with texture (ua, v), b with (ub, v).
    void AddPointsPair(const Library::Point2& a, const Library::Point2& b, float v, float ua, float ub,
                       EPathGeometryCollectorType type);
    // A half disc around the centre, bulging towards the point, from the side +normal to -normal: ten pairs of a
    // rim point and the centre (the cap before a path's first point)...
    void AddRoundBegin(const Library::Point2& centre, const Library::Point2& towards, const Library::Point2& normal,
                       const Library::Point2& halfWidth, float v);
    // ...or of the centre and a rim point (the cap after its last point).
    void AddRoundEnd(const Library::Point2& centre, const Library::Point2& towards, const Library::Point2& normal,
                     const Library::Point2& halfWidth, float v);

private:
    // Eight sectors of 22.5 degrees, the middle point twice.
    static std::array<Library::Point2, 10> Rim(const Library::Point2& centre, const Library::Point2& towards,
                                               const Library::Point2& normal, const Library::Point2& halfWidth);
    static float RimU(size_t rimPoint) { return rimPoint < 5 ? 1.0f : 0.0f; }

    uint16_t Append(const Library::Point2& point, float u, float v);

    std::vector<TVertex>* m_pVertices;
    std::vector<uint16_t>* m_pIndices;
};
