/*
 * Narrows a batch of POIs to those connected with the route in both directions of travel, and
 * fills in their distances and names. CreateTask snaps all positions first, then one continuation
 * on the analyzers' pool runs the graph walks candidate by candidate, and ReadNames finishes the
 * survivors on the common pool. Walk answers are cached in a task object that lives for one batch,
 * so candidates on the same road and of the same category share them. Candidates are shared
 * objects changed in place, and the lists passed between the stages hold the same pointers.
 */
#include "Navigation/Source/Analyzers/PoiOnRoute/CAnalyzePoisTask.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/Geometry.h"

#include <chrono>
#include <deque>
#include <limits>
#include <set>
#include <utility>

namespace Navigation
{
namespace
{
// A junction the walk still has to look at, and the road by which it got there.
struct WalkEntry
{
    uint32_t pointOffset = 0;
    double distance = 0.0;  // metres walked from the POI's road
    Library::CIso iso;
    MapReader::CObjectId elementId;
    uint32_t origin = 0;  // the end of the POI's road the walk left by
};

// The ends of the road at which a walk leaves it: with the traffic where the traffic leaves, against it where
// the traffic enters. From-point first.
std::vector<uint32_t> StartOffsets(const MapReader::IRoadSimple& road, MapReader::ERoadDirection traffic,
                                   MapReader::ERoadDirection walk)
{
    const bool with = walk == MapReader::AlongGeometry;
    // For a road that is one-way along its geometry, the walk with the traffic starts at the
    // to-point and the walk against it at the from-point. A two-way road starts from both ends
    // whatever the walk. Any other direction gives no start, so the walk ends at once as not
    // reachable.
    switch (traffic)
    {
    case MapReader::AlongGeometry:
        return {with ? road.GetToPointOffset() : road.GetFromPointOffset()};
    case MapReader::AgainstGeometry:
        return {with ? road.GetFromPointOffset() : road.GetToPointOffset()};
    case MapReader::BothWays:
        return {road.GetFromPointOffset(), road.GetToPointOffset()};
    default:
        return {};
    }
}
}  // namespace

double CAnalyzePoisTask::GetItemMaxPathDistance(MapReader::EPoiType category,
                                                const MapReader::CRoadFerryAttribute* attributes)
{
    if (!attributes)
        return 500.0;
    // Tested before Urban, so a controlled-access road inside a town gets 1000 m or 2000 m and not
    // the urban 500 m.
    if (attributes->GetAttribute(MapReader::ControlledAccess) != 0)
        return category == MapReader::EPoiType::Petrol_Station ? 2000.0 : 1000.0;
    if (attributes->GetAttribute(MapReader::Urban) != 0)
        return 500.0;
    return 1000.0;
}

CAnalyzePoisTask::ReachableItem CAnalyzePoisTask::CheckReachability(const MapReader::IRoadExtended& road,
                                                                    const CPoiQuickInfo& candidate,
                                                                    const Position::ITrajectory* trajectory,
                                                                    MapReader::ERoadDirection walk) const
{
    const MapReader::ERoadDirection traffic = road.GetRoadDirection(std::chrono::seconds(0)).GetValue();
    // First in, first out: junctions are handled by the number of roads walked, not by metres, so
    // the first meeting with the route is the one with the fewest roads between, not necessarily
    // the shortest.
    std::deque<WalkEntry> queue;
    for (const uint32_t offset : StartOffsets(road, traffic, walk))
        queue.push_back({offset, 0.0, road.GetIso(), road.GetId(), offset});
    // The POI's own road counts as visited from the start, so the walk cannot pass back through
    // it.
    std::set<MapReader::CObjectId> visited{road.GetId()};
    while (!queue.empty())
    {
        const WalkEntry entry = std::move(queue.front());
        queue.pop_front();
        // An offset of 0 is taken as no junction to read, which ends this branch only.
        if (entry.pointOffset == 0)
            continue;
        MapReader::CAdjacentBufferStart request;
        request.m_iso = entry.iso;
        request.m_nOffset = static_cast<int32_t>(entry.pointOffset);
        request.m_roadId = entry.elementId;
        request.m_vecExcludedRoads = {entry.elementId};
        request.m_nDirectionFilter = walk;
        Library::CFuture<std::vector<std::shared_ptr<MapReader::IGraphElement>>> read =
            m_reader.GetAdjacentElements(request);
        // Waited for whatever the reader takes: a wait with a time limit made the answer depend on the machine.
        read.Wait();
        // A failed junction read closes just this branch; the other queued junctions may still
        // lead to the route.
        if (read.HasException())
            continue;
        const std::vector<std::shared_ptr<MapReader::IGraphElement>> elements = read.GetValue();
        double best = std::numeric_limits<double>::infinity();
        std::shared_ptr<MapReader::IGraphElement> met;
        for (const std::shared_ptr<MapReader::IGraphElement>& element : elements)
        {
            // The limits compare the metres walked before this road, not including its own length.
            // At 900 m a 600 m rural road may still be entered, and its far end is queued at 1500
            // m; from there only a controlled-access road can be entered, and only for a petrol
            // station. A distance equal to the limit still passes.
            if (!element || entry.distance > kMaxWalkMetres || visited.contains(element->GetId()) ||
                entry.distance > GetItemMaxPathDistance(candidate.GetCategory(), &element->GetAttribute()))
                continue;
            if (trajectory && trajectory->IsPartOfTrajectory(element->GetId()))
            {
                // The trajectory may use one road several times; the earliest passage wins, over
                // all roads of this junction.
                for (const units::length::meter_t passage : trajectory->DistanceFromStart(element->GetId()))
                {
                    if (passage.value() < best)
                    {
                        best = passage.value();
                        met = element;
                    }
                }
            }
            // Marked when queued rather than when taken out, so a road reachable from two
            // junctions is not queued twice.
            visited.insert(element->GetId());
            queue.push_back({element->GetToPointOffset(), entry.distance + element->GetRoadLength(),
                             element->GetMapIso(), element->GetId(), entry.origin});
        }
        // Decided after the whole junction was looked at, so that the order of its roads does not
        // matter. With one 300 m road between the POI's road and the route road, the path distance
        // is 300; where the two touch directly it is 0.
        if (met)
            return {true, entry.distance, best, met->GetRoadLength(), met->GetId(), entry.origin};
    }
    return {};
}

CAnalyzePoisTask::ReachableItem CAnalyzePoisTask::IsItemReachable(const MapReader::IRoadExtended& road,
                                                                  const Position::ITrajectory* trajectory,
                                                                  const CPoiQuickInfo& candidate)
{
    // Per category too: a walk that a pharmacy's limit stopped short of a motorway may reach it for a petrol station.
    const auto key = std::make_pair(road.GetId(), candidate.GetCategory());
    // The trajectory is not part of the key, so one task object must be used with a single
    // trajectory.
    const auto cached = m_cache.find(key);
    if (cached != m_cache.end())
        return cached->second;
    ReachableItem answer = CheckReachability(road, candidate, trajectory, MapReader::AlongGeometry);
    // The second walk runs only when the first met the route, and its answer replaces the first:
    // the distances and the end left by come from the walk against the traffic.
    if (answer.reachable)
        answer = CheckReachability(road, candidate, trajectory, MapReader::AgainstGeometry);
    // Unreachable answers are kept as well, which spares further POIs on that road the same
    // blocking reads.
    m_cache.emplace(key, answer);
    return answer;
}

double CAnalyzePoisTask::DetourOf(const MapReader::IRoadSimple& road, const ReachableItem& answer,
                                  const CPoiQuickInfo& candidate)
{
    // The walk may have left by either end, and leftBy tells which. The stretch on the POI's own
    // road is taken as a straight line from that end: a 300 m walk and a POI 120 m from the end
    // give 420 m.
    const Library::LONGPOSITION end =
        answer.leftBy == road.GetFromPointOffset() ? road.GetXYZFirstPosition() : road.GetXYZLastPosition();
    return answer.pathDistance + Library::Geometry::HaversineDistance(end, candidate.GetPosition());
}

Library::CFuture<CAnalyzePoisTask::Candidates>
CAnalyzePoisTask::CreateTask(const Candidates& candidates, std::shared_ptr<Position::ITrajectory> trajectory,
                             double current, const World& world)
{
    // One selection per candidate in the same order; the continuation pairs them by index.
    std::vector<Library::CFuture<Search::IReverseSearchResult::Handle>> selections;
    selections.reserve(candidates.size());
    for (const std::shared_ptr<CPoiQuickInfo>& candidate : candidates)
        selections.push_back(world.reverse.GetSelectionAsync(candidate->GetPosition()));
    return Library::WhenAll(selections.begin(), selections.end())
        .Then(
            "PoiReachability",
            [candidates, trajectory = std::move(trajectory), current,
             world](Library::CFuture<std::vector<Library::CFuture<Search::IReverseSearchResult::Handle>>> all)
            {
                std::vector<Library::CFuture<Search::IReverseSearchResult::Handle>> snapped = all.GetValue();
                CAnalyzePoisTask task(world.reader);
                Candidates reachable;
                for (size_t i = 0; i < candidates.size(); ++i)
                {
                    const Search::IReverseSearchResult::Handle selection = snapped[i].GetValue();
                    const std::shared_ptr<MapReader::IRoadExtended> road =
                        selection ? selection->GetRoadData() : nullptr;
                    // A POI that snaps to no road is dropped, whereas a snap that failed throws
                    // from GetValue above and fails the batch.
                    if (!road)
                        continue;
                    const ReachableItem answer = task.IsItemReachable(*road, trajectory.get(), *candidates[i]);
                    if (!answer.reachable)
                        continue;
                    // SetDistance must come before UpdateDistance, which works from the total set
                    // here. With the split at 5000 m and a detour of 420 m, a vehicle at 5000 m
                    // has 420 m left and the POI stays; at 5420 m nothing is left and it is
                    // dropped.
                    candidates[i]->SetDistance(answer.fromStartDistance, DetourOf(*road, answer, *candidates[i]));
                    if (candidates[i]->UpdateDistance(current) > 0.0)
                        reachable.push_back(candidates[i]);
                }
                return ReadNames(reachable, world);
            },
            world.analyzers);
}

Library::CFuture<CAnalyzePoisTask::Candidates> CAnalyzePoisTask::ReadNames(const Candidates& candidates,
                                                                           const World& world)
{
    std::vector<Library::CFuture<Root::CString>> reads;
    reads.reserve(2 * candidates.size());
    for (const std::shared_ptr<CPoiQuickInfo>& candidate : candidates)
    {
        // Name and brand name are pushed in turn, so candidate i owns the entries 2i and 2i + 1;
        // the continuation relies on this order.
        reads.push_back(candidate->ReadName(world.reader, world.common));
        reads.push_back(candidate->ReadBrandName(world.reader, world.common));
    }
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            "PoiNames",
            [candidates](Library::CFuture<std::vector<Library::CFuture<Root::CString>>> all)
            {
                std::vector<Library::CFuture<Root::CString>> texts = all.GetValue();
                std::vector<Root::CString> names;
                names.reserve(texts.size());
                // All texts are taken before any candidate is written, so one failed read leaves
                // every candidate's names as they were.
                for (Library::CFuture<Root::CString>& text : texts)
                    names.push_back(text.GetValue());
                for (size_t i = 0; i < candidates.size(); ++i)
                {
                    // Candidate 3, for example, takes its name from entry 6 and its brand name
                    // from entry 7.
                    candidates[i]->SetName(names[2 * i]);
                    candidates[i]->SetBrandName(names[2 * i + 1]);
                }
                return candidates;
            },
            world.common);
}
}  // namespace Navigation
