/*
 * Turns route search records into debug marks that show how the search reached and left each
 * element. Null records are dropped and the rest sorted by end position and cost, so that records
 * sharing a position stand together, cheapest first. MakeMark then builds each mark from its
 * record alone, while the label decision comes from comparing neighbours in the sorted list.
 */
#include "Map/Source/Map/Groups/World/Route/RoutingDebugMarks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>

namespace Map
{
namespace
{
constexpr std::array<uint32_t, 5> kRoadClassColours{0xD00080FFu, 0xD000FFFFu, 0xD080FF00u, 0xD0FF0000u, 0xD0606060u};
constexpr uint32_t kOtherRoadClassColour = 0xD0CCCCFFu;
constexpr uint32_t kElementLineColour = 0xFF000000u;
constexpr uint32_t kHighlightedNeighbourColour = 0xFF0000FFu;
constexpr uint32_t kOtherNeighbourColour = 0xFF00FF00u;
constexpr float kMarkSize = 5.0f;

using Record = std::shared_ptr<Routing::RouteExtendedInfo>;
using Visit = Routing::RouteExtendedInfo::RouteSuccessfulVisitProfile;

// Classes 0 to 4 index the table; 5 and above share one fallback colour, which also keeps the
// index in range.
uint32_t RoadClassColour(unsigned roadClass)
{
    return roadClass < kRoadClassColours.size() ? kRoadClassColours[roadClass] : kOtherRoadClassColour;
}

// A neighbour at the element's own end would be a line of no length.
bool DrawsNeighbour(const Visit& visit, const Library::LONGPOSITION& to)
{
    return visit.position.IsValid() && visit.position != to;
}

DebugMark MakeMark(const Routing::RouteExtendedInfo& record, bool labelled)
{
    const Library::LONGPOSITION& to = record.toPosition;
    const Library::LONGPOSITION& from = record.fromPosition;
    DebugMark mark;
    mark.m_position = to.d();
    mark.m_fSize = kMarkSize;
    mark.m_dwColor = RoadClassColour(record.roadClass);
    mark.m_strDescription = record.ToString();
    mark.m_vecLines.push_back({from.d(), to.d(), kElementLineColour});

    // The latest iteration is taken over all previous visits, failed or undrawn ones included.
    // With successes at iterations 1 and 3 only the one at 3 is highlighted; if the visit at 3 had
    // failed, none would be.
    uint32_t lastIteration = 0;
    for (const Visit& visit : record.previousNodesLog)
        lastIteration = std::max(lastIteration, visit.iteration);
    for (const Visit& visit : record.previousNodesLog)
    {
        if (!DrawsNeighbour(visit, to))
            continue;
        const bool winner = visit.wasSuccessful && visit.iteration == lastIteration;
        mark.m_vecLines.push_back(
            {from.d(), visit.position.d(), winner ? kHighlightedNeighbourColour : kOtherNeighbourColour});
    }
    // Onward lines start at the element's end and need only success for the highlight, as no
    // iteration is compared here.
    for (const Visit& visit : record.nextNodesLog)
    {
        if (!DrawsNeighbour(visit, to))
            continue;
        mark.m_vecLines.push_back(
            {to.d(), visit.position.d(), visit.wasSuccessful ? kHighlightedNeighbourColour : kOtherNeighbourColour});
    }

    if (labelled)
    {
        Root::CString cost;
        cost.Format("%.3f", record.bestCost);
        mark.m_text = Root::CStringHashKey(cost);
    }
    return mark;
}
}  // namespace

std::vector<DebugMark> MakeRoutingDebugMarks(const Routing::RouteExtendedInfoList& records)
{
    std::vector<Record> sorted;
    for (const Record& record : records)
    {
        // The comparator and MakeMark dereference the records, so null ones must go first.
        if (record)
            sorted.push_back(record);
    }
    // The label test below looks only one record back, so it needs equal positions adjacent and
    // the lowest cost leading; equal costs keep their input order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Record& a, const Record& b)
                     {
                         return std::tie(a->toPosition.lX, a->toPosition.lY, a->bestCost) <
                                std::tie(b->toPosition.lX, b->toPosition.lY, b->bestCost);
                     });
    std::vector<DebugMark> marks;
    marks.reserve(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        // Records of one position share a square; only the cheapest carries the cost.
        const bool labelled = i == 0 || static_cast<const Library::LONGPOSITION&>(sorted[i]->toPosition) !=
                                            static_cast<const Library::LONGPOSITION&>(sorted[i - 1]->toPosition);
        marks.push_back(MakeMark(*sorted[i], labelled));
    }
    return marks;
}
}  // namespace Map
