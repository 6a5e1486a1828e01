#pragma once

#include <memory>

namespace Waylog
{
class TripIo;

// What a stored trip changes in the group that lists it, so that the trip need not know the group.
class ITripGroup
{
public:
    virtual ~ITripGroup() = default;

    // The trip's entry in the index takes its raw metadata; the group is not saved.
    virtual void UpdateMetadata(const std::shared_ptr<TripIo>& trip) = 0;
    // The trip's entry goes and the group is saved.
    virtual void DeleteTrip(const std::shared_ptr<TripIo>& trip) = 0;
    // Writes the group's index and statistics.
    virtual void Save() = 0;
};
}  // namespace Waylog
