/*
 * Thins a path to planar points, lets CLineGenerator lay the arrow's body through a TriStrip, then
 * appends the head to the same strip. The head is built from the last cross-section, which is read
 * back by the index count, so both lists must be equally long on entry. Each added vertex brings
 * one index, which keeps them in step.
 */
#include "Map/Source/Map/Utils/ArrowGeometry/C3DMapGeometryGenerator.h"

#include "Map/Source/Map/Utils/ArrowGeometry/CLineGenerator.h"
#include "Map/Source/Map/Utils/ArrowGeometry/TriStrip.h"

#include "Map/Source/Map/Objects/Styles/ArrowStyle.h"

namespace Map
{
namespace
{
// Squared distance below which a path point adds nothing to the outline.
constexpr float kSamePoint = 0.001f;

void AppendVertex(const Library::Point3& vertex, std::vector<Library::Point3>& vertices, std::vector<uint16_t>& indices)
{
    vertices.push_back(vertex);
    indices.push_back(static_cast<uint16_t>(vertices.size() - 1));
}
}  // namespace

void C3DMapGeometryGenerator::Generate(const std::vector<Library::Point3>& path, const ArrowStyle& style,
                                       std::vector<Library::Point3>& vertices, std::vector<uint16_t>& indices)
{
    if (path.size() < 2)
        return;
    const float width = style.mWidth;
    std::vector<Library::Point2> planar{{path.front().x, path.front().z}};
    Library::Point3 kept = path.front();
    for (size_t i = 1; i + 1 < path.size(); ++i)
    {
        // Measured from the last kept point, so small steps add up: with points 0.02 apart the
        // first is dropped (0.0004) and the second kept (0.0016).
        if ((path[i] - kept).LengthSquared() < kSamePoint)
            continue;
        planar.emplace_back(path[i].x, path[i].z);
        kept = path[i];
    }
    planar.emplace_back(path.back().x, path.back().z);

    TriStrip strip(vertices, nullptr, indices, 1.0f / width);
    CLineGenerator::GeneratePoints(planar, width * 0.5f, strip, 0.0f);

    const Library::Point3 left = vertices[indices.size() - 2];
    const Library::Point3 right = vertices[indices.size() - 1];
    // Its length is one body width and it points to the -normal side, so (-across.z, across.x) in
    // the plane is the direction of travel.
    const Library::Point3 across = left - right;
    AppendVertex(left + across * style.mLeft, vertices, indices);
    AppendVertex(right - across * style.mRight, vertices, indices);
    AppendVertex((left + right) / 2.0f + Library::Point3(-across.z, 0.0f, across.x) * style.mForward, vertices,
                 indices);
}
}  // namespace Map
