/*
 * Finds, for each two consecutive points, a start and an end candidate that a route of fitting
 * length joins. ResolveRoute first looks for one line that serves every point; failing that,
 * FindNextPairPath takes the point pairs in order, ranks their candidate pairs and tries them
 * until one is accepted or they run out. SearchAndJudge starts the search, HandleRouteSearchResult
 * judges what it found, and Advance moves the indices or ends the resolution. The state between
 * steps lies in one shared LocalContext. Its promise receives the routes on success and on failure
 * alike, and an exception only when a step throws.
 */
#include "Traffic/Source/OpenLR/Decoder/LineDecodingWorker.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"

#include <algorithm>

namespace OpenLR
{
double CDecoderUtils::GetMinDistanceToNextPoint(const COpenLRDecoderProperties& p,
                                                const CAbstractLocationReferencePoint& point)
{
    // Never negative: with the default tolerance of 118 m, a distance of 500 m gives a minimum of
    // 382 m, and one of 100 m gives 0.
    return std::max(0.0, point.GetDistanceToNextPoint() - p.m_dDistanceTolerance);
}

double CDecoderUtils::GetMaxDistanceToNextPoint(const COpenLRDecoderProperties& p,
                                                const CAbstractLocationReferencePoint& point)
{
    return point.GetDistanceToNextPoint() + p.m_dDistanceTolerance;
}

double CDecoderUtils::CalculateMaxLength(const COpenLRDecoderProperties& p,
                                         const CAbstractLocationReferencePoint& point, const CCandidateLine& start,
                                         const CCandidateLine& end)
{
    // The distance runs between the points, while a route is made of whole lines, so the full
    // length of both end lines is allowed on top. For 500 m with the tolerance of 118 m and lines
    // of 80 and 60 m the limit is 758 m. A line whose projection is unknown adds nothing.
    return GetMaxDistanceToNextPoint(p, point) + (start.HasProjection() ? start.m_pLine->GetLineLength() : 0) +
           (end.HasProjection() ? end.m_pLine->GetLineLength() : 0);
}

double CDecoderUtils::DetermineRouteLength(const RouteSearch::RouteSearchResult& result, const CCandidateLine& end)
{
    // An unknown projection adds 0 instead of its marker -1. A result of 400 m with an end
    // projection of 25 m gives 425 m.
    return result.m_dLength + (end.HasProjection() ? end.m_dProjection : 0);
}

namespace
{
using Points = CRawLocationReference::Points;
using RouteSearch::ERouteSearchResult;
using RouteSearch::RouteSearchResult;

struct CCandidateLinePair
{
    size_t start;
    size_t end;
    int score;  // product of the two adjusted ratings
};

// One resolution, carried by every step; the steps never overlap.
struct LocalContext
{
    // A copy, since the caller's context may be gone when a later step runs. The pools inside it
    // are still references and must outlive the resolution.
    DecoderContext context;
    Library::CPromise<std::shared_ptr<CResolvedRoutes>> promise;
    std::shared_ptr<CResolvedRoutes> routes;
    std::shared_ptr<CCandidateLinesResultSet> candidates;
    Points points;
    CLocationType type;
    size_t pointIndex = 0;
    size_t pairIndex = 0;
    std::vector<CCandidateLinePair> pairs;  // of the point pair being resolved
};

// The line shared by every point's best candidate, compared by id; null otherwise.
CAbstractOpenLRLine::Ptr CheckForSingleLineOnly(const CCandidateLinesResultSet& set, const Points& points)
{
    if (points.empty())
        return nullptr;
    const CCandidateLine::Ptr first = set.GetBestCandidateLine(*points.front());
    if (!first)
        return nullptr;
    for (const CAbstractLocationReferencePoint::Ptr& point : points)
    {
        const CCandidateLine::Ptr best = set.GetBestCandidateLine(*point);
        if (!best || best->m_pLine->GetID() != first->m_pLine->GetID())
            return nullptr;
    }
    return first->m_pLine;
}

std::vector<CCandidateLinePair> ResolveCandidatesOrder(const COpenLRDecoderProperties& p,
                                                       const CCandidateLinesResultSet& set,
                                                       const CAbstractLocationReferencePoint& point,
                                                       const CAbstractLocationReferencePoint& next,
                                                       const CCandidateLine::Ptr& previousEnd, CLocationType type)
{
    const std::shared_ptr<const CandidateList> starts = set.GetCandidateLines(point);
    const std::shared_ptr<const CandidateList> ends = set.GetCandidateLines(next);
    if (!starts || !ends)
        return {};
    std::vector<CCandidateLinePair> pairs;
    for (size_t i = 0; i < starts->size(); ++i)
    {
        const CCandidateLine& start = *(*starts)[i];
        int startRating = start.m_nRating;
        // A start on the line where the previous route ended is favoured, because the two routes
        // then join without a new search. With the default bonus of 0.1 a rating of 800 becomes
        // 880; the cast drops any fraction.
        if (previousEnd && start.HasSameLine(*previousEnd))
            startRating += static_cast<int>(startRating * p.m_dSameLineStartBonus);
        for (size_t j = 0; j < ends->size(); ++j)
        {
            const CCandidateLine& end = *(*ends)[j];
            int endRating = end.m_nRating;
            // At an inner point, ending on the start's own line is made less attractive: 700
            // becomes 630 with the default penalty. At the last point the rating stays as it is.
            if (!next.IsLastLRP() && type == CLocationType::LineLocation && end.HasSameLine(start))
                endRating -= static_cast<int>(endRating * p.m_dSameLineEndPenalty);
            pairs.push_back({i, j, endRating * startRating});
        }
    }
    // Stable, so equal scores keep the loop order: the start listed earlier comes first, then the
    // end listed earlier.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const CCandidateLinePair& a, const CCandidateLinePair& b) { return a.score > b.score; });
    // The default of 3 retries leaves at most 4 pairs, and a negative setting still leaves one.
    // The minimum keeps resize from adding blank pairs.
    pairs.resize(std::min(pairs.size(), static_cast<size_t>(std::max(p.m_nMaxPairRetries, 0) + 1)));
    return pairs;
}

// Two candidates on one line: the line is the route when the next point is the last, else the next pair's route
// starts on it.
void HandleSameStartEnd(CResolvedRoutes& routes, const CAbstractLocationReferencePoint& point,
                        const CAbstractLocationReferencePoint& next, const CCandidateLine::Ptr& start,
                        const CCandidateLine::Ptr& end)
{
    // Both branches store the candidates, even with an empty route, because the next pair looks up
    // this end.
    if (next.IsLastLRP())
        routes.PutRoute(point, {start->m_pLine}, start, end);
    else
        routes.PutRoute(point, {}, start, end);
}

// Copied into the continuations; its pointer to local keeps the whole resolution alive while an
// answer is on its way.
struct PairTry
{
    std::shared_ptr<LocalContext> local;
    CCandidateLine::Ptr start;
    CCandidateLine::Ptr end;
    int maxFrc;
    CAbstractLocationReferencePoint::Ptr previous;  // null for the first pair
    CAbstractLocationReferencePoint::Ptr point;
    CAbstractLocationReferencePoint::Ptr next;
    CCandidateLine::Ptr previousEnd;
};

// Judges one found route: long enough, and joined to the previous pair's route (searching that again to end where
// this one starts when it does not).
Library::CFuture<bool> HandleRouteSearchResult(const PairTry& attempt, const RouteSearchResult& result,
                                               bool minorRoadFilter)
{
    const COpenLRDecoderProperties& p = attempt.local->context.properties;
    CResolvedRoutes& routes = *attempt.local->routes;
    // Only the lower limit is tested here; the upper one was handed to the search as its budget.
    if (result.m_eResult != ERouteSearchResult::RouteFound ||
        CDecoderUtils::DetermineRouteLength(result, *attempt.end) <
            CDecoderUtils::GetMinDistanceToNextPoint(p, *attempt.point))
        return Library::MakeReadyFuture(false);
    if (!attempt.previousEnd || attempt.start->HasSameLine(*attempt.previousEnd))
    {
        routes.PutRoute(*attempt.point, result.m_vecLines, attempt.start, attempt.end);
        return Library::MakeReadyFuture(true);
    }
    // The previous pair keeps its start, so its joint with the pair before it is not disturbed and
    // no more than one earlier route is replaced.
    const CCandidateLine::Ptr previousStart = routes.GetCandidateStart(*attempt.previous);
    if (!previousStart)
        return Library::MakeReadyFuture(false);
    // Length and class limits come from the previous point, because it is the previous leg that is
    // searched again.
    const double budget = CDecoderUtils::CalculateMaxLength(p, *attempt.previous, *previousStart, *attempt.start);
    const int maxFrc = attempt.previous->GetLowestFRCToNextPoint().GetID() + p.m_nFRCVariance;
    return MapReader::ContinueAfterRead(
        RouteSearch::CalculateRoute(attempt.local->context, previousStart->m_pLine, attempt.start->m_pLine, budget,
                                    maxFrc, attempt.point->IsLastLRP(), minorRoadFilter),
        [attempt, previousStart, result](Library::CFuture<RouteSearchResult> research)
        {
            const RouteSearchResult previousRoute = research.GetValue();
            const COpenLRDecoderProperties& p = attempt.local->context.properties;
            // Nothing is stored until the new route has passed both tests. After a refusal the
            // previous pair's old route still stands, ready for the next candidate pair.
            if (previousRoute.m_eResult != ERouteSearchResult::RouteFound ||
                previousRoute.m_dLength < CDecoderUtils::GetMinDistanceToNextPoint(p, *attempt.previous))
                return false;
            attempt.local->routes->PutRoute(*attempt.previous, previousRoute.m_vecLines, previousStart, attempt.start);
            attempt.local->routes->PutRoute(*attempt.point, result.m_vecLines, attempt.start, attempt.end);
            return true;
        },
        attempt.local->context.commonPool);
}

Library::CFuture<bool> SearchAndJudge(const PairTry& attempt, bool minorRoadFilter)
{
    const COpenLRDecoderProperties& p = attempt.local->context.properties;
    const double maxLength = CDecoderUtils::CalculateMaxLength(p, *attempt.point, *attempt.start, *attempt.end);
    return MapReader::ContinueAfterRead(
        RouteSearch::CalculateRoute(attempt.local->context, attempt.start->m_pLine, attempt.end->m_pLine, maxLength,
                                    attempt.maxFrc, attempt.next->IsLastLRP(), minorRoadFilter),
        [attempt, minorRoadFilter](Library::CFuture<RouteSearchResult> search)
        { return HandleRouteSearchResult(attempt, search.GetValue(), minorRoadFilter); },
        attempt.local->context.commonPool);
}

// Accepts the pair when a route joins it: first over all roads, then without the minor ones.
Library::CFuture<bool> CheckCandidatePair(const PairTry& attempt)
{
    if (attempt.start->m_pLine->GetID() == attempt.end->m_pLine->GetID())
    {
        HandleSameStartEnd(*attempt.local->routes, *attempt.point, *attempt.next, attempt.start, attempt.end);
        return Library::MakeReadyFuture(true);
    }
    // The second search follows any refusal of the first, be it for a missing route, its length or
    // the joint with the previous pair. The continuation may itself return a future, whose answer
    // then becomes the answer of this one.
    return MapReader::ContinueAfterRead(
        SearchAndJudge(attempt, false),
        [attempt](Library::CFuture<bool> first)
        { return first.GetValue() ? Library::MakeReadyFuture(true) : SearchAndJudge(attempt, true); },
        attempt.local->context.commonPool);
}

void Fail(LocalContext& local)
{
    // The error has to be in place before the promise is answered, since whoever waits may read
    // the routes at once. Running out of pairs is an outcome, not an exception.
    local.routes->SetError(&CDecoderReturnCode::NoRouteFound);
    local.promise.SetValue(local.routes);
}

// Moves on after a pair's answer: to the next point pair when accepted, else to the next candidate pair. False when
// the resolution has ended (resolved, or failed for want of pairs).
bool Advance(LocalContext& local, bool accepted)
{
    if (accepted)
    {
        ++local.pointIndex;
        local.pairIndex = 0;
        // Emptied so that FindNextPairPath ranks the next points' candidates anew; their start
        // ratings depend on the end just accepted.
        local.pairs.clear();
        // With 4 points the pairs start at 0, 1 and 2. The third acceptance makes pointIndex 3,
        // and 3 + 1 reaches the size.
        if (local.pointIndex + 1 >= local.points.size())
        {
            local.routes->SetAllResolved();
            local.promise.SetValue(local.routes);
            return false;
        }
        return true;
    }
    // With four ranked pairs the indices 0 to 3 are tried. The fourth refusal fails the whole
    // resolution; it does not go back to choose other pairs for earlier points.
    if (++local.pairIndex >= local.pairs.size())
    {
        Fail(local);
        return false;
    }
    return true;
}

// Tries pair after pair in a loop while their answers come at once (their map reads were at hand), so that the
// stack stays flat; an answer still on its way continues on the common pool.
void FindNextPairPath(const std::shared_ptr<LocalContext>& local)
{
    try
    {
        while (true)
        {
            // Guards the access to points[i + 1] below. Later rounds need no further test, as
            // Advance ends the run before i reaches the last point.
            if (local->points.size() < 2)
                return Fail(*local);
            const size_t i = local->pointIndex;
            PairTry attempt{local, nullptr, nullptr, 0, i > 0 ? local->points[i - 1] : nullptr, local->points[i],
                            local->points[i + 1], nullptr};
            attempt.maxFrc =
                attempt.point->GetLowestFRCToNextPoint().GetID() + local->context.properties.m_nFRCVariance;
            if (attempt.previous)
                attempt.previousEnd = local->routes->GetCandidateEnd(*attempt.previous);
            // Ranked once for each point pair: a retry finds the list filled, and only pairIndex
            // has moved.
            if (local->pairs.empty())
                local->pairs = ResolveCandidatesOrder(local->context.properties, *local->candidates, *attempt.point,
                                                      *attempt.next, attempt.previousEnd, local->type);
            if (local->pairs.empty())
                return Fail(*local);
            const CCandidateLinePair& pair = local->pairs[local->pairIndex];
            attempt.start = local->candidates->GetCandidateLineAtIndex(*attempt.point, pair.start);
            attempt.end = local->candidates->GetCandidateLineAtIndex(*attempt.next, pair.end);
            Library::CFuture<bool> accepted = CheckCandidatePair(attempt);
            if (!accepted.IsReady())
            {
                // A failed answer throws out of GetValue and reaches the failure handler, which
                // passes it to the promise; otherwise the waiting future would get no answer.
                accepted
                    .Then(
                        "OpenLR next pair",
                        [local](Library::CFuture<bool> answer)
                        {
                            if (Advance(*local, answer.GetValue()))
                                FindNextPairPath(local);
                        },
                        local->context.commonPool)
                    .OnFailure("OpenLR pair failure",
                               [local](std::exception_ptr failure) { local->promise.SetException(failure); },
                               local->context.trafficPool);
                // The callback carries on from here. Looping on as well would let two steps work
                // on one LocalContext at the same time.
                return;
            }
            if (!Advance(*local, accepted.GetValue()))
                return;
        }
    }
    catch (...)
    {
        // Throws from steps run on this stack end here, so the caller of ResolveRoute meets them
        // through the future.
        local->promise.SetException(std::current_exception());
    }
}
}  // namespace

Library::CFuture<std::shared_ptr<CResolvedRoutes>> AbstractDecoder::ResolveRoute(
    const DecoderContext& context, const std::shared_ptr<CRawLocationReference>& raw,
    const std::shared_ptr<CCandidateLinesResultSet>& set, CLocationType type)
{
    const Points& points = raw->GetLocationReferencePoints();
    auto routes = std::make_shared<CResolvedRoutes>();
    if (const CAbstractOpenLRLine::Ptr line = CheckForSingleLineOnly(*set, points))
    {
        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            // The line is stored under the first pair only, so that the joined path holds it once.
            // The later pairs get an empty route but still their candidates, whose projections the
            // offsets are worked out from.
            routes->PutRoute(*points[i], i == 0 ? std::vector<CAbstractOpenLRLine::Ptr>{line}
                                                : std::vector<CAbstractOpenLRLine::Ptr>(),
                             set->GetBestCandidateLine(*points[i]), set->GetBestCandidateLine(*points[i + 1]));
        }
        routes->SetAllResolved();
        return Library::MakeReadyFuture(routes);
    }
    auto local = std::make_shared<LocalContext>(LocalContext{context, {}, routes, set, points, type, 0, 0, {}});
    // Taken before the start, since the promise may be answered before FindNextPairPath returns.
    // Once this method has returned, the pending continuations alone keep local alive.
    Library::CFuture<std::shared_ptr<CResolvedRoutes>> result = local->promise.GetFuture();
    FindNextPairPath(local);
    return result;
}
}  // namespace OpenLR
