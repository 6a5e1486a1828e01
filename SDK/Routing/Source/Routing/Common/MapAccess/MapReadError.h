#pragma once

#include <stdexcept>
#include <string>

namespace RouteCompute
{
// A map read of the search that failed or did not answer in time: the map access throws it with a text that names
// the read, so that the search tells a map it cannot read from a fault of its own. The map reader's own error, when
// it gave one, is nested in it (std::rethrow_if_nested): a map that is loaded but cannot be read, a spoilt file, is
// then told from one that is not loaded.
//
//   catch (const RouteCompute::MapReadError& error)
//   {
//       Log(RouteCompute::DescribeMapRead(error));   // "Reading of simple road failed, ...: <the reader's error>"
//       status.StopCompute(RouteCompute::MapWasMissing(error) ? csEMapNotLoaded : csEGeneral);
//   }
class MapReadError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// True when no map was there to read: the reader gave no error of its own (the read did not answer, or no map
// manager), or its error says that the map is not loaded.
bool MapWasMissing(const MapReadError& error);
// The read's text, then the map reader's error under it.
std::string DescribeMapRead(const MapReadError& error);
}  // namespace RouteCompute
