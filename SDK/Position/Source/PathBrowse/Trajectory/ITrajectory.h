#pragma once

#include "Position/Source/PathBrowse/Trajectory/TrajectoryKinds.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"

#include <units.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace MapReader
{
class CObjectId;
class IRoadSimple;
}  // namespace MapReader

namespace Position
{
// The matched road path ahead of the vehicle: the roads travel will follow, each with its travelled part and the
// direction of travel, growing lazily as it is read, and a movable position in metres from the trajectory start.
// Handed out by Position::Trajectory::Create; one owner at a time moves it (Clone gives another owner its own).
//
//   std::unique_ptr<ITrajectory> trajectory = future.GetValue();
//   trajectory->SetPosition(units::length::meter_t(250.0));
//   while (trajectory->NextPoint())
//       Draw(trajectory->CurrentPosition());
//
// Reading the roads near the end of the matched part may make the sequence match further (asynchronously), so
// Length() and the road lists can grow between two calls.
class ITrajectory
{
public:
    // Identity of the matched road sequence behind a trajectory: two trajectories over the same sequence have
    // equal ids. Ordered as an unsigned number.
    class Id
    {
    public:
        constexpr Id() = default;
        constexpr explicit Id(uint32_t value) : m_value(value) {}

        constexpr uint32_t Value() const { return m_value; }
        constexpr auto operator<=>(const Id&) const = default;

    private:
        uint32_t m_value = 0;
    };

    // A read-only polyline: the travelled part of one road in the direction of travel.
    class IView
    {
    public:
        // An index into a view. Equality and swap look at the index only, never at the view.
        class Iterator
        {
        public:
            using iterator_category = std::bidirectional_iterator_tag;
            using value_type = Library::LONGPOSITION;
            using difference_type = std::ptrdiff_t;
            using pointer = const Library::LONGPOSITION*;
            using reference = const Library::LONGPOSITION&;

            Iterator(const IView& view, size_t index) : m_view(&view), m_index(index) {}

            Iterator& operator++()
            {
                ++m_index;
                return *this;
            }
            Iterator operator++(int)
            {
                Iterator old = *this;
                ++m_index;
                return old;
            }
            Iterator& operator--()
            {
                --m_index;
                return *this;
            }
            Iterator operator--(int)
            {
                Iterator old = *this;
                --m_index;
                return old;
            }
            Iterator operator+(size_t n) const { return Iterator(*m_view, m_index + n); }

            reference operator*() const { return (*m_view)[m_index]; }
            pointer operator->() const { return &(*m_view)[m_index]; }

            bool operator==(const Iterator& other) const { return m_index == other.m_index; }
            bool operator!=(const Iterator& other) const { return m_index != other.m_index; }

            void swap(Iterator& other) noexcept { std::swap(m_index, other.m_index); }
            friend void swap(Iterator& a, Iterator& b) noexcept { a.swap(b); }

        private:
            const IView* m_view;
            size_t m_index;
        };

        virtual ~IView() = default;

        virtual const Library::LONGPOSITION& operator[](size_t index) const = 0;
        virtual size_t Size() const = 0;

        Iterator begin() const { return Iterator(*this, 0); }
        Iterator end() const { return Iterator(*this, Size()); }
    };

    using Road = std::shared_ptr<MapReader::IRoadSimple>;

    virtual ~ITrajectory() = default;

    // A new trajectory over the same sequence, at this one's distance from the start.
    virtual std::unique_ptr<ITrajectory> Clone() const = 0;
    virtual Id GetId() const = 0;
    // May start matching the next batch.
    virtual bool IsPartOfTrajectory(const MapReader::CObjectId& roadId) const = 0;
    // Per passage of the road, in trajectory order: the distance from the start to where the trajectory enters it.
    virtual std::vector<units::length::meter_t> DistanceFromStart(const MapReader::CObjectId& roadId) const = 0;
    // Of the current position; 0 for an empty trajectory.
    virtual units::length::meter_t DistanceFromStart() const = 0;
    // Clamped to the matched part.
    virtual void SetPosition(units::length::meter_t distance) = 0;
    virtual Library::DOUBLEPOSITION CurrentPosition() const = 0;
    // Towards the next geometry point; Heading::Invalid at the end.
    virtual Library::Heading CurrentHeading() = 0;
    // Per passage: its distance from the start, and whether travel runs against the road's geometry.
    virtual std::vector<std::pair<units::length::meter_t, bool>>
    IsBackward(const MapReader::CObjectId& roadId) const = 0;
    // Null for an empty trajectory.
    virtual Road CurrentRoad() const = 0;
    // To the exit of the previous road; null (the position kept) at the first road.
    virtual Road PrevRoad() = 0;
    // To the entry of the next road; null (the position kept) at the last matched road.
    virtual Road NextRoad() = 0;
    // False when nothing lies behind.
    virtual bool PrevPoint() = 0;
    // False when nothing lies ahead.
    virtual bool NextPoint() = 0;
    // From the start to the end of the last matched road.
    virtual units::length::meter_t Length() = 0;
    // The appender has delivered everything and no batch is in flight.
    virtual bool IsComplete() const = 0;
    // One view per passage of the road, in trajectory order; empty when the road is not on the trajectory.
    virtual std::vector<std::unique_ptr<IView>> GetGeometryView(const MapReader::CObjectId& roadId) = 0;
    // The travelled part of the current road from its entry, in the direction of travel.
    virtual std::vector<Library::LONGPOSITION> GetCurrentRoadGeometry() = 0;
};
}  // namespace Position

template <> struct std::hash<Position::ITrajectory::Id>
{
    size_t operator()(const Position::ITrajectory::Id& id) const { return std::hash<uint32_t>()(id.Value()); }
};
