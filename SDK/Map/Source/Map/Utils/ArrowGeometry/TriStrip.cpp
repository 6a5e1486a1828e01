/*
 * Grows a triangle strip pair by pair, optionally with texture coordinates. From its second pair
 * on, Add first repeats the previous pair and then appends the new one, so n pairs make 4n - 2
 * vertices, 10 for three. Texture coordinates are looked up by vertex number, so a texture list
 * must be as long as the vertex list on entry.
 */
#include "Map/Source/Map/Utils/ArrowGeometry/TriStrip.h"

#include <cmath>

namespace Map
{
namespace
{
Library::Point2 Planar(const Library::Point3& vertex)
{
    return {vertex.x, vertex.z};
}
}  // namespace

TriStrip::TriStrip(std::vector<Library::Point3>& vertices, std::vector<Library::Point2>* textureCoordinates,
                   std::vector<uint16_t>& indices, float textureScale)
    : m_Vertices(vertices), m_pTextureCoordinates(textureCoordinates), m_Indices(indices),
      m_fTextureScale(textureScale), m_nStart(vertices.size())
{
}

void TriStrip::Append(const Library::Point3& vertex)
{
    m_Vertices.push_back(vertex);
    m_Indices.push_back(static_cast<uint16_t>(m_Vertices.size() - 1));
}

void TriStrip::Add(const Library::Point2& a, const Library::Point2& b)
{
    const size_t n = m_Vertices.size();
    // Counting from m_nStart keeps the first pair from being linked to geometry already in the
    // list.
    if (n - m_nStart >= 2)
    {
        // Held by value, because the first Append may reallocate the list before the second vertex
        // is used.
        const Library::Point3 first = m_Vertices[n - 2];
        const Library::Point3 second = m_Vertices[n - 1];
        Append(first);
        Append(second);
        if (m_pTextureCoordinates != nullptr)
        {
            std::vector<Library::Point2>& uv = *m_pTextureCoordinates;
            const float midV = (uv[n - 2].y + uv[n - 1].y) / 2.0f;
            const Library::Point2 mid = (Planar(first) + Planar(second)) / 2.0f;
            const Library::Point2 along = (a + b) / 2.0f - mid;
            // Coinciding middles: the copies keep the middle's v.
            const float length = along.Length();
            const Library::Point2 direction = length > 0.0f ? along / length : Library::Point2(0.0f, 0.0f);
            // The copies get v anew for the coming piece: the middle's v plus the edge's lead
            // along the new direction. For a section square to that direction the lead is 0 and
            // both copies get midV.
            uv.emplace_back(0.0f, midV + (Planar(first) - mid).Dot(direction) * m_fTextureScale);
            uv.emplace_back(1.0f, midV + (Planar(second) - mid).Dot(direction) * m_fTextureScale);
        }
    }
    const size_t before = m_Vertices.size();
    Append(Library::Point3(a.x, 0.0f, a.y));
    Append(Library::Point3(b.x, 0.0f, b.y));
    if (m_pTextureCoordinates == nullptr)
        return;
    std::vector<Library::Point2>& uv = *m_pTextureCoordinates;
    if (before < 2)
    {
        uv.emplace_back(0.0f, 0.0f);
        uv.emplace_back(1.0f, 0.0f);
        return;
    }
    // From the second pair on these are the copies just added, so v continues from their adjusted
    // values.
    const Library::Point2 previousA = Planar(m_Vertices[before - 2]);
    const Library::Point2 previousB = Planar(m_Vertices[before - 1]);
    const float vA = uv[before - 2].y;
    const float vB = uv[before - 1].y;
    uv.emplace_back(0.0f, vA + (a - previousA).Length() * m_fTextureScale);
    uv.emplace_back(1.0f, vB + (b - previousB).Length() * m_fTextureScale);
}
}  // namespace Map
