#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
// The kind of a border as the world map stores it; its meaning belongs to the map view.
using BorderType = uint8_t;

// A country or region border of the world map: a polyline of at least one vertex.
class IBorder
{
public:
    using Ptr = std::shared_ptr<IBorder>;

    virtual ~IBorder() = default;

    virtual BorderType GetType() const = 0;
    virtual const std::vector<Library::LONGPOSITION>& GetVertices() const = 0;
};

class BorderData final : public IBorder
{
public:
    BorderData(BorderType type, std::vector<Library::LONGPOSITION>&& vertices)
        : m_type(type), m_vertices(std::move(vertices))
    {
    }

    BorderType GetType() const override { return m_type; }
    const std::vector<Library::LONGPOSITION>& GetVertices() const override { return m_vertices; }

private:
    BorderType m_type;
    std::vector<Library::LONGPOSITION> m_vertices;
};
}  // namespace MapReader
