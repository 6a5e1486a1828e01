#pragma once

#include "Traffic/Source/OpenLR/Data/LocationReference.h"
#include "Traffic/Source/OpenLR/Map/OpenLRLine.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace OpenLR
{
// One candidate line of one location reference point.
struct CCandidateLine
{
    using Ptr = std::shared_ptr<CCandidateLine>;

    CCandidateLine(CAbstractOpenLRLine::Ptr line, int rating, double projection)
        : m_pLine(std::move(line)), m_nRating(rating), m_dProjection(projection)
    {
    }

    // Same road and same direction.
    bool HasSameLine(const CCandidateLine& other) const
    {
        return m_pLine->GetID() == other.m_pLine->GetID() &&
               m_pLine->GetOrientation() == other.m_pLine->GetOrientation();
    }
    // Metres along the line to the point's projection, when known.
    bool HasProjection() const { return m_dProjection >= 0; }

    CAbstractOpenLRLine::Ptr m_pLine;
    int m_nRating;        // higher is better
    double m_dProjection;  // -1 unknown
};

using CandidateList = std::vector<CCandidateLine::Ptr>;

// The candidate lines of every point of one reference, best first, by the point's sequence number. Locked in every
// operation: the candidate search fills it and the line worker reads it.
class CCandidateLinesResultSet
{
public:
    // Sorts the list best first; a later list for the same point replaces the earlier one.
    void PutCandidateLines(const CAbstractLocationReferencePoint& point, CandidateList&& lines);
    std::shared_ptr<const CandidateList> GetCandidateLines(const CAbstractLocationReferencePoint& point) const;
    CCandidateLine::Ptr GetBestCandidateLine(const CAbstractLocationReferencePoint& point) const;
    CCandidateLine::Ptr GetCandidateLineAtIndex(const CAbstractLocationReferencePoint& point, size_t index) const;
    // Some point has lines, and none has an empty list.
    bool AllCandidateLinesFound() const;

private:
    mutable std::mutex m_mutex;
    std::unordered_map<int, std::shared_ptr<const CandidateList>> m_lines;
};

// The routes chosen between consecutive points, each from its start candidate to its end candidate, or why none
// could be chosen. Locked in every operation.
class CResolvedRoutes
{
public:
    struct CRouteWithCandidateLines
    {
        std::vector<CAbstractOpenLRLine::Ptr> route;
        CCandidateLine::Ptr start;
        CCandidateLine::Ptr end;
    };

    void PutRoute(const CAbstractLocationReferencePoint& point, const std::vector<CAbstractOpenLRLine::Ptr>& route,
                  const CCandidateLine::Ptr& start, const CCandidateLine::Ptr& end);
    std::vector<CAbstractOpenLRLine::Ptr> GetRoute(const CAbstractLocationReferencePoint& point) const;
    CCandidateLine::Ptr GetCandidateStart(const CAbstractLocationReferencePoint& point) const;
    CCandidateLine::Ptr GetCandidateEnd(const CAbstractLocationReferencePoint& point) const;

    void SetError(const CStatusCode* code);
    void SetAllResolved();
    bool AllRoutesResolved() const;
    bool HasErrorCode() const;
    const CStatusCode* GetErrorCode() const;

private:
    enum class EState
    {
        Resolved = 0,
        Pending = 1,
        Failed = 2,
    };
    const CRouteWithCandidateLines* Find(const CAbstractLocationReferencePoint& point) const;

    mutable std::mutex m_mutex;
    std::unordered_map<int, CRouteWithCandidateLines> m_routes;
    EState m_eState = EState::Pending;
    const CStatusCode* m_pError = nullptr;
};
}  // namespace OpenLR
