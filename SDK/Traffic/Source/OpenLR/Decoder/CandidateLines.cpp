/*
 * Holds what the decoding of one reference passes between its steps: the ranked candidates of its
 * points, and the routes and outcome reached from them. Both classes key their entries by the
 * point's sequence number, so two points with the same number share one entry. A candidate list is
 * const once stored and is handed out by shared pointer, so a reader can go on using it unlocked
 * after a later put; routes are handed out as copies.
 */
#include "Traffic/Source/OpenLR/Decoder/CandidateLines.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace OpenLR
{
void CCandidateLinesResultSet::PutCandidateLines(const CAbstractLocationReferencePoint& point, CandidateList&& lines)
{
    // Stable, so that equal ratings keep the order the search found them in.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const CCandidateLine::Ptr& a, const CCandidateLine::Ptr& b)
                     { return a->m_nRating > b->m_nRating; });
    std::lock_guard lock(m_mutex);
    auto list = std::make_shared<const CandidateList>(std::move(lines));
    // The flag is false when the number already had a list. The new list has replaced the old one
    // by then, and the warning is the only trace.
    if (!m_lines.insert_or_assign(point.GetSequenceNumber(), std::move(list)).second)
        MORVA_LOG(Warn) << "Duplicitne sequence number";
}

std::shared_ptr<const CandidateList> CCandidateLinesResultSet::GetCandidateLines(
    const CAbstractLocationReferencePoint& point) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_lines.find(point.GetSequenceNumber());
    return found == m_lines.end() ? nullptr : found->second;
}

CCandidateLine::Ptr CCandidateLinesResultSet::GetBestCandidateLine(const CAbstractLocationReferencePoint& point) const
{
    return GetCandidateLineAtIndex(point, 0);
}

CCandidateLine::Ptr CCandidateLinesResultSet::GetCandidateLineAtIndex(const CAbstractLocationReferencePoint& point,
                                                                      size_t index) const
{
    // One lookup serves both the size test and the access, so a list replaced meanwhile cannot
    // make the index stale. An unknown point and an index past the end both give null.
    const std::shared_ptr<const CandidateList> lines = GetCandidateLines(point);
    return lines && index < lines->size() ? (*lines)[index] : nullptr;
}

bool CCandidateLinesResultSet::AllCandidateLinesFound() const
{
    std::lock_guard lock(m_mutex);
    // all_of is true for an empty map, hence the separate test.
    return !m_lines.empty() &&
           std::all_of(m_lines.begin(), m_lines.end(), [](const auto& entry) { return !entry.second->empty(); });
}

void CResolvedRoutes::PutRoute(const CAbstractLocationReferencePoint& point,
                               const std::vector<CAbstractOpenLRLine::Ptr>& route, const CCandidateLine::Ptr& start,
                               const CCandidateLine::Ptr& end)
{
    std::lock_guard lock(m_mutex);
    m_routes[point.GetSequenceNumber()] = {route, start, end};
}

// Takes no lock itself: the callers already hold m_mutex, which the same thread must not lock
// twice. The pointer leads into m_routes, so it may be used only until the caller's lock ends;
// after that PutRoute could change the entry under it.
const CResolvedRoutes::CRouteWithCandidateLines* CResolvedRoutes::Find(
    const CAbstractLocationReferencePoint& point) const
{
    const auto found = m_routes.find(point.GetSequenceNumber());
    return found == m_routes.end() ? nullptr : &found->second;
}

std::vector<CAbstractOpenLRLine::Ptr> CResolvedRoutes::GetRoute(const CAbstractLocationReferencePoint& point) const
{
    std::lock_guard lock(m_mutex);
    const CRouteWithCandidateLines* route = Find(point);
    return route ? route->route : std::vector<CAbstractOpenLRLine::Ptr>();
}

CCandidateLine::Ptr CResolvedRoutes::GetCandidateStart(const CAbstractLocationReferencePoint& point) const
{
    std::lock_guard lock(m_mutex);
    const CRouteWithCandidateLines* route = Find(point);
    return route ? route->start : nullptr;
}

CCandidateLine::Ptr CResolvedRoutes::GetCandidateEnd(const CAbstractLocationReferencePoint& point) const
{
    std::lock_guard lock(m_mutex);
    const CRouteWithCandidateLines* route = Find(point);
    return route ? route->end : nullptr;
}

void CResolvedRoutes::SetError(const CStatusCode* code)
{
    // Code and state change under one lock, so a reader who sees Failed also finds the code.
    std::lock_guard lock(m_mutex);
    m_pError = code;
    m_eState = EState::Failed;
}

void CResolvedRoutes::SetAllResolved()
{
    std::lock_guard lock(m_mutex);
    m_eState = EState::Resolved;
}

bool CResolvedRoutes::AllRoutesResolved() const
{
    std::lock_guard lock(m_mutex);
    return m_eState == EState::Resolved;
}

bool CResolvedRoutes::HasErrorCode() const
{
    std::lock_guard lock(m_mutex);
    return m_eState == EState::Failed;
}

const CStatusCode* CResolvedRoutes::GetErrorCode() const
{
    std::lock_guard lock(m_mutex);
    return m_pError;
}
}  // namespace OpenLR
