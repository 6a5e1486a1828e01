/*
 * Keeps a search's records in a tree whose root is created around the first record and replaced by
 * a wider node when a record falls outside it. Queries and postprocessing both go through that
 * root, and a container that has none answers with an empty list. Postprocessing turns the visits
 * a record received into outgoing visits of the record they came from, so it has to run after the
 * records are inserted.
 */
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/Internal/RouteExtendedInfoTree.h"

#include <vector>

namespace RouteCompute
{
namespace
{
// Map units from the first record to each edge of the first tile: a record at (5000, 7000) gives x
// from 4000 to 6000 and y from 8000 down to 6000.
constexpr int32_t kLeafHalfSide = 1000;

// The visit of from that the record to received at least cost; none when it received none.
const Routing::RouteExtendedInfo::RouteSuccessfulVisitProfile* CheapestVisitFrom(const Routing::RouteExtendedInfo& from,
                                                                               const Routing::RouteExtendedInfo& to)
{
    const Routing::RouteExtendedInfo::RouteSuccessfulVisitProfile* chosen = nullptr;
    for (const auto& visit : to.previousNodesLog)
    {
        // Road and position must both match, with the position compared in x and y only. The
        // kNoSource test comes first so that a visit without a source cannot match a record whose
        // endRoadID has that same value.
        const bool fromThere = visit.sourceElement != Routing::RouteExtendedInfo::kNoSource &&
                               visit.sourceElement == from.endRoadID && from.fromPosition.IsValid() &&
                               visit.position == Library::LONGPOSITION(from.fromPosition.lX, from.fromPosition.lY);
        // A chosen cost of exactly 0 counts as no choice yet.
        if (fromThere && (chosen == nullptr || visit.cost < chosen->cost || chosen->cost == 0.0))
        {
            chosen = &visit;
        }
    }
    return chosen;
}
}  // namespace

RouteExtendedInfoContainerImpl::RouteExtendedInfoContainerImpl() = default;
RouteExtendedInfoContainerImpl::~RouteExtendedInfoContainerImpl() = default;

Routing::RouteExtendedInfoList RouteExtendedInfoContainerImpl::GetExtendedInfo(const Library::LONGRECT& rect,
                                                                               unsigned int level) const
{
    return m_pRoot ? m_pRoot->getGL(rect, level) : Routing::RouteExtendedInfoList();
}

void RouteExtendedInfoContainerImpl::AddOrModifyExtendedInfo(const Routing::RouteExtendedInfo& info)
{
    const Library::LONGPOSITION at(info.toPosition.lX, info.toPosition.lY);
    if (!m_pRoot)
    {
        m_pRoot = std::make_shared<RouteExtendedInfoTreeLeaf>(Library::LONGRECT(
            at.lX - kLeafHalfSide, at.lY + kLeafHalfSide, at.lX + kLeafHalfSide, at.lY - kLeafHalfSide));
    }
    else if (!m_pRoot->getTargetAreaRect().IsPointInside(at.lX, at.lY))
    {
        m_pRoot = std::make_shared<RouteExtendedInfoTreeNode>(m_pRoot);
    }
    m_pRoot->insertGL(info);
}

void RouteExtendedInfoContainerImpl::PostprocessEntries()
{
    if (!m_pRoot)
    {
        return;
    }
    const Routing::RouteExtendedInfoList all = m_pRoot->getAllEntries();
    for (const auto& from : all)
    {
        // Every ordered pair is tried, so the work grows with the square of the record count.
        for (const auto& to : all)
        {
            if (to->endRoadID == from->endRoadID)
            {
                continue;
            }
            if (const auto* visit = CheapestVisitFrom(*from, *to))
            {
                Routing::RouteExtendedInfo::RouteSuccessfulVisitProfile next = *visit;
                next.sourceElement = to->endRoadID;
                next.position = Library::LONGPOSITION(to->toPosition.lX, to->toPosition.lY);
                // The log is appended to and not cleared, so a second run would add the same links
                // again. If road 12 received a visit from road 7 at cost 3.5, the record of road 7
                // gains an entry naming road 12 at cost 3.5.
                from->nextNodesLog.push_back(next);
            }
        }
    }
}
}  // namespace RouteCompute
