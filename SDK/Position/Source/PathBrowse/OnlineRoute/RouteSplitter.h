#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <memory>
#include <vector>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Position::Online
{
// Cuts an online route into pieces of one route element each, so that each piece can be matched to map roads on
// its own and a trajectory grows piece by piece. A piece repeats the two nearest points of each neighbouring
// element of the same part, which ties its ends to the roads before and after it.
//
//   for (const auto& piece : Position::Online::RouteSplitter::Split(route)) Match(piece.points);
class RouteSplitter
{
public:
    struct SplittedRoute
    {
        std::vector<Library::LONGPOSITION> points;  // in travel order, no two consecutive points equal
        Library::LONGPOSITION start;                // first point of the piece's own element
        Library::LONGPOSITION end;                  // last point of the piece's own element
    };

    // One piece per route element, over all parts in route order. An element whose start is neither end of its
    // geometry has no points of its own and leaves start and end invalid.
    static std::vector<SplittedRoute> Split(const std::shared_ptr<Routing::IRoute>& route);
};
}  // namespace Position::Online
