#pragma once

#include "MapReader/Source/MapReader/Areas/IAreaGeometry.h"

namespace MapReader
{
// The lists of a mesh: its vertices, and three indices per triangle.
struct AreaMeshLists
{
    std::vector<Library::LONGPOSITION> vertices;
    std::vector<uint16_t> indices;
};

// A mesh of one area kind, built by the geometry reader and immutable once handed out.
class CAreaGeometry : public IAreaGeometry
{
public:
    // The most vertices that 16-bit indices can name.
    static constexpr size_t kMaxVertices = 65536;

    CAreaGeometry() = default;
    explicit CAreaGeometry(EAreaType type) : m_type(type) {}

    EAreaType GetAreaType() const override { return m_type; }
    const std::vector<Library::LONGPOSITION>& GetVertices() const override { return m_lists.vertices; }
    const std::vector<uint16_t>& GetIndices() const override { return m_lists.indices; }
    // The lists for the reader that fills them, before the mesh is handed out.
    AreaMeshLists& Lists() { return m_lists; }

private:
    EAreaType m_type = 0;
    AreaMeshLists m_lists;
};
}  // namespace MapReader
