/*
 * Gives route elements the exit number shown on a signpost of their road that points to where the
 * route goes on. The extended roads are fetched together up front, then each flagged element's
 * signs are matched against the roads of the next few elements. The road cache must be filled
 * beforehand, since an element whose road is not in it is passed over.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/SignpostExitNumbers.h"

#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/SignPost.h"

#include <algorithm>
#include <unordered_set>

namespace RouteCompute
{
namespace
{
constexpr size_t kSignpostReach = 5;  // the element itself and the four after it

std::unordered_set<MapReader::CObjectId> RoadsAhead(const Routing::CTrackWPPartInterface& part, size_t from)
{
    std::unordered_set<MapReader::CObjectId> roads;
    // The window shrinks at the end of the part: with 10 elements and from at 8, only 8 and 9 are
    // read.
    for (size_t i = from; i < std::min(part.GetPartsCount(), from + kSignpostReach); ++i)
    {
        if (const Routing::CWPPartElementInterface* element = part.GetPart(i))
            roads.insert(element->GetElementInfo().GetRoadId());
    }
    return roads;
}

// The exit number of the first signpost towards one of the roads; empty for none.
Root::CString ExitNumberTowards(Root::IEnumerator<MapReader::ISignPost::Ptr>& signposts,
                                const std::unordered_set<MapReader::CObjectId>& roads)
{
    // The caller has already taken the first signpost to see whether there is one; without the
    // reset it would be skipped.
    signposts.Reset();
    for (MapReader::ISignPost::Ptr signpost = signposts.GetNext(); signpost; signpost = signposts.GetNext())
    {
        const std::vector<MapReader::CObjectId>& targets = signpost->GetToRoadIds();
        // One shared road is enough; a signpost without targets never matches.
        if (std::none_of(targets.begin(), targets.end(), [&](const auto& id) { return roads.contains(id); }))
            continue;
        for (const MapReader::ISignLine::Ptr& line : signpost->GetLanes())
        {
            // If a matching signpost has no exit number line, the search goes on with the next
            // signpost.
            if (line && line->IsExitNumber())
                return line->GetName();
        }
    }
    return Root::CString();
}
}  // namespace

void CopyExitNumbersFromSignposts(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                  Routing::CTrackWPPartInterface& part, const RoadCache& roads)
{
    std::vector<std::shared_ptr<MapReader::IRoadSimple>> simple;
    for (const auto& [id, road] : roads)
    {
        // The cache can hold null entries, which are left out of the request.
        if (road)
            simple.push_back(road);
    }
    const MapReaderServiceProvider::ExtendedRoadsById extended = provider.GetExtendedRoads(simple);
    for (size_t i = 0; i < part.GetPartsCount(); ++i)
    {
        if (status.IsComputeStoped())
        {
            // Numbers set before the stop remain on their elements.
            status.SetError(Routing::CComputeStatus::csEUserCanceled);
            return;
        }
        Routing::CWPPartElementInterface* element = part.GetPart(i);
        if (element == nullptr)
            continue;
        if (element->GetMapIso().IsEmpty())
            return;
        const CGraphElement& graph = element->GetElementInfo();
        const auto road = extended.find(graph.GetRoadId());
        // Cheap tests come first, so signs are only waited for where the element is flagged as
        // having them and its road was loaded.
        if (graph.m_attributes.GetAttribute(MapReader::SignFlag) == 0 || road == extended.end() || !road->second)
            continue;
        auto signposts = AwaitMapRead(road->second->GetSigns(), "Could not get road sign, maps are incomplete.");
        if (!signposts || !signposts->GetNext())
            continue;
        const Root::CString number = ExitNumberTowards(*signposts, RoadsAhead(part, i));
        // Finding nothing leaves the number the element already has.
        if (!number.IsEmpty())
            element->m_strExitNumber = number;
    }
}
}  // namespace RouteCompute
