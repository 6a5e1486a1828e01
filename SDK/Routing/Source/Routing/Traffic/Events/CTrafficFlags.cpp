/*
 * Turns one traffic event into road avoids for a route search and remembers them per compute type.
 * GetAvoids works in three steps: under the mutex it answers from the stored lists or copies what
 * it needs from the entry, without the mutex it creates the avoids, and under the mutex again it
 * stores them. SetEntry and the user's choice leave the stored lists alone and change only the
 * state that the next GetAvoids compares. The helpers ending in Locked expect the caller to hold
 * the mutex, which is not recursive.
 */
#include "Routing/Source/Routing/Traffic/Events/CTrafficFlags.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace RouteCompute::ComputeTrafficEvents
{
namespace
{
constexpr uint16_t kTestMessage = 1915;
constexpr std::initializer_list<uint16_t> kDimensionalRestrictions = {1851, 1861, 1871, 1872, 1881};
constexpr float kUserAvoidPenalty = 200.0f;
constexpr float kAutoAvoidPenalty = 254.0f;
constexpr double kPlainEventValueSeconds = 5.0;
constexpr double kComputeReachMetres = 100000.0;

// Delays count as changed beyond rounding noise.
bool DelaysDiffer(double a, double b)
{
    // The first test rules out equal values: for two zero delays the second alone would read 0 >=
    // 0 and report a change. The second grows with the delays, so 600 against 601 seconds differs,
    // while a difference in the last bit does not.
    const double difference = std::abs(a - b);
    return difference >= std::numeric_limits<double>::min() &&
           difference >= std::numeric_limits<double>::epsilon() * std::abs(a + b);
}

// One road of the event with what its avoids carry.
struct RoadPiece
{
    // Shared ownership keeps the road alive while its avoids are created without the mutex, even
    // if SetEntry replaces the entry meanwhile.
    std::shared_ptr<MapReader::IRoadExtended> road;
    bool forward = true;
    Routing::AvoidCause cause;
};
}  // namespace

CTrafficFlags::CTrafficFlags(Routing::AdjacencyReader adjacency) : m_adjacency(std::move(adjacency)) {}

CTrafficFlags::~CTrafficFlags() = default;

void CTrafficFlags::SetEntry(std::shared_ptr<Traffic::CTrafficEntry> entry)
{
    std::lock_guard lock(m_mutex);
    // Compared before the move overwrites m_entry. A missing entry on either side counts as a
    // change, which also keeps a null pointer from being dereferenced.
    const bool delayChanged = !m_entry || !entry || DelaysDiffer(m_entry->m_dDelay, entry->m_dDelay);
    m_entry = std::move(entry);
    if (delayChanged)
        m_lastComputeType.reset();
}

std::shared_ptr<Traffic::CTrafficEntry> CTrafficFlags::GetEntry() const
{
    std::lock_guard lock(m_mutex);
    return m_entry;
}

bool CTrafficFlags::IsValid() const
{
    std::lock_guard lock(m_mutex);
    return m_entry && !m_entry->m_lstRoads.empty();
}

bool CTrafficFlags::IsTestMessage() const
{
    std::lock_guard lock(m_mutex);
    return HasEventCodeLocked({kTestMessage});
}

bool CTrafficFlags::IsRoadDimensionalRestriction() const
{
    std::lock_guard lock(m_mutex);
    return HasEventCodeLocked(kDimensionalRestrictions);
}

bool CTrafficFlags::NeedAvoid() const
{
    std::lock_guard lock(m_mutex);
    return NeedAvoidLocked();
}

void CTrafficFlags::SetUserAvoid()
{
    std::lock_guard lock(m_mutex);
    m_bUserAvoid = true;
}

void CTrafficFlags::SetUserIgnore()
{
    std::lock_guard lock(m_mutex);
    // Withdraws only the user's choice: an event that its entry marks as auto-avoid still needs
    // avoiding afterwards.
    m_bUserAvoid = false;
}

double CTrafficFlags::GetOnRoadDelay(const MapReader::CObjectId& road) const
{
    std::lock_guard lock(m_mutex);
    return OnRoadDelayLocked(road);
}

bool CTrafficFlags::IsValidForCompute(const Library::LONGPOSITION& vehicle) const
{
    std::lock_guard lock(m_mutex);
    if (!m_entry)
        return false;
    // Tested before the delay and the position, so an avoided event counts even without a delay or
    // a valid vehicle position.
    if (NeedAvoidLocked())
        return true;
    if (m_entry->GetDelay() < std::numeric_limits<double>::min() || !vehicle.IsValidGeo())
        return false;
    const std::vector<Library::LONGPOSITION>& polyline = m_entry->m_vecPolyline;
    if (polyline.empty())
        return false;
    Library::LONGRECT reach(vehicle.lX, vehicle.lY, vehicle.lX, vehicle.lY);
    reach.GrowByDistance(kComputeReachMetres);
    const auto inReach = [&](const Library::LONGPOSITION& point) { return reach.IsPointInside(point.lX, point.lY); };
    // Only the ends of the polyline are tested, so a long event that passes near the vehicle with
    // both ends outside the rectangle does not count.
    return inReach(polyline.front()) || (polyline.size() >= 2 && inReach(polyline.back()));
}

Library::CFuture<std::list<CRoadAvoid>> CTrafficFlags::GetAvoids(Routing::ERouteComputeType type)
{
    std::vector<RoadPiece> pieces;
    {
        std::lock_guard lock(m_mutex);
        const CachedAvoids& cached = m_mapAvoids[type];
        if (!m_entry || m_entry->m_lstRoads.empty())
            return Library::MakeReadyFuture(cached.avoids);
        const bool needAvoid = NeedAvoidLocked();
        // A new record is marked as made without the need to avoid, so a type other than the
        // fastest gets its empty list until that need arises. The fastest type must also be the
        // last one created: after a delay change, or a creation for another type, its list is made
        // again.
        if (cached.madeForNeedAvoid == needAvoid && (type != Routing::Fastest || m_lastComputeType == type))
            return Library::MakeReadyFuture(cached.avoids);

        // The lengths belong to the latest creation, whatever its type, and GetOnRoadDelay reads
        // them from here.
        m_mapRoadLengths.clear();
        const bool dimensional = HasEventCodeLocked(kDimensionalRestrictions);
        auto orientation = m_entry->m_lstOrientations.begin();
        for (auto road = m_entry->m_lstRoads.begin();
             road != m_entry->m_lstRoads.end() && orientation != m_entry->m_lstOrientations.end();
             ++road, ++orientation)
        {
            // A null road is skipped, but the loop header still advances both iterators, so roads
            // and orientations stay paired.
            if (!*road)
                continue;
            // Recorded before the penalty is chosen, because OnRoadDelayLocked looks the road up
            // in this map and would give 0 otherwise. A road listed twice keeps its first length.
            m_mapRoadLengths.emplace((*road)->GetId(), std::max(1.0, (*road)->GetRoadLength()));
            RoadPiece piece{*road, *orientation == MapReader::OrientationSet, {}};
            // The order decides: an event avoided both by the user and by its entry gets 200, not
            // 254. For the fastest type, a road that carries 180 seconds of the delay gets 180 /
            // 3600 = 0.05.
            if (m_bUserAvoid)
                piece.cause.penalty = kUserAvoidPenalty;
            else if (m_entry->IsAutoAvoid())
                piece.cause.penalty = kAutoAvoidPenalty;
            else if (type == Routing::Fastest)
                piece.cause.penalty = static_cast<float>(OnRoadDelayLocked((*road)->GetId())) / 3600.0f;
            else
                piece.cause.penalty = 0.0f;
            piece.cause.restriction = dimensional ? static_cast<ERoadDimensionalRestrictions>(m_entry->m_nEventCode)
                                                  : NoDimensionalRestriction;
            piece.cause.valueSeconds = dimensional ? m_entry->GetDelay() : kPlainEventValueSeconds;
            piece.cause.testMessage = HasEventCodeLocked({kTestMessage});
            pieces.push_back(std::move(piece));
        }
    }

    // Made without the lock: avoid creation waits for map reads.
    std::list<CRoadAvoid> avoids;
    for (const RoadPiece& piece : pieces)
    {
        Library::CFuture<std::list<CRoadAvoid>> made =
            Routing::CreateAvoid(piece.road, piece.road->GetIso(), piece.forward, piece.cause, m_adjacency);
        // Leaves before anything is stored, so the earlier list and its mark stay as they were,
        // and the avoids made so far for other roads are dropped.
        if (made.HasException())
            return Library::MakeExceptionalFuture<std::list<CRoadAvoid>>(made.GetException());
        avoids.splice(avoids.end(), made.GetValue());
    }

    std::lock_guard lock(m_mutex);
    CachedAvoids& cached = m_mapAvoids[type];
    cached.avoids = std::move(avoids);
    cached.madeForNeedAvoid = NeedAvoidLocked();
    m_lastComputeType = type;
    return Library::MakeReadyFuture(cached.avoids);
}

bool CTrafficFlags::NeedAvoidLocked() const
{
    return m_bUserAvoid || (m_entry && m_entry->IsAutoAvoid());
}

double CTrafficFlags::OnRoadDelayLocked(const MapReader::CObjectId& road) const
{
    const auto length = m_mapRoadLengths.find(road);
    if (!m_entry || length == m_mapRoadLengths.end())
        return 0.0;
    const double eventLength = m_entry->GetLength(false);
    const double delay = m_entry->GetDelay();
    // For an event of 1000 metres and 600 seconds, a road of 250 metres gets 250 * 600 / 1000 =
    // 150 seconds. Recorded lengths are at least 1, so an event length of 0 takes the first branch
    // and is never a divisor.
    return length->second >= eventLength ? delay : length->second * delay / eventLength;
}

bool CTrafficFlags::HasEventCodeLocked(std::initializer_list<uint16_t> codes) const
{
    return m_entry && std::find(codes.begin(), codes.end(), m_entry->m_nEventCode) != codes.end();
}
}  // namespace RouteCompute::ComputeTrafficEvents
