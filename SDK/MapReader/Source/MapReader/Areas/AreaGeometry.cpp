/*
 * Builds a mesh of one area kind by taking over the caller's vertex and index buffers without
 * copying.
 */
#include "MapReader/Source/MapReader/Areas/AreaGeometry.h"

#include <utility>

namespace MapReader
{
CAreaGeometry::CAreaGeometry(EAreaType type, std::vector<Library::LONGPOSITION>&& vertices,
                             std::vector<uint16_t>&& indices)
    : m_type(type), m_vertices(std::move(vertices)), m_indices(std::move(indices))
{
}
}  // namespace MapReader
