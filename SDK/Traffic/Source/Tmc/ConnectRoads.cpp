/*
 * Orders loose road pieces into one continuous path and appends it to the entry as roads,
 * orientations and polyline. The first pass links each road to the junctions at its two ends,
 * turning it round where that is needed to fit. The second pass starts at the junction where the
 * chain ends and follows the links backwards, so the entry runs opposite to the chain direction.
 * The entry's boundary and cached length are not updated here.
 */
#include "Traffic/Source/Tmc/TmcProcessor.h"

#include <map>

namespace TmcProcessor
{
namespace
{
constexpr uint32_t kNone = 65535;

// A junction of the chain: the road that starts at it and the one that ends at it, in chain direction.
struct TNode
{
    uint32_t starting = kNone;
    uint32_t ending = kNone;
};
}  // namespace

bool ConnectRoads(const EntryPtr& entry, MapReader::CTmcRoads::Roads& roads)
{
    // The size limit keeps road indices below kNone, which marks a free slot.
    if (roads.empty() || roads.size() >= kNone)
        return false;
    // Ordered, so that of several chains the same one is always taken.
    std::map<uint32_t, TNode> nodes;
    for (uint32_t i = 0; i < roads.size(); ++i)
    {
        auto& [road, orientation] = roads[i];
        if (!road)
            continue;
        const MapReader::ERoadDirection direction = road->GetDirectionOfTraffic();
        // A one-way road takes the orientation of its traffic, whatever the caller passed: in the
        // entry, a set orientation runs along the geometry.
        if (orientation == MapReader::OrientationSet && direction == MapReader::AgainstGeometry)
            orientation = MapReader::OrientationClear;
        else if (orientation == MapReader::OrientationClear && direction == MapReader::AlongGeometry)
            orientation = MapReader::OrientationSet;
        // Both references stay valid because inserting into a std::map does not move its nodes.
        TNode& from = nodes[road->GetFromPointOffset()];
        TNode& to = nodes[road->GetToPointOffset()];
        // In chain direction: orientation 0 runs from the from-point to the to-point.
        const auto join = [&](TNode& first, TNode& second) { first.starting = second.ending = i; };
        const bool along = from.starting == kNone && to.ending == kNone;
        const bool against = from.ending == kNone && to.starting == kNone;
        if (orientation == MapReader::OrientationClear)
        {
            // With roads P to Q and R to Q, both clear, the first takes the ending slot of Q. The
            // second then no longer fits along, is joined from Q to R and becomes set, giving the
            // chain P, Q, R. A road that fits neither way is left unlinked.
            if (along)
                join(from, to);
            else if (against)
            {
                join(to, from);
                orientation = MapReader::OrientationSet;
            }
        }
        else if (orientation == MapReader::OrientationSet)
        {
            if (against)
                join(to, from);
            else if (along)
            {
                join(from, to);
                orientation = MapReader::OrientationClear;
            }
        }
    }
    // The chain's last junction has no road starting at it.
    const auto end =
        std::find_if(nodes.begin(), nodes.end(), [](const auto& node) { return node.second.starting == kNone; });
    if (end == nodes.end())
        return true;  // a ring
    for (uint32_t key = end->first;;)
    {
        const auto node = nodes.find(key);
        if (node == nodes.end() || node->second.ending == kNone)
            break;
        auto& [roadSlot, orientation] = roads[node->second.ending];
        // Moving the pointer out empties the caller's slot, which marks the road as used. Roads
        // outside the walked chain stay in roads.
        const std::shared_ptr<MapReader::IRoadExtended> road = std::move(roadSlot);
        if (!road)
            break;  // taken already: the links loop
        const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry();
        std::vector<Library::LONGPOSITION>& polyline = entry->m_vecPolyline;
        // Neighbouring roads share their junction point, so it is skipped from the second road on:
        // 4 and 3 points make 6.
        const size_t skip = polyline.empty() ? 0 : 1;
        if (geometry)
        {
            // The min keeps the iterator in range for a geometry without points.
            if (orientation == MapReader::OrientationSet)
                polyline.insert(polyline.end(), geometry->begin() + std::min(skip, geometry->size()), geometry->end());
            else
                polyline.insert(polyline.end(), geometry->rbegin() + std::min(skip, geometry->size()),
                                geometry->rend());
        }
        // Goes on from the road's far end, the junction where the previous road of the chain ends.
        key = orientation == MapReader::OrientationSet ? road->GetToPointOffset() : road->GetFromPointOffset();
        entry->m_lstRoads.push_back(road);
        entry->m_lstOrientations.push_back(orientation);
    }
    return true;
}
}  // namespace TmcProcessor
