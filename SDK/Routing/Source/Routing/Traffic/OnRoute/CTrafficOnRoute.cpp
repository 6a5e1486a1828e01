/*
 * Keeps one CTrafficFlags per reported event and uses them in two ways: to mark the traffic
 * stretches of a computed route and to collect road avoids for a search. Both refresh the map from
 * the entry source first. SetOnRouteFlag then passes the route to the worker, where FillRouteFlags
 * matches its elements with the roads of the events and stores the stretches in the route, from
 * which GetDelayOnRoute reads. GetAvoids joins the avoids of the events that count at the stored
 * position. Where two locks are needed, this object's mutex comes first, then that of a flags
 * object.
 */
#include "Routing/Source/Routing/Traffic/OnRoute/CTrafficOnRoute.h"

#include "Routing/Source/Routing/Traffic/OnRoute/RouteSequences.h"

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"
#include "Routing/Source/Routing/Traffic/Events/CTrafficFlags.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <iterator>
#include <map>
#include <stdexcept>

namespace RouteCompute::ComputeTrafficEvents
{
namespace
{
uint64_t Pack(const Library::LONGPOSITION& position)
{
    // Each coordinate goes through uint32_t first: a negative x widened directly would fill the
    // upper half with ones and destroy y. For x = -1 and y = 2 the result is 0x00000002FFFFFFFF.
    return static_cast<uint32_t>(position.lX) | static_cast<uint64_t>(static_cast<uint32_t>(position.lY)) << 32;
}

Library::LONGPOSITION Unpack(uint64_t packed)
{
    // The inner cast keeps the low 32 bits and the outer one restores the sign, so a packed
    // position comes back unchanged.
    return {static_cast<int32_t>(static_cast<uint32_t>(packed)),
            static_cast<int32_t>(static_cast<uint32_t>(packed >> 32))};
}

// One route element with its distance from the start of the whole route.
struct RouteElement
{
    uint32_t roadId = 0;
    Library::LONGPOSITION from;
    Library::LONGPOSITION to;
    double offset = 0.0;  // metres
    double length = 0.0;  // metres
};

// The elements of the route's valid legs laid end to end, up to the first missing leg.
std::vector<RouteElement> ElementsOf(const Routing::IRoute& route)
{
    std::vector<RouteElement> elements;
    double legsLength = 0.0;
    for (size_t i = 0; i < route.PartCount(); ++i)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> leg = route.At(i);
        if (!leg)
            break;
        // An invalid leg adds neither elements nor length, so the legs after it move up. With
        // valid legs of 1000 and 500 metres, an element 200 metres into the second gets the offset
        // 1200.
        if (!leg->IsValid())
            continue;
        const double legStart = legsLength;
        legsLength += leg->GetLength();
        for (size_t j = 0; j < leg->GetPartsCount(); ++j)
        {
            const Routing::CWPPartElementInterface* element = leg->GetPart(j);
            // Null elements leave no gap, so the positions used later are indices into this list,
            // not part numbers of a leg.
            if (element != nullptr)
                elements.push_back({element->GetID(), element->GetFromXYPosition(), element->GetToXYPosition(),
                                    legStart + element->GetFromStartDistance(), element->GetLength()});
        }
    }
    return elements;
}

// Whether a single route element runs the way the event runs on its road.
bool RunsTheEventsWay(const RouteElement& element, const Traffic::CTrafficEntry& entry)
{
    // Roads and orientations are parallel lists, so the orientation advances past null roads and
    // roads that do not match as well.
    auto orientation = entry.m_lstOrientations.begin();
    for (const auto& road : entry.m_lstRoads)
    {
        if (orientation == entry.m_lstOrientations.end())
            break;
        if (road && road->GetOldId() == element.roadId)
        {
            const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry();
            if (!geometry || geometry->empty())
                return false;
            const Library::LONGPOSITION first = geometry->front();
            const Library::LONGPOSITION last = geometry->back();
            // One matching end is enough, since a route element may cover only part of the road.
            // An element that matches at neither end is rejected.
            if (*orientation == MapReader::OrientationSet)
                return element.from == first || element.to == last;
            return element.from == last || element.to == first;
        }
        ++orientation;
    }
    // Reached when the orientations end before the element's road, as the caller took the road id
    // from this same entry. The exception leaves FillRouteFlags before it stores anything, so the
    // route keeps its earlier stretches.
    throw std::logic_error("SetOnRouteFlag didnt find id in sequence!!!");
}
}  // namespace

// The worker is held by reference and must outlive this object. Until the first SetPosition,
// computations use a default-constructed position.
CTrafficOnRoute::CTrafficOnRoute(EntrySource entries, Routing::AdjacencyReader adjacency, Library::IExecutor& worker)
    : m_entries(std::move(entries)), m_adjacency(std::move(adjacency)), m_worker(worker),
      m_position(Pack(Library::LONGPOSITION()))
{
}

CTrafficOnRoute::~CTrafficOnRoute() = default;

void CTrafficOnRoute::UpdateTrafficFlags()
{
    // Asked before the mutex is taken, so the callback never runs under it. The entries must not
    // be null, as they are dereferenced below without a test.
    const Entries entries = m_entries();
    std::lock_guard lock(m_mutex);
    // Events still reported carry their flags object over, so the user's choice and the stored
    // avoids survive the refresh. The rest go when the map is replaced.
    std::unordered_map<uint32_t, std::shared_ptr<CTrafficFlags>> kept;
    for (const auto& entry : entries)
    {
        const auto flags = m_mapTrafficFlags.find(entry->m_nId);
        if (flags != m_mapTrafficFlags.end())
            kept.emplace(entry->m_nId, flags->second);
    }
    m_mapTrafficFlags = std::move(kept);
    for (const auto& entry : entries)
    {
        std::shared_ptr<CTrafficFlags>& flags = m_mapTrafficFlags[entry->m_nId];
        if (!flags)
            flags = std::make_shared<CTrafficFlags>(m_adjacency);
        flags->SetEntry(entry);
    }
}

Library::CFuture<std::shared_ptr<Routing::IRoute>>
CTrafficOnRoute::SetOnRouteFlag(const std::shared_ptr<Routing::IRoute>& route)
{
    // A missing route, or one from another service, is handed back with its traffic flags
    // untouched.
    if (!route || route->GetService() != Routing::Offline)
        return Library::MakeReadyFuture(route);
    if (route->PartCount() == 0)
    {
        route->GetRawTrafficFlags().Clear();
        return Library::MakeReadyFuture(route);
    }
    // Refreshed on the calling thread before the task is queued, so the fill sees events at least
    // as new as this call. The task uses this object, which must live until it has run; the route
    // is kept alive by the captured pointer.
    UpdateTrafficFlags();
    return Library::Async(nullptr, m_worker,
                          [this, route]
                          {
                              FillRouteFlags(*route);
                              return route;
                          });
}

void CTrafficOnRoute::FillRouteFlags(Routing::IRoute& route)
{
    std::lock_guard lock(m_mutex);
    const std::vector<RouteElement> elements = ElementsOf(route);
    Sequencer::RoadPositions positions;
    // Counting upwards gives the ascending positions that SplitToSequence expects. A road driven
    // twice has two positions and can give two stretches.
    for (size_t i = 0; i < elements.size(); ++i)
        positions[elements[i].roadId].push_back(i);

    // Filled aside and given to the route whole: its readers see the stretches before or after, never a part.
    CTrafficRouteFlags routeFlags;
    // By event id, so that the stretches come in one order however the events are hashed.
    std::map<uint32_t, std::shared_ptr<CTrafficFlags>> events(m_mapTrafficFlags.begin(), m_mapTrafficFlags.end());
    for (const auto& [id, flags] : events)
    {
        const std::shared_ptr<Traffic::CTrafficEntry> entry = flags->GetEntry();
        if (!entry || !entry->IsValid())
            continue;
        std::vector<uint32_t> roadIds;
        for (const auto& road : entry->m_lstRoads)
        {
            if (road)
                roadIds.push_back(road->GetOldId());
        }
        // With event roads 7, 8, 9 and route elements on roads 5, 7, 8, 9, the run is the range
        // from 1 up to but not including 4. With event roads 9, 8, 7 the same route gives no run,
        // as it meets them in reverse.
        for (const auto& [first, end] : Sequencer::SplitToSequence(roadIds, positions))
        {
            if (end - first == 1 && !RunsTheEventsWay(elements[first], *entry))
                continue;
            CTrafficRouteData data;
            data.m_dOffset = elements[first].offset;
            data.m_position = elements[first].from;
            data.m_dwEntryId = entry->m_nId;
            for (size_t i = first; i < end; ++i)
                data.m_dLength += elements[i].length;
            const double eventLength = entry->GetLength(false);
            data.m_dDelay = entry->GetDelay();
            // For an event of 2000 metres and 300 seconds, a run of 500 metres gets 300 * 500 /
            // 2000 = 75 seconds. A longer run keeps the whole delay and no more, and an event
            // length of 0 is not divided by.
            if (data.m_dLength < eventLength)
                data.m_dDelay *= data.m_dLength / eventLength;
            data.m_eJamFactor = entry->GetStyle().m_eJamFactor;
            entry->GetBoundaryRectangle(data.m_boundary);
            routeFlags.Add(data);
            // One avoided event with a stretch here sets the flag for the whole route; an avoided
            // event that the route misses has no effect on it.
            if (flags->NeedAvoid())
                routeFlags.setNeedAvoid(true);
        }
    }
    route.GetRawTrafficFlags() = routeFlags;
}

double CTrafficOnRoute::GetDelayOnRoute(const std::shared_ptr<Routing::IRoute>& route, double metresFromStart)
{
    // Reads what was last stored in the route, so newer events show only after another
    // SetOnRouteFlag.
    return route ? route->GetRawTrafficFlags().GetOnRouteDelay(metresFromStart) : 0.0;
}

Library::CFuture<std::list<CRoadAvoid>> CTrafficOnRoute::GetAvoids(const Routing::CRouteComputeSettings& settings)
{
    if (!settings.m_routingSettings.m_bCanUseTraffic)
        return Library::MakeReadyFuture(std::list<CRoadAvoid>());
    UpdateTrafficFlags();
    // The pointers are copied out so that a flags object stays usable after the unlock, even if
    // another update drops its event.
    std::vector<std::shared_ptr<CTrafficFlags>> counted;
    {
        std::lock_guard lock(m_mutex);
        // Read once, so every event is judged against the same position even if SetPosition is
        // called during the loop.
        const Library::LONGPOSITION vehicle = Unpack(m_position.load());
        for (const auto& [id, flags] : m_mapTrafficFlags)
        {
            if (flags->IsValidForCompute(vehicle))
                counted.push_back(flags);
        }
    }
    // Made without the lock: the flags wait for map reads while they make their avoids.
    std::list<CRoadAvoid> avoids;
    for (const std::shared_ptr<CTrafficFlags>& flags : counted)
    {
        Library::CFuture<std::list<CRoadAvoid>> made = flags->GetAvoids(settings.m_routingSettings.m_eRouteComputeType);
        // Events handled before the failure keep the avoids they stored; those after it are not
        // asked.
        if (made.HasException())
            return Library::MakeExceptionalFuture<std::list<CRoadAvoid>>(made.GetException());
        avoids.splice(avoids.end(), made.GetValue());
    }
    return Library::MakeReadyFuture(std::move(avoids));
}

void CTrafficOnRoute::SetUserAvoidAll(bool avoid)
{
    std::lock_guard lock(m_mutex);
    // Reaches only the events known now: one first reported later starts without the user's
    // choice. With avoid false, auto-avoid events are still avoided.
    for (const auto& [id, flags] : m_mapTrafficFlags)
    {
        if (avoid)
            flags->SetUserAvoid();
        else
            flags->SetUserIgnore();
    }
}

void CTrafficOnRoute::SetUserAvoid(uint32_t entryId)
{
    std::lock_guard lock(m_mutex);
    const auto flags = m_mapTrafficFlags.find(entryId);
    if (flags != m_mapTrafficFlags.end())
        flags->second->SetUserAvoid();
}

void CTrafficOnRoute::SetPosition(const Library::LONGPOSITION& position)
{
    // Takes no mutex, so it does not wait for FillRouteFlags, which holds the mutex for its whole
    // run.
    m_position.store(Pack(position));
}
}  // namespace RouteCompute::ComputeTrafficEvents
