/*
 * Grows a tree of roads outward from the target, cheapest total first, for a forward search to
 * meet. The InverseScouting constructor puts the target's road on a front as an entry of cost 0,
 * then takes entries off one by one and has BackwardTree expand them. An expansion reads the
 * junction at the entry's end, prices the roads leading into it with BackwardEdgeCost and offers
 * them to the same front, each pointing back to the entry it continues onto. Front and entries are
 * members, so the finished tree outlives the constructor, while the tree builder and the cost
 * object do not.
 */
#include "Routing/Source/Routing/Common/InverseScouting/InverseScouting.h"

#include "Routing/Source/Routing/Common/InverseScouting/AdjacentEdge.h"
#include "Routing/Source/Routing/Common/InverseScouting/BackwardEdgeCost.h"
#include "Routing/Source/Routing/Common/InverseScouting/Internal/ExpansionClassLimit.h"
#include "Routing/Source/Routing/Common/MapAccess/ClosedRoadDirection.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/SearchContexts/AdjacentElementFilteringContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "Root/Source/Log/Log.h"

#include <optional>
#include <span>

namespace RouteCompute
{
namespace
{
// Where the backward search starts: the target endpoint's road, ending at its primary position; an empty element
// when the target has no road.
CGraphElement StartElement(const ComputeEndpointInfo& target)
{
    CGraphElement element;
    if (target.m_nOldId == CGraphElement::kNoOffset)
        return element;
    element.m_nRoadOffset = target.m_nOldId;
    element.SetToPosition(target.m_primaryPosition);
    element.SetIso(target.m_primaryPoint.m_iso);
    // EdgesAt looks up a junction by iso and to-point offset, so these two values decide where the
    // first expansion takes place.
    element.SetToPointOffset(int(target.m_primaryPoint.m_nPointOffset));
    // The attributes bring the road class, checked against the expansion limit, and the direction
    // flags, by which EdgesAt decides whether closed roads may be followed from here.
    element.m_attributes = target.m_attributes;
    element.SetIsArtifStart();
    return element;
}

// Carries out single expansions for the constructor's loop. It holds references to the front, the
// entries and the settings, so it must not outlive them.
class BackwardTree
{
public:
    BackwardTree(SearchJunctions& junctions, const Routing::CRouteComputeSettings& settings, BackwardEdgeCost cost,
                 PriorityFront& front, PriorityFrontEntries& entries)
        : m_rJunctions(junctions), m_rSettings(settings), m_cost(std::move(cost)), m_rFront(front), m_rEntries(entries)
    {
    }

    void Expand(PriorityFrontEntry& entry)
    {
        const double reached = entry.GetNodeCost();
        // Counts down by one per step and stops at 0: 3 becomes 2, while 0 stays 0, because 0 - 1
        // cast to uint16_t would give 65535.
        const uint16_t flags = entry.GetNodeFlags() > 0 ? uint16_t(entry.GetNodeFlags() - 1) : uint16_t(0);
        for (const AdjacentEdge& edge : EdgesAt(entry))
        {
            const std::optional<double> cost = m_cost(edge, entry);
            if (!cost)
                continue;
            // Costs add up from the target: an entry reached at 120 with a road costing 30 makes
            // an offer of 150. With no estimate to add, the same total fills both cost arguments
            // of the new entry.
            const double total = reached + *cost;
            m_rFront.Offer(
                edge.m_element, total, &entry, /*entryPerArrival=*/false,
                [&]
                {
                    // A road open either way gets an empty option span; one closed both ways is
                    // marked Closed. BackwardEdgeCost has already refused closed roads of class 0
                    // to 2, so the mark concerns minor roads.
                    const PriorityFrontFactory::EPriorityFrontEntryOptions closed[] = {PriorityFrontFactory::Closed};
                    const bool open = edge.m_context.m_bPositiveDirection || edge.m_context.m_bNegativeDirection;
                    return PriorityFrontFactory::CreateRegularPriorityFrontEntry(
                        m_rEntries, total, total, edge.m_element, &entry, flags, 0, 0, 0.0,
                        PriorityFrontEntry::kNoRC4Stretch, std::span(closed, open ? 0 : 1), &m_rFront, nullptr);
                });
        }
    }

private:
    // The roads at the junction where the entry's element ends, each as it is driven into the junction, in one
    // list that every expansion reuses.
    const std::vector<AdjacentEdge>& EdgesAt(const PriorityFrontEntry& entry)
    {
        const CandidateRoad reached = entry.Road();
        MapReader::CAdjacentBufferStart start;
        start.m_iso = reached.Iso();
        start.m_nOffset = int32_t(reached.ToPointOffset());
        start.m_nGraphLevel = reached.Level();
        // Cleared before the lookup, so that a junction that cannot be read yields an empty list
        // and not the roads of the previous expansion.
        m_edges.clear();
        const std::shared_ptr<CAdjacentBuffer> junction = m_rJunctions.Get(start);
        if (!junction)
        {
            MORVA_LOG(Error) << "Routing: Could not get adjacent elements for Inverse Scounting.";
            return m_edges;
        }
        AdjacentEdgeContext context(entry.GetNodeFlags());
        context.m_nProhibitedOffset = uint32_t(junction->GetProhibitedOffset());
        // The count includes the road the entry itself lies on, so two roads are a mere
        // continuation and the junction penalty starts at three.
        context.m_bJunctionOfMoreThanTwo = junction->GetRoadsCount() > 2;
        const bool ignoreOneWays = m_rSettings.m_bIgnoreOneWays;
        const bool entryWithoutDirections =
            !reached.Has(MapReader::PosDirection) && !reached.Has(MapReader::NegDirection);
        // The entry's own road is not filtered out here. BackwardEdgeCost recognises it by its
        // offset and prices it as a U-turn, unless prohibitions are ignored.
        const CGraphElement* roads = junction->GetRawElements();
        for (unsigned char i = 0; i < junction->GetRoadsCount(); ++i)
        {
            // Walked against traffic: the road's flag towards the junction is the way into it.
            bool into = false;
            bool away = false;
            // The order of the last two arguments is what turns the directions round for the
            // backward walk; exchanging them would follow one-way roads the wrong way.
            junction->GetDirections(i, ignoreOneWays, away, into);
            const CGraphElement& road = roads[i];
            // A road closed both ways leads only to a target on a closed road, the target's own road included:
            // taken from the target's road wherever that was open, it gave a way round one-ways where no legal
            // drive exists.
            if (!ignoreOneWays && !into && !away &&
                (!entryWithoutDirections ||
                 !KeepsClosedRoadDirection(m_rJunctions.Provider(), road, /*backwards=*/true)))
                continue;
            // One context serves the whole loop, since emplace_back copies it into the edge. A
            // one-way road leading only away from the junction is still listed here and is refused
            // later by BackwardEdgeCost.
            context.m_bPositiveDirection = into;
            context.m_bNegativeDirection = away;
            m_edges.emplace_back(road, context);
        }
        return m_edges;
    }

    // The backward search reaches most junctions by several roads.
    SearchJunctions& m_rJunctions;
    const Routing::CRouteComputeSettings& m_rSettings;
    BackwardEdgeCost m_cost;
    PriorityFront& m_rFront;
    PriorityFrontEntries& m_rEntries;
    // EdgesAt returns a reference to this buffer, so its result holds only until the next call.
    std::vector<AdjacentEdge> m_edges;
};
}  // namespace

InverseScouting::InverseScouting(MapReaderServiceProvider& provider, uint32_t& visited,
                                 const Routing::CRouteComputeSettings& settings, const Routing::CAvoids& avoids,
                                 const LogicBundle& bundle, bool targetInIPMBlock, SearchJunctions* junctions)
{
    // m_fronts owns the front and m_pFront points to it on the heap, so the pointer stays good
    // when the InverseScouting object is moved.
    m_pFront = PriorityFrontFactory::CreatePriorityFront(m_fronts, PriorityFrontFactory::Plain,
                                                         Library::LONGPOSITION::Invalid, settings.m_routingSettings);
    BackwardEdgeCost cost(settings, avoids, bundle.m_nCostScale, bundle.m_targetPosition, targetInIPMBlock,
                          [&provider](int offset, const Library::CIso& iso, const MapReader::CObjectId& road)
                          { return provider.GetProhibitedManeuver(offset, iso, road, /*backward=*/true); });
    BackwardTree tree(junctions ? *junctions : *provider.Junctions(), settings, std::move(cost), *m_pFront, m_entries);

    m_pFront->Add(PriorityFrontFactory::CreateRegularPriorityFrontEntry(
        m_entries, 0.0, 0.0, StartElement(bundle.m_toInfo), nullptr, 0, 0, 0, 0.0, PriorityFrontEntry::kNoRC4Stretch,
        {}, m_pFront, nullptr));
    ExpansionsByClass expanded{};
    // The limit counts removals, not expansions: entries skipped below for their class use it up
    // as well, and an empty front ends the loop early.
    for (uint32_t removal = 0; removal < kMaximumRemovals; ++removal)
    {
        PriorityFrontEntry* entry = m_pFront->RemoveFirstEntry();
        if (entry == nullptr)
            break;
        ++visited;
        const uint8_t roadClass = entry->GetRoadClass();
        // The limit never exceeds 5, so classes from 5 up are not expanded and the index below
        // stays within the six counters. With 301 expansions of class 4 and 51 of classes 0 to 3
        // it falls to 4, and further class 4 entries remain in the tree as leaves.
        if (roadClass >= ExpansionClassLimit(expanded))
            continue;
        ++expanded[roadClass];
        tree.Expand(*entry);
    }
}

void InverseScouting::FilterAdjacentElements(AdjacentElementFilteringContext& context, std::vector<ElementCostContext>&)
{
    // This is a plain pointer into this object, which must therefore live as long as the context
    // uses it.
    context.m_pBackwardFront = m_pFront;
}
}  // namespace RouteCompute
