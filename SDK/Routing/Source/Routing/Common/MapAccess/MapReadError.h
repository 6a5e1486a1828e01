#pragma once

#include <stdexcept>

namespace RouteCompute
{
// A map read of the search that failed or did not answer in time: the map access throws it with a text that names
// the read, so that the search tells a map it cannot read from a fault of its own.
class MapReadError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
}  // namespace RouteCompute
