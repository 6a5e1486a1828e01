#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Traffic/Source/OpenLR/Decoder/CandidateLines.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderContext.h"
#include "Traffic/Source/OpenLR/Decoder/RouteSearch.h"

#include <memory>

namespace OpenLR
{
// The length rules between consecutive points.
namespace CDecoderUtils
{
// A point's distance to the next less the tolerance, at least 0.
double GetMinDistanceToNextPoint(const COpenLRDecoderProperties& p, const CAbstractLocationReferencePoint& point);
double GetMaxDistanceToNextPoint(const COpenLRDecoderProperties& p, const CAbstractLocationReferencePoint& point);
// The route search's budget: the distance to the next point, the tolerance and both candidates' whole lines.
double CalculateMaxLength(const COpenLRDecoderProperties& p, const CAbstractLocationReferencePoint& point,
                          const CCandidateLine& start, const CCandidateLine& end);
// The route's length up to the end candidate's projection.
double DetermineRouteLength(const RouteSearch::RouteSearchResult& result, const CCandidateLine& end);
}  // namespace CDecoderUtils

namespace AbstractDecoder
{
// Joins each pair of consecutive points by a route between their best-fitting candidates, pair by pair in order,
// at most properties.m_nMaxPairRetries + 1 candidate pairs each. An error (NoRouteFound) is a value of the result;
// the future fails only when a map read or a step throws. Pairs whose routes are found at once are tried on the
// calling thread; after a route still on its way the worker goes on on the common pool.
Library::CFuture<std::shared_ptr<CResolvedRoutes>> ResolveRoute(const DecoderContext& context,
                                                                 const std::shared_ptr<CRawLocationReference>& raw,
                                                                 const std::shared_ptr<CCandidateLinesResultSet>& set,
                                                                 CLocationType type);
}  // namespace AbstractDecoder
}  // namespace OpenLR
