/*
 * Keeps a place on a shared sequence of matched roads and turns it into distances, coordinates,
 * headings and polylines. A distance goes through SetPositionHelper, which finds the road, and
 * EnterRoad, which works out where travel enters and leaves it; DistanceFromStart is the way back.
 * Steps by point or road work on a position passed in, so the public steps move the trajectory's
 * own place while headings and views walk a copy. Reading records may make the sequence grow, so
 * its size is asked again rather than remembered.
 */
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"

#include "Position/Source/PathBrowse/Trajectory/Internal/TravelledRoad.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryViewImpl.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Position
{
using TrajectoryMath::IsZero;
using TrajectoryMath::kSamePlace;
using TrajectoryMath::TravelledRoad;

namespace
{
// The place that many metres into the road, refusing one beyond a measure difference off the road.
TrajectoryImpl::RoadPosition WithinRoad(const TravelledRoad& road, double metres, const char* refusal)
{
    // For a road of 500 m this is 1 + 0.01 * 500 = 6 m: 505 m is still accepted, 507 m is refused.
    const double tolerance =
        TrajectoryImpl::kLengthToleranceMetres + TrajectoryImpl::kLengthToleranceShare * road.Length();
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(metres >= -tolerance && metres <= road.Length() + tolerance))
    {
        throw std::logic_error(refusal);
    }
    return road.At(metres);
}

// Must treat a nearly zero entry exactly as FirstRoadPosition does, or the exit would be measured
// from another place than the entry.
double EntryMetres(const MatchedInfo& info)
{
    return IsZero(info.entryOffset) ? 0.0 : info.entryOffset;
}
}  // namespace

// Compares the notation, not the spot: the end of the segment leaving point 2 and point 3 with
// offset 0 are unequal here, though they are the same place.
bool operator==(const TrajectoryImpl::RoadPosition& a, const TrajectoryImpl::RoadPosition& b)
{
    return a.pointIndex == b.pointIndex && TrajectoryMath::AlmostEqual(a.offset, b.offset);
}

TrajectoryImpl::TrajectoryImpl(const std::shared_ptr<MatchedTrajectory>& matched) : m_matched(matched)
{
    if (!m_matched)
    {
        throw std::logic_error("Matched trajectory is null. Trajectory cant be created");
    }
    // With an empty sequence this changes nothing, and the position keeps its defaults: road 0,
    // with current, first and last all equal.
    SetPositionHelper(0.0, m_position);
}

TrajectoryImpl::RoadPosition TrajectoryImpl::FirstRoadPosition(const MatchedInfo& info)
{
    return FirstRoadPosition(info, TravelledRoad(info));
}

TrajectoryImpl::RoadPosition TrajectoryImpl::LastRoadPosition(const MatchedInfo& info)
{
    return LastRoadPosition(info, TravelledRoad(info));
}

TrajectoryImpl::RoadPosition TrajectoryImpl::FirstRoadPosition(const MatchedInfo& info, const TravelledRoad& road)
{
    // A zero offset means the road's own start, so it skips the tolerance check.
    if (IsZero(info.entryOffset))
    {
        return road.At(0.0);
    }
    return WithinRoad(road, info.entryOffset, "FirstRoadIndex invalid MatchedInfo");
}

TrajectoryImpl::RoadPosition TrajectoryImpl::LastRoadPosition(const MatchedInfo& info, const TravelledRoad& road)
{
    // The exit offset serves as a flag here: zero means the far end, whatever the record's length;
    // otherwise the exit follows from entry and length. Entry 20 and length 50 put it 70 m into
    // the road.
    if (IsZero(info.exitOffset))
    {
        return road.At(road.Length());
    }
    // Measured from the entry, so that a part inside one road (both offsets set) ends where it should; never
    // before the entry, whatever the length says.
    const double entry = EntryMetres(info);
    return WithinRoad(road, std::max(entry, entry + info.length), "LastRoadIndex invalid MatchedInfo");
}

// Load and store are separate steps, so two threads may both measure a road and the later store
// stays. That costs work but no correctness: each caller holds its own shared pointer, which keeps
// its measure alive after a replacement.
std::shared_ptr<const TravelledRoad> TrajectoryImpl::Travelled(const MatchedInfo& info) const
{
    std::shared_ptr<const TravelledRoad> road = m_travelled.load();
    // The direction belongs to the match, because the same road travelled the other way has its
    // metres counted from the other end.
    if (!road || !info.road || !road->Measures(*info.road, info.orientation))
    {
        road = std::make_shared<const TravelledRoad>(info);
        m_travelled.store(road);
    }
    return road;
}

MatchedInfo TrajectoryImpl::EnterRoad(size_t roadIndex, TrajctoryPosition& position) const
{
    MatchedInfo info = m_matched->GetMatchedInfo(roadIndex);
    // Built in a local and assigned last, so a record that makes one of these calls throw leaves
    // the caller's position as it was.
    TrajctoryPosition entered;
    entered.roadIndex = roadIndex;
    const std::shared_ptr<const TravelledRoad> road = Travelled(info);
    entered.first = FirstRoadPosition(info, *road);
    entered.last = LastRoadPosition(info, *road);
    entered.current = entered.first;
    position = entered;
    return info;
}

void TrajectoryImpl::SetPositionHelper(double distance, TrajctoryPosition& position) const
{
    // A NaN has to stop here: no comparison with it is true, so the search below would read every
    // road and settle on the last.
    if (std::isnan(distance) || m_matched->Empty())
    {
        return;
    }
    // The last road that begins at or before the distance; the size is read at every step, since reading may
    // extend the sequence.
    size_t roadIndex = 0;
    if (const std::optional<size_t> complete = m_matched->CompleteIndexAt(distance))
    {
        roadIndex = *complete;
    }
    else
    {
        bool found = false;
        for (size_t i = 0; i < m_matched->Size(); ++i)
        {
            // With roads beginning at 0, 400 and 900, distance 500 stops at index 2 and gives road
            // 1. Distance 400 gives road 1 as well, since a shared boundary belongs to the later
            // road. A negative distance stops at once and gives road 0.
            if (distance < m_matched->GetMatchedInfo(i).distanceFromStart)
            {
                roadIndex = i == 0 ? 0 : i - 1;
                found = true;
                break;
            }
        }
        if (!found)
        {
            roadIndex = m_matched->Size() - 1;
        }
    }

    TrajctoryPosition placed;
    const MatchedInfo info = EnterRoad(roadIndex, placed);
    const std::shared_ptr<const TravelledRoad> road = Travelled(info);
    const double entry = road->Along(placed.first);
    // The record's distance is counted from its entry, the measure from the road's end where
    // travel comes in. A record starting at 400 with entry 20 puts distance 500 at 20 + 100 = 120
    // m along the road.
    const double along = entry + (distance - info.distanceFromStart);
    if (along >= road->Along(placed.last))
    {
        // Takes the stored exit itself rather than a computed place, so that the comparison with
        // last in NextPoint recognises it. At or before the entry, current stays where EnterRoad
        // put it.
        placed.current = placed.last;
    }
    else if (along > entry)
    {
        placed.current = road->At(along);
    }
    position = placed;
}

std::unique_ptr<ITrajectory> TrajectoryImpl::Clone() const
{
    // The clone shares the matched sequence but has its own position, found again from the
    // distance. A place at a road's exit may therefore become the entry of the next road, which
    // begins at the same distance.
    auto clone = std::make_unique<TrajectoryImpl>(m_matched);
    clone->SetPosition(DistanceFromStart());
    return clone;
}

ITrajectory::Id TrajectoryImpl::GetId() const
{
    return Id(m_matched->GetId());
}

bool TrajectoryImpl::IsPartOfTrajectory(const MapReader::CObjectId& roadId) const
{
    return m_matched->IsPartOfRoute(roadId);
}

std::vector<units::length::meter_t> TrajectoryImpl::DistanceFromStart(const MapReader::CObjectId& roadId) const
{
    std::vector<units::length::meter_t> distances;
    for (const auto& passage : m_matched->GetMatchedInfo(roadId))
    {
        distances.emplace_back(passage->distanceFromStart);
    }
    return distances;
}

units::length::meter_t TrajectoryImpl::DistanceFromStart() const
{
    if (m_matched->Empty())
    {
        return units::length::meter_t(0.0);
    }
    const MatchedInfo info = m_matched->GetMatchedInfo(m_position.roadIndex);
    const std::shared_ptr<const TravelledRoad> road = Travelled(info);
    // Reverses the sum in SetPositionHelper: 120 m along a road entered at 20 m, in a record
    // starting at 400, gives 400 + 120 - 20 = 500.
    return units::length::meter_t(info.distanceFromStart + road->Along(m_position.current) -
                                  road->Along(m_position.first));
}

void TrajectoryImpl::SetPosition(units::length::meter_t distance)
{
    SetPositionHelper(distance.value(), m_position);
}

Library::DOUBLEPOSITION TrajectoryImpl::CurrentPosition() const
{
    if (m_matched->Empty())
    {
        return Library::DOUBLEPOSITION::Invalid;
    }
    return CurrentPosition(m_position);
}

Library::DOUBLEPOSITION TrajectoryImpl::CurrentPosition(const TrajctoryPosition& position) const
{
    const MatchedInfo info = m_matched->GetMatchedInfo(position.roadIndex);
    const auto geometry = info.road->GetGeometry();
    const size_t point = position.current.pointIndex;
    if (!geometry || point >= geometry->size())
    {
        throw std::out_of_range("Current position invalid");
    }
    Library::DOUBLEPOSITION result = (*geometry)[point].d();
    // A place on a geometry point needs no neighbour, which is what lets the last point in the
    // direction of travel be read at all.
    if (IsZero(position.current.offset))
    {
        return result;
    }
    const bool forward = info.orientation == Orientation::Forward;
    if (forward ? point + 1 >= geometry->size() : point == 0)
    {
        throw std::out_of_range("Current position invalid");
    }
    // Indexes follow storage order, so backward travel heads for the lower one: point 4 with
    // offset 10 lies 10 m from point 4 towards point 3.
    const Library::LONGPOSITION& towards = (*geometry)[forward ? point + 1 : point - 1];
    result.MoveByHeading((*geometry)[point].GetHeading(towards), position.current.offset);
    return result;
}

Library::Heading TrajectoryImpl::CurrentHeading()
{
    if (m_matched->Empty())
    {
        return Library::Heading::Invalid;
    }
    // From the point that begins the current segment: a place a hair before the segment's end is a step along it
    // that may round past the end, and from there the end lies behind.
    TrajctoryPosition ahead = m_position;
    ahead.current.offset = 0.0;
    const Library::DOUBLEPOSITION here = CurrentPosition(ahead);
    // Past points that coincide with this one: equal points give no heading.
    while (NextPoint(ahead))
    {
        const Library::DOUBLEPOSITION next = CurrentPosition(ahead);
        if (!(next == here))
        {
            return here.GetHeading(next);
        }
    }
    return Library::Heading::Invalid;
}

std::vector<std::pair<units::length::meter_t, bool>>
TrajectoryImpl::IsBackward(const MapReader::CObjectId& roadId) const
{
    std::vector<std::pair<units::length::meter_t, bool>> passages;
    for (const auto& passage : m_matched->GetMatchedInfo(roadId))
    {
        // Any orientation other than Backward, Undefined included, is reported as false.
        passages.emplace_back(units::length::meter_t(passage->distanceFromStart),
                              passage->orientation == Orientation::Backward);
    }
    return passages;
}

ITrajectory::Road TrajectoryImpl::CurrentRoad() const
{
    if (m_matched->Empty())
    {
        return nullptr;
    }
    return m_matched->GetMatchedInfo(m_position.roadIndex).road;
}

ITrajectory::Road TrajectoryImpl::PrevRoad()
{
    return PrevRoad(m_position);
}

ITrajectory::Road TrajectoryImpl::NextRoad()
{
    return NextRoad(m_position);
}

bool TrajectoryImpl::PrevPoint()
{
    return PrevPoint(m_position);
}

bool TrajectoryImpl::NextPoint()
{
    return NextPoint(m_position);
}

ITrajectory::Road TrajectoryImpl::NextRoad(TrajctoryPosition& position) const
{
    // Asked before the size is read, so that a batch delivered at once is already seen.
    m_matched->MatchNextIfNecessary(position.roadIndex);
    // Adding one to the index, rather than subtracting one from the size, keeps the test right for
    // an empty sequence. On null the position is untouched.
    if (position.roadIndex + 1 >= m_matched->Size())
    {
        return nullptr;
    }
    return EnterRoad(position.roadIndex + 1, position).road;
}

ITrajectory::Road TrajectoryImpl::PrevRoad(TrajctoryPosition& position) const
{
    m_matched->MatchNextIfNecessary(position.roadIndex);
    // Index 0 must return here, since the unsigned subtraction below would wrap around.
    if (m_matched->Empty() || position.roadIndex == 0)
    {
        return nullptr;
    }
    const MatchedInfo info = EnterRoad(position.roadIndex - 1, position);
    // EnterRoad places the position at the entry, but a step back arrives from the far end.
    position.current = position.last;
    return info.road;
}

// The exit of a road and the entry of the next are one place, visited once: reaching the exit moves on to the
// next road when there is one.
bool TrajectoryImpl::NextPoint(TrajctoryPosition& position) const
{
    // NextRoad runs only at the exit, and on success the step continues from the new road's entry.
    // An empty sequence ends here too, before any record is read.
    if (position.current == position.last && !NextRoad(position))
    {
        return false;
    }
    const std::shared_ptr<const TravelledRoad> road = Travelled(m_matched->GetMatchedInfo(position.roadIndex));
    const double exit = road->Along(position.last);
    const auto next = road->PointAfter(road->Along(position.current));
    // A point at or almost at the exit gives way to the exit, or one place would be visited twice.
    // With points at 40 and 100 m and the exit at 70 m, the step from 40 goes to 70.
    if (next && next->second < exit - kSamePlace)
    {
        position.current = next->first;
        return true;
    }
    position.current = position.last;
    // The result is ignored on purpose: without a next road the position stays at the exit, which
    // was still a step, and the following call returns false.
    NextRoad(position);
    return true;
}

bool TrajectoryImpl::PrevPoint(TrajctoryPosition& position) const
{
    if (position.current == position.first && !PrevRoad(position))
    {
        return false;
    }
    const std::shared_ptr<const TravelledRoad> road = Travelled(m_matched->GetMatchedInfo(position.roadIndex));
    const double entry = road->Along(position.first);
    const auto previous = road->PointBefore(road->Along(position.current));
    // The mirror of NextPoint: points at or before the entry give way to the entry, which is then
    // exchanged for the previous road's exit when there is one.
    if (previous && previous->second > entry + kSamePlace)
    {
        position.current = previous->first;
        return true;
    }
    position.current = position.first;
    PrevRoad(position);
    return true;
}

units::length::meter_t TrajectoryImpl::Length()
{
    // Covers what has been matched so far, and reading the last road may itself request more. For
    // an empty sequence the index wraps to the largest size_t, which the sequence refuses as out
    // of range.
    const MatchedInfo last = m_matched->GetMatchedInfo(m_matched->Size() - 1);
    return units::length::meter_t(last.distanceFromStart + last.length);
}

bool TrajectoryImpl::IsComplete() const
{
    return m_matched->IsComplete();
}

std::vector<Library::LONGPOSITION> TrajectoryImpl::WholeRoad(const MatchedInfo& info)
{
    const auto geometry = info.road->GetGeometry();
    std::vector<Library::LONGPOSITION> points;
    if (geometry)
    {
        // A copy, so that the reversal below leaves the road's own geometry alone.
        points = *geometry;
    }
    if (info.orientation == Orientation::Backward)
    {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

std::vector<Library::LONGPOSITION> TrajectoryImpl::WalkedPart(TrajctoryPosition position) const
{
    std::vector<Library::LONGPOSITION> points{CurrentPosition(position).l()};
    const size_t road = position.roadIndex;
    while (NextPoint(position))
    {
        points.push_back(CurrentPosition(position).l());
        // The point just added is the next road's entry, which stands for this road's exit. On the
        // last road the exit itself is added and NextPoint then returns false.
        if (position.roadIndex != road)
        {
            break;
        }
    }
    return points;
}

std::vector<std::unique_ptr<ITrajectory::IView>> TrajectoryImpl::GetGeometryView(const MapReader::CObjectId& roadId)
{
    std::vector<std::unique_ptr<IView>> views;
    for (const auto& passage : m_matched->GetMatchedInfo(roadId))
    {
        // A road travelled from end to end needs no walk; its stored points are the answer.
        if (IsZero(passage->entryOffset) && IsZero(passage->exitOffset))
        {
            views.push_back(std::make_unique<TrajectoryViewImpl>(WholeRoad(*passage)));
            continue;
        }
        // The starting value only fills the variable until it is placed at the passage; the
        // trajectory's own position does not move.
        TrajctoryPosition start = m_position;
        SetPositionHelper(passage->distanceFromStart, start);
        views.push_back(std::make_unique<TrajectoryViewImpl>(WalkedPart(start)));
    }
    return views;
}

std::vector<Library::LONGPOSITION> TrajectoryImpl::GetCurrentRoadGeometry()
{
    if (m_matched->Empty())
    {
        return {};
    }
    const MatchedInfo info = m_matched->GetMatchedInfo(m_position.roadIndex);
    if (IsZero(info.entryOffset) && IsZero(info.exitOffset))
    {
        return WholeRoad(info);
    }
    TrajctoryPosition entry = m_position;
    // The road is already known, so its stored entry is used instead of a search by distance.
    entry.current = entry.first;
    return WalkedPart(entry);
}
}  // namespace Position
