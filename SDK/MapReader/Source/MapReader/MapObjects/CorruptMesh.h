#pragma once

#include <stdexcept>

namespace MapReader
{
// Map data whose meshes cannot be drawn safely: an index naming no vertex, more vertices than 16-bit indices name,
// or parts that overrun the record they belong to. What the map object readers fail with beside a truncated record.
class corrupt_mesh : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
}  // namespace MapReader
