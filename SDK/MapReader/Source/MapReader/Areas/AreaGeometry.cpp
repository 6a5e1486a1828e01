#include "MapReader/Source/MapReader/Areas/AreaGeometry.h"

#include <utility>

namespace MapReader
{
CAreaGeometry::CAreaGeometry(EAreaType type, std::vector<Library::LONGPOSITION>&& vertices,
                             std::vector<uint16_t>&& indices)
    : m_type(type), m_vertices(std::move(vertices)), m_indices(std::move(indices))
{
}

void CAreaGeometry::AddGeometry(std::vector<Library::LONGPOSITION>&& vertices, std::vector<uint16_t>&& indices)
{
    const size_t offset = m_vertices.size();
    // Past this, the moved indices would wrap onto other vertices.
    if (vertices.size() > kMaxVertices - offset)
        throw corrupt_mesh("area mesh: more vertices than a mesh can index");
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.reserve(m_indices.size() + indices.size());
    for (const uint16_t index : indices)
        m_indices.push_back(static_cast<uint16_t>(index + offset));
}
}  // namespace MapReader
