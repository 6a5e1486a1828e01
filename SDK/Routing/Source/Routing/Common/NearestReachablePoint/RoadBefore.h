#pragma once

#include <vector>

namespace Routing
{
class CComputeRequest;
}  // namespace Routing

namespace RouteCompute::NearestReachablePoint
{
// How much farther than from its own road a request may lie from the road of the request before it and still be on
// that road: half a step of the positions' 1e-5 degree grid.
inline constexpr double kAsNearMetres = 0.5;
// How far apart the headings of the two roads' segments there may be, either way round, for them to run along each
// other: ways drawn over each other do, a road crossing another at a level of its own does not.
inline constexpr float kAlongDegrees = 10.0f;

// Ways drawn over each other, or one way drawn doubling back over itself, put a place on two roads equally near, and
// the road lookup takes either. A request that lies as near the road of the request before it as its own (within
// kAsNearMetres), where the two run along each other (within kAlongDegrees) on one level (both in a tunnel or
// neither), is bound to that road: the route reaches it along the road it comes by, instead of passing it there to
// come back over the other. A road crossing another (a bridge over a street) keeps the requests on it. Requests
// without a road, bound to one away from their position (a nearest accessible point), or at a junction of either
// road (reached there by whichever road meets it) are kept as they are.
//
//   std::vector<Routing::CComputeRequest> requests = asked;
//   RouteCompute::NearestReachablePoint::BindToTheRoadBeforeWhereAsNear(requests);
void BindToTheRoadBeforeWhereAsNear(std::vector<Routing::CComputeRequest>& requests);
}  // namespace RouteCompute::NearestReachablePoint
