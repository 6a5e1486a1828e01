#include "Traffic/Source/OpenLR/Decoder/RouteSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Traffic/Source/OpenLR/Map/GeometryUtils.h"

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace OpenLR::RouteSearch
{
namespace
{
class CPriorityQueueElement : public CLineLinkedListElement
{
public:
    CPriorityQueueElement(CAbstractOpenLRLine::Ptr line, double estimate, double length,
                          const CPriorityQueueElement* previous, uint64_t sequence)
        : m_pLine(std::move(line)), m_pPrevious(previous), m_dEstimate(estimate), m_dLength(length),
          m_nSequence(sequence)
    {
    }
    CAbstractOpenLRLine::Ptr GetLine() const override { return m_pLine; }
    const CLineLinkedListElement* GetPrevious() const override { return m_pPrevious; }

    const CAbstractOpenLRLine::Ptr m_pLine;
    const CPriorityQueueElement* const m_pPrevious;
    const double m_dEstimate;
    const double m_dLength;
    const uint64_t m_nSequence;  // of equal elements, the one added first comes first
};

struct CPriorityQueueElementComparison
{
    bool operator()(const CPriorityQueueElement* a, const CPriorityQueueElement* b) const
    {
        if (a->m_dEstimate != b->m_dEstimate)
            return a->m_dEstimate < b->m_dEstimate;
        if (a->m_dLength != b->m_dLength)
            return a->m_dLength < b->m_dLength;
        return a->m_nSequence < b->m_nSequence;
    }
};

// The state of one search, shared by its pending steps; they never run at the same time.
class CRouteSearchData
{
public:
    CPriorityQueueElement* Add(CAbstractOpenLRLine::Ptr line, double estimate, double length,
                               const CPriorityQueueElement* previous)
    {
        m_elements.push_back(
            std::make_unique<CPriorityQueueElement>(std::move(line), estimate, length, previous, m_elements.size()));
        return m_elements.back().get();
    }

    // Opens the element, replacing the open element of its line.
    void AddToOpen(CPriorityQueueElement* element)
    {
        const MapReader::CObjectId& id = element->m_pLine->GetID();
        if (const auto open = m_openById.find(id); open != m_openById.end())
            m_open.erase(open->second);
        m_open.insert(element);
        m_openById[id] = element;
        m_lengths[id] = element->m_dLength;
    }

    bool IsOpenEmpty() const { return m_open.empty(); }

    CPriorityQueueElement* PollElement()
    {
        CPriorityQueueElement* element = *m_open.begin();
        m_open.erase(m_open.begin());
        m_openById.erase(element->m_pLine->GetID());
        return element;
    }

    // The best length a line has been reached with so far.
    const double* LengthOf(const MapReader::CObjectId& id) const
    {
        const auto found = m_lengths.find(id);
        return found == m_lengths.end() ? nullptr : &found->second;
    }

private:
    std::vector<std::unique_ptr<CPriorityQueueElement>> m_elements;  // all, open and polled: paths link into them
    std::set<CPriorityQueueElement*, CPriorityQueueElementComparison> m_open;
    std::unordered_map<MapReader::CObjectId, CPriorityQueueElement*> m_openById;
    std::unordered_map<MapReader::CObjectId, double> m_lengths;
};

struct CSearch
{
    DecoderContext context;
    CAbstractOpenLRLine::Ptr end;
    Library::LONGPOSITION target;
    double maxLength;
    int maxFrc;
    bool toEndNode;
    bool minorRoadFilter;
    CRouteSearchData data;
    Library::CPromise<RouteSearchResult> promise;
};

RouteSearchResult Found(const CPriorityQueueElement& element)
{
    Path path = CPathUtils::ConstructPath(&element);
    if (path.empty())
        return {ERouteSearchResult::InvalidData, {}, 0.0};
    return {ERouteSearchResult::RouteFound, std::move(path), element.m_dLength};
}

void Expand(CSearch& search, const CPriorityQueueElement& element, const std::vector<CAbstractOpenLRLine::Ptr>& next)
{
    for (const CAbstractOpenLRLine::Ptr& line : next)
    {
        if (line->GetFRC().GetID() > search.maxFrc)
            continue;
        const double length = element.m_dLength + line->GetLineLength();
        if (length > search.maxLength)
            continue;
        const double* known = search.data.LengthOf(line->GetID());
        if (known && *known <= length)
            continue;
        const double estimate = length + CGeometryUtils::Distance(search.target, line->GetEndNode());
        search.data.AddToOpen(search.data.Add(line, estimate, length, &element));
    }
}

// Takes the next lines of a polled element: at the target node the search ends when they hold the end line (the
// element is not expanded), elsewhere they are opened. False when the search has ended.
bool TakeNextLines(CSearch& search, CPriorityQueueElement& element, const std::vector<CAbstractOpenLRLine::Ptr>& next)
{
    if (search.toEndNode || element.m_pLine->GetEndNode() != search.target)
    {
        Expand(search, element, next);
        return true;
    }
    for (const CAbstractOpenLRLine::Ptr& candidate : next)
    {
        if (candidate->GetID() == search.end->GetID())
        {
            search.promise.SetValue(Found(element));
            return false;
        }
    }
    return true;
}

// Polls and expands elements one after another on this thread while their next lines are at hand (junctions and
// roads already read complete their futures at once); at a read still on its way the search goes on on the traffic
// pool when it completes. A pool hand-over per step cost more than the step. A loop, not a chain of calls, so that
// the stack stays flat however many steps follow at once.
void Search(const std::shared_ptr<CSearch>& search)
{
    try
    {
        while (!search->data.IsOpenEmpty())
        {
            CPriorityQueueElement* element = search->data.PollElement();
            if (search->toEndNode && element->m_pLine->GetID() == search->end->GetID())
            {
                search->promise.SetValue(Found(*element));
                return;
            }
            Library::CFuture<std::vector<CAbstractOpenLRLine::Ptr>> next =
                element->m_pLine->GetNextLines(search->minorRoadFilter);
            if (!next.IsReady())
            {
                next.Then(
                        "OpenLR route step",
                        [search, element](Library::CFuture<std::vector<CAbstractOpenLRLine::Ptr>> read)
                        {
                            if (TakeNextLines(*search, *element, read.GetValue()))
                                Search(search);
                        },
                        search->context.trafficPool)
                    .OnFailure(
                        "OpenLR route failure",
                        [search](std::exception_ptr failure) { search->promise.SetException(failure); },
                        search->context.trafficPool);
                return;
            }
            if (!TakeNextLines(*search, *element, next.GetValue()))
                return;
        }
        search->promise.SetValue({ERouteSearchResult::RouteNotFound, {}, 0.0});
    }
    catch (...)
    {
        search->promise.SetException(std::current_exception());
    }
}
}  // namespace

Library::CFuture<RouteSearchResult> CalculateRoute(const DecoderContext& context, const CAbstractOpenLRLine::Ptr& start,
                                                   const CAbstractOpenLRLine::Ptr& end, double maxLength, int maxFrc,
                                                   bool toEndNode, bool minorRoadFilter)
{
    if (!start || !end)
        return Library::MakeReadyFuture(RouteSearchResult{ERouteSearchResult::InvalidData, {}, 0.0});
    auto search = std::make_shared<CSearch>(CSearch{context, end, toEndNode ? end->GetEndNode() : end->GetStartNode(),
                                                    maxLength, maxFrc, toEndNode, minorRoadFilter, {}, {}});
    search->data.AddToOpen(search->data.Add(start, 0.0, start->GetLineLength(), nullptr));
    Library::CFuture<RouteSearchResult> result = search->promise.GetFuture();
    Search(search);
    return result;
}
}  // namespace OpenLR::RouteSearch
