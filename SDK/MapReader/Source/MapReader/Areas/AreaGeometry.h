#pragma once

#include "MapReader/Source/MapReader/Areas/IAreaGeometry.h"

namespace MapReader
{
// A mesh of one area kind, built by the geometry reader and immutable once handed out.
class CAreaGeometry : public IAreaGeometry
{
public:
    // The most vertices that 16-bit indices can name.
    static constexpr size_t kMaxVertices = 65536;

    explicit CAreaGeometry(EAreaType type) : m_type(type) {}
    CAreaGeometry(EAreaType type, std::vector<Library::LONGPOSITION>&& vertices, std::vector<uint16_t>&& indices);

    EAreaType GetAreaType() const override { return m_type; }
    const std::vector<Library::LONGPOSITION>& GetVertices() const override { return m_vertices; }
    const std::vector<uint16_t>& GetIndices() const override { return m_indices; }

private:
    EAreaType m_type;
    std::vector<Library::LONGPOSITION> m_vertices;
    std::vector<uint16_t> m_indices;
};
}  // namespace MapReader
