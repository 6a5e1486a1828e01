/*
 * Joins the routes resolved between a reference's points into one path and trims it at both ends.
 * DoDecoding turns away references without enough points or candidates, then lets the routes be
 * resolved and hands them to Resolved, which checks that the path is connected, works out how much
 * to take off each end and calls PruneAndCreateLocation. A refusal is an ordinary value of the
 * future, so callers have to look at the location itself to tell it from a result.
 */
#include "Traffic/Source/OpenLR/Decoder/LineDecoder.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "Traffic/Source/OpenLR/Decoder/LineDecodingWorker.h"
#include "Traffic/Source/OpenLR/Decoder/PathUtils.h"

namespace OpenLR::LineDecoder
{
namespace
{
using Lines = std::vector<CAbstractOpenLRLine::Ptr>;

// An unknown projection is stored as -1; counting it as 0 keeps that marker out of the sums.
double CountedProjection(const CCandidateLine::Ptr& candidate)
{
    return candidate && candidate->HasProjection() ? candidate->m_dProjection : 0;
}

// [positive, negative] in metres from the path's start and to its end.
std::array<double, 2> CalculateOffsets(const CRawLocationReference::Points& points, const CAbstractOffsets* offsets,
                                       const CResolvedRoutes& routes)
{
    // Needs at least two points, which DoDecoding has checked: with fewer, size() - 2 would wrap
    // round or miss the list. With exactly two, first and lastPair are the same point.
    const CAbstractLocationReferencePoint& first = *points.front();
    const CAbstractLocationReferencePoint& lastPair = *points[points.size() - 2];
    const CCandidateLine::Ptr firstStart = routes.GetCandidateStart(first);
    const CCandidateLine::Ptr firstEnd = routes.GetCandidateEnd(first);
    const CCandidateLine::Ptr lastStart = routes.GetCandidateStart(lastPair);
    const CCandidateLine::Ptr lastEnd = routes.GetCandidateEnd(lastPair);
    const double firstRoute = CPathUtils::GetLength(routes.GetRoute(first));
    const double lastRoute = CPathUtils::GetLength(routes.GetRoute(lastPair));
    const double head = CountedProjection(firstStart);
    const double tail =
        lastEnd && lastEnd->HasProjection() ? lastEnd->m_pLine->GetLineLength() - lastEnd->m_dProjection : 0;
    double firstLeg = 0;
    double lastLeg = 0;
    // With a single pair both offsets refer to the same leg: a 500 m route with head 40 and tail
    // 30 leaves 430 m.
    if (first.GetSequenceNumber() == lastPair.GetSequenceNumber())
        firstLeg = lastLeg = firstRoute - head - tail;
    else
    {
        // When the first route stops short of its end candidate's line, the projection on that
        // line completes the leg: 500 - 40 + 25 gives 485 m.
        firstLeg = firstRoute - head + CountedProjection(firstEnd);
        lastLeg = lastRoute - tail - CountedProjection(lastStart);
    }
    // Even without offsets the path is trimmed to the projections of the first start and the last
    // end.
    if (!offsets)
        return {head, tail};
    return {head + offsets->GetPositiveOffset(firstLeg), tail + offsets->GetNegativeOffset(lastLeg)};
}

CLocation::Ptr Resolved(uint32_t id, const std::shared_ptr<CRawLocationReference>& raw, const CResolvedRoutes& routes)
{
    if (!routes.AllRoutesResolved())
        return std::make_shared<CInvalidLocation>(id, routes.GetErrorCode(), CLocationType::LineLocation);
    const CRawLocationReference::Points& points = raw->GetLocationReferencePoints();
    Lines path;
    // The last point starts no pair, so its lookup gives an empty route that adds nothing.
    for (const CAbstractLocationReferencePoint::Ptr& point : points)
    {
        const Lines route = routes.GetRoute(*point);
        path.insert(path.end(), route.begin(), route.end());
    }
    if (!CPathUtils::CheckPathConnection(path))
        return std::make_shared<CInvalidLocation>(id, &CDecoderReturnCode::RouteNotConnected,
                                                  CLocationType::LineLocation, std::move(path));
    const std::shared_ptr<CAbstractOffsets> offsets = raw->GetOffsets();
    const auto [positive, negative] = CalculateOffsets(points, offsets.get(), routes);
    return PruneAndCreateLocation(id, std::move(path), positive, negative);
}
}  // namespace

CLocation::Ptr PruneAndCreateLocation(uint32_t id, Lines&& path, double positive, double negative)
{
    const double length = CPathUtils::GetLength(path);
    const double sum = positive + negative;
    if (sum >= 2 * length)
        return std::make_shared<CInvalidLocation>(id, &CDecoderReturnCode::InvalidOffsets, CLocationType::LineLocation);
    // Offsets of 90 and 60 on a 100 m path are scaled to 60 and 40; the larger then loses 1, and
    // 59 and 40 leave 1 m.
    if (sum > length)
    {
        positive *= length / sum;
        negative *= length / sum;
        (positive > negative ? positive : negative) -= 1;
    }
    double removed = 0;
    if (positive > 0)
    {
        // With lines of 30, 20 and 50 m and a positive offset of 59, the first two lines go and 9
        // m remain as the offset on the third. An offset that ends exactly at a line's end removes
        // that line too.
        while (path.size() > 1 && removed + path.front()->GetLineLength() <= positive)
        {
            removed += path.front()->GetLineLength();
            path.erase(path.begin());
        }
    }
    const double remainingPositive = positive > 0 ? positive - removed : 0;
    removed = 0;
    if (negative > 0)
    {
        while (path.size() > 1 && removed + path.back()->GetLineLength() <= negative)
        {
            removed += path.back()->GetLineLength();
            path.pop_back();
        }
    }
    const double remainingNegative = negative > 0 ? negative - removed : 0;
    if (remainingPositive == 0 && remainingNegative == 0)
        return std::make_shared<CLineLocation>(id, std::move(path));
    return std::make_shared<CLineLocation>(id, std::move(path), remainingPositive, remainingNegative);
}

Library::CFuture<CLocation::Ptr> DoDecoding(const DecoderContext& context,
                                            const std::shared_ptr<CRawLocationReference>& raw,
                                            const std::shared_ptr<CCandidateLinesResultSet>& candidates)
{
    const uint32_t id = raw->GetID();
    // A line location needs a start and an end point.
    if (!candidates->AllCandidateLinesFound() || raw->GetLocationReferencePoints().size() < 2)
        return Library::MakeReadyFuture<CLocation::Ptr>(std::make_shared<CInvalidLocation>(
            id, &CDecoderReturnCode::NoCandidateLineFound, CLocationType::LineLocation));
    // The continuation may run after the caller has returned, so it holds id and raw itself and
    // does not touch context.
    return MapReader::ContinueAfterRead(
        AbstractDecoder::ResolveRoute(context, raw, candidates, CLocationType::LineLocation),
        [id, raw](Library::CFuture<std::shared_ptr<CResolvedRoutes>> routes)
        { return Resolved(id, raw, *routes.GetValue()); },
        context.commonPool);
}
}  // namespace OpenLR::LineDecoder
